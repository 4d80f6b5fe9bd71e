#pragma once

#include <map>
#include <optional>

#include "game/shell/data/enemy_data.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class SelectableButtonGroup;

struct DisasterEnemyStruct {
    static void SavedFields(auto& f) {
        f.Field("disasterLevel", &DisasterEnemyStruct::disasterLevel);
        f.Field("enemyType", &DisasterEnemyStruct::enemyType);
    }
    // clang-tidy 14 takes the zero that a defaulted comparison is weighed against for a pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    auto operator<=>(const DisasterEnemyStruct&) const = default;

    DisasterLevel disasterLevel = DisasterLevel::E;
    EnemyType enemyType = EnemyType::Other;
};

/// The present's spawn table, or in any other era the future's.
const EnemySpawnTable& SpawnTableOfEra();
/// Keeps a count within what the editor allows for that kind.
int ClampEnemyCount(int count, EnemyType enemyType);

/// What the two count editors share: the player's counts, which are saved, and a panel that pauses the game.
class EnemyCountEditor {
public:
    /// The player's count when there is one, and otherwise `count`.
    int Count(int count, DisasterLevel disasterLevel, EnemyType enemyType);
    void ValueChanged(DisasterLevel disasterLevel, EnemyType enemyType, int count);
    /// Back to the designers' counts.
    void Reset();
    void PanelOpen();
    void PanelClose();

protected:
    using Counts = std::map<DisasterEnemyStruct, int>;

    template <class T>
    static void DescribePanel(Fields<T>& f);
    bool HasOpenGroup() const;
    void SwitchGroups(bool isContents) const;
    void SetUpChangers() const;
    void Load();

    Ref<engine::CanvasGroup> CanvasGroup;
    Ref<SelectableButtonGroup> EnemyEditorMenuGroup;
    Ref<SelectableButtonGroup> EnemyEditorContentsGroup;

private:
    Counts& Overrides();
    void Save();

    std::optional<Counts> overrides;
};

/// The panel on which the player says how many of each enemy a disaster level brings.
class EnemyEditorManager : public SceneSingleton<EnemyEditorManager>, public EnemyCountEditor {
public:
    static void Describe(Fields<EnemyEditorManager>& f);
    static bool IsOpen();

    void PanelOpen();
    /// Moves the selection into the counts, or back out to the menu.
    void ChangeSettings(bool isContents);
    void ReloadData();

private:
    void ShowCovers(bool isContents) const;

    Ref<Object> editorCover;        // over the counts, while the menu has the selection
    Ref<Object> editorButtonCover;  // over the menu, while the counts have it
};

}  // namespace game
