/*
 * Sets up the toolkit's parts and builds display objects under a given parent. The builders share
 * one pattern: add the object to the parent, copy the options onto it and return a reference for
 * further changes. Pictures are looked up in the registered sheets and then among loose files, and
 * particle sets come from the `PARTICLE` map.
 */
#include "utils/ui.hpp"

#include "umbo/utf8.hpp"
#include "umbo/value.hpp"

namespace tilepop {
namespace {

void logGeometry(const umbo::Logger& log, const ScreenGeometry& screen) {
    using umbo::Params;
    const auto sides = [](const auto& box) {
        return Params{{"left", box.left}, {"top", box.top}, {"right", box.right}, {"bottom", box.bottom}};
    };
    const SafeArea& area = screen.AS;
    Params fields{{"width", area.width},
                  {"height", area.height},
                  {"cx", area.cx},
                  {"cy", area.cy},
                  {"cc", std::vector<umbo::Value>{area.cx, area.cy}},
                  {"margin", sides(area.margin)}};
    // The area's own sides go in at the top level, next to `width`, while those of the margin stay
    // nested under "margin".
    fields.merge(sides(area));
    log.debug("XY WH", screen.originX, screen.originY, screen.contentWidth, screen.contentHeight);
    log.debug("AS", umbo::Value{fields}.dump());
}

}  // namespace

// Members are initialised in the order of their declaration in the class, whatever the order here.
// `device`, `log`, the platform strings and `sheets` must stay declared ahead of `LOC`, `audio`,
// `fonts` and `atx`, which are built from them.
Ui::Ui(Engine& host, umbo::Device& hostDevice, umbo::Log& hostLog)
    : ScreenGeometry{host.screen},
      engine{host},
      timers{host.timers},
      tweens{host.tweens},
      device{hostDevice},
      log{hostLog},
      platform{device.platform()},
      platformID{device.platformID()},
      suffix{host.screen.highResolution() ? "@2x" : ""},
      LOC{device, log, host.diagnostics},
      audio{host, device, log},
      fonts{platformID, platform},
      sheets{host},
      atx{host, log, sheets},
      cubeSheet{host},
      skeletons{host} {
    log.print("-= CURRENT PLATFORM: " + platform + " =-");
    logGeometry(log.px("utils.vo"), *this);
}

std::string Ui::upper(std::string_view text) {
    return umbo::utf8::upper(text);
}

std::string Ui::lower(std::string_view text) {
    return umbo::utf8::lower(text);
}

Group& Ui::createGroup(Group& parent, const GroupOptions& options) {
    Group& group = parent.add();
    group.position({options.x, options.y});
    group.scale(options.xScale, options.yScale);
    group.alpha = options.alpha;
    return group;
}

Picture Ui::picture(std::string_view path) {
    // A sheet frame wins over a loose file of the same path; `hasImage` asks the same two sources
    // in the same order.
    const Picture frame = sheets.find_isheet(path);
    return frame ? frame : engine.pictures.load(path);
}

bool Ui::hasImage(std::string_view path) const {
    return sheets.find_isheet(path) || engine.pictures.exists(path);
}

Image& Ui::createImageRect(Group& parent, const ImageOptions& options) {
    auto& image = parent.add<Image>(picture(options.image));
    // Each side falls back to the picture's own separately, so proportions are not kept: a 100 by
    // 50 picture with only a width of 40 becomes 40 by 50.
    image.size = {options.width.value_or(image.size.x), options.height.value_or(image.size.y)};
    image.position({options.x, options.y});
    image.anchor = options.align;
    image.scale(options.scale.x, options.scale.y);
    image.rotation = options.rotation;
    image.alpha = options.alpha;
    image.blend = options.blend;
    image.visible = !options.hide;
    return image;
}

Image& Ui::placeImage(Group& parent, const PlaceImageOptions& options) {
    // Scale, rotation and blend are not part of the short form and keep the defaults of
    // `ImageOptions`.
    return createImageRect(parent, {.image = options.url,
                                    .x = options.x,
                                    .y = options.y,
                                    .width = options.w,
                                    .height = options.h,
                                    .align = {options.ax, options.ay},
                                    .alpha = options.alpha,
                                    .hide = options.notVisible});
}

ParticleEffect& Ui::emitter(Group& parent, std::string_view set, const EmitterOptions& options) {
    const auto found = PARTICLE.find(set);
    // An unknown set is reported, but an effect with empty parameters is still made, as the caller
    // is promised a reference.
    if (found == PARTICLE.end()) engine.diagnostics.reportMissing("particles", set);
    const ParticleParams none;
    auto& effect =
        parent.add<ParticleEffect>(engine, found != PARTICLE.end() ? found->second : none, options.durationinc);
    effect.position({options.x, options.y});
    // With `stop` set, the effect is placed but left for the caller to start.
    if (!options.stop) effect.start();
    return effect;
}

ParticleEffects Ui::createEmitter(Group& parent, const std::vector<std::string>& sets, const EmitterOptions& options) {
    ParticleEffects effects;
    for (const std::string& set : sets) {
        // Testing first ends the list without a report. With sets "a", "b" and "c" and no "b",
        // only "a" is made, even if "c" exists.
        if (!PARTICLE.contains(set)) break;
        effects.list.emplace_back(emitter(parent, set, options));
    }
    return effects;
}

SkeletonObject& Ui::loadSkeleton(Group& parent, const SkeletonOptions& options) {
    // The scale is already used when the data is made, and the same options then go on to the
    // object.
    return skeletonObject(parent, skeletons.createSkeletonData(options.dir, options.name, options.scale), options);
}

}  // namespace tilepop
