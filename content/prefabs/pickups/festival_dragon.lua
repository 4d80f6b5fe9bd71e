return require "lib/equipment/pickup" "ChinaHead"
