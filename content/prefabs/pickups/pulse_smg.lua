return require "lib/equipment/pickup" "SMG02"
