#pragma once

#include "engine/scene/scene.hpp"
#include "scenes/team/pageTools.hpp"

namespace tilepop::team {

/// An overlay of the team page. It draws above the bars, in a group of the menu shell, and leaves the back key alone.
class Overlay : public Scene, protected PageTools {
public:
    explicit Overlay(Shell& shell);

    void didShow(const SceneParams& params) override;
    void didHide() override { main_.kill(); }
    /// Only logs: an overlay has nothing to stop.
    void deactivate() const;

protected:
    /// Runs when it has faded in.
    virtual void activate() = 0;
    void close();

    /// Gone once it is closed, a little before the scene itself: the owner of whatever would draw.
    Handle<Group> main_;
};

}  // namespace tilepop::team
