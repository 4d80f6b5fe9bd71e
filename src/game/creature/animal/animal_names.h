/*
 * Keeps the names shared with the animator graph in two forms: `Hash` holds them as text,
 * `AnimTag` as integers hashed by NameHash. Several words, such as Swim and Fall, occur in both,
 * but the types differ, so one can't stand in for the other.
 */
#pragma once

#include <string_view>

#include "engine/animation/state_behaviour.h"

/// The words that an animal's animator graph and its code share.
namespace game::Hash {

// The text has to match the graph letter for letter. Jump differs from its constant: its text is
// "_Jump".
inline constexpr std::string_view Vertical = "Vertical", Horizontal = "Horizontal", UpDown = "UpDown",
                                  Stand = "Stand", Jump = "_Jump", Dodge = "Dodge", Fall = "Fall",
                                  Type = "Type", Slope = "Slope", Shift = "Shift", Fly = "Fly",
                                  Attack2 = "Attack2", Damaged = "Damaged", Stunned = "Stunned",
                                  IDInt = "IDInt", IDFloat = "IDFloat", Swim = "Swim",
                                  Underwater = "Underwater", IDAction = "IDAction", Action = "Action",
                                  Stance = "Stance", StateTime = "StateTime";

}  // namespace game::Hash

namespace game::AnimTag {

using engine::NameHash;

// Compared with what CurrentTag() and TagIs() see, so a tag renamed in the graph must be renamed
// here too.
inline constexpr int Locomotion = NameHash("Locomotion"), Idle = NameHash("Idle"),
                     Recover = NameHash("Recover"), Sleep = NameHash("Sleep"), JumpEnd = NameHash("JumpEnd"),
                     Jump = NameHash("Jump"), SwimJump = NameHash("SwimJump"), NoAlign = NameHash("NoAlign"),
                     Action = NameHash("Action"), Swim = NameHash("Swim"),
                     Underwater = NameHash("Underwater"), Fly = NameHash("Fly"), Fall = NameHash("Fall");

}  // namespace game::AnimTag
