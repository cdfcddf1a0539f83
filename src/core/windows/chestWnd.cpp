/*
 * Drops a chest into a window, opens it at a press and credits what it held. Control runs through
 * drop(), open(), reveal() and claim(), each set off by the tween, button or timer of the step
 * before. The goods are drawn and entered in the ledger as the chest opens, so claim() only
 * credits what is already owed. The two functions at the end choose the look, the skeleton and the
 * draw.
 */
#include "core/windows/chestWnd.hpp"

#include "core/shell.hpp"
#include "core/widgets/chestReward.hpp"
#include "core/widgets/fillEffect.hpp"
#include "core/windows/dim.hpp"
#include "core/windows/simpleWnd.hpp"

namespace tilepop {
namespace {

// What differs from chest to chest. ChestWnd keeps only a reference to its look, so a look has to
// live as long as the window, as the constants below do.
struct ChestLook {
    const char* skin;
    const char* openButton;
    const char* claimButton;
    const char* particles;
    Millis soundDelay;
};

constexpr ChestLook achievementChest{"achieves", "g", "g", "blue", 50ms};
constexpr ChestLook teamChest{"team", "y", "y", "", 50ms};
constexpr ChestLook starBoxChest{"normal", "y", "g", "", 200ms};

using DrawReward = std::function<std::optional<RewardMap>()>;

/// The goods that a chest can hold.
Amounts contentsOf(const RewardMap& reward) {
    // All powerups are taken, but of the items only gold and hearts. Items of 50 gold and 3 of
    // some other kind add just the gold, and the rest is neither owed nor shown.
    Amounts contents = reward.powerups;
    for (const auto& [kind, amount] : reward.items) {
        if (kind == "gold" || kind == "heart") contents[kind] = amount;
    }
    return contents;
}

/// It has no way out but its one button, which says "open" and then "claim".
class ChestWnd : public SimpleWnd {
public:
    /// `chest` is the ledger's entry that holds the chest, if one does.
    ChestWnd(Shell& shell, const ChestLook& look, DrawReward draw, Owed chest = {})
        : SimpleWnd{shell, {.bottom = true, .backkey = false}},
          look_{look},
          draw_{std::move(draw)},
          chestOwed_{chest} {}

    /// The chest lies in `content`.
    void drop(SkeletonObject& chest) {
        chest_ = chest;
        playOnceThenLoop("Pop_in", "Pop_loop");
        ui_.audio.play("chest-falling", {.delay = 50ms});
        // The button is made when the fall ends, so open() cannot run before the chest has landed.
        ui_.tweens.by(chest, {.y = bottom->y - 828 - ui_.originY / 2},
                      {.time = 200ms, .onComplete = [this] {
                           button_ = addButton(ui_.LOC("menu.open"), look_.openButton, [this] { open(); });
                       }});
    }

private:
    void playOnceThenLoop(std::string_view first, std::string_view loop) {
        chest_->setAnimationByName(0, first, false);
        // Queued on the same track, so it takes over when the first animation ends.
        chest_->addAnimationByName(0, loop, true);
    }

    void open() {
        // A draw that yields nothing becomes an empty set of goods, which reveal() answers with a
        // plain close button.
        contents_ = contentsOf(draw_().value_or(RewardMap{}));
        // The debt is entered before the animation and the claim, and its entry is kept for
        // claim() to credit against.
        owed_ = shell_.data.ledger.owe(contents_, chestOwed_);
        // Removed at once, so a second press cannot draw another reward.
        button_.kill();
        playOnceThenLoop("Pop_Open", "Pop_Open_loop");
        ui_.audio.play("chest-open", {.delay = look_.soundDelay});
        ui_.timers.delay(250ms, *this, [this] { reveal(); });
    }

    void reveal() {
        if (contents_.empty()) {
            addButton(ui_.LOC("menu.close"), look_.openButton, [this] { close(); });
            return;
        }
        const auto offerClaim = [this](const RewardTiles& tiles) {
            // The tiles are copied into the lambda, as the reference need not outlast the onshow
            // call while the press comes later.
            addButton(ui_.LOC("menu.claim"), look_.claimButton, [this, tiles] { claim(tiles); });
        };
        showChestReward(ui_, content,
                        {.reward = contents_,
                         .from = chest_->position() - Vec2{0, 150},
                         .type = look_.particles,
                         .onshow = offerClaim});
    }

    void claim(const RewardTiles& tiles) {
        for (const auto& [kind, tile] : tiles) {
            // The flight starts where the tile stands, so this has to come before close(). Each
            // kind must be present in contents_, where at() looks up its amount.
            flyAndCredit(shell_, owed_, kind, contents_.at(kind), tile->localToContent());
        }
        close();
    }

    const ChestLook& look_;
    DrawReward draw_;
    Handle<SkeletonObject> chest_;
    Handle<Button> button_;
    Amounts contents_;
    Owed chestOwed_;
    Owed owed_;
};

}  // namespace

void claimChest(Shell& shell, int chest, Owed owed) {
    // Only 2 selects the team look; any other number gets the look of the achievement chest.
    const ChestLook& look = chest == 2 ? teamChest : achievementChest;
    auto& window = shell.topUI.group.add<ChestWnd>(
        shell, look, [&shell, chest] { return shell.data.chest.claim(chest); }, owed);
    window.drop(shell.ui.loadSkeleton(window.content, {.dir = "res/menu/skeletons/chest/",
                                                       .name = "Stars",
                                                       .x = shell.ui.centerX,
                                                       .y = shell.topUI.bars.base + 630,
                                                       .scale = 0.5,
                                                       .skin = look.skin,
                                                       .groupId = "chests"}));
}

void claimStarBox(Shell& shell, Button& button) {
    TopUI& topUI = shell.topUI;
    Image& shield = createTouchShield(shell.ui, topUI.group);
    button.enabled(false);
    // The chest is lent twice: first to the menu's group, to play its way out of the bar, and half
    // a second later to the window's content, where it falls in. The one takeChestBack() on
    // closing ends both.
    topUI.starChest.lendChest(topUI.group).setAnimationByName(0, "Heder_Full_out", false);

    shell.ui.timers.delay(500ms, shield, [&shell, &topUI, &shield, &button] {
        shield.kill();
        auto& window = topUI.group.add<ChestWnd>(shell, starBoxChest, [&shell] { return shell.data.starBox.claim(); });
        // Holds `button` by reference, so the button has to outlive the window.
        window.onclose = [&topUI, &button] {
            topUI.starChest.takeChestBack();
            button.enabled(true);
        };
        window.drop(topUI.starChest.lendChest(window.content));
    });
}

}  // namespace tilepop
