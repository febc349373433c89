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

// An environment variable's value as a path (empty when it is not set).
using EnvironmentLookup = std::function<std::filesystem::path(const char* name)>;

// The default My dives folder under this environment; nothing when it names no folder to start
// from (no LOCALAPPDATA on Windows).
std::optional<std::filesystem::path> DefaultMyDivesFolder(const EnvironmentLookup& environment);

// The process's own environment, read in the platform's own encoding (wide on Windows).
std::filesystem::path ProcessEnvironment(const char* name);

}  // namespace rq9
