/*
 * Reads, writes and lists files for the rest of the tool. Failures throw, except in `tryReadFile`,
 * where a file that cannot be opened is an ordinary answer.
 */
#include "assets/pipeline/files.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tilepop::assets {

std::optional<std::string> tryReadFile(const Path& file) {
    std::ifstream stream{file, std::ios::binary};
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::string readFile(const Path& file) {
    auto content = tryReadFile(file);
    if (!content) throw std::runtime_error{"cannot read " + file.string()};
    return std::move(*content);
}

void writeFile(const Path& file, std::string_view content) {
    if (file.has_parent_path()) create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays within one file system and replaces
    // the file in one step. The thread's id keeps writers of the same file from sharing a draft.
    const Path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream stream{draft, std::ios::binary};
    stream << content;
    // Closing flushes the rest, so a full disk shows up in the check below, before the old file is
    // replaced.
    stream.close();
    if (!stream) throw std::runtime_error{"cannot write " + file.string()};
    rename(draft, file);
}

std::vector<Path> filesBelow(const Path& folder, std::string_view ending) {
    std::vector<Path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) files.push_back(entry.path());
    }
    // The file system lists entries in no fixed order; sorting gives the same order on every run.
    std::ranges::sort(files);
    return files;
}

std::string withoutEnding(std::string_view text, std::string_view ending) {
    // Takes off one ending at most: "a.svg.svg" becomes "a.svg".
    if (text.ends_with(ending)) text.remove_suffix(ending.size());
    return std::string{text};
}

}  // namespace tilepop::assets
