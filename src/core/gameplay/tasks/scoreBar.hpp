#pragma once

#include "engine/display/group.hpp"

#include <array>

namespace tilepop {

class Container;
class Ui;

/// The bar that fills with the score, and the three stars along it.
class ScoreBar final : public Group {
public:
    static constexpr int starCount = 3;

    explicit ScoreBar(Ui& ui);

    /// Sets what the stars cost. Meeting the goals always earns the first; the others need a hundred points, or
    /// seventy, for each move that the level gives. Without goals all three are free.
    void setThresholds(int piecesAsked, int moves);
    int starsFor(int score) const;

    /// Lights the stars that the score has newly reached, and lets the bar glide there.
    void show(int score);
    /// From 0 to 1.
    void setScoreProgress(float progress);
    void reset();

private:
    float progressFor(int score) const;
    void lightStar(int number);
    void glide();

    Ui& ui_;
    Container& window_;
    Node& fill_;
    Group& emptyStars_;
    Group& fullStars_;
    /// The score at the start of the bar and at each star.
    std::array<double, starCount + 1> starsScores_{};
    int litStars_ = 0;
    float targetWidth_ = 0;
};

}  // namespace tilepop
