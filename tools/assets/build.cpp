#include "assets/build.hpp"

#include "assets/copies.hpp"
#include "assets/fonts.hpp"
#include "assets/levels/levelJobs.hpp"
#include "assets/picture/pictureJobs.hpp"
#include "assets/skeleton/skeletonJobs.hpp"
#include "assets/sound/soundJobs.hpp"

namespace tilepop::assets {

RunSummary build(const Path& project, const RunOptions& options, Problems& problems) {
    Plan plan{.project = project, .problems = problems};
    const Kit kit{plan};

    // Jobs start in this order; the long ones come first so that no thread is left working alone at the end.
    planSounds(plan);
    planSkeletons(plan, kit);
    planPictures(plan, kit);
    planFonts(plan);
    planLevels(plan);
    planCopies(plan);

    return run(plan, options);
}

}  // namespace tilepop::assets
