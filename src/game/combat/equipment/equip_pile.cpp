#include <algorithm>

#include "engine/content/describe.h"
#include "game/game.h"

namespace game {

/// Keeps the worn pieces of one mount in a pile without gaps: the first takes the first slot, and so on. A
/// slot shows while it is taken. A pair, with children "Left" and "Right", takes a slot and its mirror image.
class EquipPile : public Behaviour {
public:
    static void Describe(Fields<EquipPile>& f) {
        f.Required("pieces", &EquipPile::pieces);
        f.Required("slots", &EquipPile::slots);
    }

private:
    struct Slot {
        static void Describe(Fields<Slot>& f) {
            f.Field("at", &Slot::at);
            f.Field("rotation", &Slot::rotation);
            f.Field("support", &Slot::support);
        }

        Vec3 at;
        Vec3 rotation;  // Euler angles
        Ref<Object> support;
    };

    void LateUpdate() override {
        bool changed = std::erase_if(worn, [](const Ref<Object>& piece) { return !piece->ActiveSelf(); }) > 0;
        for (const Ref<Object>& piece : pieces) {
            if (!piece->ActiveSelf() || std::ranges::count(worn, piece) > 0) continue;
            worn.push_back(piece);
            changed = true;
        }
        if (!changed) return;
        for (size_t index = 0; index < slots.size(); ++index) {
            if (slots[index].support) slots[index].support->SetActive(index < worn.size());
            if (index < worn.size()) Place(*worn[index], slots[index]);
        }
    }

    static void Place(Object& piece, const Slot& slot) {
        const Ref<Object> left = piece.Find("Left");
        if (!left) return piece.SetLocalPose(slot.at, Euler(slot.rotation));
        constexpr Vec3 kMirror{-1, 1, 1};
        left->SetLocalPose(slot.at * kMirror, Euler(slot.rotation * -kMirror));
        piece.Find("Right")->SetLocalPose(slot.at, Euler(slot.rotation));
    }

    std::vector<Ref<Object>> pieces;
    std::vector<Slot> slots;
    std::vector<Ref<Object>> worn;
};

REGISTER_TYPE(EquipPile);

}  // namespace game
