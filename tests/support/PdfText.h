// A PDF document read back as text, page by page, by poppler's pdftotext (RQ9_PDFTOTEXT, found
// by tests/CMakeLists.txt; empty when the machine has none), for tests of the printed logbook.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace rq9::test {

// Whether the text of PDF documents can be read here.
inline bool CanReadPdfText() { return !QStringLiteral(RQ9_PDFTOTEXT).isEmpty(); }

// The text of each page of the PDF file, in page order; nothing when pdftotext is missing or
// fails (a file that is no PDF document).
inline std::optional<QStringList> PdfPages(const QString& pdf) {
  if (!CanReadPdfText()) return std::nullopt;
  QProcess process;
  process.start(QStringLiteral(RQ9_PDFTOTEXT), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, "-"});
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  // Each page ends in a form feed.
  QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.pop_back();
  return pages;
}

}  // namespace rq9::test
