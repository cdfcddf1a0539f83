/*
 * Runs a booster button from press to use. A press with stock shows the hint, dims the screen and
 * gives `TapModes` a callback; the next touch on a piece then tries the effect and, if it worked,
 * pays for it. Without stock the press opens an offer instead. All ways out of targeting go
 * through `stopTargeting`, which puts the figure, the board and the tap mode back. The row knows
 * the current board and passes calls on to its buttons.
 */
#include "core/gameplay/booster.hpp"

#include "core/gameplay/booster/effects.hpp"
#include "core/gameplay/hintPanels.hpp"
#include "core/gameplay/pieceArt.hpp"
#include "core/shell.hpp"
#include "core/windows/dim.hpp"
#include "core/windows/smallWnd.hpp"

namespace tilepop {
namespace {

constexpr Vec2 buttonSize{141, 127};
constexpr Vec2 buttonCentre{0, -buttonSize.y / 2};
constexpr float markerSize = 56;
constexpr float targetingDim = 0.7f;
/// From the top edge of the board to the middle of the hint panel.
constexpr float hintDistance = 150;

}  // namespace

Booster::Booster(Shell& shell, BoosterRow& row, std::string id, Vec2 place)
    : shell_{shell}, row_{row}, name_{std::move(id)}, kind_{findBoosterKind(name_)} {
    setPos(place);
    // An id without a kind leaves an empty group. Targeting can then never start, so
    // `stopTargeting` returns before it reaches the marker that was not drawn.
    if (!kind_) return;
    drawButton();
    drawMarker();
    updateCount();
}

void Booster::drawButton() {
    Ui& ui = shell_.ui;
    ui.createButton(*this, {.image_default = "res/gameplay/ui/btn_standart.png",
                            .image_over = "res/gameplay/ui/btn_pressed.png",
                            .y = buttonCentre.y,
                            .width = buttonSize.x,
                            .height = buttonSize.y,
                            .onreleased = [this](Button&) { onPress(); }});
    ui.placeImage(*this, {.url = "res/gameplay/ui/inside.png", .y = buttonCentre.y, .w = 102, .h = 102});

    animation_ = ui.loadSkeleton(*this, {.dir = "res/skeletons/boosters/tap/",
                                         .name = "TapBarBoosters",
                                         .y = buttonCentre.y,
                                         .scale = figureScale,
                                         .animation = "idle",
                                         .skin = std::string{kind_->name},
                                         .groupId = "booster"});
    animation_->onTouch = [this](const TouchEvent& event) {
        // The figure takes touches only while targeting, when it stands above the dim and a tap on
        // it cancels. Otherwise it declines them.
        if (!pressed_ || event.phase != TouchPhase::began) return false;
        stopTargeting();
        return true;
    };
}

void Booster::drawMarker() {
    Ui& ui = shell_.ui;
    markerGroup_ = &ui.createGroup(*this, {.x = 0.3f * width(), .y = 8 - 0.5f * height()});
    const auto badge = [&](const std::string& picture) {
        return &ui.placeImage(*markerGroup_, {.url = "res/menu/currency/" + picture, .w = markerSize, .h = markerSize});
    };
    textMarker_ = badge("marker-n.png");
    plusMarker_ = badge("marker-plus.png");
    countText_ = &ui.createText(*markerGroup_, {.size = 25, .color = COLOR::top, .w = 38});
}

void Booster::updateCount() {
    if (!kind_) return;
    const int stock = shell_.data.powerups.get(name_);
    // With a stock of 3 the badge shows the number; at 0 the plus takes its place.
    textMarker_->visible = countText_->visible = stock > 0;
    plusMarker_->visible = stock <= 0;
    countText_->setText(stock);
}

void Booster::destroy() {
    // Has to come before `kill`: the dim, the hint and the figure are in other groups while
    // targeting and would stay behind.
    stopTargeting();
    kill();
}

void Booster::onPress() {
    const Board* board = row_.board();
    // `pressed_` keeps a second press from adding another dim and hint.
    if (!board || board->ending.isGameOver() || board->gate.isBlocked || !board->gameStarted || pressed_) return;
    if (!shell_.data.powerups.canUse({{name_, 1}})) return offerPack();
    showHint(*board);
    setBoosterMode(true);
}

void Booster::offerPack() {
    createSmallWnd(shell_, shell_.engine.stage,
                   {.type = Offer::buypowerups, .b = name_, .onclose = guard([this](OfferResult bought, ModalWnd&) {
                                                                // Buying only refreshes the numbers in the row; the
                                                                // player has to press again to start aiming.
                                                                if (bought) row_.updateAll();
                                                            })});
}

void Booster::showHint(const Board& board) {
    Ui& ui = shell_.ui;
    // Measured from the whole grid's middle, not from the cells in use: the hint keeps its height on a board whose
    // top rows are holes.
    const float boardTop = board.y - parent()->y + ui.CC.y - board.initHeight / 2;
    window_ = createPowerupWindow(ui, shell_.topUI,
                                  {.position = {ui.centerX, boardTop - hintDistance},
                                   .b = std::string{kind_->name},
                                   .title = ui.LOC("menu.ptitle." + name_),
                                   .description = ui.LOC("booster.d." + name_)});
}

void Booster::setBoosterMode(bool on) {
    if (!on) return stopTargeting();
    // `startTargeting` uses the board and the kind unchecked, so both are tested here, as well as
    // that it is not already running.
    if (kind_ && !pressed_ && row_.board()) startTargeting(*row_.board());
}

void Booster::startTargeting(Board& board) {
    pressed_ = true;
    over_ = createBgFade(shell_.ui, *parent(), {.alpha = targetingDim});
    swallowTouches(*over_);
    board.toFront();
    board.taps.setBoosterMode([this](Cell& cell) { return spendOn(cell); });
    // Done after the dim was added to the same parent, so that the figure lies above it and can
    // still be tapped.
    moveInPlace(*animation_, *parent());
    animation_->setAnimationByName(0, "loop", true);
    markerGroup_->visible = false;
}

void Booster::stopTargeting() {
    // Makes repeated calls harmless: a tap on the figure, a spent booster, the row and `destroy`
    // can all end up here.
    if (!std::exchange(pressed_, false)) return;
    window_.kill();
    over_.kill();
    // The board may be gone by now; the button still has to be restored.
    if (Board* board = row_.board()) {
        board->taps.setNormalMode();
        board->toBack();
    }
    if (animation_) {
        moveInPlace(*animation_, *this);
        animation_->setAnimationByName(0, "idle", true);
    }
    markerGroup_->visible = true;
    // The figure has just been put back into this group and would otherwise cover the badge.
    markerGroup_->toFront();
}

bool Booster::spendOn(Cell& cell) {
    // An effect that refuses the cell costs nothing, and aiming goes on with the next touch.
    if (!kind_->effect(cell)) return false;
    shell_.data.powerups.use({{name_, 1}});
    updateCount();
    // This clears the tap mode while `TapModes::touch` is still running its callback, which works
    // because that is a copy.
    stopTargeting();
    return true;
}

void BoosterRow::setBoard(Board& board) {
    board_ = board;
}

Board* BoosterRow::board() const {
    // Null before a board is set and after it has gone, so callers have to check.
    return board_.get();
}

void BoosterRow::updateAll() const {
    for (const Handle<Booster>& button : boosterInstances_) {
        if (button) button->updateCount();
    }
}

void BoosterRow::stopTargeting() const {
    for (const Handle<Booster>& button : boosterInstances_) {
        // Does nothing for buttons that are not targeting.
        if (button) button->setBoosterMode(false);
    }
}

void BoosterRow::destroyAll() {
    // The list is emptied first, so that nothing called during the loop finds a button that is
    // being destroyed.
    for (const Handle<Booster>& button : std::exchange(boosterInstances_, {})) {
        if (button) button->destroy();
    }
}

}  // namespace tilepop
