#include "dialogs/AboutBox.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "rq9/Version.h"
#include "render/WindowFont.h"
#include "dialogs/UiSeams.h"

namespace rq9 {

const char* const AboutBox::kMakerAddress = "http://www.tessaron-comp.example/rq9";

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

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui_(&DefaultUiSeams()) {
  setObjectName("aboutBox");
  setWindowTitle(tr("About"));
  setFont(WindowFont());
  setFixedSize(324, 139);
  setModal(true);

  versionLabel_ =
      CentredLabel(this, "versionLabel", tr("RQ9 manager ver. %1").arg(QLatin1String(kVersionShort)), 14, 18);
  QFont bold = font();
  bold.setBold(true);
  versionLabel_->setFont(bold);

  makerLinkLabel_ = CentredLabel(this, "makerLinkLabel", kMakerAddress, 40, 18);
  makerLinkLabel_->setWordWrap(true);
  makerLinkLabel_->setCursor(Qt::PointingHandCursor);
  makerLinkLabel_->setToolTip(tr("Open %1 in the web browser").arg(kMakerAddress));
  QFont link = font();
  link.setUnderline(true);
  makerLinkLabel_->setFont(link);
  QPalette palette = makerLinkLabel_->palette();
  palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
  makerLinkLabel_->setPalette(palette);
  makerLinkLabel_->installEventFilter(this);

  creditLabel_ = CentredLabel(this, "creditLabel", tr("Dive logbook manager for the Tessaron RQ9 rebreather"), 62, 18);

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName("okButton");
  okButton_->setGeometry((324 - 75) / 2, 98, 75, 25);
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  // Escape closes the dialog as a cancel button does (QDialog::reject).
}

void AboutBox::OpenMakerPage() {
  // Whether the browser opened is not reported: the dialog simply stays open.
  ui_->OpenUrl(QUrl(QString::fromLatin1(kMakerAddress)));
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == makerLinkLabel_ && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && makerLinkLabel_->rect().contains(mouse->position().toPoint())) {
      OpenMakerPage();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace rq9
