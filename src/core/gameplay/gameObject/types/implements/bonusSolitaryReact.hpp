#pragma once

#include "core/gameplay/terms.hpp"

namespace tilepop {

class Gate;

/// Lets one hit a turn through from each source, so that a blast over four cells of a piece counts once.
class BonusSolitaryReact {
public:
    /// False when `source` was admitted earlier in this turn. A hit without a source always passes.
    bool admit(Source source, const Gate& gate);

private:
    int turn_ = 0;
    std::vector<Source> admitted_;
};

}  // namespace tilepop
