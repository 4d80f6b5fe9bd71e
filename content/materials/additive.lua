-- Beams, flashes and holograms.
return { shader = "unlit", blend = "Additive", doubleSided = true }
