/*
 * Builds the row of an achievement around its description: the measured height of the text sets
 * how far the middle of the plate stretches, and that sets the line on which the bar, the stars
 * and the button stand. The options choose the rest: a bar for progress, an icon with a number for
 * a prize, stars and a marker when there is neither, and a button when there is a callback.
 */
#include "core/widgets/achievePanel.hpp"

#include "core/buttonui.hpp"
#include "core/cf.hpp"
#include "core/widgets/boosterTile.hpp"
#include "engine/display/container.hpp"
#include "utils/ui.hpp"
#include "utils/upgrade.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr Vec2 captionCorner{-295, -60};
constexpr float textRoom = 420;
constexpr Vec2 prizePlace{175, -35};

std::string achieveImage(std::string_view name) {
    return fmt::format("res/menu/achieves/{}.png", name);
}

}  // namespace

AchievePanel::AchievePanel(Ui& ui, const AchievePanelOptions& options) : ui_{ui} {
    anchorChildren = true;
    anchor = {0.5f, 0};

    MultiLabel& description = ui.createMultiText(*this, {.text = options.description,
                                                         .x = captionCorner.x,
                                                         .y = captionCorner.y + 45,
                                                         .size = 32,
                                                         .font = FONT::pRegular,
                                                         .color = COLOR::achieveD,
                                                         .align = {0, 0},
                                                         .w = textRoom});
    // A description 80 high gives a middle of 60 and a line at 121; one of 30 gets the least
    // middle, 15, and a line at 76.
    const float middleHeight = std::max(description.height() - 20, 15.f);
    const float lineY = middleHeight + 61;
    addPlate(middleHeight);
    // The plate needs the height of the text and is drawn after it, so it would cover the text.
    description.toFront();

    if (options.progress) addProgress(*options.progress, lineY);
    if (!options.prize.empty()) addPrize(options.prize.begin()->first, options.prize.begin()->second);
    if (!options.progress && options.prize.empty()) addLaurels(lineY);
    if (options.onpress) {
        const bool chest = options.prize.contains("chest");
        // The callback is copied into the button, as `options` need not outlive the constructor.
        claim = &createAButton(ui, *this,
                               {.text = ui.LOC(chest ? "menu.open" : "menu.claim"),
                                .type = chest ? "y" : "g",
                                .x = 237,
                                .y = lineY,
                                .onpress = [this, onpress = options.onpress](Button&) { onpress(*this); }});
    }
    ui.createText(*this, {.text = options.caption,
                          .x = captionCorner.x,
                          .y = captionCorner.y,
                          .size = 40,
                          .color = COLOR::achieveC,
                          .align = {0, 0},
                          .w = textRoom});
}

// It starts from the same place as the icon in `addPrize`, so the two stay together.
Vec2 AchievePanel::prizePosition() const {
    return localToContent(prizePlace);
}

void AchievePanel::addPlate(float middleHeight) {
    const auto slice = [this](std::string_view name, float top, float height) {
        ui_.createImageRect(
            *this, {.image = achieveImage(name), .y = top, .width = 670, .height = height, .align = {0.5f, 0}});
    };
    // The slices meet at 0 and at `middleHeight`. Only the middle one changes its height, so the
    // edges keep their shape.
    slice("panel-t", -95, 95);
    slice("panel-c", 0, middleHeight);
    slice("panel-b", middleHeight, 140);
}

void AchievePanel::addProgress(AchieveItem::Count count, float lineY) {
    Group& bar = ui_.createGroup(*this, {.x = -82, .y = lineY});
    const auto layer = [this](Group& parent, std::string_view name) -> Image& {
        return ui_.createImageRect(parent, {.image = achieveImage(name), .width = 435, .height = 40});
    };
    // A target of 0 counts as reached, which also avoids the division. 5 of 20 gives 0.25.
    const float share = count.target > 0 ? clamp(static_cast<float>(count.current) / count.target, 0, 1) : 1;

    layer(bar, "p-bg");
    // The container is as wide as the share and keeps its left end at -217: a quarter is 108.25
    // wide and stands at -162.875. Shifting the picture back by the same amount holds it still
    // over the bar, so it is cut off and not squeezed.
    auto& filled = bar.add<Container>(Vec2{433 * share, 40});
    filled.x = filled.size.x / 2 - 217;
    layer(filled, "p").x = -filled.x;
    layer(bar, "p-fg");
    // The text is not clamped: 25 of 20 reads 25/20 on a full bar.
    ui_.createText(bar, {.text = fmt::format("{}/{}", count.current, count.target), .y = 1, .shadow = Shadow{0, 2}});
}

/// Fills the places of the prize and the bar on a finished achievement.
void AchievePanel::addLaurels(float lineY) {
    ui_.createImageRect(*this, {.image = currencyIcon("marker-ok"), .x = 229, .y = -30});
    for (const float column : {-70, 0, 70}) {
        ui_.createImageRect(*this, {.image = currencyIcon("star"), .x = column, .y = lineY, .width = 64, .height = 64});
    }
}

void AchievePanel::addPrize(const std::string& kind, int amount) {
    const int shown = kind == "chest" ? 1 : amount;  // The number of a chest says which one it is.
    ui_.createText(*this, {.text = shown, .x = 255, .y = -29, .size = 40, .shadow = Shadow{0, 4}, .w = 80});
    ui_.createImageRect(*this,
                        {.image = currencyIcon(kind), .x = prizePlace.x, .y = prizePlace.y, .width = 90, .height = 90});
}

}  // namespace tilepop
