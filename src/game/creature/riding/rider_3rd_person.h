#pragma once

#include "game/creature/riding/rider.h"

namespace game {

class DVehicle;

/// The creature on an animal: its animation in the saddle, and what getting on and off does to the rest of
/// it.
class Rider3rdPerson : public Rider {
public:
    static void Describe(Fields<Rider3rdPerson>& f);

    /// Says whether it got on or off.
    bool GetButtonDown_Mount();
    void MountAnimal();
    void DismountAnimal();

    void SetMontura(Ref<Mountable> value) override;
    void Start_Mounting() override;
    void End_Mounting() override;
    void Start_Dismounting() override;
    void End_Dismounting() override;

    bool IsRidingDragon = false;

private:
    void Start() override;
    void UpdateMe() override;
    void OnAnimatorIK(int layer) override;

    Routine AlreadyMounted();
    Routine Hop();
    Vec3 BesideTheSaddle() const;
    Ref<DVehicle> Vehicle() const;
    void ShowMountLayer(bool shown) const;
    void ToggleComponents(bool enabled) const;
    void WhileIsMounted();
    void SyncAnimator() const;

    bool StartMounted = false;
    bool DisableComponents = false;
    std::vector<Ref<Behaviour>> DisableList;
    int MountLayerIndex = -1;
    float LastSyncTime = 0;
    Event<> OnStartMounting, OnEndMounting, OnStartDismounting, OnEndDismounting, OnAlreadyMounted;
};

}  // namespace game
