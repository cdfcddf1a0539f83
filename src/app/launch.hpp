#pragma once

namespace tilepop {

class Shell;

/// Shows the splash, has the terms of service accepted where that is needed, starts the data hub, and opens the home
/// page two seconds later. Nothing of it waits for the server.
void launch(Shell& shell);

}  // namespace tilepop
