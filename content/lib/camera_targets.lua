-- The CamTargetController for a prefabs/creature/camera_rig. Every entry is a path from the object that
-- will hold it: `rig`, and for each of `normal`, `ragdoll`, `ride` and `human` the middle of that body.
return function(paths)
  return CamTargetController {
    camTarget = ref(paths.rig .. "/Target"),
    camPivot = ref(paths.rig .. "/Pivot/Boom"),
    VCam = ref(paths.rig .. "/Pivot/Boom/Virtual Camera"),
    inNormalCamTargetParent = ref(paths.normal),
    inPuppetCamTargetParent = ref(paths.ragdoll),
    inRideCamTargetParent = ref(paths.ride),
    inHumanCamTargetParent = ref(paths.human),
    FOVChangeSpeed = 0.7, FOV_Normal = 58, FOV_Ragdoll = 72, FOV_Ride = 66, FOV_Human = 62,
  }
end
