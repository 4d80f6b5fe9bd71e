return require("lib/enemies/enemy").prefab(require("enemies/boss_deer").tenth)
