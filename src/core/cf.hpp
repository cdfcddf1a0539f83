#pragma once

#include "engine/color.hpp"
#include "engine/json.hpp"
#include "utils/ui/fontTable.hpp"

namespace tilepop {

class Ui;

namespace COLOR {
inline constexpr Color shadow1 = Color::bytes(0, 0, 0, 64);
inline constexpr Color shadowY = Color::bytes(172, 63, 27, 192);
inline constexpr Color marker = Color::bytes(0, 53, 78);
inline constexpr Color top = Color::bytes(248, 212, 191);
inline constexpr Color fade = Color::bytes(48, 0, 7);
inline constexpr Color white = Color::bytes(255, 255, 255);
inline constexpr Color white1 = Color::bytes(255, 224, 207);
inline constexpr Color yellow = Color::bytes(229, 166, 58);
inline constexpr Color violet = Color::bytes(106, 76, 101);
inline constexpr Color brown = Color::bytes(99, 64, 63);
inline constexpr Color pink = Color::bytes(255, 107, 120);
inline constexpr Color orange = Color::bytes(214, 115, 58);
inline constexpr Color bottomX = Color::bytes(51, 22, 53);
inline constexpr Color topX = Color::bytes(79, 57, 77);
inline constexpr Color achieveC = Color::bytes(93, 65, 63);
inline constexpr Color achieveD = Color::bytes(125, 76, 94);
inline constexpr Color shadowV = Color::bytes(94, 39, 86, 128);
}  // namespace COLOR

/// The packaged documents of the board. One that is missing or damaged is empty.
struct Catalogues {
    /// The kinds of pieces: `ids`, `object`, `type`, `bonus` and `gameObject`.
    JsonDocument OBJ;
    JsonDocument SCORING;
};

/// Gives the toolkit the game's fonts and particle sets, and reads the catalogues.
Catalogues loadConstants(Ui& ui);

/// Registers the sprite sheets of the menus and the level.
void registerSheets(Ui& ui);

}  // namespace tilepop
