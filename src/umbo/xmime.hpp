#pragma once

#include <string>
#include <string_view>

namespace tilepop::umbo::xmime {

/// Standard Base64, padded, without line breaks.
std::string toBase64(std::string_view bytes);

/// Skips whatever is not in the alphabet, and drops the bits that make no whole byte.
std::string fromBase64(std::string_view text);

inline constexpr auto& b64 = toBase64;
inline constexpr auto& unb64 = fromBase64;

}  // namespace tilepop::umbo::xmime
