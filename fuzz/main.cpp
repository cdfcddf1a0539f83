#include "engine/random.hpp"
#include "fuzz/targets.hpp"
#include "monkey/garble.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <span>

using namespace tilepop;

namespace {

/// libFuzzer's entry points take no context.
const fuzz::Target* target = nullptr;

std::string_view textOf(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t largestSize);

/// libFuzzer leaves the flags that begin with two dashes to us.
int LLVMFuzzerInitialize(int* argc, char*** argv) {  // NOLINT(readability-non-const-parameter): libFuzzer's signature
    for (const std::string_view argument : std::span(*argv, static_cast<std::size_t>(*argc))) {
        for (const fuzz::Target& candidate : fuzz::targets) {
            if (argument == fmt::format("--{}", candidate.name)) target = &candidate;
        }
    }
    if (target) return 0;
    fmt::print(stderr, "Name a target:\n");
    for (const fuzz::Target& candidate : fuzz::targets) fmt::print(stderr, "  --{}\n", candidate.name);
    std::exit(2);
}

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    target->read(textOf(bytes, size));
    return 0;
}

/// Most changes of bytes only break the syntax, so two changes of JSON in three are made to its values.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t largestSize, unsigned seed) {
    const auto document = seed % 3 == 0 ? std::nullopt : JsonDocument::parse(textOf(bytes, size));
    if (!document) return LLVMFuzzerMutate(bytes, size, largestSize);

    Json changed = document->json();
    Random random{seed};
    monkey::distort(changed, random);
    return changed.dump().copy(reinterpret_cast<char*>(bytes), largestSize);
}

}  // extern "C"
