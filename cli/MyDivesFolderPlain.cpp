// Without Qt: no settings to read, the default worked out by hand.
#include "cli/MyDivesFolder.h"

#include "files/MyDivesDefault.h"

namespace rq9::cli {

std::optional<std::filesystem::path> MyDivesFolder() { return DefaultMyDivesFolder(ProcessEnvironment); }

}  // namespace rq9::cli
