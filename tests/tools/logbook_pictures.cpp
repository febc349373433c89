// Pictures of the printed logbook's pages, drawn by the page painters into A4 images at the
// graph's own scale (the page's printable width is the graph's 831 pixels, 15 mm margins): for
// the pictures in docs/ and for scripts/record-outputs, which compares them between builds.
//
//   logbook_pictures LOGBOOK OUT-DIR [PAGE...]
//
// Writes OUT-DIR/page-NN.png for each page (1 is the summary), every page when none is named.
// The summary names no diver unless RQ9_DIVER is set.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "render/AppFonts.h"
#include "render/PrintedLogbook.h"
#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: logbook_pictures LOGBOOK OUT-DIR [PAGE...]\n");
    return 2;
  }
  rq9::RegisterAppFonts();
  rq9::CLogbook logbook;
  logbook.Load(std::filesystem::path(QString::fromLocal8Bit(argv[1]).toStdU16String()));
  const rq9::CLogbook* stores[] = {&logbook};
  const std::vector<rq9::DiveRef> dives = rq9::MergeLogbooks(stores);
  const QString name = QFileInfo(QString::fromLocal8Bit(argv[1])).fileName();
  const rq9::PrintedLogbook book =
      rq9::MakePrintedLogbook(dives, {{&logbook, name}}, qEnvironmentVariable("RQ9_DIVER"));
  const QString dir = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(dir);

  // A4 (210 × 297 mm) with 15 mm margins, the printable width 831 pixels.
  constexpr double kPrintable = 831;
  constexpr double kMm = kPrintable / 180;
  const QSize size(int(210 * kMm + 0.5), int(297 * kMm + 0.5));
  const QRectF page(15 * kMm, 15 * kMm, kPrintable, 267 * kMm);
  std::vector<int> pages;
  for (int i = 3; i < argc; ++i) pages.push_back(std::atoi(argv[i]));
  if (pages.empty()) {
    for (int i = 1; i <= rq9::PageCount(book); ++i) pages.push_back(i);
  }
  for (const int number : pages) {
    if (number < 1 || number > rq9::PageCount(book)) {
      std::fprintf(stderr, "logbook_pictures: no page %d\n", number);
      return 2;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    rq9::DrawLogbookPage(painter, page, book, number - 1);
    painter.end();
    if (!image.save(dir + QStringLiteral("/page-%1.png").arg(number, 2, 10, QLatin1Char('0')))) return 1;
  }
  return 0;
}
