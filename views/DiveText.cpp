#include "views/DiveText.h"

namespace rq9 {

// Not yet built.
bool WriteDiveText(const CLogbook&, std::ostream&) { return false; }
ExportResult WriteDiveTextFile(const CLogbook&, const std::filesystem::path&) { return ExportResult::NoDive; }

}  // namespace rq9
