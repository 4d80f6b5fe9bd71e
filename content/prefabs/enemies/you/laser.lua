return require "lib/enemy_beam" "You_Koala"
