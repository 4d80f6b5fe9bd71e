return require "lib/equipment/pickup" "GAT01"
