return require("lib/enemies/enemy").prefab(require "enemies/tv_man")
