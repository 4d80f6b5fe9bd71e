#pragma once

#include <array>

#include "game/game.h"
#include "kits/tween/tween.h"

namespace engine {
class Animator;
class MeshRenderer;
class TweenAnimation;
class UIText;
struct AudioClip;
}  // namespace engine

namespace game {

class CubeCell;
class PitchRandomizer;
class RotaionToShader;
class SelectableButtonParent;

/// The deer is turned by halves, and the dog by quarters.
NAMED_ENUM(CubeMode, Deer, Dog);

/// A two-by-two-by-two twisty puzzle, with its shuffle, its clock and its records.
class CubeManager : public Behaviour {
public:
    static void Describe(Fields<CubeManager>& f);

    /// Also puts the cube back together: half turns could never undo a shuffle by quarters.
    void ChangeMode(int index);
    void ChangeMode();
    void Shuffle();
    void Shuffle180() { ShuffleStart(true); }
    void Shuffle90() { ShuffleStart(false); }
    // `index` is the half to turn.
    void Rotate(int index) { RotateWithCheck(index, rotate180(), duration, ease); }
    void Rotate180(int index) { RotateWithCheck(index, true, duration, ease); }
    void Rotate90(int index) { RotateWithCheck(index, false, duration, ease); }

    static std::string TimeSpanToString(int milliseconds);

private:
    void Start() override;
    void Update() override;
    void TurnByKeys();

    bool rotate180() const { return cubeMode == CubeMode::Deer; }
    void RotateWithCheck(int index, bool is180, float d, Ease e);
    void Turn(int index, bool is180, float d, Ease e, std::function<void()> then);
    void SetParent(int index, bool is180);
    void ResetParent();
    bool IsCompleted() const;
    void CompletedCheck();
    void ShuffleStart(bool is180);
    void ShuffleLoop(int count, bool is180, float d);
    void ShuffleEnd(bool is180, float d);

    // cube_manager_display.cpp
    void ShowWaiting();
    void SetupMode();
    void Completed(bool active);
    void Completed();
    int ElapsedMilliseconds() const;
    void StartedTimeUpdate();
    void RecordUpdateCheck();
    void SetupRecords();

    Ref<PitchRandomizer> se;
    std::vector<Ref<CubeCell>> Cells;
    std::vector<Ref<RotaionToShader>> RotaionToShaders;
    std::array<Ref<Object>, 3> Rotators;     // each turns about its own Z
    Ref<SelectableButtonParent> ModeChoice;  // the keys turn nothing while it shows
    std::vector<Ref<Object>> Antlers;
    float duration = 0.5f;
    float shuffleDuration = 1;
    float maxShuffleDuration = 0.01f;  // the quickest that a turn of the shuffle gets
    Ease ease = Ease::OutQuad, shuffleEase = Ease::OutQuad;
    int shuffleCount = 30;
    Ref<UIText> timer, recordEasy, recordImpossible;
    Ref<Object> TextShuffling, TextStart, TextRestart, RotateButtons, CompletedParticle, NewRecordText;
    Ref<TweenAnimation> completedAnim;
    std::vector<Ref<MeshRenderer>> CowSkins;
    std::vector<Ref<Animator>> CowAnimators;
    Asset<AudioClip> BGM_Normal, BGM_Completed;

    CubeMode cubeMode = CubeMode::Deer;
    bool isRotating = false, isShuffling = false, isCompleted = false, hasStarted = false;
    int turnCount = 0;
    float startedTime = 0;  // game time
    std::string lastRecord;
    TweenHandle turn;
};

}  // namespace game
