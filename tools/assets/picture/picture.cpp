/*
 * Expands SVG files into pictures that are ready to draw. `readPictures` picks the files, and
 * `addVariants` makes one picture per variant, completed by the kit. Sizes stay fractional in
 * `Picture` and become whole pixels in `size`, on which `render` builds.
 */
#include "assets/picture/picture.hpp"

#include "assets/image/svg.hpp"

#include <cmath>
#include <stdexcept>

namespace tilepop::assets {
namespace {

double lengthOf(pugi::xml_node root, const std::string& name) {
    const pugi::xml_attribute length = root.attribute(name.c_str());
    // The percent sign needs its own check, because "100%" reads as the number 100. A missing
    // attribute reads as 0 and fails the first check.
    if (length.as_double() < 1 || std::string_view{length.value()}.ends_with('%')) {
        throw std::runtime_error{"<svg> needs a " + name + " in content units"};
    }
    return length.as_double();
}

void addVariants(std::vector<Picture>& pictures, const Kit& kit, const Path& file, const std::string& source) {
    const pugi::xml_document drawing = parseXml(readFile(file));
    // A JPEG is asked for by a double ending: "sky.jpg.svg" gives the pattern "sky.jpg" and the
    // path "sky".
    const std::string pattern = withoutEnding(source, ".svg");
    // The call takes data-variants off the drawing before the first copy is made, so no picture
    // carries it.
    for (const Variant& variant : kit.takeVariants(drawing.document_element(), file.filename())) {
        const pugi::xml_document document = kit.complete(drawing.document_element(), variant);
        const pugi::xml_node root = document.document_element();
        pictures.push_back({
            .source = source,
            .path = variant.name(withoutEnding(pattern, ".jpg")),
            .isJpeg = pattern.ends_with(".jpg"),
            .svg = textOf(root),
            .width = lengthOf(root, "width"),
            .height = lengthOf(root, "height"),
        });
    }
}

}  // namespace

PixelSize Picture::size() const {
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

Image Picture::render(int factor) const {
    // Rounding comes before scaling: a width of 10.4 at factor 3 gives 30 pixels, not 31, so the
    // scales agree with each other.
    return Svg{svg, width, height}.render(PixelSize{size().width * factor, size().height * factor});
}

std::string Picture::key() const {
    return path.parent_path().filename() / path.filename();
}

std::vector<Picture> readPictures(const Plan& plan, const Kit& kit, const std::vector<Path>& files) {
    std::vector<Picture> pictures;
    for (const Path& file : files) {
        const std::string source = plan.nameOf(file);
        if (source.starts_with("res/kit/") || source.ends_with(partsEnding)) continue;
        plan.problems.attempt(source, [&] { addVariants(pictures, kit, file, source); });
    }
    return pictures;
}

}  // namespace tilepop::assets
