return require "lib/equipment/pickup" "Grenade"
