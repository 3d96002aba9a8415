/*
 * Hashes inputs and uses the result as the name of a cached file, which is made only when missing.
 */
#include "bake/core/cache.h"

#include <fmt/core.h>

namespace bake {

namespace {

constexpr uint64_t FnvPrime = 0x100000001b3;

} // namespace

Hash& Hash::Add(std::string_view bytes) {
    for (const unsigned char byte : bytes) {
        value = (value ^ byte) * FnvPrime;
    }
    // The length goes in too, so "ab" then "c" differs from "a" then "bc".
    return Add(bytes.size());
}

Hash& Hash::Add(uint64_t number) {
    // Taken lowest byte first, whatever the machine's byte order.
    for (int shift = 0; shift < 64; shift += 8) {
        value = (value ^ ((number >> shift) & 0xff)) * FnvPrime;
    }
    return *this;
}

Path Cache::Get(Hash inputs, std::string_view extension, const FileWriter& make) const {
    const Path file = folder / fmt::format("{:016x}{}", inputs.Value(), extension);
    // Two threads may both find it missing and both make it; the rename in ReplaceFile keeps
    // either result whole.
    if (!std::filesystem::exists(file)) {
        ReplaceFile(file, make);
    }
    return file;
}

uint64_t ProgramHash() {
    // Read and hashed once, on the first call.
    static const uint64_t hash = Hash().Add(ReadFile("/proc/self/exe")).Value();
    return hash;
}

} // namespace bake
