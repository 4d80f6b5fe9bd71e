return require "lib/equipment/pickup" "RocketPods"
