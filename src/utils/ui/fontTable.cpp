#include "utils/ui/fontTable.hpp"

#include "engine/json.hpp"

#include <cmath>

namespace tilepop {
namespace {

constexpr std::pair<FONT, std::string_view> fontKeys[] = {
    {FONT::pBold, "pBold"}, {FONT::pRegular, "pRegular"}, {FONT::coiny, "coiny"}, {FONT::bernier, "bernier"}};

/// A fix centres a font's letters within their own height. One that moves them further takes every caption off its
/// button, and a window whose only way out is such a button could not be closed.
constexpr double farthestOffset = 1;

}  // namespace

void FontTable::define(FONT font, std::string name, const Offsets& offsets) {
    const auto offset = offsets.find(offsets.contains(platformID_) ? platformID_ : platform_);
    records_[font] = {std::move(name), offset != offsets.end() ? offset->second : 0};
}

FontTable::Offsets FontTable::applyFix(JsonView fix) {
    Offsets applied;
    for (const auto& [font, key] : fontKeys) {
        const JsonView offsets = fix[key];
        const auto offset = offsets[offsets[platformID_].exists() ? platformID_ : platform_].number();
        if (offset && std::abs(*offset) <= farthestOffset)
            applied[std::string{key}] = records_[font].offset = static_cast<float>(*offset);
    }
    return applied;
}

FontRecord FontTable::operator[](const FontChoice& font) const {
    if (const auto* name = std::get_if<std::string>(&font)) return {.name = *name};
    const auto record = records_.find(std::get<FONT>(font));
    return record != records_.end() ? record->second : FontRecord{};
}

}  // namespace tilepop
