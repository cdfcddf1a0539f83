#pragma once

#include "core/cf.hpp"
#include "engine/display/image.hpp"
#include "utils/ui/label.hpp"

namespace tilepop {

inline constexpr float dimAlpha = 0.85f;

struct DimOptions {
    std::optional<Vec2> position;  ///< By default the centre of the screen.
    Color color = COLOR::fade;
    Number alpha = dimAlpha;
    Blend blend = Blend::normal;
};

/// A tinted layer as large as the screen. It lets touches through.
Image& createBgFade(Ui& ui, Group& parent, const DimOptions& options = {});

/// Makes an object keep every touch and tap from what lies beneath it.
void swallowTouches(Node& node);
/// An invisible layer over the whole screen that does so.
Image& createTouchShield(Ui& ui, Group& parent);

/// The title of a page, by default below the top bar.
Label& createMenuCaption(Ui& ui, Group& parent, const std::string& text, std::optional<Vec2> position = {});

}  // namespace tilepop
