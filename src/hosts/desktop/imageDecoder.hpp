#pragma once

#include "engine/render/bitmap.hpp"

namespace tilepop {

/// Decodes a PNG, JPEG or GIF file from the network with the system's libraries, which are built for hostile input.
std::optional<Bitmap> decodeForeignImage(std::string_view file);

}  // namespace tilepop
