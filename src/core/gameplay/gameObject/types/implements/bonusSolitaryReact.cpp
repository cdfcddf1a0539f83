/*
 * Remembers which sources have struck in the current turn and turns away repeats.
 */
#include "core/gameplay/gameObject/types/implements/bonusSolitaryReact.hpp"

#include "core/gameplay/board/gate.hpp"

namespace tilepop {

bool BonusSolitaryReact::admit(Source source, const Gate& gate) {
    if (source == Source::none) return true;
    // The list is emptied lazily, by the first hit with a source in a new turn.
    if (std::exchange(turn_, gate.turn()) != gate.turn()) admitted_.clear();
    if (std::find(admitted_.begin(), admitted_.end(), source) != admitted_.end()) return false;
    admitted_.push_back(source);
    return true;
}

}  // namespace tilepop
