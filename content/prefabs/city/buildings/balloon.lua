local structure, landmarks = require "lib/city/structure", require "models/city/landmarks"

return structure.building(landmarks.balloon())
