/*
 * Builds the shared data of a skeleton from its JSON document, and throws SkeletonError at the
 * first thing that does not fit. Reader goes through bones, slots, animations and skins in that
 * order, because each step looks up indices made by the ones before. Bones and inherited
 * animations are followed by recursion under one Chain, which stops circles. Slots and animation
 * keys both add to partNames, and the skins then resolve that finished list to atlas parts.
 */
#include "engine/skeleton/skeletonData.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace tilepop {
namespace {

using Pose = SkeletonPose;
using Key = SkeletonAnimation::Key;

template <class Meaning>
struct Word {
    std::string_view text;
    Meaning meaning;
};

constexpr Word<Blend> blends[]{
    {"normal", Blend::normal}, {"add", Blend::add}, {"multiply", Blend::multiply}, {"screen", Blend::screen}};

constexpr Word<Pose::Property> properties[]{{"move", Pose::move},     {"rotate", Pose::rotate}, {"scale", Pose::scale},
                                            {"toward", Pose::toward}, {"part", Pose::part},     {"alpha", Pose::alpha},
                                            {"tint", Pose::tint}};

/// Stands for the skin's name in the name of a part.
constexpr char skinMark = '%';
/// Chains of parents or of `like` are followed by recursion, so their length has to be bounded.
constexpr std::size_t longestChain = 100;

[[noreturn]] void fail(const std::string& reason) {
    throw SkeletonError{reason};
}

/// Runs `read`, adding the place in the document to what it throws.
template <class Read>
void within(std::string_view kind, std::string_view name, Read read) {
    // Nested calls build up a path, such as: animation "fly": timeline "wing.move": there is no
    // bone "wing".
    try {
        read();
    } catch (const SkeletonError& error) {
        fail(fmt::format("{} \"{}\": {}", kind, name, error.what()));
    }
}

// Turns a failed lookup into an error that names what was looked for.
template <class Thing>
Thing known(const std::optional<Thing>& found, std::string_view kind, std::string_view name) {
    if (!found) fail(fmt::format("there is no {} \"{}\"", kind, name));
    return *found;
}

template <class Meaning, std::size_t count>
std::optional<Meaning> meaningOf(const Word<Meaning> (&words)[count], std::string_view text) {
    for (const Word<Meaning>& word : words) {
        if (word.text == text) return word.meaning;
    }
    return std::nullopt;
}

float numberOf(JsonView value) {
    if (!value.number()) fail(value.dump() + " is not a number");
    return static_cast<float>(*value.number());
}

std::string nameOf(JsonView value) {
    if (!value.text()) fail(value.dump() + " is not a name");
    return *value.text();
}

Vec2 pairOf(JsonView value) {
    if (!value.isArray() || value.size() != 2) fail(value.dump() + " is not a pair of numbers");
    return {numberOf(value.at(0)), numberOf(value.at(1))};
}

// A single number counts for both axes: 2 gives {2, 2}.
Vec2 factorsOf(JsonView value) {
    return value.isArray() ? pairOf(value) : Vec2{numberOf(value), numberOf(value)};
}

Pose::Value tintOf(JsonView value) {
    const std::string text = value.text().value_or("");
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // from_chars stops at the first character that is no hex digit, so comparing its end with the
    // text's refuses "#12g456". A value that is not text has become "" and fails on its length.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        fail(value.dump() + " is not a colour like \"#rrggbb\"");
    }
    const Color color = Color::bytes(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
    return {color.r, color.g, color.b};
}

// Only a missing value gets the fallback; one of the wrong type still goes to read and fails
// there.
template <class Value>
Value optionally(Value (*read)(JsonView), JsonView value, Value fallback) {
    return value.exists() ? read(value) : fallback;
}

// Nothing means a step: the value before is held until the key's time. A missing easing is
// inOutSine, and an unknown name is an error.
std::optional<Easing::Standard> easingOf(JsonView value) {
    if (!value.exists()) return Easing::inOutSine;
    const std::string name = nameOf(value);
    if (name == "step") return std::nullopt;
    return known(Easing::named(name), "easing", name);
}

/// The keys of a timeline, each a list that starts with a time no earlier than the one before.
std::vector<JsonView> keysOf(JsonView timeline) {
    if (!timeline.isArray()) fail("it is not a list of keys");
    // Starting at 0 refuses negative times. Equal times pass, and make the value jump, as
    // Timeline::at takes the later key.
    float previous = 0;
    for (const JsonView key : timeline.items()) {
        if (!key.at(0).number()) fail(key.dump() + " does not start with a time");
        if (numberOf(key.at(0)) < previous) fail(key.dump() + " comes before the key it follows");
        previous = numberOf(key.at(0));
    }
    return timeline.items();
}

std::string withSkin(std::string name, std::string_view skin) {
    // Only the first mark is replaced: "%-wing" with the skin "red" gives "red-wing". A name
    // without a mark comes back as it was.
    if (const auto mark = name.find(skinMark); mark != std::string::npos) name.replace(mark, 1, skin);
    return name;
}

/// The names being followed at the moment, to notice a circle.
class Chain {
public:
    template <class Follow>
    void follow(const std::string& name, Follow next) {
        // The length is tested first, so at most 100 names are open at once, and a longer chain
        // gets the same message as a circle.
        if (names_.size() == longestChain || !names_.insert(name).second) fail("it depends on itself");
        next();
        // Two bones may share a parent, so a name is forgotten as soon as it has been followed.
        names_.erase(name);
    }

private:
    std::set<std::string> names_;
};

class Reader {
public:
    Reader(JsonView document, SkeletonAtlas atlas, float scale) : document_{document}, scale_{scale} {
        data_.atlas = std::move(atlas);
        for (SkeletonAtlas::Part& part : data_.atlas.parts) {
            // Only the place in the drawing is scaled; onPage stays in the pixels of the image.
            part.drawn = Rect::at(part.drawn.corner() * scale, part.drawn.size() * scale);
        }
    }

    SkeletonData read() && {
        if (!document_["slots"].isArray()) fail("the document has no list of slots");
        // The root has to be index 0, which is the default parent and the bone of slots that find
        // no other. Being there already, it is not read again by the loop below.
        addBone({.name = "root", .at = optionally(pairOf, document_["bones"]["root"]["at"], {}) * scale_});
        for (const auto& bone : document_["bones"].members()) boneIndex(std::string{bone.key});
        for (const JsonView slot : document_["slots"].items()) readSlot(slot);
        for (const auto& animation : document_["animations"].members()) readAnimation(animation);
        // The nameless skin goes first because a Skeleton starts with skin 0. Skins wait for the
        // animations, since keys may still add part names and each skin needs an entry for every
        // one.
        readSkin({});
        for (const auto& skin : document_["skins"].members()) within("skin", skin.key, [&] { readSkin(skin); });
        return std::move(data_);
    }

private:
    /// Reads a bone when it is first asked for, which puts it after those it depends on.
    std::size_t boneIndex(const std::string& name) {
        const JsonView source = document_["bones"][name];
        // A bone already read is only looked up, so the order in the document does not matter. A
        // name that the document lacks falls through to the error below.
        if (source.isObject() && !indexOfName(data_.bones, name)) {
            within("bone", name, [&] { chain_.follow(name, [&] { readBone(name, source); }); });
        }
        return known(indexOfName(data_.bones, name), "bone", name);
    }

    void readBone(const std::string& name, JsonView source) {
        SkeletonData::Bone bone{.name = name, .at = optionally(pairOf, source["at"], {}) * scale_};
        if (source["parent"].exists()) bone.parent = boneIndex(nameOf(source["parent"]));
        if (source["target"].exists()) bone.target = boneIndex(nameOf(source["target"]));
        // Added only after its parent and target have been read, which gives them lower indices.
        // Skeleton places bones by rising index and relies on this.
        addBone(std::move(bone));
    }

    void addBone(SkeletonData::Bone bone) {
        data_.bones.push_back(std::move(bone));
        // Each bone adds one value to every bone property, so a bone's index is also its index in
        // the pose.
        for (const Pose::Property property : {Pose::move, Pose::rotate, Pose::toward}) {
            data_.setupPose.append(property, {});
        }
        data_.setupPose.append(Pose::scale, {1, 1});
    }

    void readSlot(JsonView source) {
        // A slot may be just a name, which leaves the rest to the defaults.
        const std::string name = nameOf(source.isObject() ? source["name"] : source);
        within("slot", name, [&] {
            if (indexOfName(data_.slots, name)) fail("it is listed twice");
            const std::string blend = optionally(nameOf, source["blend"], {"normal"});
            // Without a bone of its own, the slot hangs on the bone that shares its name, or else
            // on the root.
            data_.slots.push_back({
                .name = name,
                .bone = source["bone"].exists() ? boneIndex(nameOf(source["bone"]))
                                                : indexOfName(data_.bones, name).value_or(0),
                .placement = Transform::place(optionally(pairOf, source["move"], {}) * scale_,
                                              optionally(numberOf, source["rotate"], 0.f),
                                              optionally(factorsOf, source["scale"], {1, 1})),
                .blend = known(meaningOf(blends, blend), "blend", blend),
            });
            data_.setupPose.append(Pose::part, partValue(optionally(nameOf, source["part"], name)));
            data_.setupPose.append(Pose::alpha, {optionally(numberOf, source["alpha"], 1.f)});
            data_.setupPose.append(Pose::tint, optionally(tintOf, source["tint"], {1, 1, 1}));
        });
    }

    // Gives the name's index in partNames as a pose value, adding the name when it is new: the
    // third different name gives {2}. Names are only appended, so indices already stored in the
    // pose and in keys stay right.
    Pose::Value partValue(const std::string& name) {
        std::vector<std::string>& names = data_.partNames;
        const std::size_t index = std::find(names.begin(), names.end(), name) - names.begin();
        if (index == names.size()) {
            // A name that some skin replaces may be a mere placeholder without a drawing.
            if (!isReplacedByASkin(name)) checkDrawn(name);
            names.push_back(name);
        }
        return {static_cast<float>(index)};
    }

    bool isReplacedByASkin(const std::string& name) const {
        const auto skins = document_["skins"].members();
        return std::any_of(skins.begin(), skins.end(), [&](const auto& skin) { return skin.value[name].exists(); });
    }

    /// A name with the skin's mark need only be drawn for one skin.
    void checkDrawn(const std::string& name) const {
        if (name.empty() || data_.atlas.find(name)) return;
        for (const auto& skin : document_["skins"].members()) {
            if (data_.atlas.find(withSkin(name, skin.key))) return;
        }
        fail(fmt::format("the drawing has no part \"{}\"", name));
    }

    void readSkin(const JsonView::Member& source) {
        // Every replacement is checked, even one for a part that no slot or key mentions.
        for (const auto& replacement : source.value.members()) checkDrawn(nameOf(replacement.value));
        SkeletonData::Skin skin{.name = std::string{source.key}};
        for (const std::string& name : data_.partNames) {
            const std::string own = withSkin(name, skin.name);
            // The replacement may be listed under the name as slots give it or with the mark
            // filled in, the former winning. For "%-wing" the skin "red" is asked for "%-wing",
            // then for "red-wing"; failing both, the name itself is kept and becomes "red-wing"
            // below.
            const std::string shown = source.value[name].text().value_or(source.value[own].text().value_or(name));
            // Without a skin there is nothing to fill the mark with, so such a part shows nothing.
            const bool needsSkin = skin.name.empty() && shown.find(skinMark) != std::string::npos;
            skin.parts.push_back(needsSkin ? std::nullopt : indexOfName(data_.atlas.parts, withSkin(shown, skin.name)));
        }
        data_.skins.push_back(std::move(skin));
    }

    void readAnimation(const JsonView::Member& source) {
        SkeletonAnimation animation{.name = std::string{source.key}};
        within("animation", source.key, [&] {
            readTimelines(animation.name, animation);
            // An own duration may be shorter or longer than the keys. It is not inherited through
            // "like", whereas the inherited keys do count towards the default.
            animation.duration = optionally(numberOf, source.value["duration"], lastKeyTime(animation));
            if (animation.duration < 0) fail("its duration is negative");
        });
        data_.animations.push_back(std::move(animation));
    }

    static float lastKeyTime(const SkeletonAnimation& animation) {
        float time = animation.events.empty() ? 0 : animation.events.back().time;
        // Keys are in order of time, so the last is the latest, and readTimeline stores no
        // timeline without keys, so there is one.
        for (const auto& timeline : animation.timelines) time = std::max(time, timeline.keys.back().time);
        return time;
    }

    void readTimelines(const std::string& name, SkeletonAnimation& animation) {
        const JsonView source = document_["animations"][name];
        if (!source.isObject()) fail(fmt::format("there is no animation \"{}\"", name));
        // The inherited animation is read first into the same object, so that the timelines below
        // can replace its own.
        if (source["like"].exists()) chain_.follow(name, [&] { readTimelines(nameOf(source["like"]), animation); });
        for (const auto& member : source.members()) {
            if (member.key == "like" || member.key == "duration") continue;
            within("timeline", member.key, [&] {
                if (member.key == "events") return readEvents(member.value, animation);
                readTimeline(channelOf(member.key), member.value, animation);
            });
        }
    }

    static void readEvents(JsonView source, SkeletonAnimation& animation) {
        // Own events replace the inherited ones as a whole; an empty list just removes them.
        animation.events.clear();
        for (const JsonView key : keysOf(source)) animation.events.push_back({numberOf(key.at(0)), nameOf(key.at(1))});
    }

    Pose::Channel channelOf(std::string_view timeline) const {
        // The last dot divides, so owners may have dots in their names: "left.wing.move" is the
        // property "move" of "left.wing". Without a dot the property is empty and refused.
        const std::size_t dot = timeline.rfind('.');
        const std::string_view owner = timeline.substr(0, dot);
        const std::string_view word = dot == std::string_view::npos ? "" : timeline.substr(dot + 1);
        const Pose::Property property = known(meaningOf(properties, word), "property", word);
        // Relies on the order of the enum, in which the properties of slots start at part and
        // those of bones come before it.
        if (property >= Pose::part) return {property, known(indexOfName(data_.slots, owner), "slot", owner)};
        const std::size_t bone = known(indexOfName(data_.bones, owner), "bone", owner);
        if (property == Pose::toward && !data_.bones[bone].target) fail("the bone has no target");
        return {property, bone};
    }

    /// Takes the place of an inherited timeline of the same channel; one without keys only takes that away.
    void readTimeline(Pose::Channel channel, JsonView source, SkeletonAnimation& animation) {
        std::erase_if(animation.timelines, [channel](const auto& timeline) { return timeline.channel == channel; });
        std::vector<Key> keys;
        for (const JsonView key : keysOf(source)) keys.push_back(readKey(channel.property, key));
        if (keys.empty()) return;
        // Before its first key a timeline gives that key's value, so a part keyed at 0.5 would
        // show from the start. The extra key holds the setup part until then. It has to follow the
        // test for empty keys, which would otherwise never succeed.
        if (channel.property == Pose::part) keys.insert(keys.begin(), Key{.value = data_.setupPose[channel]});
        animation.timelines.push_back({channel, std::move(keys)});
    }

    Key readKey(Pose::Property property, JsonView key) {
        const float time = numberOf(key.at(0));
        const JsonView first = key.at(1);
        // A part has no easing, as there is nothing between two indices.
        if (property == Pose::part) return {time, partValue(nameOf(first)), std::nullopt};
        if (property == Pose::tint) return {time, tintOf(first), easingOf(key.at(2))};

        // A scale takes one number or two, told apart by what follows the first: [0.5, 2, "step"]
        // scales both axes by 2, while [0.5, 2, 3, "step"] has a factor for each. The easing comes
        // after the last number, hence index 2 or 3.
        const bool isPair = property == Pose::move || (property == Pose::scale && key.at(2).number());
        const float unit = property == Pose::move ? scale_ : 1;
        const Pose::Value value{numberOf(first) * unit, numberOf(isPair ? key.at(2) : first) * unit};
        return {time, value, easingOf(key.at(isPair ? 3 : 2))};
    }

    JsonView document_;
    float scale_;
    SkeletonData data_;
    Chain chain_;
};

}  // namespace

SkeletonData SkeletonData::read(JsonView document, SkeletonAtlas atlas, float scale) {
    return Reader{document, std::move(atlas), scale}.read();
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto index = indexOfName(animations, name);
    return index ? &animations[*index] : nullptr;
}

}  // namespace tilepop
