#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
bool FileExists(const std::string& path);

/// Replaces the file so that, whenever the process or the machine dies, it holds either all of the old
/// bytes or all of the new. Makes missing folders. A failure is logged and leaves the old file whole.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);
/// Adds a line, which ends with its line break, so that the file holds it whole or not at all: a line that
/// the disk has no room for is taken back, and a torn last line that a crash left is dropped first.
[[nodiscard]] bool AppendWholeLine(const std::string& path, std::string_view line);
/// Logs an error for a file that cannot be written, once until it is written again: on a full or
/// read-only disk every save fails, and one error says so.
void LogWriteFailure(const std::string& path, std::string_view reason);
/// Moves a file that cannot be read out of the way of the next write, as "NAME.damaged" (then
/// ".damaged2" and so on), so that the player's bytes are kept. The new name, or nothing when the file
/// stays where it is.
std::optional<std::string> SetAside(const std::string& path);

/// The folder above the running program's, which holds its content and its rendered sound.
std::string InstallFolder();
/// Where the desktop keeps an application's files: `$XDG_DATA_HOME/<name>` or its usual stand-in, as an
/// absolute path.
std::string DefaultDataFolder(std::string_view applicationName);

}  // namespace engine
