#pragma once

#include "data/achieveItem.hpp"
#include "utils/ui/button.hpp"

namespace tilepop {

class AchievePanel;

struct AchievePanelOptions {
    std::string caption;
    std::string description;
    std::optional<AchieveItem::Count> progress;
    Amounts prize;  ///< There is room for one kind.
    /// With it, the row has a button that claims the prize.
    std::function<void(AchievePanel&)> onpress;
};

/// The row of one achievement, 670 wide and as high as its description needs. It is placed by the middle of its upper
/// edge.
class AchievePanel : public Group {
public:
    /// Null without `onpress`.
    Button* claim = nullptr;

    AchievePanel(Ui& ui, const AchievePanelOptions& options);

    /// Where on the screen the prize is shown.
    Vec2 prizePosition() const;

private:
    void addPlate(float middleHeight);
    void addProgress(AchieveItem::Count count, float lineY);
    void addLaurels(float lineY);
    void addPrize(const std::string& kind, int amount);

    Ui& ui_;
};

}  // namespace tilepop
