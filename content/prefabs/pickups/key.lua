return require "lib/equipment/pickup" "Key"
