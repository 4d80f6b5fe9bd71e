return require "lib/equipment/pickup" "Revolver"
