return require("lib/enemies/enemy").prefab(require("enemies/you/bosses").second_deer)
