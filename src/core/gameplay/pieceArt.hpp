#pragma once

#include "core/gameplay/board.hpp"
#include "utils/animation.hpp"
#include "utils/ui.hpp"

#include <fmt/format.h>

namespace tilepop {

// The effects that the kinds of pieces and add-ons have in common. Those that outlive a piece play in the top layer of
// its cell.

/// Every skeleton on the board is drawn at twice its size.
inline constexpr float figureScale = 0.5f;
/// From the anchor of a piece of two by two cells: its middle, and that of a picture which also shows its top face.
inline constexpr Vec2 squareCentre{39, -39};
inline constexpr Vec2 squareArt{39, -49};

void playThenLoop(SkeletonObject& figure, std::string_view once, std::string_view loop, int track = 0);
/// Takes the place of whatever was waiting for the figure.
void onNextComplete(SkeletonObject& figure, Callback done);

struct Blot {
    std::string image;
    float size = 192;
    float growTo = 2.5f;
    Millis time = 200ms;
};

/// A splash that spreads as it fades.
void splash(const Cell& cell, const Blot& blot);

struct Debris {
    std::string image;  ///< Its path below res/gameplay/pieces/.
    Vec2 from;
    float scale = 1;
    Millis time = 1s;
    /// The least and the most that it flies sideways.
    std::pair<int, int> dx;
    std::optional<int> dir;  ///< -1 or 1; by default either.
    float rise = 150;
    float drop = 0;  ///< How far it falls, in heights of its rise.
    std::optional<Number> rotation;
};

/// Throws a fragment off in an arc.
void throwOff(const Cell& cell, const Debris& debris);

/// For what would have flown to a goal, when none wants it.
void fadeAway(const Cell& cell, Node& art);

/// The end of a flight that starts now: the goal pops and shows the count it has now, and `art` is removed.
Callback arrivalAt(Task& task, Node& art);
/// A flight that begins with a somersault.
void tossToGoal(Ui& ui, Task& task, Node& art, Millis wait);

/// A part of a piece that is drawn over its neighbours, in the top layer. It shows only as far as the piece does.
class Overhang final : public Group {
public:
    explicit Overhang(GameObject& piece) : piece_{piece} {}

    void draw(DrawList& list, const Placement& placement) const override;

private:
    Handle<GameObject> piece_;
};

}  // namespace tilepop
