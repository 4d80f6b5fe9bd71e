-- Harmless. It rows round a circle 9 m to its right.
return object "Anomalocaris" {
  Model { require("models/enemies/anomalocaris").body, castShadows = false },
  Animator { require("animation/enemies/swimmers").anomalocaris },
  AnomalocarisCharacterScript { forwardSpeed = 1, turnSpeed = 1, maxForwardSpeed = 2.5, maxTurnSpeed = 16 },
}
