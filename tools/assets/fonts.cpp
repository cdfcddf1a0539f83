/*
 * Plans one job for each entry of the font list, and holds the steps that such a job runs. A job
 * slims its font with HarfBuzz's subsetter; the font with the dotted zero first has its character
 * map rebuilt, so that the subsetter already works on the changed font. Fonts travel between the
 * steps as strings of whole files. HarfBuzz objects are held by own, which pairs each with its
 * destroy function, and blobs borrow the strings' bytes.
 */
#include "assets/fonts.hpp"

#include "assets/pipeline/own.hpp"

#include <hb-ot.h>
#include <hb-subset.h>
#include <nlohmann/json.hpp>

namespace tilepop::assets {
namespace {

// An ingredient of each font job beside the output path and the source bytes, neither of which
// changes when the steps below do.
constexpr const char* fontRecipe = "font 2";
constexpr const char* fontList = "res/fonts.json";
/// This font's zero has a dot in it, and reads as an 8 in a price.
constexpr std::string_view fontWithDottedZero = "coiny";

// A new subset input comes with sets already filled with defaults, hence the clearing. The set
// belongs to the input and is not destroyed here.
void keepOnly(hb_subset_input_t* input, hb_subset_sets_t kind, std::initializer_list<hb_codepoint_t> members) {
    hb_set_t* set = hb_subset_input_set(input, kind);
    hb_set_clear(set);
    for (const hb_codepoint_t member : members) hb_set_add(set, member);
}

// The blob does not copy: `bytes` must outlive it and every face made from it.
auto blobOf(const std::string& bytes) {
    return own(hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr), hb_blob_destroy);
}

auto faceOf(const std::string& font) {
    // The face holds its own reference to the blob, so the handle may go at once; the string may
    // not.
    return own(hb_face_create(blobOf(font).get(), 0), hb_face_destroy);
}

std::string fileOf(hb_face_t* face) {
    const auto file = own(hb_face_reference_blob(face), hb_blob_destroy);
    unsigned size = 0;
    const char* data = hb_blob_get_data(file.get(), &size);
    // Copies the bytes while `file` still keeps them alive.
    return {data, size};
}

std::string slimmed(const std::string& font) {
    const auto face = faceOf(font);
    const auto input = own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    hb_face_collect_unicodes(face.get(), hb_subset_input_unicode_set(input.get()));
    // Without the second flag the subsetter would empty the glyph shown for characters the font
    // lacks.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    keepOnly(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG, {HB_TAG('k', 'e', 'r', 'n')});
    // The licences ask that a changed font keep its notices and give up its name.
    keepOnly(input.get(), HB_SUBSET_SETS_NAME_ID,
             {HB_OT_NAME_ID_COPYRIGHT, HB_OT_NAME_ID_LICENSE, HB_OT_NAME_ID_LICENSE_URL});

    const auto subset = own(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
    // HarfBuzz makes a face even of bytes that are no font, but one without glyphs, so the count
    // has to be asked as well.
    if (!subset || hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error{"it is not a font"};
    return fileOf(subset.get());
}

// Appends four bytes a word, the highest first: 12 << 16 becomes 00 0C 00 00.
void appendBigEndian(std::string& bytes, std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words) {
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
    }
}

/// A "cmap" table of format 12, with a group for each character, in which the zero has the glyph of the letter O.
std::string characterMapWithPlainZero(hb_face_t* face) {
    const auto font = own(hb_font_create(face), hb_font_destroy);
    const auto characters = own(hb_set_create(), hb_set_destroy);
    hb_face_collect_unicodes(face, characters.get());
    const std::uint32_t groups = hb_set_get_population(characters.get());

    constexpr std::uint32_t oneSubtable = 1;
    // Two 16-bit fields in one word, platform 3 and encoding 10. The offset of 12 below is the
    // size of the three words that precede the subtable.
    constexpr std::uint32_t windowsFullUnicode = 3 << 16 | 10;
    constexpr std::uint32_t subtableOffset = 12;
    constexpr std::uint32_t format12 = 12 << 16;
    constexpr std::uint32_t headerSize = 16;
    constexpr std::uint32_t groupSize = 12;
    constexpr std::uint32_t anyLanguage = 0;
    std::string table;
    appendBigEndian(table, {oneSubtable, windowsFullUnicode, subtableOffset});
    // The length counts the header too: 100 characters give 16 + 100 * 12 = 1216 bytes.
    appendBigEndian(table, {format12, headerSize + groups * groupSize, anyLanguage, groups});
    // Starting from the invalid value yields the lowest character first, and the rest follow in
    // rising order, as format 12 demands of its groups.
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(characters.get(), &character);) {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(font.get(), character == '0' ? 'O' : character, &glyph);
        appendBigEndian(table, {character, character, glyph});
    }
    return table;
}

std::string withPlainZero(const std::string& font) {
    const auto face = faceOf(font);
    const std::string characterMap = characterMapWithPlainZero(face.get());
    // The first call asks how many tables there are, the second fills in their tags.
    unsigned count = hb_face_get_table_tags(face.get(), 0, nullptr, nullptr);
    std::vector<hb_tag_t> tags(count);
    hb_face_get_table_tags(face.get(), 0, &count, tags.data());

    const auto changed = own(hb_face_builder_create(), hb_face_destroy);
    for (const hb_tag_t tag : tags) {
        // Every table but the character map passes through unchanged. `characterMap` is borrowed
        // by its blob and has to live until fileOf has put the new file together.
        const auto table = tag == HB_TAG('c', 'm', 'a', 'p')
                               ? blobOf(characterMap)
                               : own(hb_face_reference_table(face.get(), tag), hb_blob_destroy);
        hb_face_builder_add_table(changed.get(), tag, table.get());
    }
    return fileOf(changed.get());
}

void planFont(Plan& plan, const std::string& name, const std::string& installed) {
    const std::string file = "res/fonts/" + name + ".ttf";
    // Read while planning, since the bytes are an ingredient; the job keeps its own copy. The path
    // is used as listed, not taken from the project's folder.
    const std::string font = readFile(installed);
    const auto make = [name, file, font] {
        return Outputs{{file, slimmed(name == fontWithDottedZero ? withPlainZero(font) : font)}};
    };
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
