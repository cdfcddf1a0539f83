/*
 * Chooses what the strip shows and moves it from one state to the next. The constructor calls
 * load, which either asks the server for stars, shows the permission prompt, or returns false so
 * that the login prompt is drawn. A granted permission leads back to load, and a reply without
 * known friends leads to the invitation. The states share content_, which prompt and fill clear
 * before they draw.
 */
#include "scenes/friends/levelPanel.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/simpleWnd.hpp"
#include "engine/widgets/scrollView.hpp"
#include "scenes/friends.hpp"
#include "scenes/team/base.hpp"
#include "umbo/core.hpp"

namespace tilepop {

/// A line of text over a button, both from the texts that start with `key`.
struct LevelPanel::Prompt {
    std::string key;
    // These defaults serve the invitation and the permission prompt; the login prompt sets 35 and
    // 28 instead.
    float buttonY = 20;
    float textSize = 32;
    Callback onpress;
};

// content_ must be initialised after ui_, since addContent already uses it.
LevelPanel::LevelPanel(Shell& shell, const LevelRecord& level)
    : shell_{shell}, ui_{shell.ui}, data_{shell.data}, content_{addContent()} {
    if (load(level)) return;
    prompt({.key = "fb.connect", .buttonY = 35, .textSize = 28, .onpress = [this] { connect(); }});
}

Group& LevelPanel::addContent() {
    const Image& plate = createBottomPanel(ui_, *this);
    return ui_.createGroup(*this, {.x = plate.x, .y = plate.y - plate.height() / 2});
}

bool LevelPanel::load(const LevelRecord& level) {
    // An empty optional compares as less than 1, so a missing or non-numeric id goes on to the
    // checks below, while an id of 5 returns false.
    if (umbo::wholeNumber(data_.uid().value_or("")) > 1) return false;
    if (data_.friends()) {
        askForStars(level);
    } else if (data_.fb().isConnected()) {
        accept();
    } else {
        return false;
    }
    return true;
}

void LevelPanel::askForStars(const LevelRecord& level) {
    Spinner& spinner = startSpinner();
    data_.uapi("getFriendsLevels", {{"loc", level.loc}, {"level", level.i}}, spinner,
               [this, &spinner](const umbo::Reply& reply) {
                   spinner.stop();
                   // An error stops the spinner and leaves the strip without cards.
                   if (!reply.error()) showFriends(reply["data"]);
               });
}

void LevelPanel::showFriends(JsonView results) {
    std::vector<FriendEntry> friends;
    for (const JsonView::Member& result : results.members()) {
        const std::string id{result.key};
        // Results for players who are not among the known friends are dropped; a missing star
        // count becomes 0.
        if (const auto known = data_.friendOf(id)) {
            friends.push_back({id, known->n, known->p, result.value["stars"].integer().value_or(0)});
        }
    }
    if (friends.empty()) {
        invite();
    } else {
        fill(friends);
    }
}

void LevelPanel::fill(const std::vector<FriendEntry>& friends) {
    constexpr float step = 144;
    constexpr float height = 200;
    content_.clear();

    const float length = step * static_cast<float>(friends.size());
    Group* row = &content_;
    // Centres the row on the group: three friends make a length of 432, so the cards stand at
    // -144, 0 and 144.
    Vec2 place{(step - length) / 2, 0};
    if (length > ui_.FS.x) {
        const ScrollOptions options{.size = {ui_.FS.x, height}, .axis = Axis::horizontal};
        auto& view = content_.add<ScrollView>(ui_.engine, options);
        view.scrollLength(length);
        row = &view.content();
        // Inside the scroll view places count from its content's corner, so the first card stands
        // half a step in, at 72, 100.
        place = {step / 2, height / 2};
    }
    for (const FriendEntry& entry : friends) {
        row->add<FriendCard>(ui_, entry).position(place);
        place.x += step;
    }
}

void LevelPanel::connect() {
    content_.clear();
    Spinner& spinner = startSpinner();
    visible = false;
    // The spinner may be gone when the login answers, hence the handle and the check before
    // stopping it.
    data_.fbConnect(*this, [this, spinner = Handle<Spinner>{spinner}](bool loggedIn) {
        ui_.log.px("friends").warning("connect <<", loggedIn);
        if (spinner) spinner->stop();
        if (loggedIn) data_.sync();
    });
}

void LevelPanel::invite() {
    const auto send = [this] {
        const umbo::Params request{{"message", ui_.LOC("fb.invite.msg")}, {"filter", "app_non_users"}};
        data_.fb().showDialog("requests", request, *this, [](const umbo::FbEvent&) {});
    };
    prompt({.key = "fb.invite", .onpress = send});
}

void LevelPanel::accept() {
    const auto ask = [this] {
        data_.fb().permission("user_friends", *this, [this](const umbo::FbPermission& permission) {
            // A refusal leaves the prompt in place. A grant runs the choice again, with the level
            // that the data holds now.
            if (permission.granted) load(data_.level());
        });
    };
    prompt({.key = "fb.permissions", .onpress = ask});
}

// The key "fb.invite" takes its line from "fb.invite.cap" and its button from "fb.invite.btn". The
// callback is copied into the button, because the prompt passed in is a temporary.
void LevelPanel::prompt(const Prompt& prompt) {
    content_.clear();
    ui_.createText(content_,
                   {.text = ui_.LOC(prompt.key + ".cap"), .y = -58, .size = 32, .color = COLOR::white1, .w = 700});
    createPButton(ui_, content_,
                  {.text = ui_.LOC(prompt.key + ".btn"),
                   .type = "fb",
                   .y = prompt.buttonY,
                   .width = 480,
                   .textsize = prompt.textSize,
                   .offset = Vec2{42, -2},
                   .w = 340,
                   .onpress = [onpress = prompt.onpress](Button&) { onpress(); }});
}

Spinner& LevelPanel::startSpinner() {
    return VTeam{shell_}.loading(content_, {}).start();
}

Group* levelPanel(Shell& shell, Group& parent, const LevelRecord& level) {
    if (!shell.data.connected() || shell.data.fb().isConnected()) return nullptr;
    return &parent.add<LevelPanel>(shell, level);
}

}  // namespace tilepop
