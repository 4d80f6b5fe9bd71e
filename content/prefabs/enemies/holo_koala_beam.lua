return require "lib/enemy_beam" "Koala_Big_Future"
