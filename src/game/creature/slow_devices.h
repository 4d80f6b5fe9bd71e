#pragma once

namespace game {

/// Draws the world smaller on the device families that cannot keep up with it at full size.
void HuaweiSpeedhackSpecial();

}  // namespace game
