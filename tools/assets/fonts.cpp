#include "assets/fonts.hpp"

#include "assets/pipeline/own.hpp"

#include <hb-ot.h>
#include <hb-subset.h>
#include <nlohmann/json.hpp>

namespace tilepop::assets {
namespace {

constexpr const char* fontRecipe = "font 1";
constexpr const char* fontList = "res/fonts.json";

void keepOnly(hb_subset_input_t* input, hb_subset_sets_t kind, std::initializer_list<hb_codepoint_t> members) {
    hb_set_t* set = hb_subset_input_set(input, kind);
    hb_set_clear(set);
    for (const hb_codepoint_t member : members) hb_set_add(set, member);
}

std::string slimmed(const std::string& font) {
    const auto bytes =
        own(hb_blob_create(font.data(), font.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr), hb_blob_destroy);
    const auto face = own(hb_face_create(bytes.get(), 0), hb_face_destroy);
    const auto input = own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    hb_face_collect_unicodes(face.get(), hb_subset_input_unicode_set(input.get()));
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    keepOnly(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG, {HB_TAG('k', 'e', 'r', 'n')});
    // The licences ask that a changed font keep its notices and give up its name.
    keepOnly(input.get(), HB_SUBSET_SETS_NAME_ID,
             {HB_OT_NAME_ID_COPYRIGHT, HB_OT_NAME_ID_LICENSE, HB_OT_NAME_ID_LICENSE_URL});

    const auto subset = own(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
    if (!subset || hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error{"it is not a font"};
    const auto file = own(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* data = hb_blob_get_data(file.get(), &size);
    return {data, size};
}

void planFont(Plan& plan, const std::string& name, const std::string& installed) {
    const std::string file = "res/fonts/" + name + ".ttf";
    const std::string font = readFile(installed);
    const auto make = [file, font] { return Outputs{{file, slimmed(font)}}; };
    plan.jobs.push_back({.source = installed, .ingredients = {fontRecipe, file, font}, .make = make});
}

}  // namespace

void planFonts(Plan& plan) {
    plan.problems.attempt(fontList, [&] {
        const auto fonts = nlohmann::json::parse(readFile(plan.project / fontList));
        for (const auto& [name, installed] : fonts.items()) planFont(plan, name, installed);
    });
}

}  // namespace tilepop::assets
