-- Rotations as { x, y, z, w }, in the engine's conventions. Baking a clip makes thousands of these, so they
-- and the vectors beside them are bare lists.

local quat = { none = { 0, 0, 0, 1 } }

function quat.mul(a, b)
  local ax, ay, az, aw, bx, by, bz, bw = a[1], a[2], a[3], a[4], b[1], b[2], b[3], b[4]
  return { aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
           aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz }
end

function quat.inverse(q) return { -q[1], -q[2], -q[3], q[4] } end

-- Degrees; it turns about Z, then X, then Y.
function quat.euler(x, y, z)
  x, y, z = math.rad(x) / 2, math.rad(y) / 2, math.rad(z) / 2
  local sx, cx, sy, cy, sz, cz = math.sin(x), math.cos(x), math.sin(y), math.cos(y), math.sin(z), math.cos(z)
  return { cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
           cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz }
end

function quat.turn(q, x, y, z)
  local tx, ty, tz = 2 * (q[2] * z - q[3] * y), 2 * (q[3] * x - q[1] * z), 2 * (q[1] * y - q[2] * x)
  return x + q[4] * tx + q[2] * tz - q[3] * ty, y + q[4] * ty + q[3] * tx - q[1] * tz,
         z + q[4] * tz + q[1] * ty - q[2] * tx
end

return quat
