return require("lib/enemies/enemy").prefab(require("enemies/you/police").muscle_sheep)
