return require "lib/equipment/pickup" "Remington"
