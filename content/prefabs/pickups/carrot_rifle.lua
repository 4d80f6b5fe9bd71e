return require "lib/equipment/pickup" "RabbitGun"
