/*
 * Takes zlib's CRC-32 and the platform's MD5 of raw bytes, and turns bytes into Base64 text and
 * back. Both Base64 loops shift their input into `pending` from the right, while `bits` counts how
 * many of its low bits are still to be written.
 */
#include "kits/encoding/bytes.h"

#include <md5.h>
#include <zlib.h>

#include <cctype>

namespace engine {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const uint8_t* Raw(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

}  // namespace

uint32_t Crc32(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, Raw(bytes), bytes.size()));
}

std::string Md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(Raw(bytes), bytes.size(), digits);
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kDigits[pending >> (bits - 6) & 63];
    }
    // One or two bytes left over leave 2 or 4 bits, which are filled up with zeros: "A" becomes
    // "QQ==".
    if (bits > 0) text += kDigits[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
    if (digits.size() % 4 != 0) return std::nullopt;
    // A third '=' stays and fails the lookup below, so "A===" is refused.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    uint32_t pending = 0;
    int bits = 0;
    for (const char digit : digits) {
        const size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        pending = pending << 6 | static_cast<uint32_t>(value);
        // Bits short of a whole byte are dropped at the end: "QQ==" carries 12 and gives one byte.
        for (bits += 6; bits >= 8; bits -= 8) bytes += static_cast<char>(pending >> (bits - 8));
    }
    return bytes;
}

}  // namespace engine
