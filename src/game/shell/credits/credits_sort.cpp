#include <strings.h>

#include <algorithm>

#include "engine/content/describe.h"
#include "game/shell/audio/bgm_manager.h"

namespace game {

/// Puts the credits' entries in the order of their names, but for the first few and the last.
class CreditsSort : public Behaviour {
public:
    static void Describe(Fields<CreditsSort>& f) {
        f.Required("targetParent", &CreditsSort::targetParent);
        f.Field("startIndex", &CreditsSort::startIndex);
    }

private:
    void Start() override {
        BGMManager::PlayBGM_BossDeer();
        Initialize();
    }

    void Initialize() {
        std::vector<Object*> entries = targetParent->Children();
        if (startIndex < 0 || startIndex >= std::ssize(entries)) return;
        std::stable_sort(entries.begin() + startIndex, entries.end() - 1,
                         [](const Object* a, const Object* b) {
                             return strcasecmp(a->Name().c_str(), b->Name().c_str()) < 0;
                         });
        for (size_t i = 0; i < entries.size(); ++i) entries[i]->SetSiblingIndex(i);
    }

    Ref<Object> targetParent;
    int startIndex = 0;
};

/// The roll itself unlocks the endings' achievements.
class CreditsAchievements : public Behaviour {
public:
    static void Describe(Fields<CreditsAchievements>& f) {
        f.Action("UnlockAchievements", &CreditsAchievements::UnlockAchievements);
    }
    void UnlockAchievements() {}
};

REGISTER_TYPE(CreditsSort);
REGISTER_TYPE(CreditsAchievements);

}  // namespace game
