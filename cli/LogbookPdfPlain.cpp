// Without Qt there is no PDF writer: the logbook command says so and writes nothing.
#include "cli/Common.h"
#include "cli/LogbookPdf.h"

namespace rq9::cli {

int WriteLogbookPdf(std::span<const DiveRef>, const std::map<const CLogbook*, std::string>&, const std::string&,
                    const std::string&) {
  return Fail(EXIT_FAILED, "logbook", "the PDF logbook is not available in this rq9: it needs the build with Qt");
}

}  // namespace rq9::cli
