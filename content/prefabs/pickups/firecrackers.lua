return require "lib/equipment/pickup" "ChinaHip"
