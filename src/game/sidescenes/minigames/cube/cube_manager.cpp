/*
 * Turns halves of the cube by hanging their cells on a rotator, tweening it, and handing the cells
 * back to the cube. Turns by hand pass the checks in RotateWithCheck, while the shuffle calls Turn
 * directly; both leave their next step in `then`, which runs once the cells are back. The flags
 * isRotating, isShuffling, hasStarted and isCompleted decide what is allowed. A game goes from
 * ShuffleStart through ShuffleLoop to ShuffleEnd, which starts the clock, and then on to the turn
 * that solves the cube.
 */
#include "game/sidescenes/minigames/cube/cube_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/shell/audio/pitch_randomizer.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/menu_manager.h"
#include "game/shell/ui/selectable_panels.h"
#include "game/sidescenes/minigames/cube/cube_piece.h"
#include "kits/tween/tween_animation.h"

namespace game {
namespace {

/// The nearest rotation made of quarter turns, so that rounding never adds up over a game.
Quat Squared(Quat rotation) {
    // A forward of (0.02, 0, 0.99) rounds to (0, 0, 1). This suits only rotations already close to
    // a quarter turn, so it is used before and after a turn and never during one.
    return LookRotation(glm::round(rotation * kForward), glm::round(rotation * kUp));
}

bool Pressed(const char* arrow, const char* letter) {
    return InputUtility::GetKeyDown(arrow) || Input::Key(letter).pressed;
}

}  // namespace

REGISTER_TYPE(CubeManager);

void CubeManager::Describe(Fields<CubeManager>& f) {
    f.Required("se", &CubeManager::se);
    f.Required("Cells", &CubeManager::Cells);
    f.Required("RotaionToShaders", &CubeManager::RotaionToShaders);
    f.Required("Rotators", &CubeManager::Rotators);
    f.Required("timer", &CubeManager::timer);
    f.Required("recordEasy", &CubeManager::recordEasy);
    f.Required("recordImpossible", &CubeManager::recordImpossible);
    f.Required("TextShuffling", &CubeManager::TextShuffling);
    f.Required("TextStart", &CubeManager::TextStart);
    f.Required("TextRestart", &CubeManager::TextRestart);
    f.Required("RotateButtons", &CubeManager::RotateButtons);
    f.Required("CompletedParticle", &CubeManager::CompletedParticle);
    f.Required("NewRecordText", &CubeManager::NewRecordText);
    f.Required("completedAnim", &CubeManager::completedAnim);
    f.Required("BGM_Normal", &CubeManager::BGM_Normal);
    f.Required("BGM_Completed", &CubeManager::BGM_Completed);
    f.Field("ModeChoice", &CubeManager::ModeChoice);
    f.Field("Antlers", &CubeManager::Antlers);
    f.Field("CowSkins", &CubeManager::CowSkins);
    f.Field("CowAnimators", &CubeManager::CowAnimators);
    f.Field("duration", &CubeManager::duration);
    f.Field("shuffleDuration", &CubeManager::shuffleDuration);
    f.Field("maxShuffleDuration", &CubeManager::maxShuffleDuration);
    f.Field("ease", &CubeManager::ease);
    f.Field("shuffleEase", &CubeManager::shuffleEase);
    f.Field("shuffleCount", &CubeManager::shuffleCount);
    f.Watch("cubeMode", &CubeManager::cubeMode);
    f.Watch("isRotating", &CubeManager::isRotating);
    f.Watch("isShuffling", &CubeManager::isShuffling);
    f.Watch("isCompleted", &CubeManager::isCompleted);
    f.Watch("turnCount", &CubeManager::turnCount);
    f.Watch("lastRecord", &CubeManager::lastRecord);
    f.Action("Shuffle", &CubeManager::Shuffle);
    f.Action("Shuffle180", &CubeManager::Shuffle180);
    f.Action("Shuffle90", &CubeManager::Shuffle90);
    f.Action("Rotate", &CubeManager::Rotate);
    f.Action("Rotate180", &CubeManager::Rotate180);
    f.Action("Rotate90", &CubeManager::Rotate90);
}

void CubeManager::Start() {
    ShowWaiting();
    SetupRecords();
}

void CubeManager::Update() {
    if (MenuManagerWithoutUIManager::IsOpen()) return;
    // Nothing behind a menu moves: the arrows there walk the buttons.
    if (!ModeChoice || !ModeChoice->IsOpen()) TurnByKeys();
    // Once the cube is solved the timer shows the stored record, so the clock appears to stop.
    isCompleted ? timer->SetText(lastRecord) : StartedTimeUpdate();
}

void CubeManager::TurnByKeys() {
    // The chain allows one turn a frame; with several keys down, the earlier branch wins.
    if (Pressed("Left", "A")) {
        Rotate(0);
    } else if (Pressed("Up", "W")) {
        Rotate(1);
    } else if (Pressed("Right", "D")) {
        Rotate(2);
    }
}

void CubeManager::ChangeMode(int index) {
    cubeMode = index == 0 ? CubeMode::Deer : CubeMode::Dog;
    // Killed first, because a turn left running would keep moving its rotator and, in a shuffle,
    // start the next turn on a cube that has just been reset.
    turn.Kill();
    // Brings cells caught in mid-turn back from the rotator and clears isRotating, before each
    // cell is reset.
    ResetParent();
    for (const Ref<CubeCell>& cell : Cells) cell->Reset();
    // With hasStarted false, turns by hand are refused until a shuffle has ended.
    isShuffling = hasStarted = false;
    ShowWaiting();
}

void CubeManager::ChangeMode() {
    Log("ChangeMode");
    ChangeMode(cubeMode == CubeMode::Deer ? 1 : 0);
}

void CubeManager::RotateWithCheck(int index, bool is180, float d, Ease e) {
    // A second turn during the first would take cells that are still hanging on another rotator.
    if (isRotating || isShuffling || !hasStarted || isCompleted) return Log("回転中または開始前または完成後");
    Turn(index, is180, d, e, [this] { CompletedCheck(); });
}

void CubeManager::Turn(int index, bool is180, float d, Ease e, std::function<void()> then) {
    se->Play();
    isRotating = true;
    ++turnCount;
    const Ref<Object> rotator = Rotators.at(index);
    // The rotator keeps its angle from turn to turn, so it is squared here, before the cells are
    // attached; squaring it afterwards would nudge them along.
    rotator->SetLocalRotation(Squared(rotator->LocalRotation()));
    SetParent(index, is180);
    // Each step is worked out from the starting rotation and not from the step before, so frame
    // rate and rounding do not change where the turn ends.
    const auto setAngle = [rotator, from = rotator->LocalRotation()](float degrees) {
        rotator->SetLocalRotation(from * AngleAxis(degrees, kForward));
    };
    turn = Tween::Value(*this, 0.0f, is180 ? 180.0f : 90.0f, d, setAngle)
               .SetEase(e)
               .OnComplete(*this, [this, then = std::move(then)] {
                   // Must come before `then`. The check for completion reads rotations relative to
                   // the cube, and the shuffle's next Turn sets isRotating, which ResetParent
                   // would clear again.
                   ResetParent();
                   then();
               });
}

void CubeManager::SetParent(int index, bool is180) {
    for (const Ref<CubeCell>& cell : Cells) {
        // XYZ tells whether the cell lies in the half that turns about this axis. It is read
        // before the cell is told of the turn.
        if (!cell->XYZ[index]) continue;
        is180 ? cell->Rotate180(index) : cell->Rotate90(index);
        cell->Owner().SetParent(Rotators[index]);
    }
}

void CubeManager::ResetParent() {
    for (const Ref<CubeCell>& cell : Cells) {
        Object& piece = cell->Owner();
        piece.SetParent(Owner());
        // The cells share the cube's centre as their origin, so the position is always zero and
        // rotation alone places a cell.
        piece.SetLocalPose(kZero, Squared(piece.LocalRotation()));
    }
    isRotating = false;
}

bool CubeManager::IsCompleted() const {
    constexpr float kTolerance = 0.1f;
    return std::ranges::all_of(Cells, [](const Ref<CubeCell>& cell) {
        // As rotation alone places a cell, no rotation means home. A cell out of place is at least
        // a quarter turn off, far beyond the tolerance, which only absorbs rounding.
        return Angle(cell->Owner().LocalRotation(), kNoRotation) <= kTolerance;
    });
}

void CubeManager::CompletedCheck() {
    if (IsCompleted()) Completed();
}

void CubeManager::Shuffle() {
    Completed(false);
    ShuffleStart(rotate180());
}

void CubeManager::ShuffleStart(bool is180) {
    if (isRotating || isShuffling) return Log("回転中");
    isShuffling = true;
    startedTime = 0;
    TextStart->SetActive(false);
    TextRestart->SetActive(true);
    TextShuffling->SetActive(true);
    RotateButtons->SetActive(false);
    completedAnim->Owner().SetActive(false);
    ShuffleLoop(shuffleCount, is180, shuffleDuration);
}

void CubeManager::ShuffleLoop(int count, bool is180, float d) {
    // The count drops before the test, so a shuffleCount of 30 makes 29 turns.
    if (--count <= 0) return ShuffleEnd(is180, d);
    // Each turn takes nine tenths of the time of the last, down to maxShuffleDuration. From 1
    // second the turns last 0.9, 0.81, 0.73 and so on, and the 29th about 0.05.
    d = std::max(maxShuffleDuration, d * 0.9f);
    // The next round starts only when this turn has completed. Values are captured by copy, since
    // this call has returned long before then.
    Turn(Random().Range(0, 3), is180, d, shuffleEase, [=, this] { ShuffleLoop(count, is180, d); });
}

void CubeManager::ShuffleEnd(bool is180, float d) {
    if (IsCompleted()) {
        Log("完成してたのでもう一回");
        // Random turns can cancel out and leave the cube solved, so it is shuffled again at the
        // pace already reached. The minimum of 2 ensures at least one turn: with 1 the loop would
        // come straight back here, still solved, without end.
        return ShuffleLoop(std::max(shuffleCount, 2), is180, d);
    }
    Log("シャッフル終了");
    isShuffling = false;
    hasStarted = true;
    // Taken after the last turn, so the time spent shuffling does not count.
    startedTime = Time::Now();
    TextShuffling->SetActive(false);
    RotateButtons->SetActive(true);
}

}  // namespace game
