-- What a scene needs for things to be hit and broken in it.

local w, style = require "ui/widgets", require "ui/style"
local particles, P = require "lib/particles", require "lib/palette"

local function floating(height) return { CanvasGroup { alpha = 0 }, UIFollowObject { height = height, margin = 0.14 } } end

return object "Wreckage" {
  EffectManager {},
  object "Drops" { ItemDropManager(with(require "tables/drops", { treasure = "prefabs/combat/treasure",
    prefab_katana = "prefabs/combat/katana", prefab_lightSaber = "prefabs/combat/light_saber" })) },

  object "Fracturer" {
    Fracturer { dust = ref "Dust", chips = ref "Chips" },
    object "Dust" {
      particles.puffs { playOnAwake = false, castShadows = false, maxParticles = 160, spread = 100, radius = 0.3, speed = { 1.5, 4 }, drag = 2.5, gravity = -0.05,
        lifetime = { 0.5, 1 }, size = { 0.3, 0.7 }, colors = { P.cream, P.stone, P.white, P.concrete } },
    },
    object "Chips" {
      particles.puffs { mesh = "models/effects/chip", playOnAwake = false, castShadows = false, maxParticles = 400, spread = 75, speed = { 4, 10 }, drag = 0.4,
        gravity = 1.8, lifetime = { 0.8, 1.4 }, size = { 0.12, 0.4 }, spin = { -600, 600 }, sizeOverLife = { { 0.8, 1 }, { 1, 0 } },
        colors = { "#FFFFFF", "#FFFFFF", "#C8C0B8" } },
    },
  },

  w.canvas "Health Bars" {
    order = style.order.hud - 2,
    HealthBarManager {
      displayTime = 1.2, objectPoolLength = 10,
      healthBarPrefab = w.bar "HealthBar" { size = { 120, 18 }, max = 100, color = style.red, floating(2.7) },
    },
  },
  w.canvas "Damage Numbers" {
    order = style.order.hud - 1,
    FloatingTextManager {
      styles = { default = w.title "Damage" { size = { 160, 50 }, pivot = "bottom", fontSize = 34, color = style.yellow, wrap = false, floating(2.7) } },
    },
  },
}
