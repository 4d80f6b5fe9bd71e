#pragma once

// What nearly every behaviour of the game uses. A source file that describes fields also includes
// "engine/content/describe.h".

#include "engine/content/asset.h"
#include "engine/content/prefab.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/find.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace game {
using namespace engine;
}
