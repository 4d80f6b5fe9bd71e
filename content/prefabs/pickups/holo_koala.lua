return require "lib/equipment/pickup" "DLC_KoalaBeam_Holo"
