/*
 * Makes random tokens and hashes with libsodium and writes both in hexadecimal, two digits a byte,
 * so the 16 bytes of a token become 32 characters.
 */
#include "server/base/secrets.hpp"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tilepop::server {
namespace {

// Has to come before any other use of the library. A repeated call returns 1, which passes.
void needSodium() {
    if (sodium_init() < 0) throw std::runtime_error{"libsodium cannot start"};
}

}  // namespace

std::string randomToken() {
    needSodium();
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string digest(std::string_view text) {
    needSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // No key goes in, so equal texts give equal digests and a stored one can be looked up.
    crypto_generichash(hash.data(), hash.size(), bytes, text.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace tilepop::server
