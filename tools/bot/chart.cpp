/*
 * Builds an SVG chart as text, with a bar for each level and a line for the average of each
 * episode. `xOf` and `yOf` turn levels and percentages into coordinates, and the other helpers
 * return fragments that `chartOf` joins. Their order matters, since SVG paints later elements over
 * earlier ones: grid first, then bars, then averages.
 */
#include "bot/chart.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace tilepop::bot {
namespace {

constexpr double left = 44;
constexpr double baseline = 240;
constexpr double barPitch = 7;
constexpr double perPercent = 2;
constexpr double episodeGap = 8;
/// By stars.
constexpr std::string_view fills[] = {"", "#e2574c", "#f5a623", "#58b947"};

// Each new episode adds a gap: level 1 of episode 1 stands at 44, level 21 in episode 2 at 44 +
// 140 + 8 = 192.
double xOf(const ListedLevel& level) {
    return left + (level.number - 1) * barPitch + (level.episode - 1) * episodeGap;
}

// SVG counts y downwards, so 50% lies at 240 - 100 = 140 and 100% at 40, below the legend.
double yOf(double percent) {
    return baseline - percent * perPercent;
}

std::string label(double x, double y, std::string_view anchor, std::string_view text) {
    return fmt::format("<text x='{}' y='{}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
}

std::string rule(double from, double to, double percent, std::string_view stroke) {
    return fmt::format("<path d='M{} {:.1f}H{}' stroke='{}'/>\n", from, yOf(percent), to, stroke);
}

std::string axis(double right) {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += 25) {
        // A text's y is its baseline; 4 more centres the figure on its line.
        svg +=
            rule(left, right, percent, "#ddd") + label(left - 6, yOf(percent) + 4, "end", fmt::format("{}%", percent));
    }
    return svg;
}

std::string legend() {
    std::string svg = label(left, 22, "start", "Games the bot wins, level by level");
    for (int stars = 1; stars <= 3; ++stars) {
        const double x = left + 200 + stars * 80;
        svg += fmt::format("<rect x='{}' y='12' width='11' height='11' fill='{}'/>\n", x, fills[stars]);
        svg += label(x + 16, 22, "start", stars == 1 ? "1 star" : fmt::format("{} stars", stars));
    }
    return svg;
}

// Stacks the shares from three stars at the bottom to one at the top. `top` is the sum so far, as
// a rectangle is placed by its upper edge: 20% with three stars and 30% with two give y 200,
// height 40, then y 140, height 60.
std::string bar(const Measured& measured) {
    std::string svg;
    double top = 0;
    for (int stars = 3; stars >= 1; --stars) {
        const double percent = measured.tally.percentWith(stars);
        if (percent == 0) continue;
        top += percent;
        svg += fmt::format("<rect x='{}' y='{:.1f}' width='{}' height='{:.1f}' fill='{}'/>", xOf(measured.level),
                           yOf(top), barPitch - 1, percent * perPercent, fills[stars]);
    }
    return svg + "\n";
}

// The searches from both ends find the episode's first and last level, so `levels` must be in
// chart order and hold at least one of that episode.
std::string average(int episode, const Tally& tally, std::span<const Measured> levels) {
    const auto isOwn = [episode](const Measured& measured) { return measured.level.episode == episode; };
    const double from = xOf(std::find_if(levels.begin(), levels.end(), isOwn)->level);
    // Bars are one unit narrower than their pitch, so this is the right edge of the last.
    const double to = xOf(std::find_if(levels.rbegin(), levels.rend(), isOwn)->level) + barPitch - 1;
    const std::string caption = fmt::format("Episode {}: {:.0f}%", episode, tally.percentWon());
    return rule(from, to, tally.percentWon(), "#222") + label((from + to) / 2, baseline + 18, "middle", caption);
}

}  // namespace

// Needs at least one level, and the last must be the rightmost, since it sets the width.
std::string chartOf(std::span<const Measured> levels) {
    const double right = xOf(levels.back().level) + barPitch;
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' font-size='12'>\n"
        "<rect width='100%' height='100%' fill='white'/>\n",
        right + 12, baseline + 32);
    svg += legend() + axis(right);
    for (const Measured& measured : levels) svg += bar(measured);
    for (const auto& [episode, tally] : byEpisode(levels)) svg += average(episode, tally, levels);
    return svg + "</svg>\n";
}

}  // namespace tilepop::bot
