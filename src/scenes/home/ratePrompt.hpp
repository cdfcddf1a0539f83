#pragma once

namespace tilepop {

class Shell;

/// Asks for a rating in the store, when enough levels have passed since the player said "later", and until they have
/// rated or refused.
void rateCheck(Shell& shell);

}  // namespace tilepop
