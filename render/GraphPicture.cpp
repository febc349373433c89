/*
 * Turns the shown dive into a picture, as a raster image or as SVG text, and writes either to
 * disk. Both renderers take the same font and the same two colours, then hand their own canvas to
 * one shared drawing routine, so the formats differ only in the canvas and in how text width is
 * measured. Saving picks a renderer from the path's ending, collects the encoded bytes in memory
 * and passes them to the atomic writer as the last step.
 */
#include "render/GraphPicture.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPalette>
#include <cstdint>
#include <span>

#include "render/PainterCanvas.h"
#include "render/TranslatedWords.h"
#include "files/AtomicFile.h"
#include "render/FilePath.h"
#include "render/WindowFont.h"
#include "graph/DivePicture.h"
#include "graph/SvgCanvas.h"

namespace rq9 {

namespace {

TColor ToTColor(const QColor& c) { return RgbToTColor(c.red(), c.green(), c.blue()); }

// The dive's picture with its legend in the strip under the time labels, its names in the
// translators' language (English in rq9, which installs none); with no dive selected, nothing.
void DrawPicture(const ShownDive& shown, Canvas& canvas, QSize size, int textHeight, const TextWidth& width) {
  const DiveRecord* dive = shown.SelectedDive();
  if (dive == nullptr) return;
  // The legend's position and its row height both come from textHeight, so it must be measured in
  // the font the canvas draws with.
  const LegendRow legend{PictureLegendTop(size.height(), textHeight), size.width(), textHeight, width,
                         TranslatedLegendWords()};
  DrawDivePicture(canvas, shown.Logbook(), *dive, shown.Settings(), legend);
}

}  // namespace

QColor GraphBackground() {
  // The palette belongs to QGuiApplication; under a plain QCoreApplication, or with no application
  // object, the cast gives null and the fixed grey is used.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    return QGuiApplication::palette().color(QPalette::Window);
  }
  return QColor(0xF0, 0xF0, 0xF0);
}

QColor GraphTextColour() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    return QGuiApplication::palette().color(QPalette::WindowText);
  }
  return QColor(Qt::black);
}

QImage RenderGraphImage(const ShownDive& shown, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  const QColor background = GraphBackground();
  // A new QImage has uninitialised pixels, and DrawPicture paints nothing without a selected dive,
  // so this fill is what remains then.
  image.fill(background);
  PainterCanvas canvas;
  QPainter painter(&image);
  const QFont font = WindowFont();
  canvas.Begin(painter, QRect(QPoint(0, 0), size), font, background, GraphTextColour());
  const QFontMetrics metrics(font);
  DrawPicture(shown, canvas, size, metrics.height(), [&metrics](std::string_view s) {
    return metrics.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
  });
  // The canvas may still hold vertical runs back; End draws them out, and must come while the
  // painter is alive.
  canvas.End();
  return image;
}

std::string RenderGraphSvg(const ShownDive& shown, QSize size) {
  const QFont font = WindowFont();
  const QFontMetrics metrics(font);
  SvgTextStyle text;
  text.family = font.family().toStdString();
  // QFont gives -1 here for a font sized in points, so this relies on WindowFont() being sized in
  // pixels.
  text.pixelSize = font.pixelSize();
  text.ascent = metrics.ascent();
  text.height = metrics.height();
  // Captures metrics by value, so the copy kept in text.width does not depend on this local.
  const TextWidth width = [metrics](std::string_view s) {
    return metrics.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
  };
  text.width = width;
  SvgCanvas canvas(size.width(), size.height(), ToTColor(GraphBackground()), ToTColor(GraphTextColour()),
                   std::move(text));
  DrawPicture(shown, canvas, size, metrics.height(), width);
  return canvas.Document();
}

bool SaveGraphPicture(const ShownDive& shown, QSize size, const QString& path, QString* error) {
  // Drawn and encoded in memory first, then written whole or not at all: a failed write leaves
  // no half picture and keeps an older file.
  QByteArray bytes;
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    const std::string svg = RenderGraphSvg(shown, size);
    bytes = QByteArray(svg.data(), qsizetype(svg.size()));
  } else {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // "dive.JPG" gives "jpg" and a bare "dive" falls back to png; a format Qt cannot write fails
    // below, before the disk is touched.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    QImageWriter writer(&buffer, suffix.isEmpty() ? QByteArrayLiteral("png") : suffix);
    if (!writer.write(RenderGraphImage(shown, size))) {
      if (error) *error = writer.errorString();
      return false;
    }
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  if (WriteFileAtomically(ToFilePath(path), std::span(data, std::size_t(bytes.size())))) return true;
  if (error) *error = QCoreApplication::translate("rq9::PrintedPages", "the file cannot be created there");
  return false;
}

}  // namespace rq9
