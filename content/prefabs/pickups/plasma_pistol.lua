return require "lib/equipment/pickup" "P01"
