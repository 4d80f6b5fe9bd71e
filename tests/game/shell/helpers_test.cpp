/*
 * Exercises the small shared helpers on spawned objects, an added template file and plain
 * collections.
 */
#include "game/shell/helpers/collections.h"
#include "game/shell/helpers/loader.h"
#include "game/shell/helpers/transform_extension.h"
#include "support/near.h"
#include "support/world_test.h"

namespace game {
namespace {

using SharedHelpers = WorldTest;

TEST_F(SharedHelpers, PlacementEditsTouchOnlyWhatTheyName) {
    Object& child =
        *Spawn("object 'P' { at = { 5, 0, 0 }, object 'C' { rotation = { 10, 20, 30 }, scale = 2 } }")
             .Child(0);
    TransformExtension::SetEulerAngleY(child, 90);
    TransformExtension::AddPositionZ(child, 3);
    EXPECT_TRUE(Near(child.EulerAngles(), {10, 90, 30}));
    EXPECT_TRUE(Near(child.Position(), {5, 0, 3}));

    // Position includes the parent's offset of 5, so the reset lands on the world's origin and not
    // on the parent's.
    TransformExtensions::ResetExcludeScale(child);
    EXPECT_TRUE(Near(child.Position(), kZero));
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(SharedHelpers, ATemplateIsNamedAfterItsPath) {
    AddFile("Prefabs/Shots/Pea_Prefab", "return object 'Other' {}");
    EXPECT_EQ(Loader::LoadTemplate("Shots/Pea_Prefab")->Name(), "Pea_Prefab");
    EXPECT_FALSE(Loader::LoadTemplate("Shots/Bean_Prefab"));
}

TEST_F(SharedHelpers, CollectionsKeepTheirItems) {
    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector shuffled = sorted;
    ListExtensions::Shuffle(shuffled);
    // Eight items have 40320 orders, so a fair shuffle hardly ever leaves them sorted.
    EXPECT_TRUE(shuffled != sorted && std::ranges::is_permutation(shuffled, sorted));

    Serialization<int, char> stored{.target = {{1, 'a'}, {2, 'b'}}};
    stored.OnBeforeSerialize();
    // Leaves one value for two entries; restoring keeps the pair that is still complete and drops
    // key 2.
    stored.values.pop_back();
    stored.OnAfterDeserialize();
    EXPECT_EQ(stored.ToDictionary(), (std::map<int, char>{{1, 'a'}}));
}

}  // namespace
}  // namespace game
