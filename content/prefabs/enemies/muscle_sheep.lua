return require("lib/enemies/enemy").prefab(require "enemies/muscle_sheep")
