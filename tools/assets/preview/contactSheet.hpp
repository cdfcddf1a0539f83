#pragma once

#include "assets/picture/picture.hpp"

namespace tilepop::assets {

struct ContactOptions {
    /// Pixels for each content unit.
    double scale = 1;
    /// A picture that would be wider or higher than this is shrunk.
    int largest = 520;
    int width = 1600;
};

/// Every picture of `sources`, which are folders and drawings, labelled with its name and size.
Image contactSheet(const Plan& plan, const std::vector<Path>& sources, const ContactOptions& options);

}  // namespace tilepop::assets
