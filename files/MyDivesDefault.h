// Where My dives is when the diver has chosen no other folder, worked out without Qt: the folder
// the window finds as QStandardPaths::AppLocalDataLocation + "/downloads" for the organisation
// "RQ9" and the application "RQ9 manager", so that rq9 built without Qt reads the same folder.
//
//   Linux and other Unix: $XDG_DATA_HOME/RQ9/RQ9 manager/downloads, or
//                         $HOME/.local/share/RQ9/RQ9 manager/downloads without XDG_DATA_HOME
//   Windows:              %LOCALAPPDATA%\RQ9\RQ9 manager\downloads
//   macOS:                $HOME/Library/Application Support/RQ9/RQ9 manager/downloads
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace rq9 {

// The names the window gives Qt and its settings, which rq9 reads to find the window's My dives
// folder: the organisation and application (the data folder's names), the settings file's name,
// and the key of the folder the diver chose.
inline constexpr char kOrganisationName[] = "RQ9";
inline constexpr char kApplicationName[] = "RQ9 manager";
inline constexpr char kSettingsName[] = "rq9-manager";
inline constexpr char kMyDivesFolderKey[] = "myDives/folder";

// An environment variable's value as a path (empty when it is not set).
using EnvironmentLookup = std::function<std::filesystem::path(const char* name)>;

// The default My dives folder under this environment; nothing when it names no folder to start
// from (no LOCALAPPDATA on Windows).
std::optional<std::filesystem::path> DefaultMyDivesFolder(const EnvironmentLookup& environment);

// The process's own environment, read in the platform's own encoding (wide on Windows).
std::filesystem::path ProcessEnvironment(const char* name);

}  // namespace rq9
