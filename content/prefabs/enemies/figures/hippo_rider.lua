return require("lib/enemies/enemy").figure(require "enemies/hippo_rider")
