#pragma once

#include "scenes/team/overlay.hpp"

namespace tilepop::team {

/// The overlay around the form that creates or edits a team.
class FormScene final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void activate() override;
};

}  // namespace tilepop::team
