#pragma once

#include "engine/scene/scene.hpp"

namespace tilepop {

class Shell;

/// Switches and resets for the game's developers. Making it turns the booster bar off and the restart control on.
class DeveloperScene : public Scene {
public:
    explicit DeveloperScene(Shell& shell);

    void willShow(const SceneParams& params) override;

private:
    /// The button flips `flag`, and says "ON" while that equals `on`.
    void addToggle(const std::string& label, bool& flag, bool on, float row, float width);
    void addTool(const std::string& label, const std::string& type, Vec2 offset, float width, Callback action);

    Shell& shell_;
};

}  // namespace tilepop
