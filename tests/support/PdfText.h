// A PDF document read back as text, page by page, by poppler's pdftotext (RQ9_PDFTOTEXT, found
// by tests/CMakeLists.txt; empty when the machine has none), for tests of the printed logbook.
#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

// A page as pdftotext -bbox measures it, in points: its size, and the box around every word on it.
struct PdfPageBox {
  QSizeF size;
  QRectF words;
};

// The size of each page of the PDF file and the box that holds its text, in page order; nothing
// when pdftotext is missing or fails.
inline std::optional<std::vector<PdfPageBox>> PdfTextBoxes(const QString& pdf) {
  if (!CanReadPdfText()) return std::nullopt;
  QProcess process;
  process.start(QStringLiteral(RQ9_PDFTOTEXT), {QStringLiteral("-bbox"), pdf, "-"});
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return std::nullopt;
  }
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  static const QRegularExpression tag(
      QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
                     R"re(xMax="([\d.]+)" yMax="([\d.]+)">)re"));
  std::vector<PdfPageBox> pages;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      pages.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), QRectF()});
    } else if (!pages.empty()) {
      const QRectF word(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                        QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()));
      pages.back().words = pages.back().words.isNull() ? word : pages.back().words.united(word);
    }
  }
  return pages;
}

}  // namespace rq9::test
