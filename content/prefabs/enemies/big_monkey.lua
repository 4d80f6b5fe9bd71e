return require("lib/enemies/enemy").prefab(require "enemies/big_monkey")
