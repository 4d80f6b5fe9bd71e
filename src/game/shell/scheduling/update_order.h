#pragma once

namespace game {

/// Each pass calls orders 0 to 3 in turn. These are plain numbers, as content sets them.
struct UpdateOrder {
    enum : int {
        Order0 = 0,
        Order1 = 1,  // the run-wide behaviours, which a scene change leaves registered
        Order2 = 2,
        Order3 = 3,
        Static = 4,  // registered, never called
        Max = 5,
        OrderStart = 0,
    };
};

/// The order that each kind of behaviour uses.
struct ApplicationUpdateOrder {
    enum : int {
        Default = 0,
        Singleton = 1,

        AgentController = 2,
        FenmarkInput = 2,
        Animal = 2,
        DVehicle = 2,
        Brambok = 2,
        HeadController = 2,
        GravityController = 2,
        StepsManager = 2,
        LookAt = 2,
        Mountable = 2,
        DEquipChecker = 2,
        DEquipment = 2,
        AgentAnimationController = 2,
        DCivilChecker = 2,
        TVMan = 2,
        SheepMissile = 2,

        Fragment = 3,

        EnemyController = 4,
        ObjectHasHealthBar = 4,
        RaycastDraw = 4,
        CarPath = 4,
        RigidbodyAddForce = 4,
        EnemyAgentController = 4,
        EnemyHitBox = 4,
        EnemyBlowOff = 4,
        EnemyCivil = 4,
        Fighter = 4,
        EventZone = 4,
        BrambokStatic = 4,
        DEquipChanger = 4,
        EnemyHitColliderSpecial = 4,
    };
};

}  // namespace game
