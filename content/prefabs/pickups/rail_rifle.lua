return require "lib/equipment/pickup" "DMR01"
