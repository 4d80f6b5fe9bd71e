return require("lib/enemies/enemy").prefab(require "enemies/civilian" ("male", "CivilMale"))
