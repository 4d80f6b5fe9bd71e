return require("lib/enemies/enemy").figure(require "enemies/panda_robot")
