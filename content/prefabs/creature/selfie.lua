-- Photo mode: a camera that circles the creature, with a viewfinder over it.
return object "Selfie" {
  active = false,
  object "Camera" {
    at = { 1.5, 0.75, 2.3 }, rotation = { 8, 213, 6 },
    Camera { fieldOfView = 50, nearClip = 0.1, farClip = 1000, depth = 5 },
  },
}
