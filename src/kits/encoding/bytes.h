#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Checksums and text forms of raw bytes, which are held in strings.
namespace engine {

uint32_t Crc32(std::string_view bytes);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Nothing when the text is not standard, padded Base64. White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
