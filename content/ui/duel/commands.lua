-- The duel's three commands, in the order of their indices. Each is beaten by the one before it.
-- An outline is the command's emblem, in a square of 100.

local burst = each(16, function(i)
  local angle, radius = i * math.pi / 8, i % 2 == 0 and 42 or 24
  return { radius * math.sin(angle), radius * math.cos(angle) }
end)

return {
  { name = "Quick", color = "#2DB842", arrow = "left", key = "A",
    outline = { { 12, 42 }, { -24, -6 }, { -3, -6 }, { -12, -42 }, { 24, 8 }, { 3, 8 } } },
  { name = "Heavy", color = "#EE3B30", arrow = "right", key = "D", outline = burst },
  { name = "Guard", color = "#2F7BF5", arrow = "up", key = "W",
    outline = { { 0, 37 }, { -29, 27 }, { -28, -6 }, { -18, -25 }, { 0, -39 }, { 18, -25 }, { 28, -6 }, { 29, 27 } } },
}
