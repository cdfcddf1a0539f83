/*
 * Keeps the achievement list as rows that pair the data of an item with a handle to its drawn
 * panel, so that one row can be redrawn after a claim without rebuilding the others.
 */
#pragma once

#include "data/achieves.hpp"
#include "engine/scene/scene.hpp"

namespace tilepop {

class AchievePanel;
class ScrollView;
class Shell;
class Ui;

/// The achievements, those nearest their goal first. The list is built anew at every visit.
class AchievesScene : public Scene {
public:
    explicit AchievesScene(Shell& shell);

    void willShow(const SceneParams& params) override;
    void didShow(const SceneParams& params) override;
    void loadAchieves();

private:
    struct Row {
        std::string id;
        AchieveItem item;
        Handle<AchievePanel> panel;
    };

    void createList();
    void drawRow(Row& row);
    void stackRows();
    std::string goalText(const Row& row, int target) const;

    void claim(const std::string& name, int tier, AchievePanel& panel);
    void onClaimed(const std::string& name, const Achieves::Claimed& result, Vec2 prizeAt);
    void showWaiting();
    void hideWaiting();
    void showNoConnection();
    Node& addNotice(std::string_view key, float drop);

    Shell& shell_;
    Ui& ui_;
    Handle<ScrollView> scroll_;
    std::vector<Row> rows_;
    // True from the press until the answer; another claim in between returns at once.
    bool claiming_ = false;
    // Both are set by showWaiting, which must run before hideWaiting, since that dereferences
    // them.
    Handle<Node> waitingDim_;
    Handle<Node> waitingText_;
};

}  // namespace tilepop
