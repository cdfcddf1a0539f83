#pragma once

namespace tilepop {

class Button;
class Shell;

/// Opens the window that explains the star box. `button`, which asked for it, is disabled meanwhile.
void openChestInfo(Shell& shell, Button& button);

}  // namespace tilepop
