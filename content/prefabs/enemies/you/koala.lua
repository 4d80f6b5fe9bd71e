return require("lib/enemies/enemy").prefab(require("enemies/you/giants").koala)
