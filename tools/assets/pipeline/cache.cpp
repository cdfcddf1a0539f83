/*
 * Keeps the outputs of a job in one file, named by the hash of its ingredients. The file starts
 * with a hash of its own content, followed by names and contents in turn. `store` writes that
 * form, and `find` checks the hash before it reads any field.
 */
#include "assets/pipeline/cache.hpp"

#include <fmt/format.h>
#include <xxhash.h>

#include <charconv>

namespace tilepop::assets {
namespace {

// Two halves of 64 bits, each padded to 16 hex digits.
constexpr std::size_t hashLength = 32;

std::string hashOf(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

/// Fields are written as "length:bytes", so that no two lists of fields read alike.
void appendField(std::string& bytes, std::string_view field) {
    bytes += std::to_string(field.size()) + ':';
    bytes += field;
}

// Takes the first field off the front: "2:ab1:c" returns "ab" and leaves "1:c". It relies on
// well-formed input, which the check of the hash provides.
std::string takeField(std::string_view& bytes) {
    std::size_t length = 0;
    const char* colon = std::from_chars(bytes.data(), bytes.data() + bytes.size(), length).ptr;
    const std::size_t start = colon - bytes.data() + 1;
    std::string field{bytes.substr(start, length)};
    bytes.remove_prefix(start + field.size());
    return field;
}

}  // namespace

std::optional<Outputs> Cache::find(const Job& job) const {
    const auto entry = tryReadFile(entryOf(job));
    if (!entry || entry->size() < hashLength) return std::nullopt;
    std::string_view fields = std::string_view{*entry}.substr(hashLength);
    if (!entry->starts_with(hashOf(fields))) return std::nullopt;

    Outputs outputs;
    while (!fields.empty()) {
        // Needs its own statement: in a single assignment the right side, the content, would be
        // taken first.
        const std::string name = takeField(fields);
        outputs[name] = takeField(fields);
    }
    return outputs;
}

void Cache::store(const Job& job, const Outputs& outputs) const {
    std::string fields;
    for (const auto& [name, content] : outputs) {
        appendField(fields, name);
        appendField(fields, content);
    }
    writeFile(entryOf(job), hashOf(fields) + fields);
}

// Jobs without ingredients would all share one entry, so they must not be stored.
Path Cache::entryOf(const Job& job) const {
    std::string fields;
    for (const std::string& ingredient : job.ingredients) appendField(fields, ingredient);
    return folder_ / hashOf(fields);
}

}  // namespace tilepop::assets
