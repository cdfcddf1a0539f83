/*
 * Supplies the team pages with shared building blocks: frames, plates, emblems, inputs, alerts and
 * ways to the other pages. The drawing methods add their result to the parent group they are given
 * and return a reference to it, so the parent owns it and the kit stores none of it. Overlays all
 * open through one helper, tabs are asked for by an event, and owner commands go through the
 * protocol with a callback for the answer.
 */
#include "scenes/team/base.hpp"

#include "core/shell.hpp"
#include "core/windows/alert.hpp"
#include "umbo/core.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr float topBarRoom = 190;
constexpr float bottomBarRoom = 210;

/// A status word that has an alert, and the word in the key of that alert's caption.
struct StatusAlert {
    std::string_view word;
    // Defaults to the word itself, so an entry needs a second value only where it borrows another
    // caption.
    std::string_view caption = word;
};

constexpr StatusAlert statusAlerts[] = {{"joined"}, {"requested"},        {"full"}, {"youfull", "full"}, {"forbidden"},
                                        {"failed"}, {"invalid", "vailed"}};

std::string teamImage(std::string_view name) {
    return fmt::format("res/team/{}.png", name);
}

}  // namespace

// The picture's group is added before the frame, so a later picture still appears beneath the
// frame.
Emblem::Emblem(Ui& ui) : ui_{ui}, picture_{add()} {
    picture_.id = 'i';
    Vo{ui}.image(*this, {.image = teamImage("icon-frame")});
}

Emblem& Emblem::setImage(std::string_view picture) {
    picture_.clear();
    if (const Picture frame = ui_.atx.frame(teamImage(picture))) picture_.add<Image>(frame);
    return *this;
}

VTeam::VTeam(Shell& shell) : shell_{shell}, ui_{shell.ui} {
    ui_.atx.load("res/tx-team.png", "res/team/");
}

const GameConfig::Team& VTeam::config() const {
    return shell_.data.cfg().team;
}

bool VTeam::enabled() const {
    return shell_.getCurrentLevel() >= config().level;
}

void VTeam::mark(int count) const {
    shell_.topUI.tabs.tab("team").setMarker(count);
}

// Moves the frame so that the screen's centre becomes its origin. With the centre at (400, 600), a
// corner at (0, 190) becomes (-400, -410). The centre `cc` is therefore zero.
ContentFrame VTeam::frameCC() const {
    const ContentFrame frame = frameLT();
    return {Rect::at(frame.corner() - ui_.AS.cc, frame.size()), {}};
}

// Cuts the room of the two bars off the safe area: a top of 0 and a bottom of 1200 leave 190 to
// 990.
ContentFrame VTeam::frameLT() const {
    const SafeArea& area = ui_.AS;
    return {{area.left, area.top + topBarRoom, area.right, area.bottom - bottomBarRoom},
            {area.cx, area.cy - topBarRoom}};
}

CentredPage& VTeam::pageCC(Group& parent, std::optional<Vec2> pos) const {
    auto& page = parent.add<CentredPage>(frameCC());
    page.position(pos.value_or(ui_.AS.cc));
    return page;
}

// Image, width, height and side are overwritten whatever the caller put into `options`; the other
// fields, such as position, alignment and corner box, pass through.
Mesh& VTeam::panelBG(Group& parent, std::string_view name, Vec2 wh, VoOptions options) const {
    options.image = teamImage(name);
    options.width = wh.x;
    options.height = wh.y;
    options.side = 0.5;
    return Vo{ui_}.image3x3(parent, options);
}

VoGroup& VTeam::panelRow(Group& parent, bool iam, const VoOptions& options) const {
    return onPlate(parent, options, iam ? "list-panel-iam" : "list-panel", {81, iam ? 126 : 127}, 680);
}

VoGroup& VTeam::panelInfo(Group& parent, std::string_view kind, float width, const VoOptions& options) const {
    return onPlate(parent, options, fmt::format("info-panel-{}", kind), {40, 105}, width);
}

// The options apply to the group and not to the plate, so whatever is added to the group later
// moves along with its plate.
VoGroup& VTeam::onPlate(Group& parent, const VoOptions& options, std::string_view name, Vec2 source,
                        float width) const {
    const Vo vo{ui_};
    VoGroup& group = vo.group(parent, options);
    vo.image3x1(group, {.image = teamImage(name), .size = source, .width = width, .side = 0.5});
    return group;
}

Emblem& VTeam::icon(Group& parent, std::string_view picture, Vec2 pos, float scale) const {
    auto& emblem = parent.add<Emblem>(ui_);
    emblem.position(pos);
    emblem.scale(scale);
    return emblem.setImage(picture);
}

Spinner& VTeam::loading(Group& parent, Vec2 pos, std::string_view image) const {
    auto& spinner = parent.add<Spinner>(ui_.tweens, ui_.atx.fill(image));
    spinner.position(pos);
    return spinner;
}

TextInput& VTeam::input(Group& parent, const TextInputOptions& options) const {
    return parent.add<TextInput>(ui_, options);
}

void VTeam::adminCMD(team::Command command, team::Id id, std::optional<team::Id> player, const Owner& owner,
                     std::function<void(const team::Outcome&)> done, Spinner* spinner) const {
    if (spinner) spinner->start();
    // Turns a missing answer into a default Outcome, so `done` handles success and failure in one
    // form. The spinner is stopped first, in both cases.
    const auto receive = [spinner, done = std::move(done)](const std::optional<team::Outcome>& outcome) {
        if (spinner) spinner->stop();
        call(done, outcome.value_or(team::Outcome{}));
    };
    team::Protocol{shell_}.teamAdmin(command, id, player, owner, receive);
}

// The caption may be shared while the text stays the word's own: "youfull" shows the caption
// "team.status.full.c" with the text "team.status.youfull.d". The first matching entry ends the
// search.
bool VTeam::status(std::string_view word) const {
    for (const StatusAlert& alert : statusAlerts) {
        if (alert.word != word) continue;
        showAlert(shell_, {.title = ui_.LOC(fmt::format("team.status.{}.c", alert.caption)),
                           .text = ui_.LOC(fmt::format("team.status.{}.d", word)),
                           .buttons = {ui_.LOC("menu.ok")}});
        return true;
    }
    return false;
}

// Sends an event instead of calling the page, so any screen with a kit can ask for a tab without
// knowing who draws it.
void VTeam::tab(team::Tab name, std::optional<team::Tab> alternative) const {
    shell_.engine.events.send(team::TabRequest{name, alternative});
}

void VTeam::info(team::Id id, team::CardType type) const {
    showOverlay("scenes.team.info", {id, type});
}

void VTeam::manage(team::Id id) const {
    showOverlay("scenes.team.manage", {id});
}

void VTeam::review(team::Id id) const {
    showOverlay("scenes.team.review", {id});
}

void VTeam::create() const {
    showOverlay("scenes.team.create", {});
}

// Callers fill only the leading fields of the parameters that their overlay needs; the others keep
// their defaults.
void VTeam::showOverlay(std::string name, team::OverlayParams params) const {
    shell_.engine.scenes.showOverlay(std::move(name),
                                     {.effect = SceneEffect::fade, .time = team::overlayFade, .params = params});
}

// Leading zero fields are dropped until `parts` fields remain, but once a field is written all
// later ones follow. 65 seconds give "01:05", and 3605 give "01:00:05" with the empty minutes
// kept. Hours don't wrap into days: 360000 seconds are "100:00:00". A negative span counts as 0,
// which is "00:00" for two parts.
std::string VTeam::dt2string(EpochSeconds seconds, int parts) {
    const EpochSeconds span = std::max<EpochSeconds>(seconds, 0);
    std::vector<std::string> fields;
    int fieldsLeft = 3;
    for (const EpochSeconds value : {span / 3600, span / 60 % 60, span % 60}) {
        if (value > 0 || parts >= fieldsLeft || !fields.empty()) fields.push_back(fmt::format("{:02}", value));
        --fieldsLeft;
    }
    return umbo::Array::join(fields, ":");
}

// A time that has already passed gives zeros, as dt2string() cuts negative spans off.
std::string VTeam::dtnow2string(EpochSeconds time, int parts) const {
    return dt2string(time - shell_.data.now(), parts);
}

}  // namespace tilepop
