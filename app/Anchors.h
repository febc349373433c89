// Keeps controls placed in pixels where they belong when their parent is resized: each edge a
// control is anchored to keeps its distance from the same edge of the parent, as laid out for
// the parent's design size. A control anchored left and right (or top and bottom) stretches.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace rq9 {

enum AnchorEdge : unsigned { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };
inline constexpr unsigned AnchorAll = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

// Where a control goes in a parent of the given size.
QRect AnchoredRect(const QRect& design, unsigned anchors, const QSize& designParent, const QSize& parent);

class Anchors : public QObject {
  Q_OBJECT
 public:
  // Watches parent's resizes; designSize is the parent's size the places are given for.
  Anchors(QWidget* parent, QSize designSize);

  // Places the control at design (in the parent of design size) and keeps it anchored.
  void Place(QWidget* control, const QRect& design, unsigned anchors);
  void Apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QWidget* control;
    QRect design;
    unsigned anchors;
  };
  QWidget* parent_;
  QSize designSize_;
  std::vector<Entry> entries_;
};

}  // namespace rq9
