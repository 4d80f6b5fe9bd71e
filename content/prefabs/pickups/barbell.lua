return require "lib/equipment/pickup" "MaxPower"
