return require "lib/equipment/pickup" "Rpg"
