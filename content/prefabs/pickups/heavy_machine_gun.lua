return require "lib/equipment/pickup" "LMG01"
