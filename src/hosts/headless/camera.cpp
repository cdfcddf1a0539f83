#include "hosts/headless/camera.hpp"

#include <png.h>

namespace tilepop {

Bitmap Camera::shoot(const Node& root, const Screen& screen) {
    context_.makeCurrent();
    // Twice, because text that has moved since the last picture would otherwise be drawn as moving, a little softer.
    list_.flatten(root, screen);
    list_.flatten(root, screen);
    renderer_.draw(list_);
    return context_.readPixels();
}

bool writePng(const Bitmap& bitmap, const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    return png_image_write_to_file(&image, file.c_str(), 0, bitmap.bytes.data(), 0, nullptr) != 0;
}

}  // namespace tilepop
