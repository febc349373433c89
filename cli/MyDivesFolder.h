// The My dives folder rq9's --my-dives stands for: the folder the diver chose in the window
// (its setting "myDives/folder") or, without one, the window's default
// (QStandardPaths::AppLocalDataLocation + "/downloads", files/MyDivesDefault.h). rq9 built
// without Qt reads no settings: it always takes the default.
#pragma once

#include <filesystem>
#include <optional>

namespace rq9::cli {

// Nothing when the platform names no folder for it.
std::optional<std::filesystem::path> MyDivesFolder();

}  // namespace rq9::cli
