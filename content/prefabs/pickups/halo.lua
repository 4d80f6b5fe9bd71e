return require "lib/equipment/pickup" "NoDamage"
