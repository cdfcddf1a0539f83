/*
 * Draws and submits the form that creates a team or edits the player's own. Opening it shows a
 * panel with a cancel button and asks the server for the player's view, which becomes a set of
 * values that the fields, pickers, lock and submit button are drawn from. Presses change these
 * values at once, while the two text inputs are read on submission. Whether the values hold an id
 * decides between saving without charge and creating for a price that is charged first.
 */
#include "scenes/team/edit.hpp"

#include "core/buttonui.hpp"
#include "core/windows/shop.hpp"
#include "scenes/team/picker.hpp"

#include <algorithm>
#include <limits>

namespace tilepop::team {
namespace {

constexpr float pickerY = 362;
constexpr float termsY = 562;
constexpr float buttonsY = 664;

// Without a team the defaults apply. A member of someone else's team starts from its level, lock
// and picture but gets no id, so submitting creates a new team. The owner gets the id, name and
// description too, and submitting saves.
TeamValues startValues(const TeamView& view) {
    if (!view.team) return {};
    const TeamRecord& team = *view.team;
    TeamValues values{.level = team.level, .closed = team.closed};
    // An empty picture must not overwrite the default one.
    if (!team.picture.empty()) values.picture = team.picture;
    if (view.ownedByMe()) {
        values.id = team.id;
        values.name = team.name;
        values.info = team.info;
    }
    return values;
}

}  // namespace

Form::Form(Shell& shell, const ContentFrame& frame, Callback close) : TabPage{shell, frame}, close_{std::move(close)} {}

void Form::open() {
    startAfresh();
    kit_.panelBG(drawing_, "tab-panel", {700, 750}, {.align = byTop});
    // This button comes ahead of the answer, which may never come.
    const auto cancel = [this](Button&) {
        endEditing();
        kit_.tab(Tab::team);
        call(close_);
    };
    createPButton(
        ui_, drawing_,
        {.text = ui_.LOC("menu.cancel"), .type = "r", .x = 210, .y = buttonsY, .textsize = 36, .onpress = cancel});

    loading_.start();
    server_.formData(replies_, [this](const std::optional<TeamView>& view) {
        loading_.stop();
        if (view) fill(*view);
    });
}

// The values come first, since the add methods read them. The label that a chosen level is written
// to is made in addTerms, after the level picker; this works because a choice is pressed after
// fill has returned.
void Form::fill(const TeamView& view) {
    values_ = startValues(view);
    addFields();
    addEmblems();
    addLevels();
    addTerms();
    addSubmitButton();
}

void Form::addFields() {
    // A new team passes no text at all instead of an empty name. Activating one input cancels the
    // other, so that they are not edited at the same time; info_ is assigned further down, but is
    // read when the player taps.
    name_ = kit_.input(drawing_, {.text = values_.id ? std::optional{values_.name} : std::nullopt,
                                  .pos = {0, 60},
                                  .max = longestName,
                                  .width = 400,
                                  .activate = [this](TextInput&) { info_->cancel(); }});
    addNote(drawing_, ui_.LOC("team.edit.name"), {0, 106}, paragraphWidth);
    info_ = kit_.input(
        drawing_,
        {.text = values_.info, .pos = {0, 166}, .max = longestText, .width = 620, .activate = [this](TextInput&) {
             name_->cancel();
         }});
    addNote(drawing_, ui_.LOC("team.edit.info"), {0, 212}, paragraphWidth);
}

void Form::addEmblems() {
    emblems_ = &drawing_.add<Picker>(shell_, ui_.LOC("team.edit.picselect"), 140.f);
    emblems_->y = pickerY;
    emblemNames_ = ui_.atx.search("res/team/", {"pic%-%d+", "flag%-.+"});
    for (int entry = 0; entry < std::ssize(emblemNames_); ++entry) {
        Group& tile = emblems_->addEntry([this, entry] { selectEmblem(entry); });
        addPicture(tile, "icon-bg", {0, -5});
        // Names, lights and picker entries are filled in step and share one index, which
        // selectEmblem relies on.
        emblemLights_.push_back(&addPicture(tile, "icon-bg-light", {0, -5}));
        emblemLights_.back()->visible = false;
        kit_.icon(tile, emblemNames_[entry], {0, -8});
    }
    // A picture that is not among the names found lights no tile and stays in the values, so it is
    // submitted unchanged unless another is picked.
    const auto current = std::find(emblemNames_.begin(), emblemNames_.end(), values_.picture);
    if (current != emblemNames_.end()) selectEmblem(static_cast<int>(current - emblemNames_.begin()));
}

void Form::selectEmblem(int entry) {
    values_.picture = emblemNames_[entry];
    for (Node* light : emblemLights_) light->visible = light == emblemLights_[entry];
    emblems_->scrollTo(entry);
}

void Form::addLevels() {
    levels_ = &drawing_.add<Picker>(shell_, ui_.LOC("team.edit.levelselect"), 80.f);
    levels_->y = pickerY;
    // Both pickers lie in the same place, so one is hidden whenever the other shows; the emblems
    // come first.
    levels_->visible = false;
    // A stored level far beyond the last one (a reply may say a billion) must not become a billion badges.
    const int lastLevel = shell_.data.game.locMaxLevel(std::numeric_limits<int>::max()).v;
    // The choice ends at the player's own level or one past the last level, whichever is lower.
    // With 500 levels, a player at 37 gets 37 badges, and one at 620 gets 501.
    const int highest = std::min(shell_.getCurrentLevel(), lastLevel + 1);
    for (int level = 1; level <= highest; ++level) {
        const auto choose = [this, level] {
            values_.level = level;
            level_->setText(level);
            showLevels(false);
        };
        addLevelBadge(levels_->addEntry(choose), level);
    }
}

void Form::showLevels(bool on) {
    levels_->visible = on;
    emblems_->visible = !on;
    // Levels count from 1 and entries from 0: level 12 is entry 11.
    levels_->scrollTo(values_.level - 1);
}

void Form::addTerms() {
    ui_.createText(
        drawing_,
        {.text = ui_.LOC("team.edit.levelrequired"), .x = -95, .y = termsY, .size = 28, .align = byRight, .w = 220});
    const auto toggleLevels = [this](VoButton&) {
        ui_.audio.play("menuclick");
        showLevels(!levels_->visible);
    };
    level_ = &addLevelBadge(vo_.fxbutton(drawing_, {.pos = {-48, termsY}}, {.press = toggleLevels}), values_.level);

    VoButton& lock = vo_.fxbutton(drawing_, {.pos = {56, termsY}});
    // Clears the button and draws the lock anew, for the first state as well as after a press. The
    // reference to the button is held by the button's own handler.
    const auto showLock = [this, &lock] {
        lock.clear();
        addPicture(lock, values_.closed ? "info-lock-on" : "info-lock-off");
    };
    lock.on.press = [this, showLock](VoButton&) {
        ui_.audio.play("menuclick");
        values_.closed = !values_.closed;
        showLock();
    };
    showLock();
    ui_.createText(drawing_, {.text = "Team type", .x = 100, .y = termsY, .size = 28, .align = byLeft});
}

void Form::addSubmitButton() {
    SkinnedButtonOptions options{.text = ui_.LOC(values_.id ? "menu.save" : "team.create"),
                                 .type = "g",
                                 .x = -120,
                                 .y = buttonsY,
                                 .width = 400,
                                 .textsize = 36,
                                 .onpress = [this](Button&) { submit(); }};
    // The caption ends near the middle of the button, which leaves the right half to the coin and
    // the price, placed 36 and 64 beyond the caption's position.
    if (!values_.id) {
        options.calign = byRight;
        options.offset = Vec2{10, -2};
    }
    Button& button = createPButton(ui_, drawing_, options);
    if (values_.id) return;

    Group& price = vo_.list(button.drawContent, {.pos = button.caption.position()});
    vo_.image(price, {.image = "res/menu/currency/gold.png", .pos = {36, 0}, .scale = {0.4f, 0.4f}});
    ui_.createText(price, {.text = kit_.config().price.gold(),
                           .x = 64,
                           .size = 36,
                           .font = FONT::coiny,
                           .shadow = dropShadow,
                           .align = byLeft,
                           .w = 95});
}

void Form::endEditing() {
    // The inputs exist once the server's view has arrived, but the cancel button can be pressed
    // before that.
    if (name_) name_->cancel();
    if (info_) info_->cancel();
}

void Form::submit() {
    endEditing();
    const auto name = name_->value();
    // The check for a sending under way must stay ahead of the charge, or a second press would pay
    // twice.
    if (!name || sending_) return;
    values_.name = *name;
    values_.info = info_->value();
    if (values_.id) return send({});

    // Until the server has answered, the price is only held: its answer delivers the team or refunds the price, after
    // a kill too.
    const Payment paid = shell_.data.ledger.charge(kit_.config().price);
    // A charge that fails opens the shop; nothing is sent, and the form keeps what was entered.
    if (!paid) return showShop(shell_, {});
    send(paid.owed);
    shell_.data.commit();
}

// Splits the answer in two: the guarded part touches the form and is dropped with it, while the
// outer callback works on copies and needs no form.
void Form::send(Owed paid) {
    sending_ = true;
    loading_.start();
    const std::function<void(bool)> show = guard([this](bool stored) {
        // Reset after a failure too, so that the player can submit again.
        sending_ = false;
        loading_.stop();
        if (stored) call(close_);
    });
    // The tab is seen to even when the form is gone by then.
    server_.store(values_, paid, shell_, [kit = kit_, show](const auto& outcome) {
        // No answer and a refusal are treated alike: the form stays open.
        const bool stored = outcome && outcome->ok();
        if (stored) kit.tab(Tab::team);
        show(stored);
    });
}

}  // namespace tilepop::team
