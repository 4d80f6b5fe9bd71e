#pragma once

// Everything that a behaviour needs of bodies, colliders, contacts and casts. Joints are in "joints.h".

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
