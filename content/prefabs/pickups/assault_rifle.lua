return require "lib/equipment/pickup" "AK47"
