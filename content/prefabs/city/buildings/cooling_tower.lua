return require("lib/city/structure").building(require("models/city/power_plant").cooling_tower())
