return require "lib/equipment/pickup" "SG01"
