return require("lib/enemies/enemy").dead_body(require "enemies/panda_robot")
