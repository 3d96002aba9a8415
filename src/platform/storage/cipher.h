#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the save format is made of. It keeps a save from being edited in passing, and is no protection for secrets.
// Bytes travel in strings.
namespace Cipher {

using Block = std::array<uint8_t, 8>;

// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// DES in CBC mode with PKCS#7 padding. Deciphering gives none unless it ends in whole, well padded blocks.
std::string DesEncrypt(std::string_view bytes, const Block& key, const Block& vector);
std::optional<std::string> DesDecrypt(std::string_view bytes, const Block& key, const Block& vector);

// The standard alphabet, padded with "=". Decoding skips white space.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Cipher
