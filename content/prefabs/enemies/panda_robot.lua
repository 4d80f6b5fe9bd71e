return require("lib/enemies/enemy").prefab(require "enemies/panda_robot")
