#pragma once

#include "umbo/device.hpp"
#include "umbo/value.hpp"

/// Short ways to files of one's own. The player's records go through `Storage` instead.
namespace tilepop {

inline constexpr std::string_view defaultSaveFile = "game.orv";

/// Without a folder it looks among the documents, and then among the packaged files.
std::optional<std::string> loadFile(const umbo::Device& device, std::string_view name,
                                    std::optional<Folder> folder = {});
void removeFile(umbo::Device& device, std::string_view name = defaultSaveFile);

std::optional<std::string> loadData(const umbo::Device& device, std::string_view name = defaultSaveFile);
bool saveData(umbo::Device& device, std::string_view text, std::string_view name = defaultSaveFile);

/// Keeps a value as JSON in Base64, in "<name><suffix>.orv".
bool SaveData(umbo::Device& device, JsonView value, std::string_view name, std::string_view suffix = {});
/// Null when the file is missing or damaged.
umbo::Value LoadData(const umbo::Device& device, std::string_view name, std::string_view suffix = {});

}  // namespace tilepop
