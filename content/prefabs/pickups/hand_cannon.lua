return require "lib/equipment/pickup" "DesertEagle"
