return require "lib/equipment/pickup" "DLC_GatlingGun"
