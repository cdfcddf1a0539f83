/*
 * Lends its own services to the engine by pointer, and takes them back on destruction so that none
 * is left dangling.
 */
#include "hosts/standin/standIns.hpp"

#include "engine/engine.hpp"

namespace tilepop {

StandIns::StandIns(Engine& engine)
    : store{engine},
      webViews{engine},
      social{engine, webViews},
      ads{engine},
      notifications{engine.system},
      engine_{engine} {
    engine.services = {&store, &social, &webViews, &ads, &notifications};
}

StandIns::~StandIns() {
    engine_.services = {};
}

}  // namespace tilepop
