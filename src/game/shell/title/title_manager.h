#pragma once

#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class UIToggle;
}

namespace game {

/// Runs the title screen: its panels, the publisher's toggles and the way into the game.
class TitleManager : public SceneSingleton<TitleManager> {
public:
    static void Describe(Fields<TitleManager>& f);

    /// The character edit on a first run, and otherwise the city of the era reached.
    static const char* FirstScene();
    /// Where the title's start would lead now: back to the title itself while the user agreement is yet to be
    /// accepted there.
    static const char* SceneAfterTitle();

    /// For panels that take the title's place. Does nothing in other scenes.
    static void ShowTitlePanel(bool shown);

private:
    void Start() override;
    void Update() override { Check_Panels(); }

    void StartTitle();
    void ApplyGameConf();
    void Check_Panels();
    void ShowInsteadOfTitle(Object& panel, bool shown);

    // Bound to the buttons and toggles.
    void StartScene();
    void OnClickHint(bool isshow);
    void OnClickCadpa(bool isshow);
    void ShowDeleteDataPanel(bool active);
    void onToggleChange();
    void onHintToggleChange();
    void onLowModeToggleChange();

    Ref<Object> panel_Start;
    Ref<Object> panel_Title;
    Ref<Object> panel_DeleteData;
    Ref<Object> panel_Mask;
    Ref<Object> panel_Hint;
    Ref<Object> bossButton;
    Ref<Object> panel_Cadpa;  // the age rating's details
    Ref<Object> Cadpa;        // its badge
    Ref<Object> externalLinks;
    Ref<UIToggle> qarntoggle;  // the agreement
    Ref<UIToggle> hinttoggle;
    Ref<UIToggle> lowModeToggle;
};

}  // namespace game
