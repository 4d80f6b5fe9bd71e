return require "lib/equipment/pickup" "GLA01"
