return require "lib/equipment/pickup" "EG01"
