return require "ui/enemy_editor" (require("tables/enemies").EnemySpawnList_Future)
