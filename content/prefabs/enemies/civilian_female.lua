return require("lib/enemies/enemy").prefab(require "enemies/civilian" ("female", "CivilFemale"))
