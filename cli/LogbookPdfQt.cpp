// The PDF logbook painted with Qt's PDF writer.
#include <QString>
#include <cstdint>

#include "cli/Common.h"
#include "cli/GuiSession.h"
#include "cli/LogbookPdf.h"
#include "files/AtomicFile.h"
#include "render/PrintedLogbook.h"

namespace rq9::cli {

// Builds the complete PDF in memory before touching the output path, so a failure in painting
// leaves an existing file alone.
int WriteLogbookPdf(std::span<const DiveRef> dives, const std::map<const CLogbook*, std::string>& sourceNames,
                    const std::string& diver, const std::string& path) {
  // Declared first, so it outlives the strings and the painting below.
  const GuiSession gui("logbook");
  std::map<const CLogbook*, QString> names;
  // Keeps the same logbook pointers as keys and only converts the names to Qt strings.
  for (const auto& [store, name] : sourceNames) names[store] = QString::fromStdString(name);
  const QByteArray pdf = LogbookPdf(MakePrintedLogbook(dives, names, QString::fromStdString(diver)));
  if (pdf.isEmpty()) return Fail(EXIT_FAILED, "logbook", "cannot make the PDF document");
  std::string why;
  if (WriteFileAtomically(PathArg(path),
                          {reinterpret_cast<const std::uint8_t*>(pdf.constData()), std::size_t(pdf.size())}, &why)) {
    return EXIT_OK;
  }
  // Falls back to a general message when the writer gave no reason.
  return Fail(EXIT_FAILED, "logbook", why.empty() ? "cannot write " + path : why);
}

}  // namespace rq9::cli
