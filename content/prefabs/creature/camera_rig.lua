-- The player's orbit camera. It follows "Target", which lib/camera_targets hangs on the body in use.
-- Its parent must stand still.
local solid = { "Default", "Slender", "Ground" }
local avoided = { "Default", "Ground" }  -- the arm passes a post, which is hidden while it stands in the way
local lens = { 0, 0, -4.5 }

return object "Camera Rig" {
  DFreeLookCamera {
    m_Target = ref "Target", m_pos = ref "//Behind", blockingLayers = solid,
    updateType = 1, m_MoveSpeed = 13, m_TurnSmoothing = 22, m_TiltAngle = 8,
  },
  object "Target" {},

  -- High enough for the middle of the screen, where the neck aims, to clear the antlers.
  object "Pivot" {
    at = { 0, 1.4, 0 },
    object "Main Camera" {
      at = lens, tag = "MainCamera",
      Camera { fieldOfView = 58, nearClip = 0.15, farClip = 1000 },
      AudioListener {}, CameraBrain {}, CameraRigChanger {},
      SCCameraCoverTransparent { subject_ = ref "/Target", coverLayerNameList_ = { "Slender", "Fragment" } },
    },
    object "Boom" {
      at = { 0, 0, -1 },
      object "Virtual Camera" {
        at = lens,
        VirtualCamera { fieldOfView = 58 },
        KeepClear { subject = ref "/Target", pivot = ref "/Pivot", obstacles = avoided, radius = 0.3 },
        CameraShake { duration = 0.16, magnitude = 0.035, returnSpeed = 9 },
        object "Behind" { at = { 0, 0, -0.3 } },
      },
    },
  },
}
