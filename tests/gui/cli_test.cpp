// The command-line tool run as a program: every command on the demo logbook against what the
// views produce in this process, pictures, the drawing trace, transfers through the simulated
// RQ9 with and without faults, and the error paths.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>
#include <vector>

#include "render/FilePath.h"
#include "ImageBuilder.h"
#include "PdfText.h"
#include "render/AppFonts.h"
#include "render/GraphPicture.h"
#include "device/MemoryMap.h"
#include "logbook/StreamEvents.h"
#include "rq9/Version.h"
#include "interchange/CsvExport.h"
#include "interchange/DiveText.h"
#include "tables/DivesTable.h"
#include "tables/ProfileTable.h"
#include "graph/RecordingCanvas.h"
#include "interchange/SubsurfaceExport.h"
#include "interchange/UddfExport.h"

using namespace rq9;
using rq9::test::DiveSpec;
using rq9::test::ImageBuilder;
using rq9::test::TempDir;

namespace {

const QString kDemo = QStringLiteral(RQ9_SOURCE_DIR "/samples/demo-logbook.bin");

struct Result {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

Result Run(const QStringList& args, const QProcessEnvironment& env, const QByteArray& input = {}) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(RQ9_CLI_PATH), args);
  if (!process.waitForStarted()) return {};
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QProcessEnvironment CEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return env;
}

Result Run(const QStringList& args, const QByteArray& input = {}) { return Run(args, CEnvironment(), input); }

// A store with the file loaded and the dive of this 1-based row selected.
struct Store {
  std::unique_ptr<CLogbook> logbook = std::make_unique<CLogbook>();
  ShownDive shown{*logbook};
  Store(const QString& path, int row = 0) {
    logbook->Load(path.toStdString());
    shown.Select(row - 1);
  }
};

QByteArray GridText(const StringGrid& grid, int rows) {
  QByteArray text;
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < grid.ColCount(); ++col) {
      if (col > 0) text += '\t';
      const std::string_view cell = grid.Cell(col, row);
      text.append(cell.data(), qsizetype(cell.size()));
    }
    text += '\n';
  }
  return text;
}

QByteArray ProfileText(const QString& path, int row, std::string_view separator) {
  Store store(path, row);
  StringGrid grid(PROFILE_COLUMNS, 2);
  WriteProfileHeader(grid);
  FillProfileTable(*store.logbook, store.shown.SelectedDive(), grid, separator);
  return GridText(grid, grid.RowCount());
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

QString In(const TempDir& dir, const char* name) { return QString::fromStdString((dir / name).string()); }

// A failure is reported on exactly one line of stderr, naming the tool.
void VerifyOneLineError(const Result& r) {
  QVERIFY2(r.err.startsWith("rq9"), r.err.constData());
  QCOMPARE(r.err.count('\n'), 1);
  QVERIFY(r.err.endsWith('\n'));
}

// A small dive with every graph series: two temperatures, a set point, cells, a ceiling.
ImageBuilder SmallDive() {
  ImageBuilder b;
  b.AddDive(
      {.number = 3, .diveTimeMin = 1, .stream = {TAG_TEMP,    20, TAG_SP, 70,       0,  6, TAG_CELLS, 70,  71, 69, 12,
                                                 TAG_CEILING, 3,  9,      TAG_TEMP, 18, 6, TAG_SP,    130, 3,  0}});
  return b;
}

// Dive n of a made-up device: its own number, start and samples, whatever slot it sits in.
DiveSpec NumberedDive(std::uint32_t n, std::uint32_t slot) {
  DiveSpec d;
  d.number = n;
  d.startTime = 100000 + 5000 * n;
  d.diveTimeMin = static_cast<std::int32_t>(30 + n);
  d.maxDepth = static_cast<std::uint8_t>(10 + n);
  d.stream = {TAG_TEMP, static_cast<std::uint8_t>(10 + n), 3, 6, static_cast<std::uint8_t>(9 + n), 6, 3};
  d.slot = slot;
  return d;
}

// One device's memory as it changes: dives 1-5, then 1-8, then 4-12 after slots were reused.
void WriteThreeDownloads(const std::filesystem::path& folder) {
  const std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> downloads = {
      {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}},
      {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}},
      {{10, 0}, {11, 1}, {12, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}}};
  int i = 0;
  for (const auto& dives : downloads) {
    ImageBuilder b;
    for (const auto& [n, slot] : dives) b.AddDive(NumberedDive(n, slot));
    QVERIFY(b.WriteFile(folder / ("download " + std::to_string(++i) + ".bin")));
  }
}

// The environment of a diver whose data and settings are in `home`, never the real ones.
QProcessEnvironment DiverEnvironment(const TempDir& home) {
  QProcessEnvironment env = CEnvironment();
  env.insert("XDG_DATA_HOME", QString::fromStdString((home / "data").string()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
  env.insert("HOME", QString::fromStdString(home.Path().string()));
  return env;
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot); }

// A path as rq9 names it in its messages: with the platform's separators.
QByteArray Named(const QString& path) { return QDir::toNativeSeparators(path).toUtf8(); }

}  // namespace

class CliTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterAppFonts(); }

  void dives_listsTheTableCells() {
    const Result r = Run({"dives", kDemo});
    QCOMPARE(r.status, 0);
    Store store(kDemo);
    StringGrid grid(DIVES_COLUMNS, DIVES_ROWS);
    WriteDivesHeader(grid);
    FillDivesTable(*store.logbook, grid, ".");
    QCOMPARE(r.out, GridText(grid, 1 + store.logbook->DiveCount()));
    QVERIFY(r.out.startsWith("\xE2\x84\x96\t Dive Start Time   \t"));  // the numero sign in UTF-8
    QVERIFY(r.err.isEmpty());
  }

  void profile_listsEveryRow() {
    // The first, one with a cell switched off, the longest, the last.
    for (int row : {1, 4, 9, 12}) {
      const Result r = Run({"profile", kDemo, QString::number(row)});
      QCOMPARE(r.status, 0);
      QCOMPARE(r.out, ProfileText(kDemo, row, "."));
    }
  }

  void profile_usesTheLocaleDecimalSeparator() {
    TempDir dir;
    QProcess localedef;
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", In(dir, "de_DE.UTF-8")});
    if (!localedef.waitForFinished(120000) || localedef.exitCode() != 0) QSKIP("cannot build a German locale here");
    QProcessEnvironment env = CEnvironment();
    env.insert("LOCPATH", QString::fromStdString(dir.Path().string()));
    env.insert("LC_ALL", "de_DE.UTF-8");
    const Result r = Run({"profile", kDemo, "3"}, env);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, ProfileText(kDemo, 3, ","));
    QVERIFY(r.out.contains("\t0,7\t"));
    // The export keeps its point whatever the locale.
    const Result e = Run({"export", kDemo, "3"}, env);
    QVERIFY(e.out.contains("SP= 0.70\r\n"));
  }

  void export_writesTheDiveTextByteForByte() {
    TempDir dir;
    for (int row : {1, 5, 12}) {
      Store store(kDemo, row);
      std::ostringstream expected;
      QVERIFY(WriteDiveText(*store.logbook, store.shown.SelectedDive(), expected));
      const Result r = Run({"export", kDemo, QString::number(row)});
      QCOMPARE(r.status, 0);
      QCOMPARE(r.out.toStdString(), expected.str());
      const QString out = In(dir, "dive.txt");
      QCOMPARE(Run({"export", kDemo, QString::number(row), out}).status, 0);
      QCOMPARE(ReadAll(out).toStdString(), expected.str());
    }
  }

  void interchangeExports_writeWhatTheCoreWrites() {
    TempDir dir;
    Store store(kDemo);
    std::ostringstream csv;
    QVERIFY(WriteCsvProfile(*store.logbook, 4, csv));
    QCOMPARE(Run({"csv", kDemo, "5", In(dir, "d.csv")}).status, 0);
    QCOMPARE(ReadAll(In(dir, "d.csv")).toStdString(), csv.str());

    std::ostringstream some;
    const int picked[] = {2, 0};
    QCOMPARE(WriteUddf(*store.logbook, picked, some), 2);
    QCOMPARE(Run({"uddf", kDemo, "3", "1", In(dir, "some.uddf")}).status, 0);
    QCOMPARE(ReadAll(In(dir, "some.uddf")).toStdString(), some.str());

    std::ostringstream all;
    QCOMPARE(WriteUddf(*store.logbook, AllDiveIndices(*store.logbook), all), 12);
    QCOMPARE(Run({"uddf", kDemo, In(dir, "all.uddf")}).status, 0);
    QCOMPARE(ReadAll(In(dir, "all.uddf")).toStdString(), all.str());

    std::ostringstream ssrf;
    QCOMPARE(WriteSubsurface(*store.logbook, picked, ssrf), 2);
    QCOMPARE(Run({"subsurface", kDemo, "3", "1", In(dir, "some.ssrf")}).status, 0);
    QCOMPARE(ReadAll(In(dir, "some.ssrf")).toStdString(), ssrf.str());
  }

  // Several logbook files, as overlapping downloads: every dive once, by start time, the same
  // document the core writes for the merged dives.
  void diveLogExports_mergeSeveralLogbooks() {
    TempDir dir;
    ImageBuilder extra;
    DiveSpec early;
    early.number = 7;
    early.startTime = 1000;  // long before the demo's dives
    early.stream = {TAG_TEMP, 20, 3, 6, 3};
    extra.AddDive(early);
    QVERIFY(extra.WriteFile(dir / "extra.bin"));
    QVERIFY(QFile::copy(kDemo, In(dir, "again.bin")));

    Store demo(kDemo), again(In(dir, "again.bin")), second(In(dir, "extra.bin"));
    const CLogbook* stores[] = {demo.logbook.get(), again.logbook.get(), second.logbook.get()};
    const std::vector<DiveRef> merged = MergeLogbooks(stores);
    QCOMPARE(merged.size(), std::size_t(13));
    QCOMPARE(merged.front().Record().DiveNumber(), 7u);
    for (const char* command : {"uddf", "subsurface"}) {
      std::ostringstream expected;
      if (QByteArray(command) == "uddf") {
        WriteUddf(merged, expected);
      } else {
        WriteSubsurface(merged, expected);
      }
      const Result r = Run({command, kDemo, In(dir, "again.bin"), In(dir, "extra.bin"), In(dir, "merged.out")});
      QCOMPARE(r.status, 0);
      QVERIFY(ReadAll(In(dir, "merged.out")).toStdString() == expected.str());
    }
  }

  // Every cell of every demo dive: dive 44's cell 3 goes off, every other cell is ok. A ROW shows
  // one dive's lines; the same logbook twice is each dive once.
  void cells_judgesEveryCellOfTheDemo() {
    const Result r = Run({"cells", kDemo});
    QCOMPARE(r.status, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    QCOMPARE(lines.size(), 1 + 36 + 1);  // header, 12 dives of 3 cells, the end of the last line
    QCOMPARE(lines.front(), QByteArray("Dive\tStart time\tCell\tVerdict\tRatio\tHighest, bar\tSamples"));
    QVERIFY(lines.back().isEmpty());
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
      const QList<QByteArray> cells = lines[i].split('\t');
      QCOMPARE(cells.size(), 7);
      const bool cell3of44 = cells[0] == "44" && cells[2] == "3";
      QCOMPARE(cells[3], QByteArray(cell3of44 ? "off" : "ok"));
    }
    QCOMPARE(lines[12], QByteArray("44\t4/8/2024    8:55\t3\toff\t0.89\t1.27\t87"));

    const Result one = Run({"cells", kDemo, "4"});
    QCOMPARE(one.status, 0);
    QCOMPARE(one.out, lines.front() + "\n" + lines[10] + "\n" + lines[11] + "\n" + lines[12] + "\n");

    TempDir dir;
    QVERIFY(QFile::copy(kDemo, In(dir, "again.bin")));
    const Result twice = Run({"cells", kDemo, In(dir, "again.bin")});
    QCOMPARE(twice.status, 0);
    QCOMPARE(twice.out, r.out);
    const Result rowWithTwo = Run({"cells", kDemo, In(dir, "again.bin"), "4"});
    QCOMPARE(rowWithTwo.status, 2);
    VerifyOneLineError(rowWithTwo);
  }

  // A file that is missing or is no logbook image stops the command: no output file at all.
  void diveLogExports_refuseBadInputWithoutOutput_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("short file") << QStringList{kDemo, "short.bin"} << QByteArray("is not a logbook image (100 bytes");
    QTest::newRow("missing file") << QStringList{"missing.bin", kDemo} << QByteArray("no such file");
    QTest::newRow("rows with several files") << QStringList{kDemo, "short.bin", "2"} << QByteArray("single LOGBOOK");
    QTest::newRow("rows only") << QStringList{"1", "2"} << QByteArray("missing LOGBOOK");
    QTest::newRow("row outside") << QStringList{kDemo, "13"} << QByteArray("row 13 holds no dive");
  }
  void diveLogExports_refuseBadInputWithoutOutput() {
    QFETCH(QStringList, inputs);
    QFETCH(QByteArray, message);
    TempDir dir;
    WriteAll(In(dir, "short.bin"), QByteArray(100, '\xFF'));
    for (QString& input : inputs) {
      if (input.endsWith(".bin") && !input.contains('/')) input = In(dir, input.toUtf8().constData());
    }
    for (const char* command : {"uddf", "subsurface"}) {
      const Result r = Run(QStringList{command} + inputs + QStringList{In(dir, "out.xml")});
      QCOMPARE(r.status, 2);
      VerifyOneLineError(r);
      QVERIFY2(r.err.contains(message), r.err.constData());
      QVERIFY(!QFile::exists(In(dir, "out.xml")));
    }
  }

  // --dive N names the same dive as its ROW: the same table, text, trace, picture or document,
  // whether the number comes before or after LOGBOOK, once or repeated. "@out" is the output,
  // a file of its own for each of the two runs; "@demo" the demo logbook.
  void diveNumber_namesTheDiveOfItsRow_data() {
    QTest::addColumn<QStringList>("byNumber");
    QTest::addColumn<QStringList>("byRow");
    QTest::newRow("profile") << QStringList{"profile", "--dive", "49", "@demo"} << QStringList{"profile", "@demo", "9"};
    QTest::newRow("profile, --dive=N last")
        << QStringList{"profile", "@demo", "--dive=41"} << QStringList{"profile", "@demo", "1"};
    QTest::newRow("export to stdout") << QStringList{"export", "--dive", "52", "@demo"}
                                      << QStringList{"export", "@demo", "12"};
    QTest::newRow("export, output last") << QStringList{"export", "--dive", "43", "@demo", "@out.txt"}
                                         << QStringList{"export", "@demo", "3", "@out.txt"};
    QTest::newRow("graph trace of a window")
        << QStringList{"graph", "--trace", "--dive", "49", "@demo", "--from", "128", "--to", "132"}
        << QStringList{"graph", "--trace", "@demo", "9", "--from", "128", "--to", "132"};
    QTest::newRow("graph picture") << QStringList{"graph", "-o", "@out.svg", "--dive", "44", "@demo"}
                                   << QStringList{"graph", "-o", "@out.svg", "@demo", "4"};
    QTest::newRow("csv") << QStringList{"csv", "--dive", "45", "-o", "@out.csv", "@demo"}
                         << QStringList{"csv", "@demo", "5", "@out.csv"};
    QTest::newRow("uddf, in the order given")
        << QStringList{"uddf", "-o", "@out.uddf", "@demo", "--dive", "43", "--dive", "41"}
        << QStringList{"uddf", "-o", "@out.uddf", "@demo", "3", "1"};
    QTest::newRow("subsurface, a number twice")
        << QStringList{"subsurface", "-o", "@out.ssrf", "@demo", "--dive", "50", "--dive", "50"}
        << QStringList{"subsurface", "-o", "@out.ssrf", "@demo", "10"};
  }
  void diveNumber_namesTheDiveOfItsRow() {
    QFETCH(QStringList, byNumber);
    QFETCH(QStringList, byRow);
    TempDir dir;
    const QString folder = rq9::FromFilePath(dir.Path());
    // Runs the command; its stdout and the output file it wrote, if any.
    const auto outputs = [&](QStringList args, const QString& name) {
      QString written;
      for (QString& arg : args) {
        if (arg == "@demo") arg = kDemo;
        if (arg.startsWith("@out")) arg = written = folder + "/" + name + arg.mid(4);
      }
      const Result r = Run(args);
      [&] {
        QCOMPARE(r.status, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());
      }();
      return std::pair(r.out, written.isEmpty() ? QByteArray() : ReadAll(written));
    };
    const auto [numberOut, numberFile] = outputs(byNumber, "number");
    const auto [rowOut, rowFile] = outputs(byRow, "row");
    QVERIFY(!numberOut.isEmpty() || !numberFile.isEmpty());
    QVERIFY(numberOut == rowOut);
    QVERIFY(numberFile == rowFile);
  }

  // With several logbooks merged, --dive picks among the merged dives, each once, in the order
  // given: the document the core writes for those dives.
  void diveNumber_picksAmongMergedLogbooks() {
    TempDir dir;
    ImageBuilder extra;
    DiveSpec early;
    early.number = 7;
    early.startTime = 1000;
    early.stream = {TAG_TEMP, 20, 3, 6, 3};
    extra.AddDive(early);
    QVERIFY(extra.WriteFile(dir / "extra.bin"));
    QVERIFY(QFile::copy(kDemo, In(dir, "again.bin")));

    Store demo(kDemo), second(In(dir, "extra.bin"));
    const std::vector<DiveRef> picked = {DiveRef{demo.logbook.get(), 8}, DiveRef{second.logbook.get(), 0}};
    for (const char* command : {"uddf", "subsurface"}) {
      std::ostringstream expected;
      if (QByteArray(command) == "uddf") {
        WriteUddf(picked, expected);
      } else {
        WriteSubsurface(picked, expected);
      }
      const Result r = Run({command, "-o", In(dir, "picked.out"), kDemo, In(dir, "again.bin"), In(dir, "extra.bin"),
                            "--dive", "49", "--dive", "7", "--dive", "49"});
      QCOMPARE(r.status, 0);
      QVERIFY(ReadAll(In(dir, "picked.out")).toStdString() == expected.str());
    }
  }

  // Every way of naming dives that names none or more than one: the whole message, status 2,
  // nothing written. Merged dives are named in order of start time. "@NAME" is a file of the test's folder: "twice.bin" numbers its dives 5, 6,
  // 5; "other.bin" holds a dive 7 and a dive 49 that is not the demo's.
  void diveNumber_refusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("a row past the dives, a dive of that number")
        << QStringList{"graph", "-o", "@out.png", "@demo", "49"}
        << QByteArray("rq9 graph: row 49 holds no dive; dive 49 is row 9 (use --dive 49)");
    QTest::newRow("a row among several past the dives")
        << QStringList{"uddf", "-o", "@out.uddf", "@demo", "1", "50"}
        << QByteArray("rq9 uddf: row 50 holds no dive; dive 50 is row 10 (use --dive 50)");
    QTest::newRow("a row past the dives, no dive of that number")
        << QStringList{"profile", "@demo", "60"}
        << QByteArray("rq9 profile: row 60 holds no dive (the logbook lists 12 dives)");
    QTest::newRow("a row past the dives, two dives of that number")
        << QStringList{"csv", "-o", "@out.csv", "@twice.bin", "5"}
        << QByteArray("rq9 csv: row 5 holds no dive; 2 dives are numbered 5, in rows 1 and 3");
    QTest::newRow("a number no dive carries")
        << QStringList{"export", "--dive", "9", "@demo"}
        << QByteArray("rq9 export: no dive is numbered 9 (the dives in the logbook are numbered 41 to 52)");
    QTest::newRow("a number no merged dive carries")
        << QStringList{"subsurface", "-o", "@out.ssrf", "@demo", "@other.bin", "--dive", "7", "--dive", "53"}
        << QByteArray("rq9 subsurface: no dive is numbered 53 (the dives in these logbooks are numbered 7 to 52)");
    QTest::newRow("a number two dives carry")
        << QStringList{"profile", "--dive", "5", "@twice.bin"}
        << QByteArray("rq9 profile: 2 dives are numbered 5, in rows 1 and 3: give the ROW of the one you mean");
    QTest::newRow("a number two dives carry, among several numbers")
        << QStringList{"uddf", "-o", "@out.uddf", "@twice.bin", "--dive", "6", "--dive", "5"}
        << QByteArray("rq9 uddf: 2 dives are numbered 5, in rows 1 and 3: give the ROW of the one you mean");
    QTest::newRow("a number two merged dives carry")
        << QStringList{"uddf", "-o", "@out.uddf", "@demo", "@other.bin", "--dive", "49"}
        << QByteArray(
               "rq9 uddf: 2 dives are numbered 49, in row 2 of @other.bin and row 9 of @demo: give the LOGBOOK "
               "of the one you mean alone, with its ROW");
    QTest::newRow("a row and a number")
        << QStringList{"profile", "--dive", "49", "@demo", "9"}
        << QByteArray("rq9 profile: give a ROW or --dive N, not both (see rq9 profile --help)");
    QTest::newRow("a row and a number, the output named")
        << QStringList{"export", "-o", "@out.txt", "--dive", "49", "@demo", "9"}
        << QByteArray("rq9 export: give a ROW or --dive N, not both (see rq9 export --help)");
    QTest::newRow("a row and a number, the output last")
        << QStringList{"csv", "--dive", "49", "@demo", "9", "@out.csv"}
        << QByteArray("rq9 csv: give a ROW or --dive N, not both (see rq9 csv --help)");
    QTest::newRow("rows and numbers of one logbook")
        << QStringList{"subsurface", "-o", "@out.ssrf", "@demo", "3", "--dive", "49"}
        << QByteArray("rq9 subsurface: give a ROW or --dive N, not both (see rq9 subsurface --help)");
    QTest::newRow("two numbers for one dive")
        << QStringList{"graph", "--trace", "--dive", "49", "--dive", "50", "@demo"}
        << QByteArray("rq9 graph: give --dive once: rq9 graph works on one dive (see rq9 graph --help)");
    QTest::newRow("not a number")
        << QStringList{"csv", "-o", "@out.csv", "--dive", "4x", "@demo"}
        << QByteArray("rq9 csv: --dive needs a dive number as the dives table shows it, not '4x' (see rq9 csv --help)");
    QTest::newRow("past the largest dive number")
        << QStringList{"profile", "--dive", "4294967296", "@demo"}
        << QByteArray(
               "rq9 profile: --dive needs a dive number as the dives table shows it, not '4294967296' (see rq9 "
               "profile --help)");
    // "@" is the test's folder: other.bin and twice.bin merged, rows 1 to 5 hold dives 7, 5, 49, 6, 5.
    QTest::newRow("a row past the merged dives of a folder")
        << QStringList{"profile", "@", "9"}
        << QByteArray("rq9 profile: row 9 holds no dive (these logbooks list 5 dives)");
    QTest::newRow("a row past the merged dives, a dive of that number")
        << QStringList{"graph", "--trace", "@", "7"}
        << QByteArray("rq9 graph: row 7 holds no dive; dive 7 is row 1 (use --dive 7)");
    QTest::newRow("a number two dives of a folder carry")
        << QStringList{"export", "--dive", "5", "@"}
        << QByteArray("rq9 export: 2 dives are numbered 5, in rows 2 and 5: give the ROW of the one you mean");
    QTest::newRow("a number no dive of a folder carries")
        << QStringList{"csv", "-o", "@out.csv", "--dive", "8", "@"}
        << QByteArray("rq9 csv: no dive is numbered 8 (the dives in these logbooks are numbered 5 to 49)");
    QTest::newRow("rows of merged logbooks")
        << QStringList{"subsurface", "-o", "@out.ssrf", "@demo", "@other.bin", "9"}
        << QByteArray(
               "rq9 subsurface: rows can be chosen only when a single LOGBOOK is given; choose dives by number "
               "with --dive N (see rq9 subsurface --help)");
  }
  void diveNumber_refusals() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    TempDir dir;
    const QString folder = rq9::FromFilePath(dir.Path());
    ImageBuilder twice;
    twice.AddDive(rq9::test::Dive({3, 6, 3}, 5, 1000));
    twice.AddDive(rq9::test::Dive({3, 9, 3}, 6, 2000));
    twice.AddDive(rq9::test::Dive({3, 12, 3}, 5, 3000));
    QVERIFY(twice.WriteFile(dir / "twice.bin"));
    ImageBuilder other;
    other.AddDive(rq9::test::Dive({3, 6, 3}, 7, 1000));
    other.AddDive(rq9::test::Dive({3, 9, 3}, 49, 2000));
    QVERIFY(other.WriteFile(dir / "other.bin"));
    const auto inFolder = [&](const QString& word) {
      if (word == "@demo") return kDemo;
      if (word == "@") return folder;
      return word.startsWith('@') ? folder + "/" + word.mid(1) : word;
    };
    for (QString& arg : args) arg = inFolder(arg);
    message.replace("@demo", kDemo.toUtf8()).replace("@other.bin", inFolder("@other.bin").toUtf8());

    const Result r = Run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err, message + "\n");
    QVERIFY(r.out.isEmpty());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"other.bin", "twice.bin"}));
  }

  void graph_picturesAreTheWindowsGraph_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    QTest::newRow("png, default size") << "g.png" << QStringList{} << QSize(831, 492);
    QTest::newRow("png, cells, no grid") << "g.PNG" << QStringList{"--show", "C1,C2,C3,SP", "--no-grid"}
                                         << QSize(831, 492);
    QTest::newRow("svg, sized") << "g.svg" << QStringList{"--size", "640x360", "--hide", "temp"} << QSize(640, 360);
  }
  void graph_picturesAreTheWindowsGraph() {
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    TempDir dir;
    const QString out = In(dir, name.toUtf8().constData());
    const Result r = Run(QStringList{"graph", kDemo, "4", out} + options);
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.isEmpty());

    Store store(kDemo, 4);
    const bool cells = options.contains("--no-grid");
    for (GraphSeries s : {GraphSeries::C1, GraphSeries::C2, GraphSeries::C3, GraphSeries::SP}) {
      store.shown.SetSeriesVisible(s, cells);
    }
    store.shown.SetShowGrid(!cells);
    if (options.contains("temp")) store.shown.SetSeriesVisible(GraphSeries::Temp, false);

    if (name.endsWith(".svg")) {
      const QByteArray svg = ReadAll(out);
      QXmlStreamReader xml(svg);
      QVERIFY(xml.readNextStartElement());
      QCOMPARE(xml.name(), QStringLiteral("svg"));
      QCOMPARE(xml.attributes().value("width").toInt(), size.width());
      QCOMPARE(xml.attributes().value("height").toInt(), size.height());
      while (!xml.atEnd()) xml.readNext();
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      QCOMPARE(svg.toStdString(), RenderGraphSvg(store.shown, size));
    } else {
      QImage image;
      QVERIFY(image.load(out, "PNG"));
      QCOMPARE(image.size(), size);
      QCOMPARE(image.convertToFormat(QImage::Format_RGB32), RenderGraphImage(store.shown, size));
    }
  }

  void graph_traceIsEveryDrawingCall_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("shown");  // the indices of the series shown after the options
    QTest::addColumn<bool>("grid");
    using enum GraphSeries;
    const auto indices = [](std::initializer_list<GraphSeries> series) {
      QList<int> list;
      for (const GraphSeries s : series) list << int(SeriesIndex(s));
      return list;
    };
    QTest::newRow("start-up series") << QStringList{} << QSize(831, 492) << indices({Depth, Temp, Ceil}) << true;
    QTest::newRow("show, hide, no grid") << QStringList{"--show", "SP,C2", "--hide", "Ceil", "--no-grid"}
                                         << QSize(831, 492) << indices({Depth, Temp, C2, SP}) << false;
    QTest::newRow("later switch wins") << QStringList{"--hide", "Depth", "--show", "depth", "--size", "300x200"}
                                       << QSize(300, 200) << indices({Depth, Temp, Ceil}) << true;
  }
  void graph_traceIsEveryDrawingCall() {
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    QFETCH(QList<int>, shown);
    QFETCH(bool, grid);
    TempDir dir;
    const QString image = In(dir, "small.bin");
    QVERIFY(SmallDive().WriteFile(image.toStdString()));
    const Result r = Run(QStringList{"graph", image, "1", "--trace"} + options);
    QCOMPARE(r.status, 0);

    RecordingCanvas canvas({0, 0, size.width(), size.height()});
    Store store(image, 1);
    for (const GraphSeries s : ALL_GRAPH_SERIES) store.shown.SetSeriesVisible(s, shown.contains(int(SeriesIndex(s))));
    store.shown.SetShowGrid(grid);
    store.shown.Paint(canvas);
    QCOMPARE(r.out.toStdString(), canvas.Trace());

    // The frame closes the trace, in the frame's grey.
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    QVERIFY(lines.size() > 4);
    const int right = size.width() - 40;
    const int bottom = size.height() - 40;
    QCOMPARE(lines.mid(lines.size() - 4),
             (QList<QByteArray>{QString("line 40 10 %1 10 #555555 1").arg(right).toUtf8(),
                                QString("line %1 10 %1 %2 #555555 1").arg(right).arg(bottom).toUtf8(),
                                QString("line %1 %2 40 %2 #555555 1").arg(right).arg(bottom).toUtf8(),
                                QString("line 40 %1 40 10 #555555 1").arg(bottom).toUtf8()}));
    // The temperature labels (18 and 20) in teal, the time labels in the default font's black.
    QCOMPARE(r.out.contains(" #008080 20\n"), shown.contains(int(SeriesIndex(GraphSeries::Temp))));
    QVERIFY(r.out.contains(QString("text 40 %1 #000000 0'0''\n").arg(bottom + 2).toUtf8()));
  }

  // --from and --to draw a window of the dive: the time axis runs from its start to its end.
  void graph_fromToDrawsAWindowOfTheDive() {
    const Result r = Run({"graph", kDemo, "9", "--trace", "--from", "60", "--to", "90"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.startsWith("line 40 10 40 452 #C0C0C0 1\ntext 40 454 #000000 60'0''\n"));
    QVERIFY(r.out.contains("text 790 454 #000000 90'0''\n"));
    RecordingCanvas canvas({0, 0, 831, 492});
    Store store(kDemo, 9);
    store.shown.SetViewWindow(360, 540);
    store.shown.Paint(canvas);
    QCOMPARE(r.out.toStdString(), canvas.Trace());
  }

  void noDisplayIsNeededForTextOutput() {
    // Would abort at start-up if the tool opened a window-system connection.
    QProcessEnvironment env = CEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    QCOMPARE(Run({"dives", kDemo}, env).status, 0);
    QCOMPARE(Run({"profile", kDemo, "1"}, env).status, 0);
    QCOMPARE(Run({"export", kDemo, "1"}, env).status, 0);
    QCOMPARE(Run({"graph", kDemo, "1", "--trace"}, env).status, 0);
    // A picture is rendered offscreen unless the user names a platform.
    env.remove("QT_QPA_PLATFORM");
    TempDir dir;
    QCOMPARE(Run({"graph", kDemo, "1", In(dir, "g.png")}, env).status, 0);
  }

  void devices_marksTheDiveComputer() {
    const Result r = Run({"devices", "--simulate", kDemo});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray("* sim:rq9\tTessaron comp RQ9 dive computer\n"));
  }

  void download_writesTheDeviceImage() {
    TempDir dir;
    const QString out = In(dir, "logbook.bin");
    const Result r = Run({"download", out, "--simulate", kDemo});
    QCOMPARE(r.status, 0);
    QVERIFY(r.err.isEmpty());
    QCOMPARE(ReadAll(out), ReadAll(kDemo));
    QVERIFY(r.out.contains("Downloading... 100%  2400/2400 blocks\n"));  // plain lines off a terminal
    QVERIFY(r.out.endsWith("Done! Disconnect USB cable and press two RQ9 buttons\n"));
  }

  void download_faultWritesNothing_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("existing");
    QTest::newRow("no reply to the first block") << "no-reply@1" << false;
    QTest::newRow("wrong address echo, file kept") << "wrong-address@2" << true;
    QTest::newRow("wrong reply code at the last block") << "wrong-code@2400" << true;
    QTest::newRow("unplugged midway") << "unplug@1000" << false;
  }
  void download_faultWritesNothing() {
    QFETCH(QString, fault);
    QFETCH(bool, existing);
    TempDir dir;
    const QString out = In(dir, "logbook.bin");
    if (existing) WriteAll(out, "an older logbook");
    const Result r = Run({"download", out, "--simulate", kDemo, "--fault", fault, "--replace"});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QByteArray("rq9 download: ERROR! Switch RQ9 to Up/Download mode and connect it to USB-port\n"));
    QCOMPARE(QFile::exists(out), existing);
    if (existing) QCOMPARE(ReadAll(out), QByteArray("an older logbook"));
    QCOMPARE(QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::Files).size(), existing ? 1 : 0);
  }

  void download_unwritableTargetKeepsNothing() {
    TempDir dir;
    const Result r = Run({"download", In(dir, "missing/logbook.bin"), "--simulate", kDemo});
    QCOMPARE(r.status, 1);
    VerifyOneLineError(r);
    QVERIFY(r.err.startsWith("rq9 download: ERROR! Could not write the logbook file"));
    QVERIFY(r.out.isEmpty());  // refused before the first request: no download was begun
  }

  void upload_writesTheFirmwareIntoMemory() {
    TempDir dir;
    QByteArray firmware(1000, '\0');
    for (int i = 0; i < firmware.size(); ++i) firmware[i] = char(i * 7 + 1);
    WriteAll(In(dir, "fw.bin"), firmware);
    const QString memory = In(dir, "memory.bin");
    const Result r = Run({"upload", In(dir, "fw.bin"), "--simulate", kDemo, "--yes", "--device-memory", memory});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains("Uploading... 100%  8/8 blocks\n"));
    const QByteArray bytes = ReadAll(memory);
    QCOMPARE(bytes.size(), qsizetype(DEVICE_MEMORY_SIZE));
    const qsizetype soft = SOFT_BASE - DEVICE_MEMORY_BASE;
    QCOMPARE(bytes.mid(soft, 1000), firmware);
    QCOMPARE(bytes.mid(soft + 1000, 24), QByteArray(24, '\0'));          // the rest of the last block
    QCOMPARE(bytes.mid(soft + 1024, 128), QByteArray(128, char(0xFF)));  // never written
    QCOMPARE(bytes.mid(LOGBOOK_BASE - DEVICE_MEMORY_BASE, IMAGE_SIZE), ReadAll(kDemo));
  }

  // An empty file would announce a page and write a block of zeros: it is refused like a
  // too-long one, before anything is sent.
  void upload_emptyFirmwareIsRefused() {
    TempDir dir;
    WriteAll(In(dir, "empty.bin"), QByteArray());
    const QString memory = In(dir, "memory.bin");
    const Result r = Run({"upload", In(dir, "empty.bin"), "--simulate", kDemo, "--yes", "--device-memory", memory});
    QCOMPARE(r.status, 2);
    VerifyOneLineError(r);
    QVERIFY2(r.err.contains("empty.bin is empty; nothing was sent"), r.err.constData());
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(memory));
  }

  void upload_asksFirst_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::newRow("yes") << QByteArray("y\n") << 0;
    QTest::newRow("no") << QByteArray("n\n") << 1;
    QTest::newRow("end of input") << QByteArray() << 1;
  }
  void upload_asksFirst() {
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    TempDir dir;
    WriteAll(In(dir, "fw.bin"), QByteArray(300, 'x'));
    const QString memory = In(dir, "memory.bin");
    const Result r = Run({"upload", In(dir, "fw.bin"), "--simulate", kDemo, "--device-memory", memory}, answer);
    QCOMPARE(r.status, status);
    QVERIFY(r.err.contains("[y/N]"));
    QCOMPARE(QFile::exists(memory), status == 0);  // declined: nothing sent, nothing written
  }

  void upload_faultIsReported_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("control request unanswered") << "no-reply@1";
    QTest::newRow("first block") << "wrong-code@2";
    QTest::newRow("last block") << "wrong-address@4";
  }
  void upload_faultIsReported() {
    QFETCH(QString, fault);
    TempDir dir;
    WriteAll(In(dir, "fw.bin"), QByteArray(300, 'x'));  // a control request and 3 blocks
    const Result r = Run({"upload", In(dir, "fw.bin"), "--simulate", kDemo, "--yes", "--fault", fault});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QByteArray("rq9 upload: ERROR! Switch RQ9 to Up/Download mode and connect it to USB-port\n"));
  }

  void help_isPrinted() {
    const Result overview = Run({"--help"});
    QCOMPARE(overview.status, 0);
    QVERIFY(overview.out.startsWith("Usage: rq9 COMMAND"));
    const Result version = Run({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QByteArray("rq9 (RQ9 manager) ") + kVersion + "\n");
    for (const char* command : {"dives", "profile", "export", "graph", "csv", "uddf", "subsurface", "cells", "devices",
                                "download", "upload"}) {
      const Result r = Run({command, "--help"});
      QCOMPARE(r.status, 0);
      QVERIFY2(r.out.startsWith(QByteArray("Usage: rq9 ") + command), command);
    }
  }

  void errors_areOneLineWithStatus2_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    const QString missing = QStringLiteral(RQ9_SOURCE_DIR "/no-such-logbook.bin");
    QTest::newRow("no command") << QStringList{} << QByteArray("missing COMMAND");
    QTest::newRow("unknown command") << QStringList{"dive", kDemo} << QByteArray("unknown command 'dive'");
    QTest::newRow("unknown option") << QStringList{"dives", kDemo, "--all"} << QByteArray("unknown option --all");
    QTest::newRow("missing logbook") << QStringList{"dives", missing} << QByteArray("no such file");
    QTest::newRow("folder as simulated image")
        << QStringList{"devices", "--simulate", RQ9_SOURCE_DIR} << QByteArray("it is a folder");
    QTest::newRow("row 0") << QStringList{"profile", kDemo, "0"} << QByteArray("row 0 holds no dive");
    QTest::newRow("row past the dives") << QStringList{"export", kDemo, "13"} << QByteArray("row 13 holds no dive");
    QTest::newRow("row not a number") << QStringList{"graph", kDemo, "-1", "--trace"}
                                      << QByteArray("unknown option -1");
    QTest::newRow("row with text") << QStringList{"csv", kDemo, "2x", "a.csv"} << QByteArray("not '2x'");
    QTest::newRow("too many words") << QStringList{"export", kDemo, "1", "a", "b"} << QByteArray("too many");
    QTest::newRow("--my-dives only as the output's name")
        << QStringList{"export", "-o", "--my-dives", "3"} << QByteArray("missing arguments");
    QTest::newRow("picture type") << QStringList{"graph", kDemo, "1", "g.jpg"} << QByteArray(".png or .svg");
    QTest::newRow("picture and trace") << QStringList{"graph", kDemo, "1", "g.png", "--trace"}
                                       << QByteArray("not both");
    QTest::newRow("bad size") << QStringList{"graph", kDemo, "1", "--trace", "--size", "0x10"} << QByteArray("--size");
    QTest::newRow("unknown series") << QStringList{"graph", kDemo, "1", "--trace", "--show", "Depth,O2"}
                                    << QByteArray("unknown series 'O2'");
    QTest::newRow("value missing") << QStringList{"graph", kDemo, "1", "--trace", "--size"}
                                   << QByteArray("needs a value");
    QTest::newRow("window ends before it starts")
        << QStringList{"graph", kDemo, "1", "--trace", "--from", "5", "--to", "5"} << QByteArray("later than --from");
    QTest::newRow("window in no minutes")
        << QStringList{"graph", kDemo, "1", "--trace", "--from", "1.5"} << QByteArray("whole minutes");
    QTest::newRow("fault without simulation")
        << QStringList{"download", "x.bin", "--fault", "unplug@1"} << QByteArray("needs --simulate");
    QTest::newRow("malformed fault") << QStringList{"devices", "--simulate", kDemo, "--fault", "unplug"}
                                     << QByteArray("KIND@N");
    QTest::newRow("simulated image missing")
        << QStringList{"devices", "--simulate", missing} << QByteArray("no such file");
    QTest::newRow("memory without simulation")
        << QStringList{"upload", kDemo, "--device-memory", "m.bin"} << QByteArray("needs --simulate");
    QTest::newRow("firmware too long") << QStringList{"upload", kDemo, "--simulate", kDemo, "--yes"}
                                       << QByteArray("longer than 245758 bytes");
  }
  void errors_areOneLineWithStatus2() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    const Result r = Run(args);
    QCOMPARE(r.status, 2);
    VerifyOneLineError(r);
    QVERIFY2(r.err.contains(message), r.err.constData());
    QVERIFY(r.out.isEmpty());
  }

  // An output that is an input, a logbook, a .bin file, a folder or a read-only file is refused
  // before anything is read: status 2, the reason on one line, no file changed or added. Among
  // them the refusals a look at the name alone would get wrong: the .bin rule in any letter case,
  // a link judged by the file it names, and a word too many beside -o.
  void outputs_refusedBeforeAnythingIsRead_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("output forgotten after a glob")
        << QStringList{"subsurface", "@a.bin", "@b.bin"}
        << QByteArray("b.bin is a logbook image; nothing was written (name the output with -o FILE)");
    QTest::newRow("the input twice") << QStringList{"uddf", "@a.bin", "@a.bin"} << QByteArray("a.bin is also an input");
    QTest::newRow("the input by another spelling")
        << QStringList{"uddf", "@a.bin", "@./a.bin"} << QByteArray("./a.bin is also an input");
    QTest::newRow("a hard link of the input")
        << QStringList{"subsurface", "@a.bin", "@hard.bin"} << QByteArray("hard.bin is also an input");
    QTest::newRow("a symbolic link to the input")
        << QStringList{"export", "@a.bin", "1", "@link.txt"} << QByteArray("link.txt is also an input");
    QTest::newRow("a csv over another logbook")
        << QStringList{"csv", "@a.bin", "1", "@b.bin"} << QByteArray("b.bin is a logbook image");
    QTest::newRow("a firmware file last") << QStringList{"uddf", "@a.bin", "@soft.bin"}
                                          << QByteArray("soft.bin is a .bin file, like logbooks and firmware");
    QTest::newRow("a folder") << QStringList{"uddf", "-o", "@sub", "@a.bin"} << QByteArray("sub is a folder");
    QTest::newRow("a read-only file") << QStringList{"csv", "-o", "@kept.csv", "@a.bin", "1"}
                                      << QByteArray("kept.csv is read-only; nothing was written");
    QTest::newRow("a picture linked to the input")
        << QStringList{"graph", "-o", "@link.svg", "@a.bin", "1"} << QByteArray("link.svg is also an input");
    QTest::newRow("an earlier download") << QStringList{"download", "-o", "@b.bin", "--simulate", "@a.bin"}
                                         << QByteArray("b.bin already exists; nothing was written");
    QTest::newRow("a download over its own device image")
        << QStringList{"download", "--replace", "-o", "@a.bin", "--simulate", "@a.bin"}
        << QByteArray("a.bin is also an input");
    QTest::newRow("device memory over the firmware")
        << QStringList{"upload", "@soft.bin", "--simulate", "@a.bin", "--yes", "--device-memory", "@soft.bin"}
        << QByteArray("soft.bin is also an input");
    QTest::newRow("two outputs") << QStringList{"uddf", "-o", "@x.uddf", "--output", "@y.uddf", "@a.bin"}
                                 << QByteArray("give one output");
    QTest::newRow("the output forgotten")
        << QStringList{"subsurface", "@a.bin"} << QByteArray("missing the output: name it with -o FILE");
    QTest::newRow(".BIN in capitals") << QStringList{"csv", "-o", "@t.BIN", "@a.bin", "1"}
                                      << QByteArray("t.BIN is a .bin file, like logbooks and firmware");
    QTest::newRow("a link to a logbook image")
        << QStringList{"uddf", "-o", "@link.uddf", "@a.bin"} << QByteArray("link.uddf is a logbook image");
    QTest::newRow("a word after the inputs with -o")
        << QStringList{"csv", "-o", "@o.csv", "@a.bin", "1", "stray"}
        << QByteArray("too many arguments (the output is already named by -o)");
    // The printed logbook: -o only (every other word is a logbook), under the same rules.
    QTest::newRow("a logbook PDF forgotten after a glob")
        << QStringList{"logbook", "@a.bin", "@b.bin"} << QByteArray("missing the output: name it with -o FILE.pdf");
    QTest::newRow("a logbook PDF over its input")
        << QStringList{"logbook", "-o", "@a.bin", "@a.bin"} << QByteArray("a.bin is also an input");
    QTest::newRow("a logbook PDF over another logbook")
        << QStringList{"logbook", "-o", "@b.bin", "@a.bin"} << QByteArray("b.bin is a logbook image");
    QTest::newRow("a logbook PDF over a .bin file")
        << QStringList{"logbook", "-o", "@soft.bin", "@a.bin"}
        << QByteArray("soft.bin is a .bin file, like logbooks and firmware");
    QTest::newRow("a logbook PDF over a read-only file") << QStringList{"logbook", "--output", "@kept.csv", "@a.bin"}
                                                         << QByteArray("kept.csv is read-only; nothing was written");
    QTest::newRow("a logbook PDF through a link to its input")
        << QStringList{"logbook", "-o", "@link.txt", "@a.bin"} << QByteArray("link.txt is also an input");
    QTest::newRow("a logbook PDF through a link to a logbook")
        << QStringList{"logbook", "-o", "@link.uddf", "@a.bin"} << QByteArray("link.uddf is a logbook image");
    QTest::newRow("a logbook PDF into a folder")
        << QStringList{"logbook", "-o", "@sub", "@a.bin"} << QByteArray("sub is a folder");
  }
  void outputs_refusedBeforeAnythingIsRead() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    TempDir dir;
    const QString folder = rq9::FromFilePath(dir.Path());
    QVERIFY(QFile::copy(kDemo, In(dir, "a.bin")));
    QVERIFY(QFile::copy(kDemo, In(dir, "b.bin")));
    std::filesystem::create_hard_link(dir / "a.bin", dir / "hard.bin");
    // Windows lets only a privileged user make symbolic links: there the rows with links go.
    std::error_code linkError;
    std::filesystem::create_symlink("a.bin", dir / "link.txt", linkError);
    if (!linkError) std::filesystem::create_symlink("a.bin", dir / "link.svg", linkError);
    if (!linkError) std::filesystem::create_symlink("b.bin", dir / "link.uddf", linkError);
    if (linkError && args.join(' ').contains("@link.")) QSKIP("this system makes no symbolic links for this user");
    std::filesystem::create_directory(dir / "sub");
    WriteAll(In(dir, "soft.bin"), QByteArray(1000, 'f'));
    WriteAll(In(dir, "t.BIN"), "kept");
    WriteAll(In(dir, "kept.csv"), "kept");
    std::filesystem::permissions(dir / "kept.csv", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
    QMap<QString, QByteArray> before;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) before[name] = ReadAll(folder + "/" + name);
    for (QString& arg : args) {
      if (arg.startsWith('@')) arg = folder + "/" + arg.mid(1);
    }

    const Result r = Run(args);
    QCOMPARE(r.status, 2);
    VerifyOneLineError(r);
    QVERIFY2(r.err.contains(message), r.err.constData());
    QVERIFY(r.out.isEmpty());  // no transfer was begun
    QMap<QString, QByteArray> after;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) after[name] = ReadAll(folder + "/" + name);
    QVERIFY(after == before);
    QVERIFY(linkError || std::filesystem::is_symlink(dir / "link.txt"));
    QVERIFY(linkError || std::filesystem::is_symlink(dir / "link.uddf"));
  }

  // -o FILE and --output FILE name the output of every writing command, the same file the
  // older form (the output last) writes; the download replaces an earlier one when told to, and
  // the replaced file keeps its permission bits.
  void output_optionNamesTheOutput() {
    TempDir dir;
    const QString folder = QString::fromStdString(dir.Path().string());
    struct Case {
      QStringList named;
      QStringList positional;
    };
    const Case cases[] = {
        {{"export", "-o", "@n.txt", kDemo, "2"}, {"export", kDemo, "2", "@p.txt"}},
        {{"csv", "--output", "@n.csv", kDemo, "2"}, {"csv", kDemo, "2", "@p.csv"}},
        {{"uddf", "--output=@n.uddf", kDemo, "2", "3"}, {"uddf", kDemo, "2", "3", "@p.uddf"}},
        {{"subsurface", "-o", "@n.ssrf", kDemo}, {"subsurface", kDemo, "@p.ssrf"}},
        {{"graph", "-o", "@n.svg", kDemo, "4"}, {"graph", kDemo, "4", "@p.svg"}},
        {{"download", "-o", "@n.bin", "--simulate", kDemo}, {"download", "@p.bin", "--simulate", kDemo}},
    };
    for (Case c : cases) {
      for (QStringList* args : {&c.named, &c.positional}) {
        for (QString& arg : *args) arg.replace('@', folder + "/");
        const Result r = Run(*args);
        QVERIFY2(r.status == 0, r.err.constData());
      }
      const QString named = c.named[c.named.indexOf(QRegularExpression(".*/n\\..*"))].section('=', -1);
      const QString positional = named.section('/', 0, -2) + "/p." + named.section('.', -1);
      QVERIFY2(!ReadAll(named).isEmpty(), qPrintable(named));
      QVERIFY2(ReadAll(named) == ReadAll(positional), qPrintable(named));
    }
    QCOMPARE(ReadAll(In(dir, "n.bin")), ReadAll(kDemo));

    WriteAll(In(dir, "old.bin"), "an older logbook");
    std::filesystem::permissions(dir / "old.bin",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const Result r = Run({"download", "--replace", "-o", In(dir, "old.bin"), "--simulate", kDemo});
    QCOMPARE(r.status, 0);
    QCOMPARE(ReadAll(In(dir, "old.bin")), ReadAll(kDemo));
#ifndef _WIN32  // Windows keeps no owner, group and others bits: a file is writable or not
    QCOMPARE(std::filesystem::status(dir / "old.bin").permissions() & std::filesystem::perms::all,
             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
#endif
  }

  // One rule for reading a logbook: every command refuses a file of another size with the same
  // message, an empty file included (it would list 122 phantom dives).
  void logbookOfAnotherSize_isRefusedByEveryCommand() {
    TempDir dir;
    WriteAll(In(dir, "empty.bin"), QByteArray());
    WriteAll(In(dir, "long.bin"), QByteArray(int(IMAGE_SIZE) + 1, '\0'));
    for (const char* file : {"empty.bin", "long.bin"}) {
      const QString path = In(dir, file);
      const QByteArray size = QByteArray::number(QFileInfo(path).size());
      const QStringList commands[] = {
          {"dives", path},
          {"profile", path, "1"},
          {"export", path, "1"},
          {"csv", "-o", In(dir, "o.csv"), path, "1"},
          {"graph", path, "1", "--trace"},
          {"uddf", "-o", In(dir, "o.uddf"), path},
          {"subsurface", "-o", In(dir, "o.ssrf"), path},
          {"devices", "--simulate", path},
          {"download", "-o", In(dir, "o.bin"), "--simulate", path},
      };
      for (const QStringList& args : commands) {
        const Result r = Run(args);
        QCOMPARE(r.status, 2);
        VerifyOneLineError(r);
        QVERIFY2(r.err.endsWith(path.toUtf8() + " is not a logbook image (" + size +
                                " bytes; a logbook image holds 307200)\n"),
                 r.err.constData());
        QVERIFY(r.out.isEmpty());
      }
    }
    QCOMPARE(QDir(QString::fromStdString(dir.Path().string())).entryList(QDir::Files).size(), 2);
  }

  void writeFailures_areStatus1() {
    TempDir dir;
    for (const QStringList& args :
         {QStringList{"export", kDemo, "1", In(dir, "none/x.txt")},
          QStringList{"csv", kDemo, "1", In(dir, "none/x.csv")}, QStringList{"uddf", kDemo, In(dir, "none/x.uddf")},
          QStringList{"subsurface", kDemo, In(dir, "none/x.ssrf")},
          QStringList{"graph", kDemo, "1", In(dir, "none/x.png")},
          QStringList{"graph", kDemo, "1", In(dir, "none/x.svg")}}) {
      const Result r = Run(args);
      QCOMPARE(r.status, 1);
      VerifyOneLineError(r);
      QVERIFY2(r.err.contains("cannot write"), r.err.constData());
    }
    QVERIFY(!QFile::exists(In(dir, "none")));
  }

  // The depth labels of a window of part of the dive are rounded to the tenth, not cut: row 1's
  // first two minutes are labelled from 2 m in steps of 1.6 m, 13.2 m among them.
  void graph_windowDepthLabelsAreRounded() {
    const Result r = Run({"graph", kDemo, "1", "--trace", "--from", "0", "--to", "2"});
    QCOMPARE(r.status, 0);
    QStringList labels;
    for (const QByteArray& line : r.out.split('\n')) {
      if (line.startsWith("text 1 ")) labels << QString::fromUtf8(line.split(' ').last());
    }
    QCOMPARE(labels, (QStringList{"2", "3.6", "5.2", "6.8", "8.4", "10", "11.6", "13.2", "14.8", "16.4", "18"}));
  }

  // In a window of part of the dive the ceiling and the cells run on at the value in force as far
  // as the depth curve does, not stopping at their own last sample inside the window.
  void graph_windowSeriesRunToItsEdge_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArrayList>("colours");  // of the series that must reach the edge
    QTest::addColumn<int>("edge");
    // Depth black, ceiling red, cells navy, olive and purple.
    QTest::newRow("row 5: depth and cells") << 5 << QByteArrayList{"#000000", "#000080", "#808000", "#800080"} << 790;
    QTest::newRow("row 7: depth, ceiling and cells")
        << 7 << QByteArrayList{"#000000", "#FF0000", "#000080", "#808000", "#800080"} << 791;
  }
  void graph_windowSeriesRunToItsEdge() {
    QFETCH(int, row);
    QFETCH(QByteArrayList, colours);
    QFETCH(int, edge);
    const Result r =
        Run({"graph", kDemo, QString::number(row), "--trace", "--from", "12", "--to", "32", "--show", "C1,C2,C3"});
    QCOMPARE(r.status, 0);
    QMap<QByteArray, int> rightmost;  // per colour, of the lines drawn
    for (const QByteArray& line : r.out.split('\n')) {
      const QList<QByteArray> f = line.split(' ');  // line X1 Y1 X2 Y2 COLOUR WIDTH
      if (f.size() != 7 || f[0] != "line") continue;
      rightmost[f[5]] = qMax(rightmost.value(f[5], -1), qMax(f[1].toInt(), f[3].toInt()));
    }
    for (const QByteArray& colour : colours) {
      QVERIFY2(rightmost.value(colour, -1) == edge,
               colour + " ends at x " + QByteArray::number(rightmost.value(colour, -1)));
    }
  }

  // stats: the demo logbook given twice is its twelve dives once; the closed-circuit time is
  // the demo's depth samples of 1 m or more in CCR mode, 10 s each, counted here straight from
  // the stream bytes; --from and --to choose dives by their start day, both ends inclusive (the
  // dates they take and the problems they report: period_test).
  void stats_totalsTheMergedDives() {
    Store demo(kDemo);
    long long ccSeconds = 0;
    for (int i = 0; i < demo.logbook->DiveCount(); ++i) {
      const DiveRecord& dive = *demo.logbook->DiveAt(i);
      std::uint8_t mode = 1;
      DecodeStream(demo.logbook->ImageBytes(), dive, [&](const StreamEvent& e) {
        if (e.kind == StreamEvent::Kind::Mode) mode = e.value();
        if (e.kind == StreamEvent::Kind::Depth && e.depth() >= 1 && mode == 2) ccSeconds += 10;
      });
    }
    QVERIFY(ccSeconds > 10 * 3600);  // the demo's dives are nearly all closed circuit
    const QByteArray cc =
        QByteArray::number(ccSeconds / 3600) + ":" + QByteArray::number(ccSeconds / 60 % 60).rightJustified(2, '0');

    const Result r = Run({"stats", kDemo, kDemo});
    QVERIFY2(r.status == 0, r.err.constData());
    QVERIFY(r.err.isEmpty());
    const QList<QByteArray> lines = r.out.split('\n');
    QVERIFY(lines.size() > 4);
    QCOMPARE(lines[0], QByteArray("dives\t12"));
    QCOMPARE(lines[1], QByteArray("dive time\t10:44"));  // the records' 644 minutes
    QCOMPARE(lines[2], "CC time\t" + cc);
    QVERIFY(lines[3].startsWith("OC time\t0:"));  // dive 47's bail-out
    for (const QByteArray& line : lines.mid(0, lines.size() - 1)) QCOMPARE(line.count('\t'), 1);
    QVERIFY(r.out.contains("\ndeepest dive\t50 m, dive 46, 2025-02-22\n"));
    QVERIFY(r.out.contains("\nlongest dive\t3:14, dive 49, 2025-09-06\n"));
    QVERIFY(r.out.contains("\ndives in 2024\t5\n"));

    // 14 and 15 June 2025: dive 47 (29 min, the bail-out) and dive 48 (52 min, closed circuit).
    const Result june = Run({"stats", kDemo, "--from", "2025-06-14", "--to=2025-06-15"});
    QCOMPARE(june.status, 0);
    QVERIFY(june.out.startsWith("dives\t2\ndive time\t1:21\nCC time\t"));
    QVERIFY(!june.out.contains("\nOC time\t0:00\n"));
    QVERIFY(Run({"stats", kDemo, "--from", "2025-06-16", "--to", "2025-09-05"}).out.startsWith("dives\t0\n"));
    QVERIFY(Run({"stats", kDemo, "--to", "2024-05-18"}).out.startsWith("dives\t1\n"));

    const Result help = Run({"stats", "--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith("Usage: rq9 stats LOGBOOK..."));

    const struct {
      QStringList args;
      QByteArray message;
    } refusals[] = {
        {{"stats", kDemo, "--from", "2025-02-30"}, "--from '2025-02-30' is not a date: give it as YYYY-MM-DD"},
        {{"stats", kDemo, "--from", "2025-06-15", "--to", "2025-06-14"}, "--to must not be earlier than --from"},
        {{"stats"}, "missing arguments"},
    };
    for (const auto& refusal : refusals) {
      const Result bad = Run(refusal.args);
      QCOMPARE(bad.status, 2);
      VerifyOneLineError(bad);
      QVERIFY2(bad.err.startsWith("rq9 stats: " + refusal.message), bad.err.constData());
      QVERIFY(bad.out.isEmpty());
    }
  }

  // logbook: the demo as a PDF of 13 pages, read back as text: the summary page with the diver
  // and the closed-circuit total rq9 stats prints, then each dive's page in time order with its
  // number and its footer. The demo given twice is the same twelve dives; a period keeps its
  // dives only.
  void logbook_writesTheSummaryAndAPagePerDive() {
    TempDir dir;
    const QString book = In(dir, "book.pdf");
    const Result r = Run({"logbook", "-o", book, "--diver", "Ana N\u00fa\u00f1ez", kDemo, kDemo});
    QVERIFY2(r.status == 0, r.err.constData());
    QVERIFY(r.out.isEmpty() && r.err.isEmpty());
    QVERIFY(ReadAll(book).startsWith("%PDF-"));
    const QByteArray cc = Run({"stats", kDemo}).out.split('\n')[2].split('\t')[1];
    QCOMPARE(cc, QByteArray("10:31"));

    if (!rq9::test::CanReadPdfText())
      QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
    const std::optional<QStringList> pages = rq9::test::PdfPages(book);
    QVERIFY(pages);
    QCOMPARE(pages->size(), 13);
    const QString& summary = pages->at(0);
    QVERIFY(summary.contains(QString::fromUtf8("Diver: Ana N\u00fa\u00f1ez")));
    QVERIFY(summary.contains(QStringLiteral("Dives from 2024-05-18 to 2026-03-28")));
    QVERIFY(summary.contains(QStringLiteral("CC time\n")));
    QVERIFY2(summary.contains(QString::fromLatin1(cc)), qPrintable(summary));
    QVERIFY(summary.contains(QString::fromUtf8("Summary \u2014 page 1 of 13")));
    for (int dive = 41; dive <= 52; ++dive) {
      const QString& page = pages->at(dive - 40);
      QVERIFY2(page.contains(QStringLiteral("Dive number: %1\n").arg(dive)), qPrintable(page));
      QVERIFY(page.contains(QStringLiteral("Dive %1 \u2014 page %2 of 13").arg(dive).arg(dive - 39)));
      QVERIFY(page.contains(QStringLiteral("Certification no.")));
    }

    // Without --diver no name; June 2025 is dives 47 and 48 only.
    const QString june = In(dir, "june.pdf");
    QCOMPARE(Run({"logbook", "--output", june, "--from", "2025-06-14", "--to", "2025-06-15", kDemo}).status, 0);
    const std::optional<QStringList> junePages = rq9::test::PdfPages(june);
    QVERIFY(junePages);
    QCOMPARE(junePages->size(), 3);
    QVERIFY(!junePages->at(0).contains(QStringLiteral("Diver:")));
    QVERIFY(junePages->at(1).contains(QString::fromUtf8("Dive 47 \u2014 page 2 of 3")));
    QVERIFY(junePages->at(2).contains(QString::fromUtf8("Dive 48 \u2014 page 3 of 3")));

    // No dive in the period: status 1, nothing written.
    const Result none = Run({"logbook", "-o", In(dir, "none.pdf"), "--from", "2030-01-01", kDemo});
    QCOMPARE(none.status, 1);
    VerifyOneLineError(none);
    QVERIFY(!QFile::exists(In(dir, "none.pdf")));
  }

  // A folder where a LOGBOOK goes reads as its logbook images named one by one; every other
  // entry is named as skipped on standard error. The three overlapping downloads merge into dives
  // 1-12, once each, in time order, the rows numbered in that order.
  void myDives_aFolderReadsAsItsImages() {
    TempDir dir;
    const QString folder = In(dir, "downloads");
    QVERIFY(QDir().mkpath(folder));
    WriteThreeDownloads(dir / "downloads");
    WriteAll(folder + "/notes.txt", "my dives");
    QVERIFY(QDir().mkpath(folder + "/old"));
    const QStringList files{folder + "/download 1.bin", folder + "/download 2.bin", folder + "/download 3.bin"};
    for (const QString command : {"dives", "stats", "cells"}) {
      const Result fromFolder = Run({command, folder});
      const Result fromFiles = Run(QStringList{command} + files);
      QVERIFY2(fromFolder.status == 0, fromFolder.err.constData());
      QCOMPARE(fromFolder.out, fromFiles.out);
      QCOMPARE(fromFiles.err, QByteArray());
      QCOMPARE(fromFolder.err, "rq9 " + command.toUtf8() + ": skipped " + Named(folder + "/notes.txt") +
                                   " (not a logbook image)\nrq9 " + command.toUtf8() + ": skipped " +
                                   Named(folder + "/old") + " (not a logbook image)\n");
    }
    const QList<QByteArray> lines = Run({"dives", folder}).out.split('\n');
    QCOMPARE(lines.size(), 14);  // the header, 12 dives, the end
    for (int n = 1; n <= 12; ++n) QVERIFY2(lines[n].startsWith(QByteArray::number(n) + "\t"), lines[n].constData());
    // One file of a folder is that file.
    QCOMPARE(Run({"dives", files[0]}).out.count('\n'), 6);
    // An empty folder is no logbook.
    QVERIFY(QDir().mkpath(In(dir, "empty")));
    const Result empty = Run({"dives", In(dir, "empty")});
    QCOMPARE(empty.status, 2);
    VerifyOneLineError(empty);
  }

  // rq9 dives over several logbooks takes --dive as the other commands do: the dive's row alone,
  // and a number two different dives carry refused with both places.
  void myDives_divesChoosesByNumberAmongMergedLogbooks() {
    TempDir dir;
    ImageBuilder a, b;
    a.AddDive(NumberedDive(5, 0));
    a.AddDive(NumberedDive(6, 1));
    DiveSpec other = NumberedDive(5, 0);
    other.stream = {TAG_TEMP, 30, 9};
    b.AddDive(other);
    QVERIFY(a.WriteFile(dir / "a.bin"));
    QVERIFY(b.WriteFile(dir / "b.bin"));
    const Result six = Run({"dives", "--dive", "6", In(dir, "a.bin"), In(dir, "b.bin")});
    QCOMPARE(six.status, 0);
    const QList<QByteArray> lines = six.out.split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[1].startsWith("6\t"));
    const Result five = Run({"dives", "--dive", "5", In(dir, "a.bin"), In(dir, "b.bin")});
    QCOMPARE(five.status, 2);
    VerifyOneLineError(five);
    QVERIFY2(five.err.contains("2 dives are numbered 5, in row 1 of ") && five.err.contains("b.bin"),
             five.err.constData());
  }

  // profile, export, csv and graph given a folder read the table rq9 dives prints of it, its
  // downloads merged: ROW is a row of that table, --dive N its dive of that number, and
  // --my-dives the folder as My dives. Each gives what the command gives for the file and row the
  // dive comes from. Merged, the three downloads hold dive N in row N. "@in" is the logbook and
  // the dive, "@out" the output, a file of its own for each run.
  void myDives_oneDiveCommandsTakeAFolder_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("dive");
    QTest::newRow("profile, of the first download") << QStringList{"profile", "@in"} << 2;
    QTest::newRow("profile, of the last download alone") << QStringList{"profile", "@in"} << 11;
    QTest::newRow("export to standard output") << QStringList{"export", "@in"} << 12;
    QTest::newRow("export to a file") << QStringList{"export", "@in", "@out.txt"} << 7;
    QTest::newRow("csv") << QStringList{"csv", "-o", "@out.csv", "@in"} << 10;
    QTest::newRow("graph trace") << QStringList{"graph", "--trace", "@in", "--size", "400x300"} << 10;
    QTest::newRow("graph picture") << QStringList{"graph", "-o", "@out.svg", "@in"} << 12;
  }
  void myDives_oneDiveCommandsTakeAFolder() {
    QFETCH(QStringList, args);
    QFETCH(int, dive);
    TempDir home;
    const QProcessEnvironment env = DiverEnvironment(home);
    const std::filesystem::path downloads = home / "data" / "RQ9" / "RQ9 manager" / "downloads";
    const QString myDives = rq9::FromFilePath(downloads);
    QVERIFY(QDir().mkpath(myDives));
    WriteThreeDownloads(downloads);
    WriteAll(myDives + "/notes.txt", "my dives");
    // The first download that holds the dive, and its row there.
    const QString file = myDives + "/download " + QString::number(dive <= 5 ? 1 : dive <= 8 ? 2 : 3) + ".bin";
    const QList<QByteArray> lines = Run({"dives", file}, env).out.split('\n');
    QString row;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      if (lines[i].startsWith(QByteArray::number(dive) + "\t")) row = QString::number(i);
    }
    QVERIFY(!row.isEmpty());
    // Dives 10 to 12 took the first slots of the last download: there the rows differ.
    if (dive >= 10) QCOMPARE(row, QString::number(dive - 9));

    struct Output {
      Result result;
      QByteArray file;
    };
    const auto run = [&](const QStringList& in, const QString& name) {
      QStringList line;
      QString written;
      for (const QString& arg : args) {
        if (arg == "@in") {
          line += in;
        } else if (arg.startsWith("@out")) {
          line += written = rq9::FromFilePath(home.Path()) + "/" + name + arg.mid(4);
        } else {
          line += arg;
        }
      }
      Output out{Run(line, env), {}};
      if (!written.isEmpty()) out.file = ReadAll(written);
      return out;
    };
    const Output expected = run({file, row}, "file");
    QCOMPARE(expected.result.status, 0);
    QCOMPARE(expected.result.err, QByteArray());
    QVERIFY(!expected.result.out.isEmpty() || !expected.file.isEmpty());
    const QString n = QString::number(dive);
    const QByteArray skipped =
        "rq9 " + args[0].toUtf8() + ": skipped " + Named(myDives + "/notes.txt") + " (not a logbook image)\n";
    std::vector<std::pair<QStringList, QString>> ways = {{{myDives, n}, "row"}, {{"--dive", n, myDives}, "number"}};
#ifndef Q_OS_WIN
    // A Windows program finds its data folder through the shell, which no environment can point
    // at a test's folder: --my-dives is tried where the environment names it.
    ways.insert(ways.end(), {{{"--my-dives", n}, "my-row"},
                             {{n, "--my-dives"}, "my-row-first"},
                             {{"--my-dives", "--dive", n}, "my-number"}});
#endif
    for (const auto& [in, name] : ways) {
      const Output r = run(in, name);
      QVERIFY2(r.result.status == 0, qPrintable(name + ": " + r.result.err));
      QCOMPARE(r.result.err, skipped);
      QVERIFY2(r.result.out == expected.result.out, qPrintable(name));
      QVERIFY2(r.file == expected.file, qPrintable(name));
    }
  }

  // download --my-dives adds the download to My dives once, as it came, and says how many of its
  // dives are new; the commands read it with --my-dives; a folder chosen in the window's settings
  // is My dives instead of the default.
  void myDives_downloadAddsOneFileOnce() {
#ifdef Q_OS_WIN
    QSKIP(
        "A Windows program finds its data folder through the shell, which no environment can point at a test's "
        "folder: the real My dives would be written");
#endif
    TempDir home;
    const QProcessEnvironment env = DiverEnvironment(home);
    const QString myDives = In(home, "data") + "/RQ9/RQ9 manager/downloads";
    const Result first = Run({"download", "--my-dives", "--simulate", kDemo}, env);
    QVERIFY2(first.status == 0, first.err.constData());
    QCOMPARE(FilesIn(myDives).size(), 1);
    const QString added = myDives + "/" + FilesIn(myDives).front();
    QVERIFY(QRegularExpression("^RQ9 \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d\\.bin$")
                .match(FilesIn(myDives).front())
                .hasMatch());
    QCOMPARE(ReadAll(added), ReadAll(kDemo));
    QVERIFY(first.out.contains("Added to My dives: " + added.toUtf8() + "\n12 dives downloaded, 12 of them new\n"));

    const Result again = Run({"download", "--my-dives", "--simulate", kDemo}, env);
    QCOMPARE(again.status, 0);
    QCOMPARE(FilesIn(myDives).size(), 1);
    QVERIFY(again.out.contains("Already in My dives: " + added.toUtf8() + "\n12 dives downloaded, none of them new\n"));
    QCOMPARE(Run({"dives", "--my-dives"}, env).out, Run({"dives", kDemo}, env).out);
    QCOMPARE(Run({"stats", "--my-dives", kDemo}, env).out, Run({"stats", kDemo}, env).out);

    // With -o as well, the file is written too.
    const Result both = Run({"download", "--my-dives", "-o", In(home, "mine.bin"), "--simulate", kDemo}, env);
    QCOMPARE(both.status, 0);
    QCOMPARE(ReadAll(In(home, "mine.bin")), ReadAll(kDemo));
    QCOMPARE(FilesIn(myDives).size(), 1);

    // The folder chosen in the window.
    const QString chosen = In(home, "chosen");
    QVERIFY(QDir().mkpath(In(home, "config") + "/RQ9"));
    WriteAll(In(home, "config") + "/RQ9/rq9-manager.ini", "[myDives]\nfolder=" + chosen.toUtf8() + "\n");
    const Result elsewhere = Run({"download", "--my-dives", "--simulate", kDemo}, env);
    QVERIFY2(elsewhere.status == 0, elsewhere.err.constData());
    QCOMPARE(FilesIn(chosen).size(), 1);
    QCOMPARE(FilesIn(myDives).size(), 1);
    const Result none = Run({"download", "--my-dives", "--simulate", kDemo}, env);
    QCOMPARE(none.status, 0);
    QCOMPARE(FilesIn(chosen).size(), 1);
  }
};

int main(int argc, char* argv[]) {
  // The tool draws its pictures in a GUI application; so does this test, to compare them.
  QGuiApplication app(argc, argv);
  CliTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "cli_test.moc"
