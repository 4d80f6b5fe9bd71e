return require("lib/enemies/enemy").figure(require "enemies/muscle_sheep")
