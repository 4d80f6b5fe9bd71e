return require("lib/enemies/enemy").prefab(require "enemies/hippo_rider")
