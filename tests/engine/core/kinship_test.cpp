#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// Not an entity: a component reaches it only at an offset of its own.
struct Aimed {
    virtual ~Aimed() = default;
    int mark = 7;
};

template <int N>
struct Kind : Component {};
struct AimedKind : Component, Aimed {};

template <int... N>
std::vector<std::unique_ptr<Component>> MakeKinds(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Component>> kinds;
    (kinds.push_back(std::make_unique<Kind<N>>()), ...);
    return kinds;
}

// More classes than a test keeps answers for, so that answers give way to others and are worked out again:
// every answer, and every cast to a second base, is the cast's own.
TEST(TypeTests, AnswerAsACastWouldForEveryClassTheyMeet) {
    std::vector<std::unique_ptr<Component>> kinds = MakeKinds(std::make_integer_sequence<int, 300>());
    kinds.push_back(std::make_unique<AimedKind>());
    for (int round = 0; round < 2; ++round) {
        for (const auto& kind : kinds) {
            Component* component = kind.get();
            EXPECT_EQ(Object::IsA<Aimed>(*component), dynamic_cast<Aimed*>(component) != nullptr);
            EXPECT_EQ(Object::As<Aimed>(component), dynamic_cast<Aimed*>(component));
            EXPECT_EQ(Ref<Component>(component).As<AimedKind>().Get(), dynamic_cast<AimedKind*>(component));
            EXPECT_EQ(Object::IsA<Kind<40>>(*component), dynamic_cast<Kind<40>*>(component) != nullptr);
            EXPECT_TRUE(Object::IsA<Component>(*component));
        }
    }
    Aimed* aimed = Object::As<Aimed>(kinds.back().get());
    ASSERT_NE(aimed, nullptr);
    EXPECT_NE(static_cast<void*>(aimed), static_cast<void*>(kinds.back().get()));
    EXPECT_EQ(aimed->mark, 7);
    EXPECT_EQ(Object::As<Aimed>(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
