/*
 * Pays out goods with an animation and ties the bookkeeping to its end. `flyAndCredit` hands a
 * chest to `claimChest` and sends any other good through `fillEffect`, whose `onDone` pays the
 * ledger entry and then runs the caller's callback. Where the kind has a counter, a `Stream` takes
 * over both callbacks, moves its icons through pop, sag, fly and land, and removes itself after
 * the last landing. The tweens and timers on that path are protected, because cancelling one would
 * break the chain and `onDone` would not run.
 */
#include "core/widgets/fillEffect.hpp"

#include "core/shell.hpp"
#include "core/widgets/boosterTile.hpp"
#include "core/windows/chestWnd.hpp"

namespace tilepop {
namespace {

constexpr int mostIcons = 15;
constexpr float iconSize = 90;

/// A tween that the end of a level does not cancel.
void move(Ui& ui, Node& node, const Props& target, Millis time, Easing::Standard easing, Callback next = {},
          Millis delay = {}) {
    ui.tweens.to(node, target,
                 {.time = time, .delay = delay, .easing = easing, .isProtected = true, .onComplete = std::move(next)});
}

Image& createIcon(Ui& ui, Group& parent, const std::string& kind, Vec2 at) {
    return ui.createImageRect(
        parent, {.image = currencyIcon(kind), .x = at.x, .y = at.y, .width = iconSize, .height = iconSize});
}

void showAmount(Ui& ui, Group& parent, int amount, Vec2 at) {
    Label& text = ui.createText(parent, {.text = amount,
                                         .x = at.x,
                                         .y = at.y,
                                         .size = 64,
                                         .font = FONT::bernier,
                                         .shadow = Shadow{2, 4, COLOR::bottomX}});
    move(ui, text, {.y = at.y - 50}, 500ms, Easing::outQuad);
    move(ui, text, {.alpha = 0}, 500ms, Easing::inQuad, text.killer(), 500ms);
}

/// Icons that pop up, sag, and fly into their counter one after another.
class Stream final : public Group {
public:
    struct Cargo {
        std::string kind;
        int amount;
        Vec2 from;
        Callback onDone;
        Callback onStep;
    };

    Stream(Shell& shell, RollingCounter& counter, Cargo cargo)
        : ui_{shell.ui},
          topUI_{shell.topUI},
          counter_{counter},
          cargo_{std::move(cargo)},
          count_{std::min(cargo_.amount, mostIcons)},
          start_{counter.toValue} {
        // Icon n lands about 1090 + 103n ms in, adding up its timer, sag, flight and final bump.
        // So they land in order and the highest number comes last, which `land` relies on when it
        // removes the group.
        for (int number = 1; number <= count_; ++number) {
            ui_.timers.delayProtected((number - 1) * 60ms, *this, [this, number] { pop(number); });
        }
    }

private:
    void pop(int number) {
        Image& icon = createIcon(ui_, *this, cargo_.kind, cargo_.from);
        icon.alpha = 0;
        icon.scale(0.01f);
        icon.toBack();
        if (number % 2 == 0) burst(cargo_.from);

        Random& random = ui_.engine.decor;
        // Early icons scatter wider: of 15, the first may stray 38 to either side, the last 10.
        // The reach is at least 10, so the vertical range up to -5 stays valid.
        const int reach = 10 + (count_ - number) * 2;
        const Vec2 scatter = cargo_.from + Vec2{random.range(-reach, reach), random.range(-reach, -5)};
        // This starts while the 250ms pop is still running and reads `icon.y` at that moment, so
        // the 35 count from wherever the icon has got to, not from `scatter`.
        const auto sag = [this, &icon, number] {
            move(ui_, icon, {.y = icon.y + 35}, 500ms, Easing::inOutQuad, [this, &icon, number] { fly(icon, number); });
        };
        move(ui_, icon, {.position = scatter, .scale = 0.5f, .alpha = 1}, 250ms, Easing::outBack);
        ui_.timers.delayProtected(100ms + number * 3ms, icon, sag);
    }

    void fly(Image& icon, int number) {
        const Vec2 target = topUI_.counters.iconPosition(cargo_.kind);
        const auto hit = [this, &icon, number, target] {
            icon.scale(1.2f);
            burst(target);
            ui_.audio.play(cargo_.kind, {.delay = 30ms});
            move(ui_, icon, {.scale = 1}, 50ms, Easing::linear, [this, &icon, number] { land(icon, number); });
        };
        move(ui_, icon, {.position = target, .scale = 1, .alpha = 1}, 500ms + number * 40ms, Easing::inQuart, hit);
    }

    void land(Image& icon, int number) {
        icon.kill();
        // Computed afresh from the start value instead of added up, so rounding loses nothing: 40
        // in 15 icons shows 2, 5, 8 more and at the last exactly 40. The 64-bit product keeps a
        // large amount from overflowing.
        counter_.quickset(cappedSum(start_, static_cast<int>(std::int64_t{cargo_.amount} * number / count_)));
        if (number < count_) return call(cargo_.onStep);
        kill();
        call(cargo_.onDone);
    }

    void burst(Vec2 at) { ui_.emitter(topUI_.egroup, "claim", {.x = at.x, .y = at.y}); }

    Ui& ui_;
    TopUI& topUI_;
    RollingCounter& counter_;
    Cargo cargo_;
    int count_;
    int start_;
};

}  // namespace

void fillEffect(Shell& shell, const std::string& kind, int amount, Vec2 from, Callback onDone, Callback onStep) {
    Ui& ui = shell.ui;
    TopUI& topUI = shell.topUI;
    RollingCounter* counter = topUI.counters.counter(kind);
    if (!counter) {
        Image& icon = createIcon(ui, topUI.egroup, kind, from);
        move(ui, icon, {.scale = 1.5f, .alpha = 0}, 1s, Easing::inQuad, icon.killer());
    }
    showAmount(ui, topUI.egroup, amount, from);
    ui.audio.play("menubonus", {.delay = 30ms});

    // An amount below 1 must not reach `Stream`: with no icon to land, it would neither run
    // `onDone` nor remove itself.
    if (!counter || amount < 1) return call(onDone);
    topUI.group.add<Stream>(shell, *counter, Stream::Cargo{kind, amount, from, std::move(onDone), std::move(onStep)});
}

void flyAndCredit(Shell& shell, Owed owed, const std::string& kind, int amount, Vec2 from, Callback onCredited) {
    if (kind == "chest") return claimChest(shell, amount, owed);
    fillEffect(shell, kind, amount, from, [&data = shell.data, owed, kind, amount, onCredited = std::move(onCredited)] {
        data.ledger.pay(owed, kind, amount);
        call(onCredited);
    });
}

void rewardApplyFX(Shell& shell, const RewardMap& reward, Vec2 from) {
    rewardApplyFX(shell, reward, shell.data.ledger.owe(reward.flat()), from);
}

void rewardApplyFX(Shell& shell, const RewardMap& reward, Owed owed, Vec2 from) {
    const Amounts goods = reward.flat();
    // Counted before the loop, because a good without a counter is paid inside it. For gold, b1
    // and a chest this starts at 2: b1 brings it to 1 at once, and the last gold icon to 0, which
    // commits. The chest is left out since its branch does not take the callback. The pointer is
    // shared because each flight holds its own copy of the lambda.
    const auto pending = std::make_shared<std::size_t>(goods.size() - goods.count("chest"));
    const auto commitAfterLast = [&data = shell.data, pending] {
        if (--*pending == 0) data.commit();
    };
    for (const auto& [kind, amount] : goods) flyAndCredit(shell, owed, kind, amount, from, commitAfterLast);
}

}  // namespace tilepop
