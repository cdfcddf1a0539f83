/*
 * Tells the player by an alert whether a name can be entered, then shows the form or closes. A
 * submitted name is stored locally first and, with a connection, sent to the server while a shield
 * and a spinner cover the form. Everything is drawn in a group of the shell's top bar, outside the
 * scene's own tree, so closing has to remove that group as well as the overlay.
 */
#include "scenes/name.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/alert.hpp"
#include "core/windows/dim.hpp"

namespace tilepop {

NameScene::NameScene(Shell& shell) : shell_{shell}, ui_{shell.ui}, kit_{shell}, main_{shell.topUI.group.add()} {
    swallowTouches(createBgFade(ui_, *main_));
    loading_ = kit_.loading(*main_, ui_.AS.cc);
}

// The first name is free, the next one uses up the single change, and after that the alert can
// only be closed. The counter thus stays at 0 after the first naming and reaches 1 with the
// change, which leads to the last branch from then on.
void NameScene::didShow(const SceneParams& /*params*/) {
    const auto name = shell_.data.misc().find(ulocal::name);
    if (!name) {
        tell("options.name.0", "menu.gotit", [this] { fill(std::nullopt, 0); });
    } else if (shell_.data.get(udata::changes) < 1) {
        tell("options.name.1", "menu.gotit", [this, name] { fill(name, 1); });
    } else {
        tell("options.name.x", "menu.close", [this] { close(); });
    }
}

// Each alert here has one button, so the index that the callback receives is ignored.
void NameScene::tell(std::string_view textKey, std::string_view buttonKey, Callback then) {
    showAlert(shell_, {.title = ui_.LOC("options.name.c"),
                       .text = ui_.LOC(textKey),
                       .buttons = {ui_.LOC(buttonKey)},
                       .callback = guard([then = std::move(then)](int) { then(); })});
}

void NameScene::fill(const std::optional<std::string>& current, int spend) {
    Group& form = ui_.createGroup(*main_, {.x = ui_.AS.cx, .y = ui_.AS.cy - 145});
    kit_.panelBG(form, "tab-panel", {700, 290}, {.size = Vec2{80, 185}, .align = Vec2{0.5f, 0}});
    input_ = kit_.input(form, {.text = current,
                               .pos = {0, 70},
                               .min = 3,
                               .max = 30,
                               .size = 28,
                               .width = 480,
                               .id = "in",
                               .submit = [this, spend] { submit(spend); }});
    ui_.createText(form, {.text = ui_.LOC("options.name"),
                          .y = 120,
                          .size = 30,
                          .font = FONT::pRegular,
                          .color = COLOR::white1,
                          .w = 620});

    const auto cancel = [this](Button&) {
        input_->cancel();
        close();
    };
    createPButton(ui_, form,
                  {.text = ui_.LOC("menu.cancel"), .type = "r", .x = 210, .y = 200, .textsize = 36, .onpress = cancel});
    createPButton(ui_, form,
                  {.text = ui_.LOC("menu.save"),
                   .type = "g",
                   .x = -120,
                   .y = 200,
                   .width = 400,
                   .textsize = 36,
                   .onpress = [this, spend](Button&) { submit(spend); }});
}

// Without a value from the input nothing is saved and the form stays open for another try.
void NameScene::submit(int spend) {
    const auto name = input_->value();
    if (!name) return;
    input_->cancel();
    save(*name, spend);
}

// The name and the spent change are saved before the connection is looked at, so both are kept
// when offline, and the scene closes at once. The request is built before the counter goes up;
// keep that order, as nameRequest() may only see the state it is called in.
void NameScene::save(const std::string& name, int spend) {
    Data& data = shell_.data;
    data.misc().set(ulocal::name, name);
    const umbo::Params request = data.nameRequest(name);
    data.inc(udata::changes, spend);
    data.save();
    if (!data.connected()) return close();

    createTouchShield(ui_, *main_);  // A second press would spend a second change.
    loading_->start();
    data.uapi("setName", request, *this, [this, name](const umbo::Reply& reply) {
        loading_->stop();
        // Counts as success only if the server sends back exactly the name that was asked for.
        // Otherwise commit() is skipped, and the scene stays until the player has confirmed the
        // alert.
        if (reply.error() || reply["name"].text() != name) {
            return tell("team.status.failed.d", "menu.ok", [this] { close(); });
        }
        shell_.data.commit();
        close();
    });
}

// The group is no child of the scene, so hiding the overlay alone would not be what removes it.
void NameScene::close() {
    main_.kill();
    shell_.engine.scenes.hideOverlay();
}

}  // namespace tilepop
