#pragma once

#include "game/city/era_type.h"

/// The keys of the save. Each holds a flag that starts false, unless it says otherwise.
namespace game::SaveKeyUtility {

inline constexpr int Version = 1;

inline constexpr const char* VersionKey = "VersionKey";            // int
inline constexpr const char* SettingsKey = "SettingsKey";          // Settings
inline constexpr const char* CurrentZoneType = "CurrentZoneType";  // ZoneType
inline constexpr const char* TutorialDone = "TutorialDone";
inline constexpr const char* EnemyCountDictionary = "EnemyCountDictionary";  // DisasterEnemyStruct to int
inline constexpr const char* ReachedLV_B = "ReachedLV_B";
inline constexpr const char* ReachedLV_B_Future = "ReachedLV_B_Future";
inline constexpr const char* ReachedLV_A = "ReachedLV_A";
inline constexpr const char* ReachedLV_A_Future = "ReachedLV_A_Future";
inline constexpr const char* Robo = "Robo";
inline constexpr const char* TimeTravelOpened = "TimeTravelOpened";
inline constexpr const char* TimeTraveled = "TimeTraveled";
inline constexpr const char* GunTimelinePlayed = "GunTimelinePlayed";
inline constexpr const char* RecordEasy = "RecordEasy";              // milliseconds
inline constexpr const char* RecordImpossible = "RecordImpossible";  // milliseconds
inline constexpr const char* MenuOpened = "MenuOpened";
inline constexpr const char* CharacterCustom = "CharacterCustom";  // the avatar's record
inline constexpr const char* CharacterCustom_IsFemale = "CharacterCustom_IsFemale";
inline constexpr const char* LoadScene = "LoadScene";  // a scene's name, in the key-value store
inline constexpr const char* DoneCharaEdit = "DoneCharaEdit";
inline constexpr const char* SpaceLoseCount = "SpaceLoseCount";            // int, from 1
inline constexpr const char* FutureDeerLoseCount = "FutureDeerLoseCount";  // int, from 1
inline constexpr const char* CharaEditAfter = "CharaEditAfter";
inline constexpr const char* ReachedSpace = "ReachedSpace";
inline constexpr const char* BigBoss_IsPlayerAttacked = "BigBoss_IsPlayerAttacked";
inline constexpr const char* CountSheep = "CountSheep";            // int
inline constexpr const char* CountBeef = "CountBeef";              // int
inline constexpr const char* CountDeerfy = "CountDeerfy";          // int
inline constexpr const char* CountGun = "CountGun";                // int
inline constexpr const char* AchievementFlag = "AchievementFlag";  // a flag for each ACHVType
inline constexpr const char* DLCUnlock_Koala = "DLCUnlock_Koala";
inline constexpr const char* DLCUnlock_Koala_Holo = "DLCUnlock_Koala_Holo";
inline constexpr const char* FirstLocalize = "FirstLocalize";
inline constexpr const char* UnlockedItemIndex = "UnlockedItemIndex";  // list of DEquipType
inline constexpr const char* EquipedItemIndex = "EquipedItemIndex";    // list of DEquipType
inline constexpr const char* KeyCount = "KeyCount";                    // int
inline constexpr const char* KeyFlight = "KeyFlight";
inline constexpr const char* KeyBoots = "KeyBoots";
inline constexpr const char* KeyLA = "KeyLA";
inline constexpr const char* KeyFish = "KeyFish";

/// The present and the future each keep their own flag; the other eras have none.
bool IsReachedLV_B(EraType currentEra);
void SetIsReachedLV_B(EraType currentEra, bool reached);

/// Empties both equipment lists.
void ResetEquip();
/// Resets what lasts for one run only.
void ResetWhenQuit();

}  // namespace game::SaveKeyUtility
