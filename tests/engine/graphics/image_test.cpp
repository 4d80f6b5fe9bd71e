#include <gtest/gtest.h>

#include <limits>

#include "engine/graphics/image.h"

namespace engine {
namespace {

// Colours are rounded half away from zero, as the baked tints of debris and the sprites always were, right at
// the halves and just short of them, and clamped outside their range.
TEST(Image, ColoursRoundToTheNearestByteAndHalvesUp) {
    const struct {
        float value;
        uint8_t byte;
    } cases[] = {
        {0, 0},        {0.49999997f, 0},
        {0.5f, 1},     {127.49999f, 127},
        {127.5f, 128}, {254.5f, 255},
        {255, 255},    {300, 255},
        {-3, 0},       {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [value, byte] : cases) EXPECT_EQ(ToByte(value), byte) << value;
    EXPECT_EQ(ToPixel({1, 0.2f, 0, -1}), (Pixel{255, 51, 0, 0}));
}

}  // namespace
}  // namespace engine
