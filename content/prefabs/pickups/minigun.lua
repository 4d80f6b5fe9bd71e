return require "lib/equipment/pickup" "MiniGun"
