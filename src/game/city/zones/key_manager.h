#pragma once

#include <map>

#include "game/city/zone_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class UIText;
}

namespace game {

class SelectableButtonParent;
class UIAnimation;

/// Counts the keys that the creature has found, and opens a showing room for three of them.
class KeyManager : public SerializedSceneSingleton<KeyManager> {
public:
    struct LockedUnlockedObjects {
        static void Describe(Fields<LockedUnlockedObjects>& f);

        Ref<Object> LockedObject, UnlockedObject;
    };

    static void Describe(Fields<KeyManager>& f);

    /// Saves at once, with or without a manager in the scene.
    static void GetKey(int count);
    static void KeyCountUpdate();

    void PanelOpen(ZoneType zone);
    void PanelClose();
    /// Pays for the room whose panel is open. With too few keys it only closes the panel.
    void Unlock();

private:
    void Start() override;
    void Update() override;

    bool IsPanelOpen() const;
    void ShowUnlocked(ZoneType zone) const;
    static void Save(ZoneType zone);

    Ref<UIAnimation> ShowingCheckPanel;
    Ref<SelectableButtonParent> More3, Less3;  // what the panel says with enough keys, and with too few
    Ref<UIText> keyCount;
    std::map<ZoneType, LockedUnlockedObjects> ShowingDictionary;

    ZoneType currentZone = ZoneType::Other;
};

}  // namespace game
