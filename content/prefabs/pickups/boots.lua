return require "lib/equipment/pickup" "Boots"
