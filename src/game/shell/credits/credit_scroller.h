#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widgets/slider.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Rolls the credits on real time, in their own scene and at the end of the two that finish the story.
class CreditScroller2 : public UpdateFromEx {
public:
    static void Describe(Fields<CreditScroller2>& f);

    void StartCredit();
    /// Without the title card and its waits, for a hospital scene that was interrupted.
    void StartCreditSuspendingHospital();
    /// Does nothing unless a sequence has been started.
    void StopCredit();
    /// Switches between the normal speed and five times that.
    void ChangeSpeed();
    void PlayBGM();
    void UpdateMe() override;

private:
    void Start() override;

    void Rewind();
    Routine FullSequence();
    Routine ShortSequence();
    Routine RollAndShowButtons();

    Ref<UIScrollbar> scrollbar;
    float speed = 0.02f;     // of the whole list, a second
    float currentValue = 1;  // 1 at the top and 0 at the end
    bool isFast = false;
    Ref<Object> ButtonParent;
    bool isStarted = false;
    bool isFin = false;
    Ref<Object> title;
    float wait = 3;        // seconds that the title card stays
    float waitButton = 2;  // seconds from the start of the roll to the buttons
    Ref<Object> hospitalImage;
    Ref<CanvasGroup> thankYou;
    Ref<Object> LogoVantor;
    Ref<CanvasGroup> canvasGroup;
    std::optional<RoutineHandle> creditCotoutine;  // held for as long as the credits show
};

}  // namespace game
