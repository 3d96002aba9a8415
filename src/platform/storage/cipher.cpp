/*
 * Wraps Nettle's MD5, DES and Base64 for bytes held in strings. DesEncrypt pads the text and then
 * enciphers it; DesDecrypt undoes this under the same key and vector and takes the padding off. No
 * state is kept between calls, as the key schedule and the chaining block are made anew each time.
 */
#include "platform/storage/cipher.h"

#include <fmt/format.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

namespace {

const uint8_t* In(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

uint8_t* Out(std::string& bytes) {
    return reinterpret_cast<uint8_t*>(bytes.data());
}

des_ctx Schedule(const Cipher::Block& key) {
    des_ctx context;
    des_set_key(&context, key.data());
    return context;
}

// Nettle's CBC functions pass the cipher's context untyped, so it must be the des_ctx that
// Schedule made.
void EncryptBlocks(const void* context, size_t length, uint8_t* to, const uint8_t* from) {
    des_encrypt(static_cast<const des_ctx*>(context), length, to, from);
}

void DecryptBlocks(const void* context, size_t length, uint8_t* to, const uint8_t* from) {
    des_decrypt(static_cast<const des_ctx*>(context), length, to, from);
}

} // namespace

std::string Cipher::Md5Hex(std::string_view bytes) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), In(bytes));
    std::array<uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&context, digest.size(), digest.data());
    // Each byte takes two digits, so 10 is written "0a" and the 16 bytes give 32 digits.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Cipher::DesEncrypt(std::string_view bytes, const Block& key, const Block& vector) {
    // From 1 to 8 bytes are added, each holding their number: 5 bytes get three 3s, and 8 bytes
    // get a whole block of 8s. So the last byte tells how many to drop.
    const size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    std::string blocks = std::string(bytes).append(padding, static_cast<char>(padding));
    const des_ctx context = Schedule(key);
    // The CBC call overwrites its vector with the last enciphered block, so it gets a copy.
    Block chain = vector;
    cbc_encrypt(&context, EncryptBlocks, DES_BLOCK_SIZE, chain.data(), blocks.size(), Out(blocks), In(blocks));
    return blocks;
}

std::optional<std::string> Cipher::DesDecrypt(std::string_view bytes, const Block& key, const Block& vector) {
    // The empty text has to be refused here, because back() below needs a last byte.
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0)
        return std::nullopt;
    std::string plain(bytes.size(), '\0');
    const des_ctx context = Schedule(key);
    Block chain = vector;
    cbc_decrypt(&context, DecryptBlocks, DES_BLOCK_SIZE, chain.data(), bytes.size(), Out(plain), In(bytes));

    // Read as unsigned, since a negative char would become a huge size. A wrong key usually fails
    // this check, but may leave good padding by chance, so a result does not prove that the key
    // was right.
    const size_t padding = static_cast<uint8_t>(plain.back());
    if (padding == 0 || padding > DES_BLOCK_SIZE || !plain.ends_with(std::string(padding, plain.back())))
        return std::nullopt;
    plain.resize(plain.size() - padding);
    return plain;
}

std::string Cipher::ToBase64(std::string_view bytes) {
    // Every 3 bytes or part of them give 4 characters: 5 bytes become 8.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), In(bytes));
    return text;
}

std::optional<std::string> Cipher::FromBase64(std::string_view text) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    // Sized for the most that the text can hold, then cut to the length actually decoded.
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t length = 0;
    // The final call fails if the text stops in the middle of a group.
    if (!base64_decode_update(&context, &length, Out(bytes), text.size(), text.data()) ||
        !base64_decode_final(&context))
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}
