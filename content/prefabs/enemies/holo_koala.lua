return require("lib/enemies/enemy").prefab(require("enemies/future_giants").koala)
