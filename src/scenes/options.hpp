/*
 * Declares the options page, which keeps its panel and labels as references into its own display
 * tree.
 */
#pragma once

#include "engine/scene/scene.hpp"
#include "scenes/makerLinks.hpp"

namespace tilepop {

class Label;
class Shell;
class Ui;

/// The three switches, the player's name, and the ways to the maker.
class OptionsScene : public Scene {
public:
    OptionsScene(Shell& shell, MakerLinks links);

    void willShow(const SceneParams& params) override;
    void didShow(const SceneParams& params) override;

private:
    void addSwitch(std::string_view type, float column, bool on, std::function<void(bool on)> turn);
    void addName();
    void addLinks();
    void showName();
    void showSmallPrint();
    Label& addSmallText(const std::string& text, float edge, float side, Color color);

    Shell& shell_;
    Ui& ui_;
    const MakerLinks links_;
    // Members are initialised in the order of declaration: the panel needs `ui_`, and the small
    // print's group is created inside the panel.
    Group& panel_;
    Group& smallPrint_;
    // Set by addName() in the constructor; showName() uses it without a check.
    Label* name_ = nullptr;
};

}  // namespace tilepop
