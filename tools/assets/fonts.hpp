#pragma once

#include "assets/pipeline/job.hpp"

namespace tilepop::assets {

/// Adds a job for each of the machine's fonts that res/fonts.json names. It keeps every character, and drops what the
/// game's text renderer does not read, which is more than half of a file.
void planFonts(Plan& plan);

}  // namespace tilepop::assets
