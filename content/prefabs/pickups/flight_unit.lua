return require "lib/equipment/pickup" "FlightUnit"
