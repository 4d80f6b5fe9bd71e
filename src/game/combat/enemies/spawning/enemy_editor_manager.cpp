/*
 * Lets the number of enemies be set by hand for each disaster level and type, and keeps those
 * numbers in the save data. A changer on a text field parses and clamps what was typed, then hands
 * it to the editor, which stores it as an override and saves at once. Count takes the designed
 * number and gives it back unless an override replaces it. Overrides are loaded on first use; a
 * reset or reload replaces them before the changers are refreshed. Two panels share this base, and
 * either one sets the time scale to zero while open.
 */
#include "game/combat/enemies/spawning/enemy_editor_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/content/describe.h"
#include "engine/ui/events.h"
#include "engine/ui/widgets/text_field.h"
#include "game/city/eras/era_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/ui/selectable_panels.h"

namespace game {

// Looked up at each call, so it follows a change of era. Any era other than Normal gets the future
// list.
const EnemySpawnTable& SpawnTableOfEra() {
    const EnemyDataScriptable& data = DataAssetManager::EnemyData();
    return EraManager::CurrentEra() == EraType::Normal ? data.EnemySpawnList : data.EnemySpawnList_Future;
}

// Keeps a count between 0 and the limit of its type: 120 sheep become 99, 60 of Car_Panda become
// 50, and -3 of anything becomes 0. A type not named here is held to 10.
int ClampEnemyCount(int count, EnemyType enemyType) {
    const int limit = enemyType == EnemyType::Sheep       ? 99
                      : enemyType == EnemyType::Car_Panda ? 50
                      : enemyType == EnemyType::Rabbit    ? 20
                                                          : 10;
    return std::clamp(count, 0, limit);
}

/// One count on the editor's panel, on the object of its text field.
class EnemyCountChanger : public Behaviour {
public:
    static void Describe(Fields<EnemyCountChanger>& f) {
        f.Field("disasterLevel", &EnemyCountChanger::disasterLevel);
        f.Field("enemyType", &EnemyCountChanger::enemyType);
        f.Action("ValueChanged", &EnemyCountChanger::ValueChanged);
        f.Action("SelectInputField", &EnemyCountChanger::SelectInputField);
    }

    // Shows the override if there is one and the designed number otherwise, also when the scene
    // has no editor.
    void Setup() {
        const Ref<EnemyEditorManager> editor = EnemyEditorManager::Instance();
        const int designed = SpawnTableOfEra()[disasterLevel].EnemySpawnCount(enemyType);
        Field().SetText(
            std::to_string(editor ? editor->Count(designed, disasterLevel, enemyType) : designed));
    }

    void ValueChanged(const std::string& s) {
        int count = 0;
        const auto parsed = std::from_chars(s.data(), s.data() + s.size(), count);
        // The whole text has to be a number, or the count is 0: "12" gives 12, while "12a" stops
        // at the letter and gives 0. Empty text gives 0 too, and so does a number too large for an
        // int, because from_chars then leaves `count` untouched.
        count = ClampEnemyCount(parsed.ptr == s.data() + s.size() ? count : 0, enemyType);
        // Writes the result back, so that the field shows what is stored: 150 typed for sheep
        // turns into 99.
        Field().SetText(std::to_string(count));
        EnemyEditorManager::Instance()->ValueChanged(disasterLevel, enemyType, count);
    }

    void SelectInputField() {
        // Clearing the selection first makes the next line a fresh selection even if this field
        // was already the selected one.
        UIEvents::Select(nullptr);
        UIEvents::Select(Owner());
        Field().BeginEdit();
    }

private:
    // Filled in again whenever the object is enabled, which picks up counts changed while it was
    // off.
    void OnEnable() override { Setup(); }
    UITextField& Field() const { return *GetComponent<UITextField>(); }

    DisasterLevel disasterLevel = DisasterLevel::E;
    EnemyType enemyType = EnemyType::Other;
};

REGISTER_TYPE(EnemyCountChanger);

// T is the finished panel. Binding the actions through it reaches the panel's own PanelOpen or
// ChangeSettings where it declares one, and the base's otherwise.
template <class T>
void EnemyCountEditor::DescribePanel(Fields<T>& f) {
    f.Required("CanvasGroup", &EnemyCountEditor::CanvasGroup);
    f.Required("EnemyEditorMenuGroup", &EnemyCountEditor::EnemyEditorMenuGroup);
    f.Required("EnemyEditorContentsGroup", &EnemyCountEditor::EnemyEditorContentsGroup);
    f.Action("PanelOpen", &T::PanelOpen);
    f.Action("PanelClose", &T::PanelClose);
    f.Action("ChangeSettings", &T::ChangeSettings);
    f.Action("Reset", &T::Reset);
}

void EnemyCountEditor::Load() {
    overrides = SaveDataManager::Instance()->Load(SaveKeyUtility::EnemyCountDictionary, Counts{});
    // Counts from the save are held to the same limits as typed ones, so a stored 200 for sheep is
    // used as 99. The saved copy changes at the next Save.
    for (auto& [key, count] : *overrides) count = ClampEnemyCount(count, key.enemyType);
}

// Writes the whole table, which must already be loaded or emplaced, since the optional is
// dereferenced unchecked.
void EnemyCountEditor::Save() {
    Log("セーブ");
    SaveDataManager::Instance()->Save(SaveKeyUtility::EnemyCountDictionary, *overrides);
}

EnemyCountEditor::Counts& EnemyCountEditor::Overrides() {
    // An unset optional means not loaded yet, which differs from a loaded table with no entries.
    // After a Reset the table is empty but set, so it is not read from the save again.
    if (!overrides) {
        Log("EnemyCountDictionary初期化");
        Load();
    }
    return *overrides;
}

// `count` is the designed number and comes back when nothing overrides it. An override of 0 still
// counts as one and means no enemies of that type.
int EnemyCountEditor::Count(int count, DisasterLevel disasterLevel, EnemyType enemyType) {
    const auto found = Overrides().find({disasterLevel, enemyType});
    return found == Overrides().end() ? count : found->second;
}

// Stores the count as given; EnemyCountChanger has clamped it by then, and another caller would
// have to do the same.
void EnemyCountEditor::ValueChanged(DisasterLevel disasterLevel, EnemyType enemyType, int count) {
    Overrides()[{disasterLevel, enemyType}] = count;
    Save();
}

void EnemyCountEditor::Reset() {
    Log("リセット");
    // Starts an empty table without loading the old one. This comes before the changers are set
    // up, as they read their numbers through Count and should find the designed ones.
    overrides.emplace();
    Save();
    SetUpChangers();
}

void EnemyCountEditor::SetUpChangers() const {
    const Object& contents = EnemyEditorContentsGroup->Owner();
    // Inactive changers are included because the contents may be closed at the time, as after a
    // reload from elsewhere.
    for (const auto& changer : contents.GetComponentsInChildren<EnemyCountChanger>(Search::IncludeInactive))
        changer->Setup();
}

// Opens on the menu with the contents closed, whichever of the two was showing last.
void EnemyCountEditor::PanelOpen() {
    CanvasGroup->Owner().SetActive(true);
    CanvasGroup->SetShown(true);
    EnemyEditorContentsGroup->Close();
    EnemyEditorMenuGroup->Open();
    TimeScaleManager::ToZero();
}

void EnemyCountEditor::PanelClose() {
    UIEvents::Select(nullptr);  // a count that is being typed lets go of the keys
    CanvasGroup->SetShown(false);
    EnemyEditorMenuGroup->Close();
    EnemyEditorContentsGroup->Close();
    // Sets the time scale to one outright; a different scale from before the panel opened is not
    // restored.
    TimeScaleManager::ToOne();
}

bool EnemyCountEditor::HasOpenGroup() const {
    return EnemyEditorMenuGroup->IsOpen() || EnemyEditorContentsGroup->IsOpen();
}

// Closes the group being left before opening the other, so the two are not open together.
// `isContents` names the group to go to.
void EnemyCountEditor::SwitchGroups(bool isContents) const {
    UIEvents::Select(nullptr);
    (isContents ? EnemyEditorMenuGroup : EnemyEditorContentsGroup)->Close();
    (isContents ? EnemyEditorContentsGroup : EnemyEditorMenuGroup)->Open();
}

REGISTER_TYPE(EnemyEditorManager);

void EnemyEditorManager::Describe(Fields<EnemyEditorManager>& f) {
    DescribePanel(f);
    f.Required("editorCover", &EnemyEditorManager::editorCover);
    f.Required("editorButtonCover", &EnemyEditorManager::editorButtonCover);
    f.Action("IsOpen", &EnemyEditorManager::IsOpen);
    f.Action("ReloadData", &EnemyEditorManager::ReloadData);
}

// Can be asked in any scene: without an editor the answer is false.
bool EnemyEditorManager::IsOpen() {
    const Ref<EnemyEditorManager> editor = Instance();
    return editor && editor->HasOpenGroup();
}

void EnemyEditorManager::PanelOpen() {
    EnemyCountEditor::PanelOpen();
    ShowCovers(false);
}

void EnemyEditorManager::ChangeSettings(bool isContents) {
    // Goes on only if the group to be left is open. Asking for the contents twice, or while the
    // panel is closed, therefore changes nothing, covers included.
    if (!(isContents ? EnemyEditorMenuGroup : EnemyEditorContentsGroup)->IsOpen()) return;
    SwitchGroups(isContents);
    ShowCovers(isContents);
}

// One cover is on at a time: editorCover with the menu, editorButtonCover with the contents.
void EnemyEditorManager::ShowCovers(bool isContents) const {
    editorCover->SetActive(!isContents);
    editorButtonCover->SetActive(isContents);
}

// Drops what is in memory for what is in the save, even if a table was loaded already. The
// changers come second, so that they show the new counts.
void EnemyEditorManager::ReloadData() {
    Load();
    SetUpChangers();
}

/// A plainer panel over the same saved counts, which holds them to apply in the present alone.
class EnemyEditorManagerFuture : public SceneSingleton<EnemyEditorManagerFuture>, public EnemyCountEditor {
public:
    static void Describe(Fields<EnemyEditorManagerFuture>& f) {
        DescribePanel(f);
        f.Action("Count", &EnemyEditorManagerFuture::Count);
        f.Action("IsOpen", &EnemyEditorManagerFuture::IsOpen);
    }
    static bool IsOpen() { return Instance() && Instance()->HasOpenGroup(); }

    // Outside the normal era the designed number passes through untouched. The base is named in
    // the last call because a plain Count would call this method again without end.
    int Count(int count, DisasterLevel disasterLevel, EnemyType enemyType) {
        if (EraManager::CurrentEra() != EraType::Normal) return count;
        return EnemyCountEditor::Count(count, disasterLevel, enemyType);
    }
    // Switches without the open check and the covers that EnemyEditorManager adds.
    void ChangeSettings(bool isContents) { SwitchGroups(isContents); }
};

REGISTER_TYPE(EnemyEditorManagerFuture);

}  // namespace game
