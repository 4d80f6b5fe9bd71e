-- The body and face shapes, as regions of space. Skin and clothes get the same ones, and so move together.

local vec = require "lib/vec"
local rig, skull = require "lib/people/rig", require "lib/people/skull"

local rows = {}
local FAR = 9

-- `parts` are the names that it acts on.
local function add(name, parts, row)
  for _, part in ipairs(parts) do rows[#rows + 1] = with(row, { name = name, part = part }) end
end

local function trunk(name, y, reach, scale, move)
  add(name, { "trunk" }, { at = { 0, y, 0 }, radius = { FAR, reach, FAR }, falloff = 0.9, scale = scale, move = move })
end

local function limbs(name, kind, bone, girth, outward, reach)
  for side, sign in pairs { Left = -1, Right = 1 } do
    local at = reach and rig.at[side .. bone[1]]:lerp(rig.at[side .. bone[2]], 0.4) or rig.at[side .. bone]
    add(name, { side .. kind }, { at = at, radius = { FAR, reach or FAR, FAR }, falloff = 0.8,
      scale = { girth, 1, girth }, move = { sign * outward, 0, 0 } })
  end
end

local function head(name, parts, at, row) add(name, parts, with({ at = skull.centre + at }, row)) end

local LOWER_FACE = { "skull", "mouth", "beard", "moustache" }
local function jaw(name, at, radius, row) head(name, LOWER_FACE, at, with({ radius = radius, falloff = 0.85 }, row)) end

trunk("Fat", 0.86, 0.44, { 1.4, 1, 1.55 }, { 0, 0, 0.03 })
limbs("Fat", "Arm", "Forearm", 1.25, 0.03)
limbs("Fat", "Leg", { "Thigh", "Shin" }, 1.3, 0.014, 0.5)
jaw("Fat", { 0, -0.14, 0 }, { FAR, 0.15, FAR }, { scale = { 1.14, 1, 1.06 } })
trunk("Muscles", 1.11, 0.26, { 1.2, 1, 1.24 })
limbs("Muscles", "Arm", "Forearm", 1.1, 0.018)
limbs("Muscles", "Arm", { "UpperArm", "Forearm" }, 1.45, 0.006, 0.19)
limbs("Muscles", "Leg", { "Shin", "Foot" }, 1.22, 0, 0.18)
trunk("Slimness", 0.89, 0.2, { 0.8, 1, 0.82 })
limbs("Slimness", "Leg", "Shin", 0.92, 0)
trunk("Thin", 0.92, 0.7, { 0.84, 1, 0.8 })
limbs("Thin", "Arm", "Forearm", 0.76, -0.022)
limbs("Thin", "Leg", "Shin", 0.8, -0.012)
jaw("Thin", { 0, -0.13, 0 }, { FAR, 0.14, FAR }, { scale = { 0.92, 1, 1 } })
add("BreastSize", { "trunk" }, { at = { 0, 1.05, 0.14 }, radius = { 0.24, 0.115, 0.15 }, falloff = 0.8, move = { 0, -0.006, 0.06 } })

-- Moves a feature at x, y along the face, rather than off it.
local function slide(x, y, dx, dy) return skull.face(x + dx, y + dy) - skull.face(x, y) end

-- For the left one of a pair; the right one mirrors it.
local function pair(name, parts, at, row) head(name, parts, at, with({ mirror = true, radius = { 0.078, 1, 1 }, falloff = 0 }, row)) end

local EYES, EYE, BROW, EAR = { "eye", "lid" }, skull.face(-0.08, 0.008), skull.face(-0.08, 0.088), vec(-0.195, -0.02, -0.005)
local NOSE, MOUTH, CHIN = skull.face(0, -0.04), skull.face(0, -0.09), skull.face(0, -0.185)

local function eye_corner(name, x, dy)
  pair(name, EYES, skull.face(x, 0.008), { radius = { 0.045, 0.1, 0.1 }, falloff = 1, move = { 0, dy, 0 } })
end
local function brow_end(name, x, dy)
  pair(name, { "brow" }, skull.face(x, 0.088), { radius = { 0.05, 0.1, 0.1 }, falloff = 1, move = slide(x, 0.088, 0, dy) })
end
local function lip_corners(name, dx, dy, one_side)
  pair(name, { "mouth" }, skull.face(-0.055, -0.09), { radius = { 0.055, 0.1, 0.1 }, falloff = 1,
    move = slide(-0.055, -0.09, dx, dy), mirror = not one_side })
end
local function lids(name, share)
  pair(name, { "lid" }, EYE + { 0, 0.056, -0.003 }, { scale = vec(1) + vec(0.72, 4.5, 0.72) * share })
end

add("Neck_Width", { "neck" }, { at = { 0, 1.25, 0 }, scale = { 1.4, 1, 1.25 } })
pair("Ear_Size", { "ear" }, EAR, { radius = 0.15, scale = 1.4 })
pair("Ear_Angle", { "ear" }, EAR, { radius = 0.15, turn = { 0, 24, 16 } })
jaw("Jaw_Width", { 0, -0.15, 0 }, { FAR, 0.12, FAR }, { scale = { 1.17, 1, 1 } })
jaw("Jaw_Offset", { 0, -0.2, 0.05 }, { 0.3, 0.15, 0.3 }, { move = { 0, -0.018, 0 } })
jaw("Jaw_Shift", { 0, -0.18, 0.1 }, { 0.25, 0.15, 0.25 }, { move = { 0, 0, 0.02 } })
jaw("Cheek_Size", skull.face(-0.14, -0.075), 0.095, { mirror = true, move = { -0.014, -0.003, 0.01 } })
jaw("Chin_Offset", CHIN, 0.1, { move = { 0, 0, 0.018 } })
jaw("Chin_Width", CHIN, { 0.17, 0.08, 0.14 }, { scale = { 1.3, 1, 1 } })
jaw("Chin_Form", CHIN, 0.085, { move = { 0, -0.018, 0.004 } })
jaw("Face_Form", { 0, -0.1, 0 }, { FAR, 0.12, FAR }, { scale = { 1.09, 0.9, 1 } })

pair("Eye_Width", EYES, EYE, { move = slide(-0.08, 0.008, -0.012, 0) })
pair("Eye_Form", EYES, EYE + { 0, -0.05, 0 }, { radius = { 0.075, 0.055, 0.1 }, falloff = 1, move = { 0, 0.013, 0.002 } })
eye_corner("Eye_InnerCorner", -0.045, 0.011)
eye_corner("Eye_Corner", -0.12, 0.012)
pair("Eye_Rotation", EYES, EYE, { turn = { 0, 0, -13 } })
pair("Eye_ScaleX", EYES, EYE, { scale = { 1.11, 1, 1.11 } })
pair("Eye_ScaleY", EYES, EYE, { scale = { 1, 1.13, 1 } })
pair("Eye_Size", EYES, EYE, { scale = 1.13 })
lids("Eye_Close", 1)
pair("Eye_Height", { "eye", "lid", "brow" }, EYE, { move = { 0, 0.012, -0.001 } })
head("Eye_Height", { "specs" }, EYE, { move = { 0, 0.012, 0 } })
pair("Eye_Offset", EYES, EYE, { move = { -0.002, 0, 0.005 } })
pair("Eye_OffsetH", { "eye", "lid", "brow" }, EYE, { move = slide(-0.08, 0.008, -0.009, 0) })

pair("Brow_Height", { "brow" }, BROW, { move = slide(-0.08, 0.088, 0, 0.012) })
brow_end("Brow_Shape", -0.085, 0.011)
pair("Brow_Thickness", { "brow" }, BROW, { scale = { 1, 1.55, 1.1 } })
pair("Brow_Length", { "brow" }, BROW, { scale = { 1.3, 1, 1.3 } })

head("Nose_Length", { "nose" }, NOSE + { 0, 0, 0.02 }, { radius = 0.06, move = { 0, 0, 0.018 } })
head("Nose_Size", { "nose" }, NOSE, { scale = 1.35 })
head("Nose_Angle", { "nose" }, NOSE + { 0, 0, -0.005 }, { radius = 0.07, turn = { -25, 0, 0 } })
head("Nose_Offset", { "nose" }, NOSE, { move = slide(0, -0.04, 0, 0.011) })
head("Nose_Bridge", { "nose" }, skull.face(0, 0.015), { radius = 0.05, scale = { 1.5, 1, 1 }, move = { 0, 0, 0.007 } })
head("Nose_Hump", { "nose" }, skull.face(0, -0.008, 0.015), { radius = { 0.04, 0.022, 0.04 }, move = { 0, 0.003, 0.013 } })

head("Mouth_Offset", { "mouth", "moustache" }, MOUTH, { move = slide(0, -0.09, 0, 0.01) })
head("Mouth_Width", { "mouth", "moustache" }, MOUTH, { scale = { 1.25, 1, 1.4 } })
head("Mouth_Size", { "mouth" }, MOUTH, { scale = { 1.15, 1.35, 1.35 } })
head("Mouth_Open", { "mouth" }, MOUTH + { 0, 0.004, 0.004 }, { scale = { 0.95, 3, 1 }, turn = { 19, 0, 0 }, move = { 0, 0.012, 0.009 } })
head("Mouth_Open", { "beard" }, CHIN + { 0, 0.05, 0.03 }, { radius = 0.13, move = { 0, -0.04, -0.015 } })
head("Mouth_Bulging", LOWER_FACE, MOUTH, { radius = 0.11, falloff = 0.9, move = { 0, 0, 0.014 } })
lip_corners("LipsCorners_Offset", 0, 0.009)

lip_corners("Smile", -0.006, 0.013)
lip_corners("Sadness", 0, -0.018)
brow_end("Sadness", -0.045, 0.016)
pair("Surprise", { "brow" }, BROW, { move = slide(-0.08, 0.088, 0, 0.014) })
pair("Surprise", EYES, EYE, { scale = 1.06 })
head("Surprise", { "mouth" }, MOUTH, { scale = { 0.72, 1.5, 1.4 }, move = { 0, 0, 0.002 } })
pair("Thoughtful", { "brow" }, BROW, { move = slide(-0.08, 0.088, 0, 0.012), mirror = false })
lip_corners("Thoughtful", 0.008, 0.007, true)
brow_end("Angry", -0.045, -0.022)
lip_corners("Angry", 0.004, -0.007)

local function find_parts(shape, found)
  if shape.part then found[shape.part] = true end
  for _, inner in ipairs(shape) do
    if inner then find_parts(inner, found) end
  end
  return found
end

-- Makes a model of shapes, with the rig's bones and whichever shapes act on its parts.
return function(shapes)
  local parts = find_parts(shapes, {})
  return { bones = rig.bones, blendShapes = each(rows, function(row) return parts[row.part] and row or nil end), shapes }
end
