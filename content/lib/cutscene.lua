-- Shorthand for staging a cut-scene. docs/timeline.md has an example.

local style, w = require "ui/style", require "ui/widgets"

local BAR_HEIGHT = 84
local DEFAULT_LENS = 40

local function keys(shot, finish, from, to)
  return { { shot[1], from }, { shot.arrive or finish, to or from, ease = shot.ease } }
end

local function add_shot(parts, tracks, shot, index, finish)
  local name = "Shot" .. index
  local target = shot.lookAt or ref("../" .. name .. "Target")
  table.insert(parts, object(name) { VirtualCamera { enabled = false, fieldOfView = shot.lens or DEFAULT_LENS, lookAt = target } })
  table.insert(tracks.shots, { shot[1], ref(name), blend = shot.blend })
  table.insert(tracks.moves, { ref(name), position = keys(shot, finish, shot.from, shot.to) })
  if shot.lookAt then return end
  table.insert(parts, object(name .. "Target") {})
  table.insert(tracks.moves, { ref(name .. "Target"), position = keys(shot, finish, shot.look, shot.lookTo) })
end

local function bar(name, edge)
  return w.box(name) {
    anchorMin = { 0, edge }, anchorMax = { 1, edge }, pivot = { 0.5, edge }, size = { 0, BAR_HEIGHT }, radius = 0, color = "#1A1220",
  }
end

local function screen(tracks, captions, fade)
  if fade then table.insert(tracks.values, { call("Screen/Fade", "CanvasGroup.alpha"), fade }) end
  return w.canvas "Screen" {
    order = style.order.menu - 1, active = false,
    fade and w.box "Fade" { radius = 0, color = "#1A1220", CanvasGroup { alpha = 0 } } or false,
    bar("Top", 1), bar("Bottom", 0),
    each(captions, function(caption, index)
      table.insert(tracks.activations, { ref("Screen/Caption" .. index), { { caption[1], caption[2] } } })
      return w.text("Caption" .. index) {
        active = false, anchor = "bottom", at = { 0, 6 }, size = { 1100, BAR_HEIGHT - 12 }, term = caption[3],
        fontSize = 32, bold = true, color = caption.color or style.white,
      }
    end),
  }
end

-- Takes a TimelineDirector's fields, with `cameras`, `captions` and `fade`, and gives the director and what it needs.
return function(scene)
  local tracks = with(scene, {
    shots = with(scene.shots or {}), moves = with(scene.moves or {}), values = with(scene.values or {}),
    activations = with(scene.activations or {}),
  })
  tracks.cameras, tracks.captions, tracks.fade = nil, nil, nil

  local parts, cameras = {}, scene.cameras or {}
  for index, shot in ipairs(cameras) do
    add_shot(parts, tracks, shot, index, cameras[index + 1] and cameras[index + 1][1] or scene.duration)
  end
  table.insert(tracks.activations, { ref "Screen", { { 0, not scene.hold and scene.duration or nil } } })
  table.insert(parts, screen(tracks, scene.captions or {}, scene.fade))
  return { TimelineDirector(tracks), parts }
end
