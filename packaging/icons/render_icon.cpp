// Build-time helper: renders one of the program's SVG pictures into a square PNG of one size, so
// that the hicolor theme gets a crisp icon at every size it looks for and a Qt without its SVG
// plug-in has the tool-bar pictures (scripts/render-pictures).
//   render_icon ICON.svg SIZE OUT.png
//   render_icon --check ICON.svg SIZE KEPT.png   status 0 when KEPT.png is the picture drawn afresh
//
// The check allows each colour channel of a pixel to differ by one or two levels: Qt's raster
// engine takes other routes on other processors (SIMD), which round antialiased edges apart.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

// True when the picture in the file has the size of `fresh` and no colour channel of any pixel
// differs from it by more than two levels of 255.
bool SameWithinRounding(const QImage& fresh, const QString& keptPath) {
  const QImage kept = QImage(keptPath).convertToFormat(QImage::Format_ARGB32);
  if (kept.size() != fresh.size()) return false;
  for (int y = 0; y < kept.height(); ++y) {
    for (int x = 0; x < kept.width(); ++x) {
      const QRgb a = kept.pixel(x, y);
      const QRgb b = fresh.pixel(x, y);
      for (int shift : {0, 8, 16, 24}) {
        const int d = int(a >> shift & 0xFF) - int(b >> shift & 0xFF);
        if (d > 2 || d < -2) return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A picture with a text needs the fonts, which need an application; no display is used.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bool check = argc == 5 && std::strcmp(argv[1], "--check") == 0;
  if (check) {
    --argc;
    ++argv;
  }
  if (argc != 4) {
    std::fputs("usage: render_icon [--check] ICON.svg SIZE OUT.png\n", stderr);
    return 2;
  }
  int size = 0;
  const char* sizeText = argv[2];
  const char* sizeEnd = sizeText + std::strlen(sizeText);
  const auto [end, error] = std::from_chars(sizeText, sizeEnd, size);
  if (error != std::errc() || end != sizeEnd || size < 1 || size > 1024) {
    std::fprintf(stderr, "render_icon: bad size \"%s\"\n", sizeText);
    return 2;
  }

  QImageReader reader(QString::fromLocal8Bit(argv[1]), "svg");
  reader.setScaledSize(QSize(size, size));
  const QImage picture = reader.read();
  if (picture.isNull()) {
    // Without Qt's SVG image plug-in (Debian libqt6svg6) nothing can be drawn.
    std::fprintf(stderr, "render_icon: cannot render %s: %s\n", argv[1], qPrintable(reader.errorString()));
    return 1;
  }
  if (picture.size() != QSize(size, size)) {
    std::fprintf(stderr, "render_icon: %s is not square\n", argv[1]);
    return 1;
  }
  if (check)
    return SameWithinRounding(picture.convertToFormat(QImage::Format_ARGB32), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
  if (!picture.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
