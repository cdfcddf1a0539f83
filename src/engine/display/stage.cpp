#include "engine/display/stage.hpp"

namespace tilepop {

Stage::~Stage() {
    clear();
    sweep();
}

void Stage::sweep() {
    // A destructor may remove further objects.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

}  // namespace tilepop
