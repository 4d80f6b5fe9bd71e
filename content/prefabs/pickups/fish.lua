return require "lib/equipment/pickup" "Fish"
