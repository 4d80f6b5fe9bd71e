#pragma once

namespace game {

/// The positions in the effect table's `SFXList`, each named after its clip in "tables/sounds".
struct Sfx {
    enum : int {
        MenuMove = 0,  // also a confirmed button
        Death = 1,
        BecomeHuman = 2,
        Hop = 3,    // a jump, a change of skin, a new friend
        Stomp = 4,  // also a refused grab
        Chime = 5,  // free for animation events
        Greet = 6,
        Toaster = 7,  // the end of the bread cut-scene
        Drop = 8,     // equipment, a skin or a friend let go
        Equip = 9,
        Grab = 10,
        Appear = 11,  // the creature at its start position
        KatanaDraw = 12,
        BigImpact = 13,
        StretchOut = 14,  // the boss dog's neck; also the sheep's missiles
        StretchBack = 15,
        PawSlam = 16,
        SwitchDown = 17,
        SwitchDone = 18,
        AlarmSwitch = 19,  // the boss dog's switch
        ArmourBreak = 20,  // a hit box of the boss dog
        BeamBladeOn = 21,
        BeamBladeSwing = 22,
        RhinoPop = 23,
        TimeWarp = 24,
        LockOn = 25,
        Crumble = 26,  // an object breaks
        HamsterPop = 27,
        SheepSummon = 28,
        Jab = 29,  // the weak attack of the duel; also the boss deer's head
        Guard = 30,
        Shatter = 31,   // an object breaks in the duel
        Haymaker = 32,  // the strong attack of the duel
        Punch = 33,
        Counter = 34,
        SwordSwing = 35,
        MouthOpen = 36,
        MouthLaser = 37,
        Grow = 38,
        BearRoar = 39,
        BearSwipe = 40,
        KeyGet = 41,
        Unlock = 42,  // also a new weapon dropped
        Count,
    };
};

}  // namespace game
