return require("lib/enemies/enemy").dead_body(require("enemies/boss_dog/spinner").design)
