return require("lib/enemies/enemy").dead_body(require "enemies/hippo_rider")
