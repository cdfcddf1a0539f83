#pragma once

#include "assets/picture/kit.hpp"

namespace tilepop::assets {

/// Adds the jobs for every picture of res/: packed where res/sheets.json says so, else loose.
void planPictures(Plan& plan, const Kit& kit);

}  // namespace tilepop::assets
