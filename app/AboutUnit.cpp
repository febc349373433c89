#include "app/AboutUnit.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "rq9/Version.h"
#include "render/WindowFont.h"
#include "dialogs/UiSeams.h"

const char* const TAbout::kMakerAddress = "http://www.tessaron-comp.example/rq9";

namespace {

// A label centred horizontally on the dialog at the given top.
QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text, int top, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  label->setGeometry(8, top, parent->width() - 16, height);
  return label;
}

}  // namespace

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui_(&rq9::DefaultUiSeams()) {
  setObjectName("About");
  setWindowTitle("About");
  setFont(rq9::WindowFont());
  setFixedSize(324, 139);
  setModal(true);

  Label1 = CentredLabel(this, "Label1", QStringLiteral("RQ9 manager ver. ") + QLatin1String(rq9::kVersionShort), 14, 18);
  QFont bold = font();
  bold.setBold(true);
  Label1->setFont(bold);

  Label2 = CentredLabel(this, "Label2", kMakerAddress, 40, 18);
  Label2->setWordWrap(true);
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setToolTip(QString("Open %1 in the web browser").arg(kMakerAddress));
  QFont link = font();
  link.setUnderline(true);
  Label2->setFont(link);
  QPalette palette = Label2->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
  Label2->setPalette(palette);
  Label2->installEventFilter(this);

  Label3 = CentredLabel(this, "Label3", "Dive logbook manager for the Tessaron RQ9 rebreather", 62, 18);

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry((324 - 75) / 2, 98, 75, 25);
  Button1->setDefault(true);
  Button1->setAutoDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  // Escape closes the dialog as a cancel button does (QDialog::reject).
}

void TAbout::Label2Click() {
  // Whether the browser opened is not reported: the dialog simply stays open.
  ui_->OpenUrl(QUrl(QString::fromLatin1(kMakerAddress)));
}

bool TAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Label2->rect().contains(mouse->position().toPoint())) {
      Label2Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
