return require "lib/equipment/pickup" "LA"
