return require("lib/enemies/enemy").prefab(require "enemies/dolphin")
