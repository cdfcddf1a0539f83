#pragma once

#include "core/gameplay/terms.hpp"
#include "engine/display/group.hpp"

namespace tilepop {

class BoardObject;
class Image;
class Label;
class ParticleEffect;
class Tasks;
class Ui;

/// What a goal asks for.
struct TaskSpec {
    std::string key;      ///< As the layout writes it: "1.3".
    std::string id;       ///< In the catalogue: "1".
    std::string objName;  ///< The kind.
    int amount;
    std::string paramsString;  ///< As the layout writes them: "3".
    Params params;             ///< The first is a colour; 7 stands for any.
};

/// One goal: an icon with the number still to collect. Its origin is the icon's centre, so whatever flies to it moves
/// into this group and on to 0, 0.
class Task final : public Group {
public:
    const TaskSpec spec;

    Task(Ui& ui, Tasks& panel, TaskSpec wanted);

    /// False for the ids that have no icon, and so cannot be goals.
    static bool exists(std::string_view id);

    /// What is left to collect. The number shown may lag behind, waiting for a flight.
    int count() const { return count_; }
    bool isDone() const { return count_ <= 0; }
    /// True while it is open and wants this colour; what has no colour is always wanted.
    bool accepts(std::optional<int> color) const;

    /// Counts the object and calls its `taskCallback`, if it accepts it.
    bool processObjRemove(BoardObject& object, std::optional<int> color = {}, const FlightOptions& options = {});
    /// Changes the count without showing it; each one collected scores. A met goal stays met.
    void incBy(int delta);
    /// Back to the full amount.
    void renew();

    /// Shows a count, by default the true one; 0 shows the tick.
    void updateText(std::optional<int> value = {});
    /// The icon pops, for a flight that has arrived.
    void enlarge();
    /// The icon wobbles, for something counted on the spot.
    void jelly();

    /// The icon's centre in the coordinates of the panel's parent.
    Vec2 getRelativePos() const;
    float iconWidth() const;
    /// A new copy of the icon, on top of the icon itself.
    Image& getTaskImage() { return drawIcon(*this); }
    /// Draws the icon and the count into another group.
    void copyVisuals(Group& parent) const;

private:
    Image& drawIcon(Group& parent) const;
    Label& drawCount(Group& parent) const;
    void sparkle();
    void showDone();

    Ui& ui_;
    Tasks& panel_;
    int count_;
    ParticleEffect& glow_;
    Image& img_;
    Label& text_;
    Image& check_;
    ParticleEffect& sparks_;
};

}  // namespace tilepop
