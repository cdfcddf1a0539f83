/*
 * Turns a score into lit stars and a bar that glides to the matching length. The thresholds cut
 * the score into three stretches, and each is mapped linearly onto its own stretch of the bar, so
 * the bar touches a star exactly when that star is earned. Showing a score only sets a target
 * width; the frame listener moves the visible width towards it. Set the thresholds before showing
 * a score, as they start at zero, where a score of 0 already earns all three stars.
 */
#include "core/gameplay/tasks/scoreBar.hpp"

#include "engine/display/container.hpp"
#include "utils/ui.hpp"
#include "utils/upgrade.hpp"

namespace tilepop {
namespace {

constexpr Vec2 leftEnd{-153.5f, 196.5f};
constexpr float length = 430;
/// How far along the bar its start and each star lie.
constexpr float marks[] = {0, 0.3f, 0.75f, 1};
/// The share of the remaining way that the bar covers in a frame.
constexpr float glideShare = 0.1f;

Image& placeStar(Ui& ui, Group& parent, std::string url, int number) {
    return ui.placeImage(parent, {.url = std::move(url), .x = length * marks[number], .w = 38, .h = 45});
}

}  // namespace

ScoreBar::ScoreBar(Ui& ui)
    : ui_{ui},
      window_{add<Container>(Vec2{0, 30})},
      fill_{ui.placeImage(window_, {.url = "res/gameplay/ui/progress_bar.png", .w = length, .h = 15, .ax = 0})},
      emptyStars_{add()},
      fullStars_{add()} {
    position(leftEnd);
    window_.anchor.x = 0;
    for (int number = 1; number <= starCount; ++number) {
        placeStar(ui, emptyStars_, "res/gameplay/ui/star_empty.png", number);
    }
    ui.engine.events.listen<FrameEvent>(*this, [this](const FrameEvent&) { glide(); });
}

void ScoreBar::setThresholds(int piecesAsked, int moves) {
    const double forGoals = 190.0 * piecesAsked;
    const double extraScore = piecesAsked > 0 ? 100.0 * std::max(moves, 0) : 0;
    // For 10 pieces and 20 moves the stars cost 1900, 3300 and 3900. With no pieces asked all are
    // 0.
    starsScores_ = {0, forGoals, forGoals + extraScore * 7 / 10, forGoals + extraScore};
}

int ScoreBar::starsFor(int score) const {
    const auto reached = [score](double threshold) { return score >= threshold; };
    // Skips the first entry, which is the start of the bar and no star.
    return static_cast<int>(std::count_if(starsScores_.begin() + 1, starsScores_.end(), reached));
}

float ScoreBar::progressFor(int score) const {
    const auto stars = static_cast<std::size_t>(starsFor(score));
    // With all stars earned there is no next threshold to read, and equal thresholds never reach
    // the division.
    if (stars == starCount) return 1;
    const double share = (score - starsScores_[stars]) / (starsScores_[stars + 1] - starsScores_[stars]);
    // With stars at 1900 and 3300, a score of 2600 is half of the way from 0.3 to 0.75, so the bar
    // stands at 0.525.
    return mix(marks[stars], marks[stars + 1], static_cast<float>(share));
}

void ScoreBar::show(int score) {
    while (litStars_ < starsFor(score)) lightStar(++litStars_);
    setScoreProgress(progressFor(score));
}

void ScoreBar::lightStar(int number) {
    ui_.audio.play("star" + std::to_string(number), {.delay = 50ms});
    Image& star = placeStar(ui_, fullStars_, "res/gameplay/ui/star.png", number);
    ui_.tweens.from(star, {.scale = 1.5f}, {.time = 500ms, .easing = Easing::inBack});
    ui_.emitter(fullStars_, "mstar", {.x = star.x});
}

void ScoreBar::setScoreProgress(float progress) {
    targetWidth_ = length * clamp(progress, 0, 1);
}

void ScoreBar::reset() {
    fullStars_.clear();
    litStars_ = 0;
    // Setting both widths empties the bar at once; with the target alone it would glide back.
    window_.size.x = targetWidth_ = 0;
}

void ScoreBar::glide() {
    // From 0 towards 430 the width goes to 43, then 81.7, in ever smaller steps. The pace follows
    // the frame rate.
    window_.size.x = mix(window_.size.x, targetWidth_, glideShare);
    fill_.x = -window_.size.x / 2;  // The window's origin is its middle.
}

}  // namespace tilepop
