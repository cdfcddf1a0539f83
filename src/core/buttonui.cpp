/*
 * Builds the game's buttons from one constant skin per kind and the options of the caller. The
 * sliced kinds go through createSliced, which turns the type into a picture path, has preset work
 * out sizes, shadow and caption room, and adds a face builder each for the resting and the pressed
 * look. The tab shares preset but brings whole pictures. An optional setting that the caller
 * leaves out comes from the skin.
 */
#include "core/buttonui.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

/// The look of a kind of button that stretches between two square caps.
struct Skin {
    /// The path of a slice up to its letter ("l", "c" or "r"); "{}" stands for the type.
    std::string_view slices;
    // Taken when the caller's type is empty. It has no effect on a skin whose path lacks the "{}".
    std::string_view defaultType;
    /// What follows the letter while it is pressed.
    std::string_view pressedMark;
    // The caps are square, so this is the height of the button as well as the width of each end.
    float cap = 0;
    // Each sliced skin sets this a little above two caps, so the middle slice keeps a positive
    // width: 310 - 2 * 150 = 10 for the big one.
    float leastWidth = 0;
    Vec2 overScale{1, 1};
    Vec2 overPos;
    float textSize = 24;
    /// By default a tenth of the text's size.
    std::optional<float> shadowDrop;
    // Must stay declared before shadowOnYellow, whose default copies it. A skin that sets only
    // this one has the same colour on yellow.
    Color shadow = COLOR::shadow1;
    /// For a button that was asked to be yellow.
    Color shadowOnYellow = shadow;
    // Moves the caption, not the button; preset also reckons with it when it measures the
    // caption's room.
    Vec2 offset;
    float disabledTextAlpha = 0.375f;
};

// The path has no "{}", so the type does not change the pictures.
constexpr Skin optionSkin{.slices = "res/menu/options/obtn-",
                          .pressedMark = "p",
                          .cap = 106,
                          .leastWidth = 216,
                          .textSize = 32,
                          .shadowDrop = 4,
                          .shadow = COLOR::shadowY,
                          .offset = {0, -2}};

// With no pressed mark, both faces are built from the same files, such as
// "res/menu/achieves/gbtn-l.png", and only overScale sets the pressed one apart.
constexpr Skin achievementSkin{.slices = "res/menu/achieves/{}btn-",
                               .defaultType = "g",
                               .cap = 80,
                               .leastWidth = 165,
                               .overScale = {0.95f, 0.94f},
                               .shadowDrop = 3,
                               .offset = {0, 1}};

constexpr Skin rowSkin{.slices = "res/menu/window/tbtn-{}-",
                       .defaultType = "y",
                       .cap = 70,
                       .leastWidth = 145,
                       .overScale = {0.97f, 0.97f},
                       .shadowDrop = 3};

// It gives no shadowDrop, so at the default text size the shadow falls 48 / 10 = 4.8. A pressed
// left cap is "res/menu/window/ibtn-g-ld.png".
constexpr Skin panelSkin{.slices = "res/menu/window/ibtn-{}-",
                         .defaultType = "g",
                         .pressedMark = "d",
                         .cap = 108,
                         .leastWidth = 220,
                         .overPos = {0, -1},
                         .textSize = 48,
                         .shadowOnYellow = COLOR::shadowY,
                         .offset = {0, -2}};

constexpr Skin bigSkin{.slices = "res/menu/window/btn-{}-",
                       .defaultType = "y",
                       .cap = 150,
                       .leastWidth = 310,
                       .overScale = {0.95f, 0.94f},
                       .textSize = 48,
                       .shadowDrop = 5,
                       .shadowOnYellow = COLOR::shadowY,
                       .offset = {0, -12},
                       .disabledTextAlpha = 0.555f};

/// The tab has pictures of its own in place of slices.
constexpr Skin tabSkin{.cap = 90, .textSize = 28, .shadowDrop = 2, .offset = {0, 3}, .disabledTextAlpha = 0.555f};
// Fixed: a width given in the options is not used for a tab.
constexpr float tabWidth = 302;

/// The share of a cap that the caption keeps clear of.
constexpr float captionMargin = 0.22f;

// The builder runs after this function has returned, so it owns a copy of the stem. The mark stays
// a view and must point to text that lives as long as the builder, as the literals passed here do.
// The toolkit is held by reference.
FaceBuilder threeSlices(Ui& ui, const std::string& stem, std::string_view mark) {
    return [&ui, stem, mark](Group& parent, Vec2 size) -> Node& {
        Group& face = parent.add();
        const float cap = size.y;
        // For a button of 216 by 106 the middle is 216 - 212 = 4 wide, and the caps are centred at
        // -55 and 55, which makes the three slices meet without a gap.
        const float middle = size.x - 2 * cap;
        const auto slice = [&](char letter, float x, float width) {
            const std::string image = fmt::format("{}{}{}.png", stem, letter, mark);
            ui.createImageRect(face, {.image = image, .x = x, .width = width, .height = cap});
        };
        slice('l', -(middle + cap) / 2, cap);
        slice('r', (middle + cap) / 2, cap);
        slice('c', 0, middle);
        return face;
    };
}

// Merges the options into the skin, the options winning. If both textsize and tsize are given,
// textsize counts.
ButtonOptions preset(const Skin& skin, const SkinnedButtonOptions& options, float width) {
    const float size = options.textsize.value_or(options.tsize.value_or(skin.textSize));
    const Vec2 offset = options.offset.value_or(skin.offset);
    // A caption that stands off centre or is anchored at an end reaches the rim sooner.
    const float half = width / 2 - captionMargin * skin.cap;
    // A caption reaches calign.x of its width to the left of its anchor and the rest to the right,
    // so each side allows its own width and the smaller one is used. A centred caption on a big
    // button 310 wide has half = 155 - 33 = 122 and room for 122 / 0.5 = 244; with calign.x at 0
    // the right side limits it to 122. The floor of 0.01 keeps the division from hitting zero.
    const float roomLeft = (half + offset.x) / std::max(options.calign.x, 0.01f);
    const float roomRight = (half - offset.x) / std::max(1 - options.calign.x, 0.01f);
    // This looks at the type the caller gave, not at the skin's default. A big button with an
    // empty type has the yellow slices but the plain shadow.
    const Shadow shadow{.dx = 0,
                        .dy = skin.shadowDrop.value_or(size / 10),
                        .color = options.type == "y" ? skin.shadowOnYellow : skin.shadow};
    // disabled_alpha is 1, so a disabled button keeps its face opaque and shows its state by the
    // fainter caption.
    return {.caption = {.text = options.text,
                        .size = size,
                        .font = FONT::coiny,
                        .color = options.textcolor,
                        .shadow = shadow,
                        .align = options.calign,
                        .w = options.w.value_or(std::min(roomLeft, roomRight))},
            .x = options.x,
            .y = options.y,
            .width = width,
            .height = skin.cap,
            .align = options.align,
            .offset = offset,
            .over_pos = skin.overPos,
            .over_scale = skin.overScale,
            .disabled_alpha = 1,
            .disabled_alpha_text = skin.disabledTextAlpha,
            .enabled = options.enabled,
            .checked = options.checked,
            .silence = options.silence,
            .sound = options.sound,
            .sound_delay = options.sound_delay,
            .onpressed = options.onpressed,
            .onpress = options.onpress,
            .onended = options.onended,
            .onreleased = options.onreleased};
}

// The kind's slices and both faces are settled here, before the toolkit creates the button from
// the finished options.
Button& createSliced(Ui& ui, Group& parent, const Skin& skin, const SkinnedButtonOptions& options) {
    // The pattern is a field of the skin and not a literal, hence fmt::runtime. Type "y" turns the
    // row skin's path into "res/menu/window/tbtn-y-"; the builder appends the letter, the mark and
    // ".png".
    const std::string stem =
        fmt::format(fmt::runtime(skin.slices), options.type.empty() ? skin.defaultType : options.type);
    ButtonOptions button = preset(skin, options, std::max<float>(options.width, skin.leastWidth));
    button.createDefaultImage = threeSlices(ui, stem, "");
    button.createOverImage = threeSlices(ui, stem, skin.pressedMark);
    return ui.createButton(parent, button);
}

}  // namespace

Button& createOButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options) {
    return createSliced(ui, parent, optionSkin, options);
}

Button& createAButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options) {
    return createSliced(ui, parent, achievementSkin, options);
}

Button& createTButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options) {
    return createSliced(ui, parent, rowSkin, options);
}

Button& createPButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options) {
    return createSliced(ui, parent, panelSkin, options);
}

Button& createHButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options) {
    return createSliced(ui, parent, bigSkin, options);
}

// The type affects only the shadow here. The pictures are chosen by the checked state, so there
// are no face builders and no pressed slices.
Button& createTopButton(Ui& ui, Group& parent, const SkinnedButtonOptions& options) {
    ButtonOptions button = preset(tabSkin, options, tabWidth);
    button.image_default = "res/menu/window/top-btn-up.png";
    button.image_checked = "res/menu/window/top-btn-dn.png";
    return ui.createButton(parent, button);
}

}  // namespace tilepop
