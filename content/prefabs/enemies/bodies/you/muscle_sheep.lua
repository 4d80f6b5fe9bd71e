return require("lib/enemies/enemy").dead_body(require("enemies/you/police").muscle_sheep)
