#pragma once

#include "engine/json.hpp"

/// Form-encoded bodies and query strings.
namespace tilepop::umbo::net {

/// Encodes everything but letters and digits; a blank becomes "+" and a line feed CR LF.
std::string urlencode(std::string_view text);
std::string urldecode(std::string_view text);

/// "key=value", of which only the value is encoded: the key goes as it is given.
std::string uv(std::string_view key, std::string_view value);

/// A nested query string: maps give a[b][c], lists a[1] and a[2], and an empty one its key alone with "=". Each key is
/// encoded, its brackets are not.
std::string uvt(JsonView value, const std::string& prefix = {});

}  // namespace tilepop::umbo::net
