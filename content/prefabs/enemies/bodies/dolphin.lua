return require("lib/enemies/enemy").dead_body(with(require "enemies/dolphin", { onBones = false }))
