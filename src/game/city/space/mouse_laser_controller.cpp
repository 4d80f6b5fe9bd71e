/*
 * Drives a row of up to ten mouths and lasers from named actions. Each action sends a state to a
 * person's laser graph, sets an open flag, or both, and UpdateMe eases the mouth weights towards
 * those flags every frame. Two separate counters let the cues without an index walk along the row,
 * one for mouths and one for lasers. A laser throws its mouth wide open at once and schedules its
 * closing.
 */
#include <array>

#include "engine/content/describe.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "game/sidescenes/avatar/character_custom_controller.h"
#include "kits/state_graph/state_graph.h"

namespace game {

/// A row of people who, on a timeline's cues, open their mouths and fire lasers from them.
class MouseLaserController : public UpdateFromEx {
public:
    static constexpr int N = 10;

    static void Describe(Fields<MouseLaserController>& f) {
        using Self = MouseLaserController;
        using Next = void (Self::*)();
        f.Required("LaserFSMs", &Self::LaserFSMs);
        f.Required("CCCs", &Self::CCCs);
        f.Field("mouthSpeed", &Self::mouthSpeed);
        f.Watch("MouthWeights", &Self::MouthWeights);
        // The methods are overloaded, so the cast picks one. The plain action takes the next in
        // the row, and the one ending in At takes an index.
        f.Action("MouthOpen", static_cast<Next>(&Self::MouthOpen));
        f.Action("MouthOpenAt", static_cast<void (Self::*)(int)>(&Self::MouthOpen));
        f.Action("MouthOpenAll", &Self::MouthOpenAll);
        f.Action("MouthOpenBlackHole", &Self::MouthOpenBlackHole);
        f.Action("LaserStart", static_cast<Next>(&Self::LaserStart));
        f.Action("LaserStartAt", static_cast<void (Self::*)(int)>(&Self::LaserStart));
        f.Action("LaserStartAll", &Self::LaserStartAll);
        f.Action("MouthClose", static_cast<Next>(&Self::MouthClose));
        f.Action("ResetIndex", &Self::ResetIndex);
        f.Action("Finish", &Self::Finish);
    }

    void MouthOpen(int index) {
        index = Wrapped(index);
        MouthOpenFlags[index] = true;
        SendTo(index, "OpenMouse");
        // Left unwrapped: after the last person it is 10, from which MouthClose still finds 9,
        // while the next MouthOpen wraps to 0.
        currentIndex_Mouth = index + 1;
    }
    void MouthOpen() {
        SoundManager::PlaySound_Soft(Sfx::MouthOpen);
        MouthOpen(currentIndex_Mouth);
    }
    void MouthOpenAll() {
        SoundManager::PlaySound_Soft(Sfx::MouthOpen);
        // The overload with an index is silent, so the whole row makes one sound and not ten.
        for (int i = 0; i < N; ++i) MouthOpen(i);
    }
    /// Only the first, and with no laser to follow.
    void MouthOpenBlackHole() { MouthOpenFlags[0] = true; }

    void LaserStart(int index) {
        index = Wrapped(index);
        SendTo(index, "LaserStart");
        // Skips the easing. If the flag was never set, the weight starts to fall again on the next
        // update.
        MouthWeights[index] = kWideOpen;
        // Clears the flag a second later, and UpdateMe then shuts the mouth gradually.
        StartRoutine(MouthClose(index));
        currentIndex_Laser = index + 1;
    }
    void LaserStart() {
        SoundManager::PlaySound_Soft(Sfx::MouthLaser);
        LaserStart(currentIndex_Laser);
    }
    void LaserStartAll() {
        SoundManager::PlaySound_Soft(Sfx::MouthLaser);
        for (int i = 0; i < N; ++i) LaserStart(i);
    }

    /// The one that was opened last, or the first if none was.
    void MouthClose() { StartRoutine(MouthClose(std::max(currentIndex_Mouth - 1, 0))); }
    void ResetIndex() { currentIndex_Mouth = currentIndex_Laser = 0; }
    void Finish() {
        for (int i = 0; i < N; ++i) SendTo(i, "Idle");
    }

private:
    static constexpr float kWideOpen = 100;
    static constexpr float kOpenAfterLaser = 1;  // seconds

    // Anything out of range becomes 0 and not a remainder, so 12 gives 0 and not 2.
    static int Wrapped(int index) { return index < 0 || index >= N ? 0 : index; }

    void UpdateMe() override {
        const float step = mouthSpeed * Time::Delta();
        for (int i = 0; i < N && i < std::ssize(CCCs); ++i) {
            float& weight = MouthWeights[i];
            // At the default 200 a second, a mouth opens or shuts fully in half a second. The
            // clamp lets the step be added on every frame.
            weight = std::clamp(weight + (MouthOpenFlags[i] ? step : -step), 0.0f, kWideOpen);
            if (CCCs[i]) CCCs[i]->SetMouthOpen(weight);
        }
    }

    Routine MouthClose(int index) {
        co_await WaitSeconds(kOpenAfterLaser);
        MouthOpenFlags[index] = false;
    }

    // The row may be shorter than ten, and one who was shot down has left a gap in it.
    void SendTo(int index, const char* state) const {
        if (index < std::ssize(LaserFSMs) && LaserFSMs[index]) LaserFSMs[index]->GoTo(state);
    }

    std::vector<Ref<StateGraph>> LaserFSMs;
    std::vector<Ref<CharacterCustomController>> CCCs;
    std::array<bool, N> MouthOpenFlags{};
    std::array<float, N> MouthWeights{};
    float mouthSpeed = 200;  // weight a second
    int currentIndex_Mouth = 0;
    int currentIndex_Laser = 0;
};

REGISTER_TYPE(MouseLaserController);

}  // namespace game
