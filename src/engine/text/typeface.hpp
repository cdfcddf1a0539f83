#pragma once

#include "engine/geometry.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace tilepop {

/// How much of each pixel a glyph covers.
struct Coverage {
    int left = 0;  ///< From the pen.
    int top = 0;   ///< From the baseline.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// One font file. Lengths are in ems.
class Typeface {
public:
    /// Null for a file that is no font, or is cut short.
    static std::unique_ptr<Typeface> read(std::string file);
    ~Typeface();

    /// 0 when it has none for this character.
    int glyphOf(char32_t character) const;
    float advance(int glyph) const;
    float kerning(int glyph, int next) const;
    float lineHeight() const;
    float capHeight() const;

    /// The glyph at `size` pixels to the em, with the pen `shift` of a pixel to the right.
    Coverage rasterise(int glyph, float size, float shift) const;

private:
    explicit Typeface(std::string file);

    std::string file_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float emsPerUnit_ = 0;
};

}  // namespace tilepop
