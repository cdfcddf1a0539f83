/*
 * Shows a slot machine whose reels reveal bonuses that are fixed beforehand. One button serves
 * twice: it first calls `spin`, and once the amount of the last reel has landed, `offerClaim`
 * turns it into the button that closes the window. The bonuses are paid in the close callback and
 * not by the button, so the payment does not depend on how the window is closed or how far the
 * reels have come.
 */
#include "core/windows/slotWnd.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/widgets/fillEffect.hpp"
#include "core/widgets/flourish.hpp"
#include "core/widgets/reel.hpp"

namespace tilepop {
namespace {

// Centre of the machine in `content`; `payOut` uses it again as the height from which the bonuses
// fly.
constexpr float machineY = -125;

class SlotWnd : public ModalWnd {
public:
    SlotWnd(Shell& shell, const SlotWndOptions& options)
        : ModalWnd{shell,
                   {.position = options.position,
                    .height = 660,
                    .type = WhitePanel::plain,
                    .fade = options.fade,
                    .noclose = true}},
          button_{createHButton(
              ui_, over,
              {.text = ui_.LOC("menu.spin"), .type = "y", .y = 290, .width = 400, .onpress = [this](Button&) {
                   spin();
               }})} {
        addTexts();
        addMachine(options.bonuses);
        // `then` and `owed` are copied, since `options` need not outlive the constructor. The
        // payment comes first, so `then` runs after the credits have been requested.
        onclose = [this, then = options.onclose, owed = options.owed] {
            payOut(owed);
            call(then);
        };
    }

private:
    void addTexts() {
        ui_.createImageRect(content,
                            {.image = "res/menu/window/select-hero-bg.png", .y = 40, .width = 485, .height = 114});
        ui_.createText(content, {.text = ui_.LOC("menu.dailybonuses"),
                                 .y = 25,
                                 .size = 42,
                                 .font = FONT::coiny,
                                 .color = COLOR::top,
                                 .shadow = Shadow{0, 4},
                                 .w = 400});
        ui_.createMultiText(
            content, {.text = ui_.LOC("menu.dailybonusest"), .y = 155, .size = 36, .color = COLOR::brown, .w = 500});
    }

    void addMachine(const Amounts& bonuses) {
        ui_.createImageRect(content, {.image = "res/menu/window/slot_top.png", .y = machineY - 168});
        ui_.createImageRect(content,
                            {.image = "res/menu/window/slot_back.png", .y = machineY, .width = 550, .height = 203});
        auto& glass = content.add<Container>(Vec2{537, 154});
        glass.y = machineY;
        for (const auto& [kind, amount] : bonuses) {
            // Reels are numbered from 1 in the order of `bonuses`.
            reels_.push_back(&glass.add<Reel>(ui_, static_cast<int>(reels_.size()) + 1, kind, amount));
        }
        // Added after the reels, so that it lies over them.
        ui_.createImageRect(glass, {.image = "res/menu/window/slot_front.png", .width = 537, .height = 158});
    }

    void spin() {
        button_.enabled(false);
        for (Reel* reel : reels_) reel->spin([this, reel] { showAmount(*reel); });
        // Without reels no callback would ever come, and the button would stay disabled.
        if (reels_.empty()) offerClaim();
    }

    void showAmount(Reel& reel) {
        // `glass` is not shifted sideways, so the x of a reel is valid in `content` too.
        Group& marker = ui_.createGroup(content, {.x = reel.x, .y = -50});
        ui_.createImageRect(marker, {.image = "res/menu/currency/marker-n.png", .width = 56, .height = 56});
        ui_.createText(marker, {.text = reel.amount, .y = -2, .size = 25, .color = COLOR::top, .w = 40});
        // The sound follows the order of stopping, not the number of the reel: the first to stop
        // plays "slot1".
        ui_.audio.play("slot" + std::to_string(++stopped_), {.delay = 50ms});
        ui_.emitter(content, "mstars", {.x = marker.x, .y = marker.y});

        const auto finish = [this, &reel] {
            reel.silence();
            // Counted apart from `stopped_`, which rises when a reel stops, while this rises 100
            // ms later when its marker has landed. With three reels the third landing offers the
            // claim.
            if (++finished_ == reels_.size()) offerClaim();
        };
        ui_.tweens.from(marker, {.scale = 2.5f, .alpha = 0},
                        {.time = 100ms, .easing = Easing::inQuad, .onComplete = finish});
    }

    void offerClaim() {
        button_.enabled(true);
        // The button closes the window from now on, while its label waits for the callback of
        // `flourish`.
        button_.onpress = [this](Button&) { close(); };
        flourish(ui_, button_, *this, [this] { button_.setText(ui_.LOC("menu.claim")); });
    }

    void payOut(Owed owed) {
        for (Reel* reel : reels_) {
            // The window may close while reels still turn, so their sound is stopped here as well.
            reel->silence();
            flyAndCredit(shell_, owed, reel->kind, reel->amount, content.localToContent({reel->x, machineY}));
        }
    }

    Button& button_;
    std::vector<Reel*> reels_;
    int stopped_ = 0;
    std::size_t finished_ = 0;
};

}  // namespace

ModalWnd& createSlotWindow(Shell& shell, Group& parent, const SlotWndOptions& options) {
    // `show` has to follow the construction, as the window stays hidden until then.
    auto& window = parent.add<SlotWnd>(shell, options);
    window.show(options.style);
    return window;
}

}  // namespace tilepop
