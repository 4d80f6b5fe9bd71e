-- What the named buttons and axes are bound to. Keys go by position, so they hold in every layout.
-- `control` is the same action on a pad or the touch controls.
return {
  buttons = {
    Jump = { keys = { "Space" }, control = "Action1" },
    Attack = { keys = { "R" }, mouse = "Left", control = "RightTrigger" },
    Neck = { keys = { "E" }, control = "LeftBumper" },
    Human = { keys = { "Left Shift" }, control = "LeftTrigger", prompt = "Shift" },
    Mount = { keys = { "F" }, control = "Action4" },
    Menu = { keys = { "Escape" }, control = "Command", prompt = "Esc" },
    Photo = { keys = { "V" } },
    Explode = { keys = { "Down" }, control = "DPadDown" },
    Fire3 = { keys = { "C" }, control = "Action3" },
    -- What can be asked of a civilian. These keys are fixed too, and only named here for the prompts.
    Greet = { control = "DPadLeft", prompt = "←" },
    Befriend = { control = "DPadUp", prompt = "↑" },
    Dance = { control = "DPadRight", prompt = "→" },
    -- Cancel, whose key is fixed.
    Jump2 = { control = "Action2", prompt = "Backspace" },
  },

  axes = {
    Horizontal = { source = "StickX", negative = "A", positive = "D" },
    Vertical = { source = "StickY", negative = "S", positive = "W" },
    ["Mouse X"] = { source = "MouseX", scale = 0.1 },
    ["Mouse Y"] = { source = "MouseY", scale = 0.1 },
    -- Metres of camera distance a notch: rolling forward moves in.
    ["Mouse ScrollWheel"] = { source = "Wheel", scale = -0.5 },
  },

  look = {
    left = "J", right = "L", up = "I", down = "K", keyStrength = 0.55,
    mouse = "Right", mouseDrag = 0.72, fingerDrag = 0.72,
  },
}
