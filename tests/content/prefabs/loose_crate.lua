local S, P = require "lib/shapes", require "lib/palette"
return object "Loose Crate" {
  Rigidbody { mass = 20 }, BoxCollider { size = 0.6 }, MeshRenderer { mesh = S.box { { 0.6, 0.6, 0.6 }, color = P.wood } },
}
