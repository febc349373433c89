// The dive graph on QPainter: joined column runs give the very pixels of one line per call,
// texts sit top-left on their opaque box, and the picture files come out of the same PaintGraph.
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>

#include "GraphDives.h"
#include "ImageBuilder.h"
#include "TextRecorder.h"
#include "render/AppFonts.h"
#include "render/DivePage.h"
#include "render/GraphPicture.h"
#include "render/PrintedLogbook.h"
#include "render/PainterCanvas.h"
#include "render/WindowFont.h"
#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"
#include "analysis/DiveMoments.h"
#include "graph/GraphLegend.h"
#include "graph/GraphMarkers.h"
#include "graph/RecordingCanvas.h"

using namespace rq9;

namespace {

const QColor kFace(0xF0, 0xF0, 0xF0);

// A logbook and the dive shown of it.
struct ShownLogbook {
  CLogbook logbook;
  ShownDive shown{logbook};
};

std::unique_ptr<ShownLogbook> StoreWith(const std::vector<std::uint8_t>& stream, int diveTimeMin) {
  test::ImageBuilder b;
  test::DiveSpec dive;
  dive.diveTimeMin = diveTimeMin;
  dive.stream = stream;
  b.AddDive(dive);
  auto log = std::make_unique<ShownLogbook>();
  log->logbook.LoadBytes(b.Bytes().data(), b.Bytes().size());
  log->shown.Select(0);
  return log;
}

QImage Paint(PainterCanvas& canvas, const ShownDive& log, bool join) {
  QImage image(GRAPH_WIDTH, GRAPH_HEIGHT, QImage::Format_RGB32);
  image.fill(kFace);
  QPainter painter(&image);
  canvas.SetFastRaster(join);
  canvas.Begin(painter, image.rect(), WindowFont(), kFace, Qt::black);
  log.Paint(canvas);
  canvas.End();
  return image;
}

template <typename Pred>
int CountPixels(const QImage& image, const QRect& area, Pred pred) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += pred(image.pixel(x, y));
  }
  return n;
}

int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  return CountPixels(image, area, [colour](QRgb p) { return p == colour; });
}

}  // namespace

class PainterCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterAppFonts(); }

  // The fast picture (lines set straight into the image's pixels, column runs joined) is the
  // picture of every call drawn through QPainter, pixel for pixel.
  void theFastPictureIsThePictureOfEveryCall_data() {
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("tagEvery");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("everyTag");
    // Fewer samples than columns (nothing to join), a few per column, hundreds per column;
    // tags interleaved with the depth curve, and one-pixel pens.
    QTest::newRow("typical hour") << 360 << 6 << 3 << false;
    QTest::newRow("three hours, cells every sample") << 1080 << 1 << 3 << false;
    QTest::newRow("long dive, depth only") << 20000 << 0 << 3 << false;
    QTest::newRow("long dive, one-pixel pens") << 20000 << 5 << 1 << false;
    QTest::newRow("largest stream") << test::LARGEST_STREAM << 0 << 3 << false;
    QTest::newRow("largest stream with tags") << test::LARGEST_STREAM / 3 << 6 << 3 << false;
    QTest::newRow("largest stream, every series and every tag") << test::LARGEST_STREAM / 6 << 6 << 3 << true;
  }

  void theFastPictureIsThePictureOfEveryCall() {
    QFETCH(int, samples);
    QFETCH(int, tagEvery);
    QFETCH(int, penWidth);
    QFETCH(bool, everyTag);
    PainterCanvas canvas;
    auto log =
        StoreWith(test::DiveStream({.samples = samples, .maxDepth = 60, .tagEvery = tagEvery, .everyTag = everyTag}),
                  samples / 6);
    for (const GraphSeries series : ALL_GRAPH_SERIES) {
      log->shown.Settings().Style(series) = {true, log->shown.SeriesColour(series),
                                             penWidth == 1 ? 1 : log->shown.Settings().PenWidth(series)};
    }
    const QImage fast = Paint(canvas, log->shown, true);
    const QImage everyCall = Paint(canvas, log->shown, false);
    QCOMPARE(fast, everyCall);
    const QImage& joined = fast;
    // The curve is really there: black depth pixels inside the plot.
    QVERIFY(CountColour(joined, QRect(41, 11, 749, 440), qRgb(0, 0, 0)) > 500);
  }

  // Lines of every pen width the fill takes, across the image's edges and fully outside it, each
  // direction and length: the pixels QPainter's square-capped aliased line sets.
  void filledLinesCoverWhatQPainterCovers() {
    auto draw = [](bool fast) {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      PainterCanvas canvas;
      canvas.SetFastRaster(fast);
      canvas.Begin(painter, image.rect(), WindowFont(), Qt::white, Qt::black);
      int colour = 1;
      for (int width = 1; width <= 13; ++width) {
        canvas.SetPenWidth(width);
        for (const QLine line :
             {QLine(5, 5, 5, 12), QLine(9, 3, 9, 3), QLine(12, 20, 2, 20), QLine(0, 0, 0, 9), QLine(39, 29, 30, 29),
              QLine(20, -5, 20, 2), QLine(-3, 15, 45, 15), QLine(50, 5, 60, 5), QLine(25, 25, 33, 28)}) {
          canvas.SetPenColour(0x102030 * colour++ & 0xFFFFFF);
          canvas.MoveTo(line.x1(), line.y1());
          canvas.LineTo(line.x2(), line.y2());
        }
      }
      canvas.End();
      return image;
    };
    QCOMPARE(draw(true), draw(false));
  }

  void linesAndTextsLandOnTheirPixels() {
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas;
    canvas.Begin(painter, image.rect(), WindowFont(), QColor(Qt::yellow), Qt::black);
    const CanvasRect clip = canvas.ClipRect();
    QCOMPARE(clip.Width(), 100);
    QCOMPARE(clip.Height(), 60);
    // A one-pixel line sets both its ends; a three-pixel vertical line covers x - 1 .. x + 1.
    canvas.SetPenColour(0x0000FF);
    canvas.MoveTo(5, 5);
    canvas.LineTo(15, 5);
    canvas.SetPenWidth(3);
    canvas.SetPenColour(0xFF0000);
    canvas.MoveTo(30, 10);
    canvas.LineTo(30, 20);
    canvas.LineTo(30, 15);  // joined with the segment before
    canvas.SetFontColour(0x00FF00);
    canvas.TextOut(50, 30, "8'5''");
    canvas.End();
    painter.end();

    QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(15, 5), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(16, 5), qRgb(255, 255, 255));
    for (int x = 29; x <= 31; ++x) QCOMPARE(image.pixel(x, 15), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(28, 15), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(32, 15), qRgb(255, 255, 255));
    // The text's box starts at its point, in the background colour, with the text in its colour.
    QCOMPARE(image.pixel(50, 30), qRgb(255, 255, 0));
    QCOMPARE(image.pixel(49, 30), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(50, 29), qRgb(255, 255, 255));
    // Text pixels are green blended into the yellow box (antialiased glyphs): red falls, blue stays 0.
    auto ink = [](QRgb p) { return qRed(p) < 128 && qGreen(p) == 255 && qBlue(p) == 0; };
    QVERIFY(CountPixels(image, QRect(50, 30, 40, 15), ink) > 5);
    QCOMPARE(CountPixels(image, QRect(0, 0, 100, 30), ink), 0);
  }

  void tahomaIsTheGraphFont() {
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) QSKIP("no Tahoma on this machine");
    QCOMPARE(QFontInfo(WindowFont()).family(), QStringLiteral("Tahoma"));
  }

  void picturesComeFromTheSamePaintGraph() {
    PainterCanvas screen;
    auto log = StoreWith(test::DiveStream({}), 60);
    const QImage image = RenderGraphImage(log->shown);
    QCOMPARE(image.size(), QSize(GRAPH_WIDTH, GRAPH_HEIGHT));
    QCOMPARE(image.pixel(0, 491), GraphBackground().rgb());
    // The frame's top-right corner, in the frame colour.
    QCOMPARE(image.pixel(791, 10), qRgb(0x55, 0x55, 0x55));
    // The source store is only read: its window end is still unset.
    QCOMPARE(log->shown.View().end, 0);

    const std::string svg = RenderGraphSvg(log->shown, QSize(400, 300));
    QVERIFY(svg.find("width=\"400\" height=\"300\"") != std::string::npos);
    QVERIFY(svg.find("stroke=\"#555555\"") != std::string::npos);
    QVERIFY(svg.find(">0&apos;0&apos;&apos;</text>") != std::string::npos);

    // No dive selected: the bare background.
    log->shown.Select(-1);
    const QImage empty = RenderGraphImage(log->shown, QSize(50, 40));
    QCOMPARE(CountColour(empty, empty.rect(), GraphBackground().rgb()), 50 * 40);

    QTemporaryDir dir;
    log->shown.Select(0);
    QVERIFY(SaveGraphPicture(log->shown, QSize(831, 492), dir.filePath(QStringLiteral("g.png"))));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("g.png"))).size(), QSize(831, 492));
    QVERIFY(SaveGraphPicture(log->shown, QSize(831, 492), dir.filePath(QStringLiteral("g.svg"))));
    QString error;
    QVERIFY(!SaveGraphPicture(log->shown, QSize(831, 492), dir.filePath(QStringLiteral("no/such/g.svg")), &error));
    QVERIFY(!error.isEmpty());
  }

  // Pictures carry a legend of the series shown, in the strip under the time labels: a line in
  // each series' colour and its name with its unit. The graph above it is PaintGraph's alone.
  void picturesCarryTheLegendOfTheSeriesShown() {
    PainterCanvas screen;
    auto log = StoreWith(test::DiveStream({}), 60);
    log->shown.SetSeriesVisible(GraphSeries::C2, true);
    const QImage image = RenderGraphImage(log->shown);
    const int textHeight = QFontMetrics(WindowFont()).height();
    const QRect strip(0, PictureLegendTop(GRAPH_HEIGHT, textHeight), GRAPH_WIDTH,
                      GRAPH_HEIGHT - PictureLegendTop(GRAPH_HEIGHT, textHeight));
    for (const GraphSeries series : ALL_GRAPH_SERIES) {
      const int count = CountColour(image, strip, ToQColor(log->shown.SeriesColour(series)).rgb());
      QVERIFY2((count > 0) == log->shown.SeriesVisible(series),
               qPrintable(QString::fromStdString(SeriesLegendText(series))));
    }
    // Above the strip, the picture is the graph's own drawing.
    PainterCanvas plain;
    auto copy = StoreWith(test::DiveStream({}), 60);
    copy->shown.SetSeriesVisible(GraphSeries::C2, true);
    QImage graph(GRAPH_WIDTH, GRAPH_HEIGHT, QImage::Format_RGB32);
    graph.fill(GraphBackground());
    QPainter painter(&graph);
    plain.Begin(painter, graph.rect(), WindowFont(), GraphBackground(), GraphTextColour());
    copy->shown.Paint(plain);
    plain.End();
    painter.end();
    QCOMPARE(image.copy(0, 0, GRAPH_WIDTH, strip.top()), graph.copy(0, 0, GRAPH_WIDTH, strip.top()));

    const std::string svg = RenderGraphSvg(log->shown);
    for (const char* text : {"Depth (m)", "Deco Ceiling (m)", "Temp (\u00B0C)", "Cell 2 (bar)"}) {
      QVERIFY2(svg.find(std::string(">") + text + "</text>") != std::string::npos, text);
    }
    QVERIFY(svg.find("Cell 1 (bar)") == std::string::npos);
    // With no dive drawn there is nothing to explain.
    log->shown.Select(-1);
    const QImage empty = RenderGraphImage(log->shown, QSize(200, 100));
    QCOMPARE(CountColour(empty, empty.rect(), GraphBackground().rgb()), 200 * 100);
  }

  // The printed page: the graph fills the page's width and the height the rest leaves, its
  // legend under it, and the summary of the samples below, near the page's foot.
  void thePrintedPageUsesThePage() {
    PainterCanvas screen;
    auto log = StoreWith(test::DiveStream({}), 60);
    QImage page(1240, 1754, QImage::Format_RGB32);  // A4 at 150 dots an inch
    page.fill(Qt::white);
    QPainter painter(&page);
    QVERIFY(DrawDivePage(painter, QRectF(page.rect()), log->shown, QStringLiteral("logbook.bin")));
    painter.end();
    const double unit = 1240.0 / GRAPH_WIDTH;
    // The frame's rows: its top and bottom edges run across most of the page's width.
    const QRgb frame = qRgb(0x55, 0x55, 0x55);
    QList<int> edges;
    for (int y = 0; y < page.height(); ++y) {
      if (CountColour(page, QRect(0, y, page.width(), 1), frame) > page.width() / 2) edges << y;
    }
    QVERIFY(edges.size() >= 2);
    const double plotHeight = edges.last() - edges.first();
    QVERIFY2(plotHeight > (GRAPH_HEIGHT - 50) * unit * 1.3, qPrintable(QString::number(plotHeight)));
    // Legend: the depth, ceiling and temperature colours under the frame's bottom edge.
    const QRect legend(0, edges.last() + int(40 * unit), page.width(), int(30 * unit));
    QVERIFY(CountColour(page, legend, ToQColor(log->shown.SeriesColour(GraphSeries::Ceil)).rgb()) > 0);
    QVERIFY(CountColour(page, legend, ToQColor(log->shown.SeriesColour(GraphSeries::Temp)).rgb()) > 0);
    // The summary's last line ends in the page's lowest tenth.
    int lowestInk = 0;
    for (int y = 0; y < page.height(); ++y) {
      if (CountPixels(page, QRect(0, y, page.width(), 1), [](QRgb p) { return p != qRgb(255, 255, 255); }) > 0)
        lowestInk = y;
    }
    QVERIFY2(lowestInk > page.height() * 9 / 10, qPrintable(QString::number(lowestInk)));
    QVERIFY(lowestInk > legend.bottom());
  }

  // Demo dives whose ceiling clears to 0 m above a depth scale starting at 1 m, and whose thick
  // depth pen at the shallowest depth reaches past the frame's top: nothing of them is drawn
  // above the plot, in the PNG or the SVG picture.
  void curvesStayInsideThePlot_data() {
    QTest::addColumn<int>("row");
    for (int row : {3, 7, 9, 11}) QTest::newRow(qPrintable(QStringLiteral("row %1").arg(row))) << row;
  }

  void curvesStayInsideThePlot() {
    QFETCH(int, row);
    ShownLogbook log;
    log.logbook.Load(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
    log.shown.Select(row - 1);
    RecordingCanvas recorder;
    const PaintedGraph graph = log.shown.Paint(recorder);
    QVERIFY(graph.curves);
    const int top = int(graph.plot.top), left = int(graph.plot.left), right = int(graph.plot.right);
    // The painter's own calls do reach above the plot: the clip is what keeps them inside.
    const TColor ceiling = log.shown.SeriesColour(GraphSeries::Ceil);
    const std::vector<CanvasCall> lines = recorder.Lines();
    QVERIFY(std::any_of(lines.begin(), lines.end(),
                        [&](const CanvasCall& c) { return c.colour == ceiling && std::min(c.y1, c.y2) < top; }));

    const QImage image = RenderGraphImage(log.shown);
    const QRgb face = GraphBackground().rgb();
    QCOMPARE(CountPixels(image, QRect(left, 0, right - left + 1, top), [face](QRgb p) { return p != face; }), 0);
    // The frame's top edge is still drawn whole.
    QCOMPARE(CountColour(image, QRect(left, top, right - left + 1, 1), qRgb(0x55, 0x55, 0x55)) > 0, true);

    // The SVG: every curve line lies in the one clipped group, whose clip is the plot.
    const std::string svg = RenderGraphSvg(log.shown);
    const std::size_t open = svg.find("<g clip-path=\"url(#clip1)\"");
    QVERIFY(open != std::string::npos);
    const std::size_t close = svg.find("</g>", open);
    const std::size_t clipPath = svg.find("<clipPath id=\"clip1\">");
    QVERIFY(clipPath < open);
    QCOMPARE(svg.find("<rect", clipPath),
             svg.find("<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\"", clipPath));
    // Outside it, in the ceiling's colour, only the legend's line.
    const std::string stroke = "stroke=\"" + HexColour(ceiling) + "\"";
    const std::size_t first = svg.find(stroke);
    QVERIFY(first > open && first < close);
    const std::size_t after = svg.find(stroke, close);
    QVERIFY(after != std::string::npos);
    QVERIFY(svg.find(stroke, after + 1) == std::string::npos);
  }

  // Under a clip the lines set straight into the image are cut as QPainter cuts them, and
  // after it they are whole again.
  void theClipCutsFastLinesAsQPainterDoes() {
    auto draw = [](bool fast) {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      PainterCanvas canvas;
      canvas.SetFastRaster(fast);
      canvas.Begin(painter, image.rect(), WindowFont(), Qt::white, Qt::black);
      canvas.SetClip({10, 8, 30, 22});
      int colour = 1;
      for (int width : {1, 3, 5}) {
        canvas.SetPenWidth(width);
        for (const QLine line : {QLine(12, 2, 12, 25), QLine(5, 8, 35, 8), QLine(29, 21, 29, 10), QLine(2, 2, 8, 6),
                                 QLine(20, 0, 20, 8)}) {
          canvas.SetPenColour(0x203040 * colour++ & 0xFFFFFF);
          canvas.MoveTo(line.x1(), line.y1());
          canvas.LineTo(line.x2(), line.y2());
        }
      }
      canvas.ClearClip();
      canvas.SetPenWidth(1);
      canvas.SetPenColour(0x0000FF);
      canvas.MoveTo(0, 0);
      canvas.LineTo(39, 0);
      canvas.End();
      return image;
    };
    const QImage fast = draw(true);
    QCOMPARE(fast, draw(false));
    QCOMPARE(CountPixels(fast, QRect(0, 1, 40, 7), [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
    QCOMPARE(CountPixels(fast, QRect(0, 22, 40, 8), [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
    QCOMPARE(CountColour(fast, QRect(0, 0, 40, 1), qRgb(255, 0, 0)), 40);
    QVERIFY(CountPixels(fast, QRect(10, 8, 20, 14), [](QRgb p) { return p != qRgb(255, 255, 255); }) > 20);
  }

  // Pictures and the printed page carry the window's markers of alerts, gas and mode changes,
  // and name them in the legend; the graph's own calls stay without them.
  void picturesAndThePrintCarryTheMarkers() {
    ShownLogbook log;
    log.logbook.Load(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
    log.shown.Select(6);  // dive 47: alerts, a gas switch, a bail-out to open circuit
    RecordingCanvas recorder;
    const PaintedGraph graph = log.shown.Paint(recorder);
    DiveMoments moments;
    moments.Build(log.logbook.ImageBytes(), *log.shown.SelectedDive());
    const std::vector<GraphMarker> markers = PlaceGraphMarkers(moments.Events(), *LastTimeAxis(graph));
    const QRgb alert = ToQColor(MarkerColour(DiveEvent::Kind::Alert)).rgb();
    const auto firstAlert = std::find_if(markers.begin(), markers.end(),
                                         [](const GraphMarker& m) { return m.kind == DiveEvent::Kind::Alert; });
    QVERIFY(firstAlert != markers.end());
    for (const auto& c : recorder.Lines()) QVERIFY(c.colour != MarkerColour(DiveEvent::Kind::Alert));

    const int top = int(graph.plot.top);
    const QImage image = RenderGraphImage(log.shown);
    for (const GraphMarker& m : markers) {
      QCOMPARE(image.pixel(m.column, top + 2), ToQColor(MarkerColour(m.kind)).rgb());
    }
    const int textHeight = QFontMetrics(WindowFont()).height();
    const QRect strip(0, PictureLegendTop(GRAPH_HEIGHT, textHeight), GRAPH_WIDTH,
                      GRAPH_HEIGHT - PictureLegendTop(GRAPH_HEIGHT, textHeight));
    QVERIFY(CountColour(image, strip, alert) > 10);

    const std::string svg = RenderGraphSvg(log.shown);
    for (const char* name : {">Alert</text>", ">Gas change</text>", ">Mode change</text>"}) {
      QVERIFY2(svg.find(name) != std::string::npos, name);
    }
    QVERIFY(svg.find("stroke=\"" + HexColour(MarkerColour(DiveEvent::Kind::Alert)) + "\"") != std::string::npos);

    // The page: the markers under the frame's top edge, the alert in the legend under the graph.
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QVERIFY(DrawDivePage(painter, QRectF(page.rect()), log.shown, QStringLiteral("logbook.bin")));
    painter.end();
    const QRgb frame = qRgb(0x55, 0x55, 0x55);
    QList<int> edges;
    for (int y = 0; y < page.height(); ++y) {
      if (CountColour(page, QRect(0, y, page.width(), 1), frame) > page.width() / 2) edges << y;
    }
    QVERIFY(edges.size() >= 2);
    const double unit = 1240.0 / GRAPH_WIDTH;
    QVERIFY(CountColour(page, QRect(0, edges.first(), page.width(), int(8 * unit)), alert) > 10);
    QVERIFY(CountColour(page, QRect(0, edges.last() + int(30 * unit), page.width(), int(40 * unit)), alert) > 10);
  }

  // Every surface that shows the dive with its legend puts the same picture together: the
  // markers under the frame's top edge and, under the graph, the legend of the series shown
  // (no hidden one) and of the kinds of markers. Dive 47: alerts, a gas switch, a bail-out.
  void everySurfaceCarriesTheMarkersAndTheLegend_data() {
    QTest::addColumn<QString>("surface");
    QTest::newRow("picture") << "picture";
    QTest::newRow("printed dive") << "printed dive";
    QTest::newRow("printed logbook") << "printed logbook";
  }
  void everySurfaceCarriesTheMarkersAndTheLegend() {
    QFETCH(QString, surface);
    ShownLogbook log;
    log.logbook.Load(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");
    log.shown.Select(6);
    const CLogbook* stores[] = {&log.logbook};
    const PrintedLogbook book = MakePrintedLogbook(MergeLogbooks(stores), {}, QString());
    const auto dive = std::find_if(book.dives.begin(), book.dives.end(), [](const DiveRef& d) { return d.index == 6; });
    QVERIFY(dive != book.dives.end());
    const int logbookPage = int(dive - book.dives.begin()) + 1;

    // The surface drawn as pixels and as the texts it writes.
    QImage image;
    QStringList texts;
    if (surface == "picture") {
      image = RenderGraphImage(log.shown);
      const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
      for (const auto& m : text.globalMatch(QString::fromStdString(RenderGraphSvg(log.shown)))) texts << m.captured(1);
    } else {
      const QRectF page(0, 0, 1240, 1754);
      const auto draw = [&](QPaintDevice& device) {
        QPainter painter(&device);
        if (surface == "printed dive") {
          DrawDivePage(painter, page, log.shown, QString());
        } else {
          DrawLogbookPage(painter, page, book, logbookPage);
        }
      };
      image = QImage(page.size().toSize(), QImage::Format_RGB32);
      image.fill(Qt::white);
      draw(image);
      test::TextRecorder recorder(page.size().toSize());
      draw(recorder);
      texts = recorder.Texts();
    }

    for (const char* name : {"Depth (m)", "Deco Ceiling (m)", "Temp (\u00B0C)", "Alert", "Gas change", "Mode change"}) {
      QVERIFY2(texts.contains(QString::fromUtf8(name)), name);
    }
    QVERIFY(!texts.contains(QString::fromStdString(SeriesLegendText(GraphSeries::C1))));

    QList<int> edges;  // the rows of the frame's top and bottom edges
    for (int y = 0; y < image.height(); ++y) {
      if (CountColour(image, QRect(0, y, image.width(), 1), qRgb(0x55, 0x55, 0x55)) > image.width() / 2) edges << y;
    }
    QVERIFY(edges.size() >= 2);
    const double unit = image.width() / double(GRAPH_WIDTH);
    const QRgb alert = ToQColor(MarkerColour(DiveEvent::Kind::Alert)).rgb();
    QVERIFY(CountColour(image, QRect(0, edges.first(), image.width(), int(8 * unit)), alert) > 10);
    const QRect legend =
        QRect(0, edges.last() + int(16 * unit), image.width(), int(44 * unit)).intersected(image.rect());
    QVERIFY(CountColour(image, legend, alert) > 10);
    QVERIFY(CountColour(image, legend, ToQColor(log.shown.SeriesColour(GraphSeries::Ceil)).rgb()) > 10);
  }
};

QTEST_MAIN(PainterCanvasTest)
#include "painter_canvas_test.moc"
