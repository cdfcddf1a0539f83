#include "hosts/common/diskFiles.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tilepop {
namespace {

namespace fs = std::filesystem;

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Makes a rename in `folder` last through a power cut, where the file system can.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// A file is written beside itself first, under its name with this mark and six random letters or digits. The mark
/// keeps a file of someone else's, such as "notes.txt.backup" beside "notes.txt", from passing for a draft.
constexpr std::string_view draftMark = ".draft.";
constexpr std::size_t randomLength = 6;
/// A draft that has not been touched for so long belongs to a write that was cut off.
constexpr auto staleAfter = std::chrono::minutes{1};

/// Only a draft of a file that is there: anything else may not be ours.
bool isDraft(const fs::path& file) {
    const std::string name = file.filename().string();
    if (name.size() <= draftMark.size() + randomLength) return false;
    const std::size_t mark = name.size() - randomLength - draftMark.size();
    const auto isLetterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    if (name.compare(mark, draftMark.size(), draftMark) != 0 ||
        !std::all_of(name.end() - static_cast<std::ptrdiff_t>(randomLength), name.end(), isLetterOrDigit)) {
        return false;
    }
    std::error_code error;
    return fs::is_regular_file(file.parent_path() / name.substr(0, mark), error);
}

/// Removes what killed writes left behind below `folder`.
void removeStaleDrafts(const fs::path& folder) {
    std::error_code error;
    const auto before = fs::file_time_type::clock::now() - staleAfter;
    for (fs::recursive_directory_iterator entry{folder, fs::directory_options::skip_permission_denied, error}, end;
         !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && !entry->is_symlink(error) && isDraft(entry->path()) &&
            entry->last_write_time(error) < before) {
            fs::remove(entry->path(), error);
        }
    }
}

bool replaceFile(const fs::path& file, std::string_view content) {
    std::string draft = file.string().append(draftMark).append(randomLength, 'X');
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0) return false;

    const bool synced = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!synced || !closed || std::rename(draft.c_str(), file.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

}  // namespace

DiskFiles::DiskFiles(FolderPaths paths) : paths_{std::move(paths)} {
    // Temporary files and caches usually lie inside the documents, and are then swept with them.
    const auto inside = [](const std::string& folder, const std::string& outer) {
        return !outer.empty() && folder.starts_with(outer + "/");
    };
    for (const std::string* folder : {&paths_.documents, &paths_.temporary, &paths_.caches}) {
        if (!folder->empty() && !inside(*folder, paths_.documents)) removeStaleDrafts(*folder);
    }
}

FolderPaths FolderPaths::in(const std::string& data, std::string resources) {
    return {std::move(resources), data, data + "/temporary", data + "/caches"};
}

bool staysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    return std::string{"/"}.append(name).append("/").find("/../") == std::string::npos;
}

const std::string& DiskFiles::root(Folder folder) const {
    switch (folder) {
        case Folder::resources: return paths_.resources;
        case Folder::documents: return paths_.documents;
        case Folder::temporary: return paths_.temporary;
        default: return paths_.caches;
    }
}

std::optional<std::string> DiskFiles::path(Folder folder, std::string_view name) const {
    if (root(folder).empty() || !staysInFolder(name)) return std::nullopt;
    return (root(folder) + "/").append(name);
}

bool DiskFiles::exists(Folder folder, std::string_view name) const {
    const auto file = path(folder, name);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

std::optional<std::string> DiskFiles::read(Folder folder, std::string_view name) const {
    const auto file = path(folder, name);
    if (!file) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*file, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    std::ifstream stream{*file, std::ios::binary};
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool DiskFiles::write(Folder folder, std::string_view name, std::string_view content) {
    const auto file = path(folder, name);
    if (!file || folder == Folder::resources) return false;
    std::error_code error;
    fs::create_directories(fs::path{*file}.parent_path(), error);
    const bool took = replaceFile(*file, content);
    if (folder == Folder::documents && afterWrite) afterWrite(took);
    return took;
}

bool DiskFiles::remove(Folder folder, std::string_view name) {
    const auto file = path(folder, name);
    return file && folder != Folder::resources && ::unlink(file->c_str()) == 0;
}

}  // namespace tilepop
