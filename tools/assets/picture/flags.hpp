#pragma once

#include "assets/picture/variant.hpp"
#include "assets/pipeline/files.hpp"

namespace tilepop::assets {

/// A variant for each country code under "flags" in the list of sheets. Its field `flag` is the country's square
/// flag from the machine's collection, as an <svg> element that fills the viewport around it.
VariantTable readFlags(const Path& sheetList);

}  // namespace tilepop::assets
