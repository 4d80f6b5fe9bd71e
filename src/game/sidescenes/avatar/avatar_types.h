/*
 * Shared vocabulary of the avatar code: enums for clothes, body shapes, colours and face shapes,
 * with their counts and a small summary record. Enumerator names double as blend shape and
 * material property names, so renaming one changes what is looked up.
 */
#pragma once

#include <array>

#include "engine/core/color.h"
#include "game/game.h"

namespace game {

// The order is relied on by KindOf, which uses the value as an array position.
NAMED_ENUM(ClothesPartType, Hat, Shirt, Pants, Shoes, Accessory);
NAMED_ENUM(BodyShapeType, Fat, Muscles, Slimness, Thin, BreastSize);
NAMED_ENUM(BodyColorPart, Skin, Eye, Hair, Underpants, OralCavity, Teeth);
NAMED_ENUM(FaceShapeType, Neck_Width, Ear_Size, Ear_Angle, Jaw_Width, Jaw_Offset, Jaw_Shift, Cheek_Size,
           Chin_Offset, Eye_Width, Eye_Form, Eye_InnerCorner, Eye_Corner, Eye_Rotation, Eye_ScaleX,
           Eye_ScaleY, Eye_Size, Eye_Close, Eye_Height, Eye_Offset, Eye_OffsetH, Brow_Height, Brow_Shape,
           Brow_Thickness, Brow_Length, Nose_Length, Nose_Size, Nose_Angle, Nose_Offset, Nose_Bridge,
           Nose_Hump, Mouth_Offset, Mouth_Width, Mouth_Size, Mouth_Open, Mouth_Bulging, LipsCorners_Offset,
           Face_Form, Chin_Width, Chin_Form, Smile, Sadness, Surprise, Thoughtful, Angry);

inline constexpr int kBodyShapeCount = 5;
// Must equal the number of FaceShapeType entries, as loops cast 0 to 43 back to the enum.
inline constexpr int kFaceShapeCount = 44;
/// The index of no preset at all.
inline constexpr int kNoPreset = -1;

struct BodyInfo {
    std::array<int, kBodyShapeCount> BodyShapes{};  // by BodyShapeType
    // Not in BodyColorPart order, where Eye precedes Hair, so do not index it by that enum.
    std::array<Color, 3> Colors;                    // skin, hair, eye
};

}  // namespace game
