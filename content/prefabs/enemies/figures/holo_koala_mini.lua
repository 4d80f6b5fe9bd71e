return require("lib/enemies/enemy").figure(require("enemies/future_giants").mini)
