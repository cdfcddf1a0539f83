/*
 * Passes file requests on to the device and adds a layer for JSON values. `SaveData` dumps a
 * value, encodes it in Base64 and writes it; `LoadData` undoes these steps in reverse, and finds
 * the file only with the same name and suffix.
 */
#include "utils/saveFiles.hpp"

#include "umbo/xmime.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

// The name "level" with the suffix "_2" gives "level_2.orv".
std::string fileOf(std::string_view name, std::string_view suffix) {
    return fmt::format("{}{}.orv", name, suffix);
}

}  // namespace

std::optional<std::string> loadFile(const umbo::Device& device, std::string_view name, std::optional<Folder> folder) {
    return folder ? device.fileLoad(name, *folder) : device.fileLoad(name);
}

void removeFile(umbo::Device& device, std::string_view name) {
    device.fileRemove(name);
}

std::optional<std::string> loadData(const umbo::Device& device, std::string_view name) {
    return device.dataLoad(name);
}

bool saveData(umbo::Device& device, std::string_view text, std::string_view name) {
    return device.dataSave(text, name);
}

bool SaveData(umbo::Device& device, JsonView value, std::string_view name, std::string_view suffix) {
    return saveData(device, umbo::xmime::b64(value.dump()), fileOf(name, suffix));
}

umbo::Value LoadData(const umbo::Device& device, std::string_view name, std::string_view suffix) {
    const std::string encoded = loadData(device, fileOf(name, suffix)).value_or("");
    // Text that does not parse ends as a default document instead of an error.
    return JsonDocument::parse(umbo::xmime::unb64(encoded)).value_or(JsonDocument{});
}

}  // namespace tilepop
