/*
 * Draws a friend's card and fills in its portrait when the picture arrives. The portrait has a
 * group of its own, made before the frame, so it can be replaced later without touching the rest.
 * Until a download ends a plain backing is shown; a failed one, or a missing address, leads to the
 * placeholder.
 */
#include "scenes/friends/friendCard.hpp"

#include "umbo/core.hpp"
#include "umbo/utf8.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr Vec2 portraitSize{120, 120};
// This is 2,097,152, the size limit given to a download.
constexpr std::size_t largestPicture = 2 << 20;

std::string shownName(Ui& ui, const FriendEntry& entry) {
    constexpr std::size_t longest = 12;
    const std::string name = entry.name.empty() ? ui.LOC("menu.player") + " " + entry.id : entry.name;
    return name.size() > longest ? umbo::utf8::sub(name, 1, longest) + ".." : name;
}

}  // namespace

FriendCard::FriendCard(Ui& ui, const FriendEntry& entry) : ui_{ui}, portrait_{ui.createGroup(*this, {.y = -25})} {
    image(entry);
    ui.createImageRect(*this, {.image = "res/menu/fb/friend.png", .y = -15, .width = 142, .height = 141});
    for (int star = 1; star <= 3; ++star) {
        // With two stars, the first two places at -30 and 0 are lit, and the one at 30 is not.
        const char* file = entry.stars >= star ? "res/menu/fb/star.png" : "res/menu/fb/nostar.png";
        ui.createImageRect(*this, {.image = file, .x = (star - 2) * 30, .y = 40, .width = 28, .height = 30});
    }
    ui.createText(*this, {.text = shownName(ui, entry), .y = 75, .size = 26, .w = 138, .id = "name"});
}

void FriendCard::image(const FriendEntry& entry) {
    if (entry.image.empty()) return showPortrait(tmpimage(entry.id));

    showPortrait(ui_.picture("res/menu/currency/bbg.png"));
    // The download is tied to the stage and can outlast the card, so the card is held by a handle
    // and checked first.
    const auto receive = [card = Handle<FriendCard>{*this}, log = ui_.log.px("friends"),
                          playerId = entry.id](const umbo::Download& result) {
        if (!card) return log.warning("image target killed -> skip");
        card->showDownload(result, playerId);
    };
    ui_.device.download(entry.image, {.file = "uimg" + entry.id, .sizeLimit = largestPicture}, ui_.engine.stage,
                        receive);
}

void FriendCard::showDownload(const umbo::Download& result, const std::string& playerId) {
    const Picture picture = result.isError ? Picture{} : ui_.engine.pictures.loadFile(result.dir, result.file);
    // Only a file that arrived but cannot be loaded is logged here.
    if (!picture && !result.isError) ui_.log.px("friends").warning("image:failed to load", result.file);
    showPortrait(picture ? picture : tmpimage(playerId));
}

void FriendCard::showPortrait(const Picture& picture) {
    portrait_.clear();
    portrait_.add<Image>(picture, portraitSize);
}

Picture FriendCard::tmpimage(const std::string& playerId) const {
    // Player 123 gets 1 + 123 % 5 = 4, so b4.png; an id that is no number counts as 0 and gets
    // b1.png. The unsigned type keeps the remainder from being negative.
    const auto number = static_cast<std::uint64_t>(umbo::wholeNumber(playerId).value_or(0));
    return ui_.picture("res/menu/currency/b" + std::to_string(1 + number % 5) + ".png");
}

}  // namespace tilepop
