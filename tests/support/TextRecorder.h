// A paint device that keeps the texts painted on it, in the order painted, and draws nothing:
// for tests that ask what a painter wrote rather than which pixels it set.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <QStringList>
#include <QTextItem>

namespace rq9::test {

// Collects the text that a QPainter sends to this device and discards all other drawing. The
// painter gets its engine from paintEngine(), each text item reaches drawTextItem, and Texts()
// reads the list filled there. Size and resolution come from the constructor, so layout code can
// measure the device like a real one. The list is not cleared between painters, so a second
// painting adds to the first.
class TextRecorder : public QPaintDevice {
 public:
  explicit TextRecorder(QSize size, int dpi = 96) : size_(size), dpi_(dpi) {}
  ~TextRecorder() override = default;

  QPaintEngine* paintEngine() const override { return &engine_; }
  const QStringList& Texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmWidthMM:
        // Millimetres in whole numbers, 25.4 to the inch: 960 pixels at 96 dpi give 960 * 254 /
        // 960 = 254. Multiplying first keeps the precision; dpi_ must not be zero.
        return size_.width() * 254 / (10 * dpi_);
      case PdmHeightMM:
        return size_.height() * 254 / (10 * dpi_);
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return dpi_;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(m);
    }
  }

 private:
  struct Engine : QPaintEngine {
    // Claiming all features keeps QPainter from emulating missing ones, which could turn text into
    // other drawing calls.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    // One entry per text item, so a text laid out over several lines gives several entries.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
  };

  QSize size_;
  int dpi_;
  // Mutable because the const paintEngine() must hand out a non-const pointer.
  mutable Engine engine_;
};

}  // namespace rq9::test
