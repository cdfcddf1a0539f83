#pragma once

#include "assets/image/image.hpp"

#include <string>

namespace tilepop::assets {

/// An ingredient of every job that draws images. Raise it when drawing, packing or encoding gives other bytes.
constexpr const char* imageRecipe = "image 3";

/// A PNG file with exactly these pixels, written quickly.
std::string exactPng(const Image& image);

/// A PNG file as small as it can be made without the eye telling it from the image.
std::string compactPng(const Image& image);

/// A further ingredient of a job that writes a JPEG.
constexpr const char* jpegRecipe = "jpeg 2";

/// A baseline JPEG file; what is transparent comes out black. A progressive one is a little smaller, but takes two to
/// three times as long to decode, which the splash and the backdrops pay for as they first appear.
std::string jpeg(const Image& image);

}  // namespace tilepop::assets
