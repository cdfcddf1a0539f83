#pragma once

namespace tilepop {

class Shell;

/// Registers every scene, and makes those in advance that should open without a pause.
void addPages(Shell& shell);

}  // namespace tilepop
