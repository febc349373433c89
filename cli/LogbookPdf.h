// The printed logbook of `rq9 logbook` as a PDF file. The build with Qt paints it with the
// window's page painters (render/PrintedLogbook.h); without Qt there is no PDF writer, and the
// command says so.
#pragma once

#include <map>
#include <span>
#include <string>

#include "logbook/DiveList.h"

namespace rq9::cli {

// Writes the logbook of these dives (merged, in time order) to `path` (UTF-8), whole or not at
// all: a summary page with the diver's name (when not empty) and the totals, then a page per
// dive. `sourceNames` names each logbook by its file (UTF-8). The exit status; the reason is
// printed when it fails.
int WriteLogbookPdf(std::span<const DiveRef> dives, const std::map<const CLogbook*, std::string>& sourceNames,
                    const std::string& diver, const std::string& path);

}  // namespace rq9::cli
