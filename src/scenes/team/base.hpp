#pragma once

#include "data/gameConfig.hpp"
#include "scenes/team/protocol.hpp"
#include "scenes/team/routes.hpp"
#include "scenes/team/spinner.hpp"
#include "scenes/team/textInput.hpp"
#include "utils/vo.hpp"

namespace tilepop {

class Shell;

/// The area of a page between the two bars.
struct ContentFrame : Rect {
    Vec2 cc;
};

/// A group at the centre of the screen, with the content frame in its own coordinates.
class CentredPage : public VoGroup {
public:
    const ContentFrame S;

    explicit CentredPage(const ContentFrame& frame) : S{frame} {}
};

/// The picture of a team in its frame.
class Emblem : public Group {
public:
    explicit Emblem(Ui& ui);

    /// "pic-7" or "flag-DE"; any name that the atlas lacks leaves the frame empty.
    Emblem& setImage(std::string_view picture);

private:
    Ui& ui_;
    Group& picture_;
};

/// The page kit of the teams, which other screens borrow. It holds nothing of its own, so a page simply keeps one:
/// `VTeam kit{shell}`. From the first one on, `Vo` finds the pictures of "res/team/".
class VTeam {
public:
    explicit VTeam(Shell& shell);

    const GameConfig::Team& config() const;
    /// Whether the player has reached the level that unlocks teams.
    bool enabled() const;
    /// Sets the badge of the team tab; 0 hides it.
    void mark(int count) const;

    /// Relative to the centre of the screen.
    ContentFrame frameCC() const;
    /// In content coordinates.
    ContentFrame frameLT() const;
    CentredPage& pageCC(Group& parent, std::optional<Vec2> pos = {}) const;

    /// "res/team/<name>.png" stretched to `wh` about its middle lines; `options.size` is the box of its corners.
    Mesh& panelBG(Group& parent, std::string_view name, Vec2 wh, VoOptions options = {}) const;
    /// A group on the plate of a list's row, 680 wide.
    VoGroup& panelRow(Group& parent, bool iam, const VoOptions& options = {}) const;
    /// A group on a plate of the kind "a" or "b".
    VoGroup& panelInfo(Group& parent, std::string_view kind, float width, const VoOptions& options = {}) const;

    Emblem& icon(Group& parent, std::string_view picture, Vec2 pos = {}, float scale = 1) const;
    Spinner& loading(Group& parent, Vec2 pos, std::string_view image = "res/load.png") const;
    TextInput& input(Group& parent, const TextInputOptions& options) const;

    /// Sends a command of the team's owner, about `player` if it concerns one. The spinner, when given, turns until the
    /// answer comes, and must last as long as `owner`. A failure arrives as an outcome without a status.
    void adminCMD(team::Command command, team::Id id, std::optional<team::Id> player, const Owner& owner,
                  std::function<void(const team::Outcome&)> done, Spinner* spinner = nullptr) const;
    /// Explains a status word of the server in an alert; false, and nothing is shown, for a word that has none.
    bool status(std::string_view word) const;

    /// Builds a tab of the team page anew.
    void tab(team::Tab name, std::optional<team::Tab> alternative = {}) const;
    // The overlays: a team's card, the owner's two lists, and the form.
    void info(team::Id id, team::CardType type = team::CardType::full) const;
    void manage(team::Id id) const;
    void review(team::Id id) const;
    void create() const;

    /// A span of time as at least `parts` fields of two digits: "01:05", "100:00:00".
    static std::string dt2string(EpochSeconds seconds, int parts = 2);
    /// The same for the time from now until `time`.
    std::string dtnow2string(EpochSeconds time, int parts = 2) const;

private:
    void showOverlay(std::string name, team::OverlayParams params) const;
    VoGroup& onPlate(Group& parent, const VoOptions& options, std::string_view name, Vec2 source, float width) const;

    Shell& shell_;
    Ui& ui_;
};

}  // namespace tilepop
