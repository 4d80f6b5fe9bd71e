-- The creature's equipment, as part of "prefabs/creature/brambok": the mounts with every piece on them, where
-- each skin carries the mounts, and the boots.
local S, P, vec = require "lib/shapes", require "lib/palette", require "lib/vec"
local catalogue, pieces, gear = require "lib/equipment/catalogue", require "lib/equipment/pieces", require "models/weapons/gear"
local rig = require "models/creature/deer_rig"

-- The rack is a pair of antlers that grows a tine for each gun. Its rings, as { radius, degrees above level... },
-- leave the middle clear for aiming.
local RINGS = { { 0.36, 38 }, { 0.7, 14, 42 }, { 1.04, 28, 6, 49 }, { 1.38, 38, 20, 55, 3 }, { 1.7, 46, 30, 13, 60, -2 },
  { 2.02, 38, 52, 22, 64, 8 }, { 2.32, 45, 31, 57 } }
local TINE = { S.limb { { 0, 0, 0 }, { 0, 1, 0 }, radius = 0.03, tip = 0.02, caps = "flat", segments = 5, color = P.bone } }
local STACK_STEP = 0.44  -- metres

local function tine(name, from, to, side)
  local dx, dy = (to[1] - from[1]) * side, to[2] - from[2]
  return object(name) {
    at = { from[1] * side, from[2], 0 }, rotation = { 0, 0, -math.deg(math.atan(dx, dy)) }, scale = { 1, math.sqrt(dx * dx + dy * dy), 1 },
    Model { TINE, drawDistance = 60 },
  }
end

local function nearest(points, to)
  local function gap(point) return (point[1] - to[1]) ^ 2 + (point[2] - to[2]) ^ 2 end
  local best = points[1]
  for _, point in ipairs(points) do best = gap(point) < gap(best) and point or best end
  return best
end

local rack_slots, tines, inner = {}, {}, { { 0.04, -0.04 } }
for _, ring in ipairs(RINGS) do
  local points = {}
  for index = 2, #ring do
    local angle, name = math.rad(ring[index]), "Tines" .. #tines + 1
    local point = { ring[1] * math.cos(angle), ring[1] * math.sin(angle) }
    local from = nearest(inner, point)
    table.insert(points, point)
    table.insert(tines, object(name) { active = false, tine("Right Tine", from, point, 1), tine("Left Tine", from, point, -1) })
    table.insert(rack_slots, { at = { point[1], point[2], 0 }, rotation = { -5, 12, (ring[index] - 90) * 0.55 }, support = ref(name) })
  end
  inner = points
end

local function piled(name, list, slots, body)
  local members = each(list, function(piece) return ref(piece.__name) end)
  return object(name)(with(body, { EquipPile { pieces = members, slots = slots }, list }))
end

-- Each shot kicks everything on a mount.
local function mount(name, kick, body)
  local shot = { length = 0.16, tracks = { { "Kick",
    offset = { { 0, 0, 0, -kick }, { 0.05, 0, 0, -kick * 0.35 }, { 0.16, 0, 0, 0 } },
    rotation = { { 0, -kick * 55, 0, 0 }, { 0.05, -kick * 20, 0, 0 }, { 0.16, 0, 0, 0 } },
  } } }
  return object(name) {
    Animator { { layers = { { name = "Base", states = { { "rest" }, { "shot", shot } } } } } },
    object "Kick" (body),
  }
end

-- Where each skin carries the mounts on all fours, in the model's space. An upright back faces the rear.
local UPRIGHT = { -90, 0, 0 }
local CARRIED = {
  Deer = { head = rig.at.Head + { 0, 0.13, 0.02 }, back = { 0, 1.08, -0.08 } },
  Tiger = { head = { 0, 1.36, 0.74 }, back = { 0, 1.08, -0.08 } },
  Bear = { head = { 0, 1.38, 0.77 }, back = { 0, 1.2, -0.08 } },
  Giraffe = { head = { 0, 2.72, 0.88 }, back = { 0, 1.16, -0.1 } },
  Bread = { head = { 0, 0.8, 0.6 }, back = { 0, 0.8, -0.2 }, bone = "Spine" },
}

local anchors, heads, backs = {}, {}, {}
local function anchor(bone, name, body)
  table.insert(anchors, override(bone) { object(name)(body) })
  return ref("//" .. name)
end
for skin, place in pairs(CARRIED) do
  local bone = place.bone or "Head"
  heads[skin] = anchor("Character/Figure//" .. bone, skin .. " Crown", { at = vec(place.head) - rig.at[bone] })
  backs[skin] = anchor("Character/Figure//Spine", skin .. " Saddle", { at = vec(place.back) - rig.at.Spine })
end
heads.You = anchor("Character/You//Head", "You Crown", { at = { 0, 0.2, 0 }, scale = 0.8 })
backs.You = anchor("Character/You//Spine", "You Saddle", { at = { 0, 0.08, -0.11 }, rotation = UPRIGHT, scale = 0.8 })

local HUMAN, UPRIGHT_YOU = "Human/Figure/Bones", "Human//Upright You"
local CROWN_ABOVE_HEAD = { Deer = 0.16, Bread = 0.16, Tiger = 0.28, Bear = 0.32, Giraffe = 1.3 }
local upright_heads, upright_backs = {}, {}
local shoulders = anchor(HUMAN .. "//Chest", "Upright Saddle", { at = { 0, -0.08, -0.25 }, rotation = UPRIGHT })
for skin, height in pairs(CROWN_ABOVE_HEAD) do
  upright_heads[skin] = anchor(HUMAN .. "//Head", "Upright " .. skin .. " Crown", { at = { 0, height, 0.03 } })
  upright_backs[skin] = shoulders
end
upright_heads.You = anchor(UPRIGHT_YOU .. "//Head", "Upright You Crown", { at = { 0, 0.2, 0 }, scale = 0.77 })
upright_backs.You = anchor(UPRIGHT_YOU .. "//Chest", "Upright You Saddle", { at = { 0, -0.05, -0.12 }, rotation = UPRIGHT, scale = 0.77 })

-- In a saddle the creature is the deer, sitting up.
local RIDER = "Rider/Figure"
local ride_head = anchor(RIDER .. "//Head", "Rider Crown", { at = { 0, CROWN_ABOVE_HEAD.Deer, 0.03 } })
local ride_back = anchor(RIDER .. "//Chest", "Rider Saddle", { at = { 0, -0.08, -0.25 }, rotation = UPRIGHT })

-- Every upright skin but You wears the same skeleton, and so holds things in the same hand.
local palm = anchor(HUMAN .. "//RightHand", "Upright Palm", {})
local upright_hands = { Deer = palm, Bread = palm, Tiger = palm, Bear = palm, Giraffe = palm }
upright_hands.You = anchor(UPRIGHT_YOU .. "//RightHand", "Upright You Palm", { scale = 0.77 })

local function boots(name, body, feet, place)
  return each(feet, function(bone)
    return anchor(body .. "//" .. bone, name .. " " .. bone .. " Boot", with(place(bone), { active = false, Model { gear.boot } }))
  end)
end
local function on_all_fours(set) return { Normal = set, Ragdoll = set, Photo = set, Dead = set } end
local function four(name, scale)
  return on_all_fours(boots(name, "Character/Figure", { "LeftHand", "RightHand", "LeftFoot", "RightFoot" }, function(bone)
    return { at = { 0, -rig.at[bone][2], 0 }, scale = scale }
  end))
end
local function two(name, body, ankle, scale)
  return boots(name, body, { "LeftFoot", "RightFoot" }, function() return { at = { 0, -ankle, 0.02 }, scale = scale } end)
end
local hooves, paws, shoes = four("Hoof", 1.15), four("Paw", { 2.5, 1.4, 1.8 }), on_all_fours(two("You", "Character/You", 0.08, 1.2))
local UPRIGHT_ANKLE = require("models/creature/human_rig").at.LeftFoot[2]
hooves.Human, hooves.Ride = two("Upright", HUMAN, UPRIGHT_ANKLE, 1.8), two("Rider", RIDER, UPRIGHT_ANKLE, 1.8)
paws.Human, shoes.Human = hooves.Human, two("Upright You", UPRIGHT_YOU, 0.08, 1.2)

local worn = {}
for _, row in ipairs(catalogue) do
  if row.type ~= "Key" then worn[row.type] = { Equipment = ref("//" .. row.type), Prefab = row.pickup } end
end

return {
  anchors,
  object "Boots" {
    active = false,
    DEquip_Boots { Boots = hooves, Boots_Tiger = hooves, Boots_Bear = paws, Boots_Giraffe = hooves, Boots_You = shoes },
  },
  mount("Head Mount", 0.11, { pieces.head, piled("Rack", pieces.rack, rack_slots, { tines }) }),
  mount("Back Mount", 0.08, {
    pieces.back,
    piled("Stack", pieces.stack, each(#pieces.stack, function(i)
      return { at = { 0, STACK_STEP * (i - 1), -0.1 - 0.04 * (i - 1) }, rotation = { 0, i > 1 and 14 * (-1) ^ i or 0, 0 } }
    end), {}),
  }),
  override "//Hit Box" {
    object "Equip Reach" {
      layer = "Sensor", Rigidbody { isKinematic = true }, SphereCollider { radius = 1.2, isTrigger = true },
      DEquipChecker {
        DEquipments = worn, boots = ref "/Boots",
        -- The tiger and the bear on all fours wear the deer's skeleton, whose look-at turns their heads too.
        lookAt = ref "/Character", lookAt_Tiger = ref "/Character", lookAt_Bear = ref "/Character",
        AntlersParent = { ref "//Antler Set", ref "//Upright Antlers", ref "//Rider Antlers" },
        EquipParent = ref "/Head Mount", gunAnimator = ref "/Head Mount",
        EquipParent_Spine = ref "/Back Mount", gunAnimator_Spine = ref "/Back Mount",
        EquipTransform_Head_Normal = heads, EquipTransform_Spine_Normal = backs,
        EquipTransform_Head_Human = upright_heads, EquipTransform_Spine_Human = upright_backs,
        EquipTransform_Head_Ride = ride_head, EquipTransform_Spine_Ride = ride_back,
        GrabParent_RightHand = ref "/Human//Hand Mount", GrabTransform_RightHand = upright_hands,
      },
    },
  },
}
