return require("lib/enemies/enemy").prefab(require("enemies/equines").zebra)
