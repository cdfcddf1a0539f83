/*
 * Builds an episode's card as a stack of layers and plays its unlocking. A covered card gets a
 * cover over the picture, a hidden shadow and a lock on top. `open` then runs a chain in which the
 * end of a tween on the card starts the next stage: the lock bursts while the caption grows,
 * `wave` bounces the letters, and `uncover` drops the cover and throws the letters away. The
 * `lock_` handle doubles as the flag that the card can still be opened.
 */
#include "core/widgets/galleryCard.hpp"

#include "core/cf.hpp"
#include "umbo/utf8.hpp"
#include "utils/ui.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr const char* coverImage = "res/art/e/lock-bg.png";
constexpr Vec2 pictureSize{540, 600};
constexpr float captionRoom = 500;

// An episode without art gets the cover image as its picture, so the card still has its bottom
// layer, and a warning is logged.
std::string pictureOf(Ui& ui, int episode) {
    std::string path = fmt::format("res/art/e/{}.jpg", episode);
    if (ui.hasImage(path)) return path;
    ui.log.px("gameui").warning("Art image not found", episode);
    return coverImage;
}

void addTexts(Ui& ui, Group& card, const GalleryCardOptions& options) {
    ui.createText(card, {.text = ui.LOC("menu.episode", {{"n", options.art}}),
                         .y = -322,
                         .size = 44,
                         .font = FONT::coiny,
                         .shadow = Shadow{0, 3, COLOR::shadow1},
                         .w = 320});
    ui.createText(card, {.text = ui.LOC(fmt::format("menu.episode.{}", options.art)),
                         .y = 294,
                         .size = 36,
                         .font = FONT::coiny,
                         .color = COLOR::brown,
                         .w = 400});
    ui.createText(card, {.text = ui.LOC("menu.elevels", {{"l1", options.l1}, {"l2", options.l2}}),
                         .y = 335,
                         .size = 26,
                         .color = COLOR::brown,
                         .w = 400});
}

}  // namespace

GalleryCard::GalleryCard(Ui& ui, const GalleryCardOptions& options) : ui_{ui}, oncomplete_{options.oncomplete} {
    position({options.x, options.y});
    // A card that opens at once is built locked too, otherwise `open` would find no lock and do
    // nothing.
    const bool covered = options.locked || options.open;
    const auto addLayer = [&](const std::string& image) -> Image& {
        return ui.createImageRect(*this, {.image = image, .width = pictureSize.x, .height = pictureSize.y});
    };

    addLayer(pictureOf(ui, options.art));
    if (covered) cover_ = addLayer(coverImage);
    Image& shadow = addLayer("res/menu/gallery/shadow.png");
    shadow.blend = Blend::multiply;
    shadow.alpha = covered ? 0 : 1;
    shadow_ = &shadow;
    ui.createImageRect(*this, {.image = "res/menu/gallery/frame.png"});
    addTexts(ui, *this, options);
    if (covered) lock_ = ui.createImageRect(*this, {.image = "res/art/e/lock.png"});

    // Comes last, since the caption must lie above the other layers and `open` needs the lock to
    // exist.
    if (options.open) open();
}

void GalleryCard::open() {
    // Emptying the handle first makes a second call return here, even while the lock is still
    // fading.
    Node* lock = std::exchange(lock_, {}).get();
    if (!lock) return;
    Group& letters = spellOut(ui_.LOC("menu.newepisode"));
    ui_.audio.play("episode-start", {.delay = 380ms});
    ui_.audio.play("episode-bubles", {.delay = 500ms});

    // Shrinks a long caption to the room but does not enlarge a short one: a width of 800 gives
    // 0.625, one of 250 gives 1. The lower bound of 1 avoids dividing by zero when the caption is
    // empty.
    const float fit = std::min(captionRoom / std::max(letters.width(), 1.f), 1.f);
    letters.alpha = 0;
    letters.scale(0.25f);
    Tweens& tweens = ui_.tweens;
    tweens.to(letters, {.scale = fit, .alpha = 1}, {.time = 200ms, .delay = 200ms, .easing = Easing::inExpo});
    tweens.to(*lock, {.xScale = 3, .yScale = 0.1f, .alpha = 0},
              {.time = 200ms, .delay = 200ms, .easing = Easing::inQuad, .onComplete = lock->killer()});
    // Ends at 400ms, together with the tweens of the letters and the lock, so `wave` takes over
    // letters that have reached their size.
    tweens.to(
        *this, {.scale = 1.05f},
        {.time = 20ms, .delay = 380ms, .easing = Easing::outBack, .onComplete = [this, &letters] { wave(letters); }});
}

// Makes a label for each character, so that each can move alone, and lays them out from 0 before
// shifting all by half the total. Widths of 40 and 60 give centres at 20 and 70, then -30 and 20.
Group& GalleryCard::spellOut(const std::string& caption) {
    Group& letters = ui_.createGroup(*this, {.y = 20});
    float width = 0;
    for (int place = 1; place <= umbo::utf8::length(caption); ++place) {
        Label& letter = ui_.createText(
            letters,
            {.text = umbo::utf8::sub(caption, place, place), .size = 72, .font = FONT::coiny, .color = COLOR::white1});
        letter.x = width + letter.width() / 2;
        width += letter.width();
    }
    for (std::size_t index = 0; index < letters.numChildren(); ++index) letters.child(index).x -= width / 2;
    return letters;
}

void GalleryCard::wave(Group& letters) {
    // The more letters, the closer together they bounce: 8 letters are 100ms apart, starting at
    // 200ms and ending with one at 900ms. The added 2 also keeps the divisor above zero when there
    // are no letters.
    const Millis pause = 1000.0ms / (letters.numChildren() + 2);
    for (std::size_t index = 0; index < letters.numChildren(); ++index) {
        const Millis delay = pause * (index + 1) + 100ms;
        ui_.tweens.to(letters.child(index), {.scale = 1.5f}, {.time = 10ms, .delay = delay});
        ui_.tweens.to(letters.child(index), {.scale = 1}, {.time = 150ms, .delay = delay + 10ms});
    }
    ui_.audio.play("episode-end", {.delay = 500ms});
    ui_.tweens.to(*this, {.scale = 0.98f}, {.time = 1s, .onComplete = [this, &letters] { uncover(letters); }});
}

void GalleryCard::uncover(Group& letters) {
    ui_.emitter(*this, "episode");
    shadow_->alpha = 1;
    cover_.kill();

    Random& random = ui_.engine.decor;
    const int count = static_cast<int>(letters.numChildren());
    for (int place = 1; place <= count; ++place) {
        // Spreads the letters sideways in steps of 100: 8 letters go to x from -300 to 400.
        // Dividing by a float keeps the half step for an odd count.
        const Vec2 away{(place - count / 2.f) * 100, random.range(200, 400)};
        ui_.tweens.to(letters.child(place - 1), {.position = away, .scale = random.range(10, 15) / 10.f, .alpha = 0},
                      {.time = 400ms, .easing = Easing::outCubic});
    }
    ui_.tweens.to(*this, {.scale = 1.02f}, {.time = 10ms, .easing = Easing::inCubic});
    ui_.tweens.to(*this, {.scale = 1}, {.time = 300ms, .delay = 10ms, .easing = Easing::inQuad});
    // Called as soon as the picture is bare, while the letters are still flying and the card is
    // settling.
    call(oncomplete_);
}

}  // namespace tilepop
