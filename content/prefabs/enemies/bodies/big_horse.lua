return require("lib/enemies/enemy").dead_body(require("enemies/future_giants").horse)
