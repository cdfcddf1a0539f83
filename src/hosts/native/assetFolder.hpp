#pragma once

#include <string>

namespace tilepop {

/// The built assets: "../assets" seen from the running program, or "../share/tilepop" when it is installed.
std::string findAssetFolder();

}  // namespace tilepop
