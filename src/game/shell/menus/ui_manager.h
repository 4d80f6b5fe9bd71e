#pragma once

#include <map>

#include "engine/ui/widgets/bar.h"
#include "game/city/zone_type.h"
#include "game/shell/ui/selectable_panels.h"
#include "game/shell/ui/ui_animation.h"

namespace game {

class FadeIn;

/// Holds the elements of the game's screen, for the rest of the game to show and hide.
class UIManager : public SerializedSceneSingleton<UIManager> {
public:
    static void Describe(Fields<UIManager>& f);

    /// Switches the whole game UI, and the touch controls with it.
    static void CanvasEnabled(bool enabled);
    /// Shows the zone's hint and action button. Leaving a zone is reported with `Other`.
    void ZoneButtonActive(bool active, ZoneType zone);

    Ref<SelectableButtonParent> MenuParent;
    Ref<engine::Canvas> Canvas;
    Ref<UIImage> ShotTargetImage;
    Ref<UIBar> HPBar;
    Ref<engine::Canvas> DeerHPBarCanvas;
    Ref<UIAnimation> MenuGuid;
    Ref<UIAnimation> TutorialPanel;
    Ref<UIAnimation> ThirilLevel;
    Ref<UIAnimation> WeaponSaveButton;

    // These come and go with what the creature can do, and start hidden.
    Ref<UIAnimation> RideButton;
    Ref<UIAnimation> GetOffButton;
    Ref<UIAnimation> HaveButton;
    Ref<UIAnimation> TreasureButton;
    Ref<UIAnimation> GetUpButton;
    Ref<UIAnimation> DiedPanel;
    Ref<UIAnimation> ZoneButton;
    Ref<UIAnimation> EquipButton;
    Ref<UIAnimation> UnequipButton;
    Ref<UIAnimation> DevelopperComment;
    Ref<UIAnimation> EnemyEditorVoice;
    Ref<UIAnimation> UnderDevMark;
    Ref<UIAnimation> CivilButtonsPanel;
    Ref<UIAnimation> TargetRobo;
    Ref<UIAnimation> RoboButton;
    Ref<UIAnimation> CamDistanceButton;
    Ref<UIAnimation> CautionZone_Reset;
    Ref<UIAnimation> CautionZone_Dog;
    Ref<UIAnimation> BeDeerButton;
    Ref<UIAnimation> CautionZone_TimeTravel;
    Ref<UIAnimation> JumpButton;
    Ref<UIAnimation> UpDownButton;
    Ref<UIAnimation> FlightUnitButton;
    Ref<UIAnimation> DragonFlyButton;
    Ref<UIAnimation> SushiExplodeButton;

    Ref<UIRect> CivilPanel;
    std::vector<Ref<Object>> CivilDeerifyTexts;
    Ref<UIImage> UnequipTimer;
    std::map<ZoneType, Ref<Object>> ZoneImages;
    Ref<game::FadeIn> FadeIn;
    Ref<Object> MissileTargetParent;

private:
    void Awake() override;
    static void SetActive(bool active, const std::vector<Ref<UIAnimation>>& elements);
};

}  // namespace game
