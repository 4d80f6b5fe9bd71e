-- A duellist, facing +Z. `name` is also that of its bars.

local cast, commands, props = require "scenes/duel/cast", require "ui/duel/commands", require "models/duel/props"
local layers, particles = require "lib/effects/layers", require "lib/particles"

local function trail(hand, command)
  return override("//" .. hand) { object(command.name .. " Trail") {
    active = false, TrailRenderer { time = 0.22, width = 0.3, endWidth = 0, color = command.color, endColor = command.color .. "00", glow = 1 },
  } }
end

return function(name, is_player, placement)
  local bars = "/HUD/" .. name .. " Bars/"
  return object(name)(with(placement, {
    active = false, scale = is_player and 1 or cast.KING_SCALE,
    object "Body" {
      Model { is_player and cast.HERO or cast.KING }, not is_player and cast.crown(true),
      trail("LeftHand", commands[1]), trail("RightHand", commands[2]),
      object "Hit" {
        at = { 0, 1.5, 0.3 }, particles.streaks { playOnAwake = false, burst = 40, spread = 180 },
        layers.flash { playOnAwake = false, size = 3 }, layers.stars { playOnAwake = false, burst = 8 }, layers.ring { playOnAwake = false },
      },
    },
    object "Shield" { at = { 0, 1.25, 0.55 }, Model { props.shield, tint = "#FFFFFFA0", castShadows = false } },
    object "Shield Hit" {
      at = { 0, 1.45, 1.1 }, particles.streaks { playOnAwake = false, burst = 40, spread = 180, colorOverLife = { "#FFFFFF", commands[3].color } },
      layers.ring { playOnAwake = false, size = 3, colors = { "#9CD0FF" } },
    },
    each(commands, function(command, i)
      return object(command.name .. " Sign") {
        active = false, at = { 0, 2.1, -1.05 }, rotation = { 0, -placement.rotation[2], 0 }, Model { props.signs[i], castShadows = false },
      }
    end),
    Animator { "animation/duel/fighter" },
    BigBossFighter {
      isPlayer = is_player, coolTime = 3.8, skin = ref "Body", energyBar = ref(bars .. "Energy"), staminaBar = ref(bars .. "Stamina"),
      blue = is_player and { 0.15, 0.9, 4, 1 } or "#2F7BFF",  -- it takes a great deal of blue to show on a brown coat
      hitEffect = ref "Body/Hit", shieldHitEffect = ref "Shield Hit", Trails = { ref "Body//Quick Trail", ref "Body//Heavy Trail" },
      shield = ref "Shield", shieldBreakOriginal = object "Broken Shield" { Model { props.shield } },
    },
  }))
end
