// File, "Print logbook...": the diver's name asked (and remembered), then the print dialog; a PDF
// file named there is written through the same refusals and questions as every save, and holds
// the summary page and a page per dive of the open logbook.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "ImageBuilder.h"
#include "PdfText.h"
#include "ScriptedUiSeams.h"
#include "WindowParts.h"
#include "app/MainWindow.h"
#include "app/PrintActions.h"
#include "app/StatusLine.h"
#include "device/DeviceLink.h"
#include "render/FilePath.h"
#include "render/PageLayout.h"
#include "render/PrintedLogbook.h"

using rq9::MainWindow;
using rq9::ScriptedUiSeams;
using rq9::test::Part;
using Kind = rq9::ScriptedUiSeams::Kind;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PrintLogbookTest : public QObject {
  Q_OBJECT

 private:
  rq9::DeviceLink link_;
  ScriptedUiSeams ui_;
  std::unique_ptr<rq9::test::TempDir> dir_;
  MainWindow* window_ = nullptr;
  // What the window asked: the names it offered, the printers it opened.
  QStringList offeredNames_;
  int printDialogs_ = 0;

  // The diver gives `name` (nothing: cancels); the print dialog names `pdf`.
  void Answer(std::optional<QString> name, const QString& pdf) {
    window_->Printing().AskDiverName = [this, name](const QString& remembered) {
      offeredNames_ << remembered;
      return name;
    };
    window_->Printing().AskPrinter = [this, pdf](QPrinter& printer) {
      ++printDialogs_;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
  }
  void Print() { Part<QAction>(*window_, "printLogbookAction")->trigger(); }

 private slots:
  void init() {
    dir_ = std::make_unique<rq9::test::TempDir>();
    ui_ = ScriptedUiSeams();
    offeredNames_.clear();
    printDialogs_ = 0;
    window_ = new MainWindow(link_);
    window_->SetUi(ui_);
  }
  void cleanup() {
    delete window_;
    window_ = nullptr;
    dir_.reset();
  }

  // The demo's logbook to a PDF file: 13 pages, the summary with the diver and the closed-circuit
  // total first, then each dive's page in time order with its number and footer; the name is
  // offered again next time.
  void theOpenLogbookIsPrintedToAPdfFile() {
    window_->OpenLogbook(kDemo);
    const QString pdf = rq9::FromFilePath(*dir_ / "book.pdf");
    Answer(QStringLiteral("  Ana N\u00fa\u00f1ez "), pdf);
    Print();
    QCOMPARE(printDialogs_, 1);
    QCOMPARE(offeredNames_, QStringList{QString()});
    QCOMPARE(ui_.Count(Kind::Warning), 0);
    QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
    QCOMPARE(window_->Status().Outcome(),
             "Printed the logbook demo-logbook.bin, 13 pages, to " + QDir::toNativeSeparators(pdf));

    if (!rq9::test::CanReadPdfText())
      QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    const std::optional<QStringList> pages = rq9::test::PdfPages(pdf);
    QVERIFY(pages);
    QCOMPARE(pages->size(), 13);
    QVERIFY(pages->at(0).contains(QString::fromUtf8("Diver: Ana N\u00fa\u00f1ez\n")));
    QVERIFY(pages->at(0).contains(QStringLiteral("CC time\n")));
    QVERIFY(pages->at(0).contains(QString::fromUtf8("Summary \u2014 page 1 of 13")));
    for (int dive = 41; dive <= 52; ++dive) {
      const QString& page = pages->at(dive - 40);
      QVERIFY2(page.contains(QStringLiteral("Dive %1 \u2014 demo-logbook.bin").arg(dive)), qPrintable(page));
      QVERIFY(page.contains(QStringLiteral("Dive %1 \u2014 page %2 of 13").arg(dive).arg(dive - 39)));
      QVERIFY(page.contains(QStringLiteral("Signature")));
    }
    QVERIFY2(pages->at(4).contains(QStringLiteral("Cell 3 off:")), qPrintable(pages->at(4)));  // dive 44
    QVERIFY(pages->at(9).contains(QStringLiteral("Cells ok")));                                // dive 49

    // Next time the name given last is offered; an empty name leaves it off the page.
    Answer(QString(), pdf);
    ui_.replaceAnswers = {true};
    Print();
    QCOMPARE(offeredNames_.last(), QString::fromUtf8("Ana N\u00fa\u00f1ez"));
    QCOMPARE(ui_.Count(Kind::Replace), 1);
    QVERIFY(!rq9::test::PdfPages(pdf)->at(0).contains(QStringLiteral("Diver:")));
  }

  // "Print dive..." with no dive shown prints the dive of the highlighted row, as Enter would
  // show it; only a table without dives asks to select one. Both prints open the print dialog on
  // 15 mm margins and keep their text within them, as rq9's printed logbook does.
  void printsKeep15mmMarginsAndPrintDiveTakesTheHighlightedRow() {
    QList<QMarginsF> dialogMargins;
    QString pdf;
    window_->Printing().AskDiverName = [](const QString&) { return QStringLiteral("Ana"); };
    window_->Printing().AskPrinter = [&](QPrinter& printer) {
      dialogMargins << printer.pageLayout().margins(QPageLayout::Millimeter);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    Part<QAction>(*window_, "printDiveAction")->trigger();
    QCOMPARE(ui_.Count(Kind::Information), 1);
    QVERIFY(ui_.calls.back().text.startsWith(QStringLiteral("Select a dive first")));

    window_->OpenLogbook(kDemo);
    const QString divePdf = rq9::FromFilePath(*dir_ / "dive.pdf");
    pdf = divePdf;
    Part<QAction>(*window_, "printDiveAction")->trigger();
    QCOMPARE(ui_.Count(Kind::Information), 1);
    QCOMPARE(window_->Shown().SelectedIndex(), 0);  // row 1, dive 41, highlighted on opening
    QVERIFY(ReadAll(divePdf).startsWith("%PDF-"));
    const QString bookPdf = rq9::FromFilePath(*dir_ / "book.pdf");
    pdf = bookPdf;
    Part<QAction>(*window_, "printLogbookAction")->trigger();
    QVERIFY(ReadAll(bookPdf).startsWith("%PDF-"));
    QCOMPARE(dialogMargins.size(), 2);
    for (const QMarginsF& m : dialogMargins) {
      for (const double side : {m.left(), m.top(), m.right(), m.bottom()}) QVERIFY(qAbs(side - 15) < 0.01);
    }

    // rq9's printed logbook of the same dives, on its A4 pages.
    const rq9::CLogbook* stores[] = {&window_->Logbook()};
    const std::vector<rq9::DiveRef> dives = rq9::MergeLogbooks(stores);
    const QByteArray cliBook =
        rq9::LogbookPdf(rq9::MakePrintedLogbook(dives, {{stores[0], "demo-logbook.bin"}}, "Ana"));
    const QString cliPdf = rq9::FromFilePath(*dir_ / "cli.pdf");
    QFile cli(cliPdf);
    QVERIFY(cli.open(QIODevice::WriteOnly) && cli.write(cliBook) == cliBook.size());
    cli.close();

    if (!rq9::test::CanReadPdfText())
      QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not measured");
    constexpr double kMargin = rq9::kPrintMarginMm * 72 / 25.4;  // in points
    const auto boxes = [](const QString& file) {
      return rq9::test::PdfTextBoxes(file).value_or(std::vector<rq9::test::PdfPageBox>());
    };
    const auto cliPages = boxes(cliPdf);
    QCOMPARE(int(cliPages.size()), 13);
    for (const QString& file : {divePdf, bookPdf}) {
      const auto pages = boxes(file);
      QVERIFY(!pages.empty());
      for (const rq9::test::PdfPageBox& page : pages) {
        const QString where = QStringLiteral("%1: text from (%2, %3) to (%4, %5) on %6 x %7 pt")
                                  .arg(file)
                                  .arg(page.words.left())
                                  .arg(page.words.top())
                                  .arg(page.words.right())
                                  .arg(page.words.bottom())
                                  .arg(page.size.width())
                                  .arg(page.size.height());
        QVERIFY2(page.words.left() >= kMargin - 0.5 && page.words.top() >= kMargin - 0.5, qPrintable(where));
        // The graph's last time label may stand a little past the graph's right edge, more so at
        // the printer's resolution than at the PDF writer's: within 1 mm of the margin.
        QVERIFY2(page.words.right() <= page.size.width() - kMargin + 3, qPrintable(where));
        QVERIFY2(page.words.bottom() <= page.size.height() - kMargin + 0.5, qPrintable(where));
      }
      // The text starts at the margin's edge, where rq9's pages start theirs.
      QVERIFY2(qAbs(pages.front().words.left() - cliPages.front().words.left()) < 0.5, qPrintable(file));
      if (file == bookPdf) QVERIFY(qAbs(pages.front().words.top() - cliPages.front().words.top()) < 0.5);
    }
  }

  // Nothing to print: said, and no dialog opens. Cancelling the name's dialog prints nothing.
  void nothingIsPrintedWithoutALogbookOrAName() {
    const QString pdf = rq9::FromFilePath(*dir_ / "book.pdf");
    Answer(QStringLiteral("Ana"), pdf);
    Print();
    QCOMPARE(ui_.Count(Kind::Information), 1);
    QCOMPARE(ui_.calls.back().text, QStringLiteral("Open a logbook first: File, Open Logbook..."));

    rq9::test::ImageBuilder empty;
    QVERIFY(empty.WriteFile(*dir_ / "empty.bin"));
    window_->OpenLogbook(rq9::FromFilePath(*dir_ / "empty.bin"));
    Print();
    QCOMPARE(ui_.calls.back().text, QStringLiteral("empty.bin holds no dives."));
    QCOMPARE(offeredNames_.size(), 0);

    window_->OpenLogbook(kDemo);
    Answer(std::nullopt, pdf);
    Print();
    QCOMPARE(offeredNames_.size(), 1);
    QCOMPARE(printDialogs_, 0);
    QVERIFY(!QFile::exists(pdf));
  }
};

QTEST_MAIN(PrintLogbookTest)
#include "print_logbook_test.moc"
