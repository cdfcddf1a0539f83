#pragma once

#include "engine/display/image.hpp"
#include "utils/ui/button.hpp"

#include <array>

namespace tilepop {

/// The pages of the tabs from left to right. The scene of a page is "scenes." and its name.
inline constexpr std::array<std::string_view, 5> tabNames{"shop", "team", "home", "achieves", "options"};

/// A button of the bottom bar with its icon, badge and caption.
class Tab : public Group {
public:
    /// `position` is the middle of its lower edge.
    Tab(Ui& ui, std::string_view name, Vec2 position, Callback onpress);

    /// The tab of the current page is lit, and takes no presses.
    void current(bool on);
    bool current() const { return !button_.enabled(); }

    /// The badge shows while `count` is above 0.
    void setMarker(int count);

private:
    Button& button_;
    Image& icon_;
    Label& toptext_;
    Group& marker_;
    Label* vmarker_ = nullptr;
};

/// The five tabs and the mark that stands behind the current one's caption.
class TabBar : public Group {
public:
    TabBar(Ui& ui, float bottomEdge, const std::function<void(std::string_view name)>& onpress);

    /// One of `tabNames`.
    Tab& tab(std::string_view name) const;
    /// A name that is no tab's leaves none lit.
    void select(std::string_view name);

private:
    Image& menuMark_;
};

}  // namespace tilepop
