#pragma once

#include <string>
#include <string_view>

namespace tilepop::umbo::xmime {

/// Standard Base64, padded, without line breaks.
std::string toBase64(std::string_view bytes);

/// Skips whatever is not in the alphabet, and drops the bits that make no whole byte.
std::string fromBase64(std::string_view text);

}  // namespace tilepop::umbo::xmime
