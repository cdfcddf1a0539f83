#pragma once

#include "engine/display/image.hpp"
#include "engine/engine.hpp"
#include "umbo/device.hpp"
#include "utils/atx.hpp"
#include "utils/audio.hpp"
#include "utils/cubeSheet.hpp"
#include "utils/locales.hpp"
#include "utils/ui/button.hpp"
#include "utils/ui/label.hpp"
#include "utils/ui/particleEffect.hpp"
#include "utils/ui/screenGeometry.hpp"
#include "utils/ui/sheetRegistry.hpp"
#include "utils/ui/skeletonObject.hpp"

namespace tilepop {

struct GroupOptions {
    Number x = 0;
    Number y = 0;
    Number xScale = 1;
    Number yScale = 1;
    Number alpha = 1;
};

struct ImageOptions {
    std::string image;
    Number x = 0;
    Number y = 0;
    std::optional<Number> width;  ///< By default the picture's own.
    std::optional<Number> height;
    Vec2 align{0.5f, 0.5f};
    Vec2 scale{1, 1};
    Number rotation = 0;
    Number alpha = 1;
    Blend blend = Blend::normal;
    bool hide = false;
};

/// The short form that the level uses.
struct PlaceImageOptions {
    std::string url;
    Number x = 0;
    Number y = 0;
    std::optional<Number> w;
    std::optional<Number> h;
    Number ax = 0.5;
    Number ay = 0.5;
    Number alpha = 1;
    bool notVisible = false;
};

/// The toolkit: everything that drawing a screen needs. A builder puts its object on top of what `parent` holds.
///
/// The fields of every options struct come in the same order: what it shows, where, how large, its looks, callbacks.
class Ui : public ScreenGeometry, public Owner {
public:
    Ui(Engine& host, umbo::Device& hostDevice, umbo::Log& hostLog);

    Engine& engine;
    Timers& timers;
    Tweens& tweens;
    umbo::Device& device;
    umbo::Log& log;

    const std::string platform;
    const std::string platformID;
    /// "@2x" while the high-resolution pictures are in use, else empty.
    const std::string suffix;

    Locales LOC;
    Audio audio;
    FontTable fonts;
    std::map<std::string, ParticleParams, std::less<>> PARTICLE;
    SheetRegistry sheets;
    Atx atx;
    CubeSheet cubeSheet;
    Skeletons skeletons;

    static std::string upper(std::string_view text);
    static std::string lower(std::string_view text);

    Group& createGroup(Group& parent, const GroupOptions& options = {});

    /// The frame of a registered sheet, else the loose file. One that is missing is reported and shows nothing.
    Picture picture(std::string_view path);
    /// Asks without reporting.
    bool hasImage(std::string_view path) const;
    Image& createImageRect(Group& parent, const ImageOptions& options);
    Image& placeImage(Group& parent, const PlaceImageOptions& options);

    Label& createText(Group& parent, const TextOptions& options) { return parent.add<Label>(*this, options); }
    MultiLabel& createMultiText(Group& parent, const TextOptions& options) {
        return parent.add<MultiLabel>(*this, options);
    }

    Button& createButton(Group& parent, const ButtonOptions& options) { return parent.add<Button>(*this, options); }

    /// An effect of the `PARTICLE` set with this name.
    ParticleEffect& emitter(Group& parent, std::string_view set, const EmitterOptions& options = {});
    /// An effect for each set, up to the first that there is none of.
    ParticleEffects createEmitter(Group& parent, const std::vector<std::string>& sets,
                                  const EmitterOptions& options = {});

    SkeletonObject& loadSkeleton(Group& parent, const SkeletonOptions& options);
    /// From data that is loaded already.
    SkeletonObject& skeletonObject(Group& parent, const SkeletonAssetPtr& data, const SkeletonOptions& options) {
        return skeletons.create(parent, data, options);
    }
    static void removeSkeleton(const Handle<SkeletonObject>& object) { object.kill(); }
    void destroyAllSkeletons(std::optional<std::string_view> groupId = {}) { skeletons.destroyAll(groupId); }
};

}  // namespace tilepop
