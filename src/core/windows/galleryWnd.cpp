/*
 * Shows the episodes as a strip of cards that follows the finger and then glides to the card in
 * front. Cards are placed relative to art0_, the episode at opening, so the strip rests at 0 for
 * that one and at (art0_ - artX_) * pitch() for others. touch() moves the strip and picks artX_ on
 * release, settle() eases it there on each frame, and loadAround() adds cards. The table of first
 * levels has to be filled before the first card is loaded.
 */
#include "core/windows/galleryWnd.hpp"

#include "core/shell.hpp"
#include "core/widgets/galleryCard.hpp"
#include "utils/upgrade.hpp"

#include <cmath>

namespace tilepop {

GalleryWnd::GalleryWnd(Shell& shell, const GalleryOptions& options)
    : SimpleWnd{shell, {.bg = "res/menu/gallery/bg.jpg", .bottom = true}},
      options_{options},
      art0_{shell.getEpisode()},
      artX_{art0_},
      swipeArea_{content.add()},
      lgroup_{swipeArea_.add()},
      closeButton_{addButton(ui_.LOC("menu.close"), "y", [this] { close(); })} {
    onclose = options.onclose;
    // The card that plays the unlocking gets a callback from load() that fades the button in when
    // it is done.
    if (options.open) closeButton_.alpha = 0;
    for (int episode = 1; episode <= options.max; ++episode) {
        const auto levels = static_cast<int>(shell.data.game.location(episode).size());
        // An episode without levels still counts as one, so the numbers keep rising. Episodes of
        // 20 and 30 levels give 1, 21, 51, from which load() reads the ranges 1 to 20 and 21 to
        // 50.
        firstLevels_.push_back(firstLevels_.back() + std::max(levels, 1));
    }

    // The gaps between the cards take a swipe too.
    ui_.createImageRect(swipeArea_, {.image = "res/nil.png",
                                     .x = ui_.centerX,
                                     .y = ui_.centerY,
                                     .width = ui_.contentWidth,
                                     .height = ui_.contentHeight});
    swipeArea_.onTouch = [this](const TouchEvent& event) { return touch(event); };
    shell.engine.events.listen<FrameEvent>(*this, [this](const FrameEvent&) { settle(); });

    addEndNote();
    addLamp();
    loadAround(art0_);
}

void GalleryWnd::addEndNote() {
    // An unknown total counts as 0 and gives the "coming soon" text. A total of 16 with a max of
    // 14 asks for an update.
    const bool needsUpdate = options_.total.value_or(0) > options_.max;
    // The note takes the place after the last card. It shows only while the strip is dragged past
    // that card, because artX_ stops at max.
    const Vec2 at = placeOf(options_.max + 1);
    ui_.createMultiText(lgroup_, {.text = ui_.LOC(needsUpdate ? "menu.newversion" : "menu.comingsoon"),
                                  .x = at.x,
                                  .y = at.y,
                                  .size = 72,
                                  .font = FONT::pRegular,
                                  .color = COLOR::top,
                                  .w = 640});
}

void GalleryWnd::addLamp() {
    ui_.createImageRect(
        *this,
        {.image = "res/menu/gallery/lamp.png", .x = ui_.centerX, .y = ui_.centerY - 520, .width = 730, .height = 160});
    ui_.createImageRect(*this, {.image = "res/menu/gallery/light.png",
                                .x = ui_.centerX,
                                .y = ui_.centerY - 290,
                                .width = 551,
                                .height = 351,
                                .blend = Blend::add});
}

void GalleryWnd::loadAround(int episode) {
    for (const int nearby : {episode, episode + 1, episode - 1}) {
        // The range is checked first, so only real episodes enter loaded_. The insertion succeeds
        // once for each, which keeps a card from being made twice.
        if (nearby >= 1 && nearby <= options_.max && loaded_.insert(nearby).second) load(nearby);
    }
}

void GalleryWnd::load(int episode) {
    const Vec2 at = placeOf(episode);
    const auto offerClose = [this] { ui_.tweens.to(closeButton_, {.alpha = 1}, {.time = 200ms, .delay = 300ms}); };
    lgroup_.add<GalleryCard>(ui_, GalleryCardOptions{.art = episode,
                                                     .l1 = firstLevels_[episode - 1],
                                                     .l2 = firstLevels_[episode] - 1,
                                                     .x = at.x,
                                                     .y = at.y,
                                                     .locked = episode > art0_,
                                                     .open = options_.open && episode == art0_,
                                                     .oncomplete = offerClose});
}

bool GalleryWnd::touch(const TouchEvent& event) {
    // Only the first finger grabs the strip. Events of a further finger fail the focus check below
    // and are swallowed without moving anything.
    if (event.phase == TouchPhase::began && !grabbedAt_) {
        shell_.engine.input.focus(swipeArea_, event.id);
        grabbedAt_ = lgroup_.x;
    }
    if (!grabbedAt_ || !shell_.engine.input.hasFocus(swipeArea_, event.id)) return true;

    const float moved = event.position.x - event.start.x;
    // Counted from where the strip stood at the grab, so a strip caught in mid-glide continues
    // from there without a jump.
    lgroup_.x = *grabbedAt_ + moved;
    if (event.isLast()) {
        grabbedAt_.reset();
        // A release turns by one card at most. With a pitch of 1000, a drag of -260 goes on to the
        // next episode, while one of -240 lets the strip glide back.
        if (std::abs(moved) > pitch() / 4) artX_ = clamp(artX_ + (moved < 0 ? 1 : -1), 1, options_.max);
        loadAround(artX_);
    }
    return true;
}

void GalleryWnd::settle() {
    // Covers a quarter of the remaining way on each frame, so 1000 becomes 750 and then 562.5. A
    // held strip is left to touch().
    if (!grabbedAt_) lgroup_.x = mix(lgroup_.x, (art0_ - artX_) * pitch(), 0.25f);
}

float GalleryWnd::pitch() const {
    return ui_.screenW - ui_.originX - 32;
}

Vec2 GalleryWnd::placeOf(int episode) const {
    // With art0_ at 3, episode 5 lies two pitches to the right of the centre, and settle() brings
    // it to the middle by moving the strip two pitches to the left.
    return {ui_.centerX + (episode - art0_) * pitch(), ui_.centerY - 100};
}

GalleryWnd& createGallery(Shell& shell, bool open, Callback onclose) {
    const Game& game = shell.data.game;
    return shell.topUI.add<GalleryWnd>(
        shell,
        GalleryOptions{
            .max = game.episodesMax(), .total = game.episodesTotal(), .open = open, .onclose = std::move(onclose)});
}

}  // namespace tilepop
