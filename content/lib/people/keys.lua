-- The numbers at `where` along rows of { place, number, ... }, joined by straight lines.
return function(rows, where)
  local index = 1
  while index < #rows - 1 and rows[index + 1][1] < where do index = index + 1 end
  local from, to, mixed = rows[index], rows[index + 1], {}
  local t = math.max(0, math.min(1, (where - from[1]) / (to[1] - from[1])))
  for i = 2, #from do mixed[i - 1] = from[i] + (to[i] - from[i]) * t end
  return table.unpack(mixed)
end
