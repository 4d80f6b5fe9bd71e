return require "lib/equipment/pickup" "FT01"
