/*
 * Builds a window with a picture, two texts and a button, and settles what the player does with
 * it. The kind of offer first draws its picture and yields its `Terms`; the texts, the main button
 * and the chance of a video follow from these. A press goes through `act`, which pays if there is
 * a price and opens the shop when the payment fails. A watched video goes through `onVideoWatched`
 * instead. Closing hands `result_` to the caller, so whatever changes the result must do so before
 * `close`.
 */
#include "core/windows/smallWnd.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/widgets/boosterTile.hpp"
#include "core/widgets/eventIcon.hpp"
#include "core/windows/shop.hpp"
#include "umbo/ads/main.hpp"
#include "umbo/utf8.hpp"

namespace tilepop {
namespace {

constexpr Vec2 pictureSize{320, 274};
constexpr float pictureY = -140;
constexpr float textRoom = 510;
constexpr float buttonWidth = 350;
constexpr int refillHearts = 5;
// Counted from the frame that last refreshed the text. Being a millisecond short of a second, it
// lets a frame that comes exactly one second later refresh again.
constexpr Millis countdownPause = 999ms;

/// What one kind of offer says and asks.
struct Terms {
    std::string title;
    std::string text;
    /// Without a price the button only confirms, and says `button`.
    std::optional<int> price;
    std::string button;
    // Used only without a price; a button with a price is of type "g".
    std::string buttonType = "y";
    float titleSize = 56;
    float textSize = 36;
};

class SmallWnd final : public ModalWnd {
public:
    SmallWnd(Shell& shell, const SmallWndOptions& options)
        : ModalWnd{shell,
                   {.position = options.position,
                    .height = options.height,
                    .type = WhitePanel::plain,
                    .fade = options.fade}},
          options_{options},
          terms_{present()},
          button_{addMainButton()} {
        addTexts();
        if (offersVideo()) addVideoButton();
        // `result_` is read at the moment of closing, not here. A window closed by the back key or
        // by the end of the countdown therefore reports an offer that was not accepted.
        onclose = [this] { call(options_.onclose, result_, *this); };
        show(options.style, [this] { onShown(); });
    }

private:
    /// Draws the picture of the kind, and gives its terms.
    Terms present() {
        const Locales& LOC = ui_.LOC;
        const std::string button = options_.button.empty() ? LOC("menu.close") : options_.button;
        // Runs while `terms_` is being initialised, so it may use `options_` and the fields
        // declared before `terms_`, but not `button_` or the terms themselves.
        switch (options_.type) {
            case Offer::nomoves:
                addPicture("small-circle");
                addFigure("+", {-35, -162}, 128, 10);
                addFigure("5", {25, -152}, 128, 10);
                return {LOC("game.nomoves"), LOC("game.add5moves"), movesPrice(options_.tries.value_or(1))};
            case Offer::nohearts: return presentHearts();
            case Offer::minusheart:
                addPicture("small-circle");
                addPicture("small-heart");
                addFigure("-1", {-3, -150}, 84, 6).setTextColor(COLOR::white);
                return {.title = LOC("game.sure"), .text = LOC("game.minusheart"), .button = LOC("game.yes")};
            case Offer::cancel:
                addPicture("small-circle");
                addPicture("small-cancel");
                // The empty third value is the price: the button shows a caption and nothing is
                // paid.
                return {options_.caption, options_.description, {}, button, options_.buttonType};
            case Offer::buypowerups: return presentBooster();
            case Offer::challenge:
                addPicture("small-circle");
                animation.add<EventIcon>(shell_, EventIconOptions{.type = options_.ctype, .y = -133, .simply = true});
                return {LOC("ch.n." + options_.ctype), LOC("ch.d1." + options_.ctype), {}, button, options_.buttonType};
            case Offer::powerbar:
                addBoosterBar().invalidate();
                // An empty optional compares as less than 0, so without `tries`, or with 0, this
                // is a plain confirmation and the dereference below is never reached.
                if (options_.tries > 0)
                    return {LOC("game.powerbar"), LOC("game.add5moves"), movesPrice(*options_.tries)};
                return {.title = LOC("game.powerbar"), .text = LOC("game.sure"), .button = LOC("game.yes")};
            case Offer::unlockpowerbar:
                addBoosterBar().showFull();
                return {.title = LOC("game.unlockpowerbar"),
                        .text = LOC("game.unlockpowerbart"),
                        .button = LOC("menu.ok"),
                        .titleSize = 40,
                        .textSize = 32};
        }
        return {};
    }

    // Has two outcomes. With no hearts left it sells a refill at a price; with one or more it only
    // reassures, and the missing price also rules out the video.
    Terms presentHearts() {
        const Locales& LOC = ui_.LOC;
        const int hearts = shell_.topUI.counters.counter("heart")->toValue;
        addPicture("small-zero");
        Image& heart = addPicture("small-heart");
        heart.scale(0.85f);
        heart.alpha = hearts == 0 ? 0.5f : 1;
        addFigure(hearts, {0, -147}, 88, 6);

        nextHeart_ = shell_.topUI.counters.hNextTime();
        // The label starts as "full" and keeps that text when there is no next heart to wait for.
        // Otherwise the countdown replaces it, so the label must exist before `showCountdown` is
        // called.
        time_ = &addFigure(umbo::utf8::upper(LOC("menu.full")), {0, -33}, 64, 3);
        content.insert(*time_);
        if (nextHeart_) showCountdown();

        if (hearts == 0) return {LOC("game.nohearts"), LOC("game.fillhearts"), config().refillPrice.gold()};
        return {.title = LOC("menu.noproblem"), .text = LOC("menu.playnext"), .button = LOC("menu.close")};
    }

    Terms presentBooster() {
        const auto booster = shell_.data.powerups.config(options_.b);
        ui_.createImageRect(animation,
                            {.image = "res/menu/window/small-powerup.png", .y = -125, .width = 226, .height = 236});
        ui_.createImageRect(animation,
                            {.image = currencyIcon(options_.b), .x = 2, .y = -130, .width = 150, .height = 150});
        Terms terms{.title = ui_.LOC("menu.ptitle." + options_.b), .text = ui_.LOC("booster.d." + options_.b)};
        // A booster without a configuration is still described, but gets neither the green marker
        // nor a price, and its button says "close".
        if (!booster) {
            terms.button = ui_.LOC("menu.close");
            return terms;
        }
        ui_.createImageRect(animation,
                            {.image = currencyIcon("marker-green"), .x = 100, .y = -125, .width = 96, .height = 96});
        ui_.createText(animation, {.text = "+" + std::to_string(booster->value),
                                   .x = 100,
                                   .y = -129,
                                   .size = 48,
                                   .font = FONT::bernier,
                                   .color = COLOR::white1,
                                   .w = 66});
        terms.price = booster->price.gold();
        return terms;
    }

    const GameConfig::Play& config() const { return shell_.data.game.config(); }
    // The price grows with each purchase: if five moves cost 100 gold, the third purchase costs
    // 300.
    int movesPrice(int tries) const { return config().movesPrice.gold() * tries; }

    Image& addPicture(const std::string& name) {
        return ui_.createImageRect(animation, {.image = "res/menu/window/" + name + ".png",
                                               .y = pictureY,
                                               .width = pictureSize.x,
                                               .height = pictureSize.y});
    }

    Label& addFigure(const Printable& text, Vec2 at, float size, float shadow) {
        return ui_.createText(animation, {.text = text,
                                          .x = at.x,
                                          .y = at.y,
                                          .size = size,
                                          .font = FONT::coiny,
                                          .color = COLOR::top,
                                          .shadow = Shadow{0, shadow, COLOR::shadow1}});
    }

    BoosterBar& addBoosterBar() {
        addPicture("small-rays");
        auto& bar = animation.add<BoosterBar>(shell_, Vec2{0, -115});
        bar.scale(1.2f);
        return bar;
    }

    void addTexts() {
        ui_.createText(content,
                       {.text = terms_.title, .y = 85, .size = terms_.titleSize, .color = COLOR::brown, .w = textRoom});
        ui_.createMultiText(content, {.text = terms_.text,
                                      .y = 150,
                                      .size = terms_.textSize,
                                      .font = FONT::pRegular,
                                      .color = COLOR::brown,
                                      .w = textRoom,
                                      .spacing = 34});
    }

    // Needs `terms_` complete. The button is created disabled and `onShown` enables it, so a press
    // during the opening animation can't pay or close.
    Button& addMainButton() {
        Button& button = createHButton(ui_, over,
                                       {.text = terms_.price ? Printable{*terms_.price} : terms_.button,
                                        .type = terms_.price ? "g" : terms_.buttonType,
                                        .y = 275,
                                        .width = buttonWidth,
                                        .enabled = false,
                                        .onpress = [this](Button&) { act(); }});
        if (terms_.price) addCoin(button);
        return button;
    }

    /// The coin and the price are centred together.
    void addCoin(Button& button) {
        constexpr float coinSize = 80;
        MultiLabel& price = button.caption;
        // Half the coin's width centres the pair, and the 5 shifts it slightly to the left. With a
        // price 100 wide that starts at x = 0, the price moves to 35 and the coin to 35 - 90 =
        // -55, so the coin covers -95 to -15 and the price -15 to 85.
        price.x += coinSize / 2 - 5;
        ui_.createImageRect(button.drawContent, {.image = currencyIcon("gold"),
                                                 .x = price.x - (price.width() + coinSize) / 2,
                                                 .y = price.y - price.offset_y(),
                                                 .width = coinSize,
                                                 .height = coinSize});
    }

    // Decided once, during construction: a video that finishes loading later adds no button.
    // Without `adstry` there is no limit; with a limit of 2, the button appears after 0 or 1
    // videos and not after 2. Whether a video is loaded is asked last, only if everything else
    // allows it.
    bool offersVideo() const {
        const bool kindHasOne = options_.type == Offer::nomoves || options_.type == Offer::nohearts;
        const bool triesLeft = !options_.adstry || *options_.adstry < config().adtries;
        return kindHasOne && terms_.price && triesLeft && shell_.ads.loaded(umbo::rewardedVideo, true);
    }

    void addVideoButton() {
        const char* key = options_.type == Offer::nomoves ? "menu.reward.nomoves" : "menu.reward.nohearts";
        const auto watch = [this](Button& button) {
            // Hidden before the video starts, so it can be started only once from this window. The
            // main button stays as it was.
            button.visible = false;
            shell_.ads.show(umbo::rewardedVideo);
        };
        Button& button = createHButton(ui_, over,
                                       {.text = ui_.LOC(key, {{"n", config().admoves}}),
                                        .type = "ads",
                                        .y = 415,
                                        .width = buttonWidth,
                                        .textsize = 24,
                                        .offset = Vec2{-35, -12},
                                        .w = 180,
                                        .onpress = watch});
        ui_.createImageRect(button.drawContent,
                            {.image = "res/menu/window/video.png", .x = 90, .y = -18, .width = 60, .height = 60});
        // The reward comes as an event and not as a result of `show`, so the window listens from
        // the moment the button exists.
        shell_.engine.events.listen<umbo::RewardEarned>(*this, [this](const auto&) { onVideoWatched(); });
    }

    void onShown() {
        button_.enabled(true);
        if (!nextHeart_) return;
        shell_.engine.events.listen<FrameEvent>(*this, [this](const FrameEvent& frame) {
            // `nextupdate_` starts at 0, so the first frame refreshes at once. A refresh at 5000
            // ms sets it to 5999, and frames before that are skipped.
            if (frame.time < nextupdate_) return;
            nextupdate_ = frame.time + countdownPause;
            showCountdown();
            // Closes only when the time is past, so 0 can still be shown in the second of the
            // heart itself. If `close` is refused, because another window is on top for instance,
            // the next refresh tries again.
            if (shell_.data.now() > *nextHeart_) close();
        });
    }

    void showCountdown() {
        // Clamped at 0, because the clock may have passed the heart's time before the window
        // closes. Needs both `nextHeart_` and `time_` to be set.
        time_->setText(minutesAndSeconds(std::max<EpochSeconds>(*nextHeart_ - shell_.data.now(), 0)));
    }

    void act() {
        // Disabled before anything is paid, so a second press can't pay twice. It isn't enabled
        // again, even while the shop is open; the shop repeats the purchase by calling `act`
        // directly.
        button_.enabled(false);
        if (!terms_.price) return accept();

        Data& data = shell_.data;
        // Taken before the payment, from the gold the player has now: a price of 900 with 200 gold
        // leaves 700 for the shop to cover.
        const int shortfall = *terms_.price - data.get(udata::gold);
        const PriceMap price{{"gold", *terms_.price}};
        // Moves land in the level as the window closes, within this call: the price's one save is the whole step.
        const Payment paid = options_.type == Offer::buypowerups ? data.powerups.buy(options_.b)
                             : options_.type == Offer::nohearts  ? data.ledger.buy(price, {{"heart", refillHearts}})
                                                                 : data.pay(price);
        if (!paid) return openShop(shortfall);
        accept();
    }

    void openShop(int shortfall) {
        // After a purchase in the shop the whole step runs again with a fresh shortfall, so gold
        // that still doesn't suffice opens the shop once more. Leaving the shop gives up this
        // offer too; if it is closed already, that second `close` does nothing.
        showShop(shell_,
                 {.minimumGold = shortfall, .onclose = guard([this] { close(); }), .onbuy = guard([this] { act(); })});
    }

    void onVideoWatched() {
        if (options_.type == Offer::nohearts) {
            grantHearts(1);
            return accept();
        }
        // Doesn't go through `accept`, so `onaction` isn't run for moves from a video. The caller
        // recognises them by `admoves`.
        result_ = {.accepted = true, .admoves = config().admoves};
        close();
    }

    void grantHearts(int count) {
        shell_.data.hearts(count);
        shell_.data.save();
    }

    void accept() {
        // Without `onaction` the offer counts as accepted. An `onaction` that returns false makes
        // it unaccepted, yet the window closes all the same.
        result_.accepted = !options_.onaction || options_.onaction(*this);
        close();
    }

    // The order of these fields matters, since they are initialised in it. `present` fills
    // `nextHeart_` and `time_` while `terms_` is initialised; declared after `terms_`, they would
    // be reset to empty afterwards. `button_` comes last because it is built from the terms.
    SmallWndOptions options_;
    OfferResult result_;
    std::optional<EpochSeconds> nextHeart_;
    Label* time_ = nullptr;
    Millis nextupdate_{};
    Terms terms_;
    Button& button_;
};

}  // namespace

ModalWnd& createSmallWnd(Shell& shell, Group& parent, const SmallWndOptions& options) {
    return parent.add<SmallWnd>(shell, options);
}

}  // namespace tilepop
