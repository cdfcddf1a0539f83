#pragma once

#include "scenes/team/pageTools.hpp"

namespace tilepop::team {

/// One opening of a tab. Its origin is the middle of the area's upper edge. Whatever the area showed before stays
/// beneath it until it has something to draw.
class TabPage : public Group, protected PageTools {
public:
    TabPage(Shell& shell, const ContentFrame& frame);

    /// Begins to draw and to ask, once it lies in its area.
    virtual void open() = 0;
    /// Another tab was opened: the answers that it waits for are no longer wanted.
    void leave();
    /// Gives up the keyboard.
    virtual void endEditing() {}

protected:
    /// Empties the area of the earlier pages and of this one's drawing.
    void startAfresh();
    /// The panel at the top with the bar for a line of text below it.
    void panel(float extraHeight = 0);
    /// The text on that bar.
    Label& addStatusLine(const std::string& text = {});

    void die() override;

    const ContentFrame frame_;
    Group& drawing_;
    Spinner& loading_;
    /// Owns the requests whose answers draw.
    Scope replies_;
};

}  // namespace tilepop::team
