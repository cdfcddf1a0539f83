/*
 * Hands out fonts by name and builds each on its first request. The named typeface and the
 * fallbacks, each file read once, are gathered into a font that draws from the shared atlas. Fonts
 * point into the library, so they are usable only while the `Fonts` object lives.
 */
#include "engine/text/fonts.hpp"

#include "engine/diagnostics.hpp"
#include "engine/ports/files.hpp"
#include "engine/text/font.hpp"
#include "engine/text/glyphAtlas.hpp"
#include "engine/text/typeface.hpp"

#include <map>

namespace tilepop {

struct Fonts::Library {
    Files& files;
    Diagnostics& diagnostics;
    std::vector<std::string> fallbacks;
    GlyphAtlas atlas;
    std::map<std::string, std::unique_ptr<Typeface>> faces;
    std::map<std::string, Font, std::less<>> fonts;

    const Typeface* face(const std::string& name) {
        const auto [entry, isNew] = faces.try_emplace(name);
        if (isNew) entry->second = Typeface::read(files.read(Folder::resources, name + ".ttf").value_or(""));
        // A failed read stays in the map as null, so the file is not tried again, but each further
        // request reports it once more.
        if (!entry->second) diagnostics.reportMissing("font", name);
        return entry->second.get();
    }
};

Fonts::Fonts(Files& files, Diagnostics& diagnostics, std::vector<std::string> fallbacks)
    : library_{new Library{files, diagnostics, std::move(fallbacks)}} {}

Fonts::~Fonts() = default;

Font& Fonts::get(std::string_view name) {
    auto& fonts = library_->fonts;
    if (const auto known = fonts.find(name); known != fonts.end()) return known->second;

    std::vector<const Typeface*> faces;
    if (!name.empty()) faces.push_back(library_->face(std::string{name}));
    for (const std::string& fallback : library_->fallbacks) faces.push_back(library_->face(fallback));
    // `Font` calls its faces without a null check, and takes its line height from the first one
    // left.
    std::erase(faces, nullptr);
    return fonts.try_emplace(std::string{name}, std::move(faces), library_->atlas).first->second;
}

}  // namespace tilepop
