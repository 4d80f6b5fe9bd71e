-- Shafts of light, which fade out towards their sides.
return { shader = "beam", blend = "Additive", doubleSided = true }
