-- Flower beds that part for the deer: `PosToShader` in the scene says where it is. Until it does, they stand.
return { keywords = { "_SHIES_AWAY" }, properties = { _ObjectPosition = { 0, -1000, 0, 0 } } }
