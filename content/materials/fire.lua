-- For flames and sparks that are meshes.
return { glow = 1 }
