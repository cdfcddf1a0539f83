#pragma once

#include "scenes/team/base.hpp"

namespace tilepop {
class NameLookup;
class ScrollView;
}  // namespace tilepop

namespace tilepop::tour {

/// What `TournamentPage` needs of the menu that shows it.
class Menu {
public:
    struct Page {
        Group& group;
        Rect frame;  ///< In the group's coordinates.
    };

    virtual Page pageGroup() = 0;
    virtual void pageCap(Group& group, Vec2 position, const std::string& caption) = 0;
    virtual Spinner& loading(Group& group, Vec2 position) = 0;
    /// Sets the marker of a bottom tab.
    virtual void btmMark(std::string_view tab, int count) = 0;
    virtual void open(std::string_view page, const std::string& id) = 0;

protected:
    ~Menu() = default;
};

/// The page of an earlier design with a single tournament: a header, the leaderboard, the player's own position and a
/// play button. The game has no `Menu`, and so never shows it.
class TournamentPage final : public VoGroup {
public:
    /// Makes the page in a group of the menu.
    static TournamentPage& view(Shell& shell, Menu& menu);

    TournamentPage(Shell& shell, Menu& menu, const Rect& frame);

    void activate() { refresh(); }
    void deactivate() { log_.debug("deactivate"); }

private:
    struct Row;
    /// The text of the status line, and the moment it counts down to.
    struct Status {
        std::string key;
        EpochSeconds time = 0;
    };

    void addHeader(Group& column);
    void addButtons(const Rect& frame);
    Label& addText(Group& parent, const Printable& text, Vec2 at, float size, float anchorX = 0.5f) const;
    void addDivider(Group& parent, float at) const;

    void refresh();
    void receive(const umbo::Reply& reply);
    void showStatus();
    void tick(EpochSeconds now);
    void fill(JsonView rows);
    Group& addRow(Group& parent, float at, const Row& row, NameLookup& names) const;

    Shell& shell_;
    Ui& ui_;
    Menu& menu_;
    const Vo vo_;
    const umbo::Logger log_;
    ScrollView* scroll_ = nullptr;
    Group* list_ = nullptr;
    Label* total_ = nullptr;
    Label* statusLine_ = nullptr;
    Label* price_ = nullptr;
    VoButton* ownButton_ = nullptr;
    Handle<Group> ownCopy_;
    Spinner* loading_ = nullptr;

    std::string tid_;
    std::optional<Status> status_;
    float ownPosition_ = 0;
};

}  // namespace tilepop::tour
