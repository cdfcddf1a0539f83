#pragma once

#include "engine/scene/scene.hpp"

namespace tilepop {

class Shell;
class Ui;

/// The developers' level picker: it starts any level, at no cost.
class LevelPickerScene : public Scene {
public:
    explicit LevelPickerScene(Shell& shell);

    void willShow(const SceneParams& params) override;
    void didHide() override { grid_.kill(); }

private:
    void showEpisodes();
    void showLevels(int episode);
    void drawGrid(int cells, Color color, const std::function<void(int number)>& pick);
    void addBottomButton(Group& parent, const std::string& label, Callback action);

    Shell& shell_;
    Ui& ui_;
    Handle<Group> grid_;
};

}  // namespace tilepop
