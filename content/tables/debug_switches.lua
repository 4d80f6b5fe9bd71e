-- The developers' switches, as they ship.
return { IsDebug = false, UIActive = true, NoDamage = false, MaxPower = false }
