return require "lib/equipment/pickup" "Juke"
