return require "lib/equipment/pickup" "SubMachineGun"
