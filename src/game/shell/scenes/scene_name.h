/*
 * Holds the scene names as the text that loading and comparing scenes work with, and a record that
 * converts to and from such a name.
 */
#pragma once

#include <string>

namespace game {

namespace SceneName {
// These have to match the scenes' names to the letter, spaces included; a hand-over that matches
// none ends at the title.
inline constexpr const char* Title = "Title";
inline constexpr const char* LoadScene = "Load Scene";
inline constexpr const char* CharacterEdit = "Character Edit";
inline constexpr const char* City = "City";
inline constexpr const char* CityFuture = "City Future";
inline constexpr const char* CityFutureBossDeer = "City Future BossDeer";
inline constexpr const char* CityFutureBossDeer2 = "City Future BossDeer 2";
inline constexpr const char* Hospital = "Hospital";
inline constexpr const char* Space = "Space";
inline constexpr const char* Credits = "Credits";
}  // namespace SceneName

/// A scene's name as a record.
struct SceneObject {
    // Not explicit, so a string can be given where a record is expected. The conversion back
    // returns a reference into the record, which must outlive its use.
    SceneObject(std::string sceneName = {}) : m_SceneName(std::move(sceneName)) {}
    operator const std::string&() const { return m_SceneName; }

    std::string m_SceneName;
};

}  // namespace game
