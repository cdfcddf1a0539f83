#pragma once

#include "scenes/team/pageTools.hpp"

namespace tilepop::team {

/// A strip of things to choose from that scrolls sideways, with a caption below it.
class Picker final : public Group, private PageTools {
public:
    /// Its entries stand `step` apart.
    Picker(Shell& shell, const std::string& caption, float step);

    /// A button after the last one, whose look is the caller's to draw.
    Group& addEntry(Callback press);
    /// Brings an entry, counted from 0, as near to the middle as the ends allow.
    void scrollTo(int entry);

private:
    float entryX(int entry) const;

    ScrollView& view_;
    const float step_;
    int count_ = 0;
};

}  // namespace tilepop::team
