#pragma once

#include "assets/image/image.hpp"

#include <string>

namespace tilepop::assets {

/// Lays labelled images out in rows on a mid-tone ground, against which both light and dark edges show.
class Gallery {
public:
    static constexpr int gap = 8;

    /// Rows wrap at about `width` pixels.
    explicit Gallery(int width) : width_{width} {}

    void add(Image image, std::string label);
    /// Starts a new row under a line of text.
    void addHeading(std::string text);
    Image draw();

    /// Paints with the colour that lies behind each image.
    static void paintBacking(cairo_t* context);

private:
    struct Exhibit {
        Image image;
        std::string label;
        int x;
        int y;
    };

    void endRow();

    int width_;
    std::vector<Exhibit> exhibits_;
    int x_ = 0;
    int y_ = 0;
    PixelSize used_;
};

}  // namespace tilepop::assets
