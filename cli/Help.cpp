// The command table and the help texts.
#include <algorithm>
#include <array>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "graph/GraphSize.h"

namespace rq9::cli {

namespace {

// Appended by PrintHelp to the help of devices, download and upload. It begins directly with an
// option line and has no heading, so the help text of those three commands must end inside its own
// "Options:" list; that of devices ends with the bare heading for this reason.
constexpr std::string_view kDevicesOptions =
    "  --simulate IMAGE  use a simulated RQ9 holding the logbook image IMAGE as its\n"
    "                    logbook memory instead of a real device\n"
    "  --fault KIND@N    with --simulate: make request N (from 1) fail; KIND is no-reply,\n"
    "                    wrong-address, wrong-code, unplug, failed-set, held, or\n"
    "                    late-reply@N:POLLS; may be given more than once\n";

// The graph command's help names the default picture size.
static_assert(GRAPH_WIDTH == 831 && GRAPH_HEIGHT == 492, "the help of rq9 graph names the default size");

// One entry per command: name, usage line, summary, help text and the function that runs it. The
// order here is the order of the list in OverviewHelp. PrintHelp goes on adding option lines
// behind the help text, so a text with an "Options:" heading must have that list at its very end,
// and each text must end with a line break. The array's size is fixed: an extra entry does not
// compile, but one too few leaves an empty command at the end, so the count has to be changed
// together with the entries.
const std::array<Command, 13> kCommands = {{
    {"dives", "rq9 dives LOGBOOK... [--dive N...]", "list the dives of logbook files",
     "List the dives of LOGBOOK as the dives table shows them: the header row, then one line\n"
     "per dive with its nine cells. Cells are separated by TAB, rows end with LF (UTF-8).\n"
     "Numbers use the decimal separator of the C locale (LC_ALL=C gives a point).\n"
     "With several LOGBOOKs (or a folder of them): one table of every dive of them all, a\n"
     "dive found in several files (same number, start time and samples) once, in order of\n"
     "start time; its lines are the ROWs of the merged logbook. With --dive: the lines of\n"
     "the dives of those numbers only.\n",
     RunDives},
    {"profile", "rq9 profile LOGBOOK ROW|--dive N", "the profile table of one dive",
     "Print the profile table of the dive in ROW (1-based, as in the dives table): the\n"
     "header, every sample row and the closing row, ten cells each (the row mark last),\n"
     "separated by TAB. Row marks: G setting or reading, P alert, B ceiling, R above the\n"
     "ceiling. Numbers use the decimal separator of the C locale.\n",
     RunProfile},
    {"export", "rq9 export [-o OUT] LOGBOOK ROW|--dive N", "the text export of one dive",
     "Write the text export of the dive in ROW, byte for byte as \"Export data...\" writes\n"
     "it (CRLF line ends, a point as decimal separator), to OUT or to standard output.\n",
     RunExport},
    {"graph", "rq9 graph -o OUT.png|-o OUT.svg|--trace LOGBOOK ROW|--dive N [OPTIONS]", "the dive graph as a picture",
     "Draw the dive graph of the dive in ROW into a PNG or SVG picture, as the \"Dive Graph\"\n"
     "page draws it. No display is needed.\n"
     "\n"
     "Options:\n"
     "  --size WxH        picture size in pixels (default 831x492)\n"
     "  --show S,...      show these series; S is Depth, Temp, Ceil, C1, C2, C3 or SP\n"
     "  --hide S,...      hide these series (Depth, Temp and Ceil are shown by default)\n"
     "  --no-grid         leave out the grid lines (the scale labels stay)\n"
     "  --from MIN        start the time axis MIN whole minutes into the dive (default 0)\n"
     "  --to MIN          end it at MIN minutes (default: the dive time plus one minute)\n"
     "  --trace           instead of a picture, print every drawing call in order:\n"
     "                    line X1 Y1 X2 Y2 #RRGGBB WIDTH   and   text X Y #RRGGBB TEXT\n",
     RunGraph},
    {"csv", "rq9 csv -o OUT.csv LOGBOOK ROW|--dive N", "one dive's profile as CSV",
     "Write the profile of the dive in ROW as CSV for the profile import of dive logs: one\n"
     "row per depth sample, comma-separated, UTF-8, CRLF line ends.\n",
     RunCsv},
    {"uddf", "rq9 uddf -o OUT.uddf LOGBOOK... [ROW...|--dive N...]", "dives as UDDF",
     "Write dives as a UDDF 3.2.0 document (valid against the UDDF schema). With one\n"
     "LOGBOOK: the dives in the given ROWs, or all its dives. With several: every dive of\n"
     "them all, a dive found in several files (same number, start time and samples)\n"
     "once, in order of start time; ROWs are then not allowed. With --dive: the dives of\n"
     "those numbers, in the order given, from the one LOGBOOK or from all of them. Every\n"
     "argument that is not a whole number names a LOGBOOK. Nothing is written when a\n"
     "file cannot be read or is not a logbook image.\n",
     RunUddf},
    {"subsurface", "rq9 subsurface -o OUT.ssrf LOGBOOK... [ROW...|--dive N...]", "dives as a Subsurface dive log",
     "Write dives as a Subsurface dive log, which Subsurface opens or imports as it is.\n"
     "LOGBOOKs, ROWs and --dive as for uddf.\n",
     RunSubsurface},
    {"cells", "rq9 cells LOGBOOK... [ROW|--dive N]", "judge each oxygen cell, dive after dive",
     "Judge the three oxygen cells of every dive of the LOGBOOKs, from the readings kept\n"
     "beside the set point and the dive mode. Several logbooks merge as for uddf: every\n"
     "dive once, in order of start time. With one LOGBOOK and a ROW, or with --dive N\n"
     "(the dive's own number, among one logbook or several): the lines of that dive only\n"
     "(judged after the dives before it all the same).\n"
     "\n"
     "A header line, then one line per dive and cell, separated by TAB: the dive number,\n"
     "its start time as the dives table shows it, the cell (1 to 3), the verdict, the\n"
     "ratio, the highest reading in bar and the samples counted.\n"
     "\n"
     "Samples counted: 10-second samples in closed circuit at which at least two cells\n"
     "read (below 250) and this one too. The reference: the middle reading of three, the\n"
     "mean of two. Ratio: the cell's mean reading / reference where the reference is\n"
     "1.20 bar or more (at least 6 samples, else -). Verdicts, the first that applies:\n"
     "  off              reads 250 or more on a sample in closed circuit\n"
     "  current-limited  below 0.90 of the reference in half the samples at 1.20 bar\n"
     "                   and more, within 5 % in 80 % of those at 1.00 bar or less\n"
     "  diverging        more than 0.10 bar (and 10 %) from the reference on 3 or\n"
     "                   more samples in a row\n"
     "  weakening        ratio below 0.95 on this dive and on the last earlier one\n"
     "                   with a ratio\n"
     "  no data          the dive has no sample counted\n"
     "  ok               none of these\n"
     "Numbers use the decimal separator of the C locale.\n",
     RunCells},
    {"stats", "rq9 stats LOGBOOK... [--from DATE] [--to DATE]", "totals: dives, hours in each mode, depths, gases",
     "Print the totals of the dives of the LOGBOOKs, a dive found in several files (same\n"
     "number, start time and samples) once, as name TAB value lines. Times are H:MM, whole\n"
     "minutes rounded down. The first four lines are always dives, dive time, CC time and\n"
     "OC time; then gauge time, the deepest and the longest dive, the dives and CC time of\n"
     "each year, the dives by deepest depth in 10 m bins (from 0-9 m up to the deepest),\n"
     "the time on each gas (O2/He) and the alerts by kind. Gauge time, gases and alerts are\n"
     "listed only when there are some.\n"
     "\n"
     "Dives, dive time, the deepest and the longest dive and the depth bins come from the\n"
     "dive records, as the dives table shows them. The time in closed circuit (CC), open\n"
     "circuit (OC) and gauge mode and on each gas is counted from the samples: each depth\n"
     "sample of 1 m or more stands for 10 seconds in the mode and on the gas in force. A\n"
     "dive is in open circuit until its first mode change; time before its first gas is\n"
     "\"gas not recorded\".\n"
     "\n"
     "Options:\n"
     "  --from DATE       only dives that start on DATE or later (YYYY-MM-DD)\n"
     "  --to DATE         only dives that start on DATE or earlier (YYYY-MM-DD)\n",
     RunStats},
    {"logbook", "rq9 logbook -o FILE.pdf [--diver NAME] [--from DATE] [--to DATE] LOGBOOK...",
     "the logbook printed to PDF, a page per dive to sign",
     "Write the dives of the LOGBOOKs to FILE.pdf as a printed logbook on A4 pages, as the\n"
     "window's \"Print logbook...\" prints it: a summary page (the diver's name, the period\n"
     "from the first dive to the last, the totals as rq9 stats names them and a chart of the\n"
     "hours in closed circuit of each year), then one page per dive in order of start time:\n"
     "its data as the dives table shows it, the graph with its legend and markers, the\n"
     "temperatures, ceiling, set points, gases, gradient factors, time in each mode, alerts\n"
     "and the cells' verdicts, and boxes for the buddy's and the instructor's name,\n"
     "certification number and signature. Every page is numbered in its footer:\n"
     "\"Dive 49 \u2014 page 10 of 13\". Several logbooks merge as for stats: a dive found in\n"
     "several files once. The file is written whole or not at all. Only the build of rq9\n"
     "with Qt writes PDF files.\n"
     "\n"
     "Options:\n"
     "  -o, --output FILE.pdf\n"
     "                    the file to write (required)\n"
     "  --diver NAME      the diver's name, printed on the summary page\n"
     "  --from DATE       only dives that start on DATE or later (YYYY-MM-DD)\n"
     "  --to DATE         only dives that start on DATE or earlier (YYYY-MM-DD)\n",
     RunLogbook},
    {"devices", "rq9 devices [--simulate IMAGE]", "list the HID devices, the RQ9 marked",
     "List the present HID interfaces, one a line: a mark (\"* \" for the dive computer that\n"
     "the transfers would use, two blanks otherwise), the path, a TAB and the description\n"
     "(manufacturer and product). Exit status 1 when no RQ9 is among them.\n"
     "\n"
     "Options:\n",
     RunDevices},
    {"download", "rq9 download -o OUT.bin|--my-dives [--replace] [--simulate IMAGE]",
     "download the logbook from the RQ9",
     "Read the whole logbook memory of the connected RQ9 (2,400 blocks of 128 bytes) and\n"
     "write it to OUT.bin. The file is written only when every block was read, and then\n"
     "whole: after a failure an existing file of that name is left as it was. An existing\n"
     "OUT.bin is refused before the first request unless --replace is given: an earlier\n"
     "download may hold dives the device no longer has.\n"
     "\n"
     "With --my-dives the download is added to the My dives folder (OUT.bin is then\n"
     "optional): as a new file named by the date and time, \"RQ9 2026-12-17 14-32.bin\",\n"
     "unless a file there holds the very same bytes; no file there is ever replaced. rq9\n"
     "prints where it went and how many of its dives are new, that is held by no file\n"
     "already in My dives: \"12 dives downloaded, 3 of them new\".\n"
     "\n"
     "Options:\n"
     "  --replace         replace an existing OUT.bin\n"
     "  --my-dives        add the download to the My dives folder\n",
     RunDownload},
    {"upload", "rq9 upload FIRMWARE.bin [--yes] [--simulate IMAGE]", "upload firmware into the RQ9",
     "Write the firmware file FIRMWARE.bin (1 to 245,758 bytes) into the connected RQ9,\n"
     "announced by one control request, in blocks of 128 bytes from the highest down.\n"
     "Asks for confirmation first.\n"
     "\n"
     "Options:\n"
     "  --yes             do not ask for confirmation\n"
     "  --device-memory OUT\n"
     "                    with --simulate: afterwards write the simulated memory from\n"
     "                    0x08000000 (512 KiB) to OUT\n",
     RunUpload},
}};

// What every command that works on chosen dives says about --dive, for one dive or for several.
constexpr std::string_view kDiveOptionHelp =
    "  --dive N          the dive numbered N (the dives table's first column) instead of\n"
    "                    the dive in ROW\n";
// The variant for commands that take several dives, matching the `several` flag of
// ReadDiveNumbers, which refuses a second --dive when it is not set. PrintHelp uses either this
// text or the one for a single dive, never both.
constexpr std::string_view kDivesOptionHelp =
    "  --dive N          the dive numbered N (the dives table's first column) instead of\n"
    "                    ROWs; may be given more than once\n";
// Quotes the message that RowIn builds when the row is empty but a dive has that number, so a
// change of wording there has to be repeated here. The leading blank line ends the option list,
// which is why this paragraph may be added only after the last option.
constexpr std::string_view kDiveNumberRules =
    "\n"
    "A ROW that holds no dive is refused, naming the row of the dive of that number if there\n"
    "is one (\"row 49 holds no dive; dive 49 is row 9 (use --dive 49)\"). So is a number no\n"
    "dive carries, and a number two different dives carry: it does not say which one is\n"
    "meant, so their rows (and files) are named, for the ROW of the one meant.\n";

// What every command that reads several logbooks says about folders and My dives.
constexpr std::string_view kMyDivesOptionHelp =
    "  --my-dives        read every logbook image of the My dives folder too\n";
// The size named here is that of the whole logbook memory which the help of download describes:
// 2,400 blocks of 128 bytes make 307,200 bytes. kOutputRules repeats the figure, so the texts must
// stay in step.
constexpr std::string_view kLogbookFolders =
    "\n"
    "A LOGBOOK that is a folder stands for every logbook image in it (every file of\n"
    "307,200 bytes, by name); each other entry is named on standard error as skipped.\n"
    "--my-dives stands for the My dives folder, where the window keeps every download: the\n"
    "folder chosen in the window, else ~/.local/share/RQ9/RQ9 manager/downloads\n"
    "($XDG_DATA_HOME/RQ9/... when set; %LOCALAPPDATA%\\RQ9\\RQ9 manager\\downloads on Windows).\n"
    "rq9 built without Qt always reads that default folder.\n";

// What every command that writes a file says about its output.
constexpr std::string_view kOutputOptionHelp =
    "  -o, --output OUT  the file to write; the older form, OUT as the last argument,\n"
    "                    still works\n";
// These rules go to each command that writes a file, also to logbook, which does not get the
// option lines above because it has no older form with OUT as the last argument. The exception for
// download stands in the text itself, so one paragraph serves all of them.
constexpr std::string_view kOutputRules =
    "\n"
    "OUT is refused, before anything is read, when it is one of the files read (by any\n"
    "name or link), an existing logbook image (307,200 bytes) or .bin file (download:\n"
    "any existing file, unless --replace), a folder or a read-only file. A file it\n"
    "replaces keeps its permissions; a link stays a link.\n";

// Closes both the overview and the help of each command. The three values correspond to EXIT_OK,
// EXIT_FAILED and EXIT_USAGE; OpenOneDive, for instance, returns the last of these for a logbook
// it cannot open as well as for a dive it cannot find.
constexpr std::string_view kExitStatus =
    "\n"
    "Exit status: 0 on success, 1 when the operation failed, 2 for a wrong command line or\n"
    "an unreadable input file. Errors are reported on one line of standard error.\n";

}  // namespace

// A view of the constant table, not a copy. It stays valid for the whole run of the program.
std::span<const Command> Commands() { return kCommands; }

// Names must match exactly, including case, and abbreviations are not accepted. The result points
// into the constant table, so the caller does not own it and may keep it; it is null when no
// command has the name.
const Command* FindCommand(std::string_view name) {
  const auto found =
      std::find_if(kCommands.begin(), kCommands.end(), [name](const Command& c) { return c.name == name; });
  // Dereferencing and taking the address turns the array's iterator, which need not be a pointer,
  // into one. The end must be ruled out first.
  return found == kCommands.end() ? nullptr : &*found;
}

// The list of commands is generated from the table, so a new entry shows up here without further
// work. Only the introduction and the two general options are written out by hand.
std::string OverviewHelp() {
  std::string text =
      "Usage: rq9 COMMAND [ARGUMENTS...]\n"
      "\n"
      "The command-line companion of RQ9 manager: logbook files of the RQ9 rebreather dive\n"
      "computer and its transfers. ROW is the 1-based row of the dives table; --dive N\n"
      "names a dive by its own number instead, as the table's first column shows it.\n"
      "\n"
      "Commands:\n";
  for (const Command& command : kCommands) {
    std::string name = "  " + std::string(command.name);
    // Pads each name to a common column: two blanks and twelve places for the name. The longest
    // one, "subsurface", takes ten of them and still leaves two blanks before its summary. resize
    // also cuts, so a name of more than twelve letters would lose its end, and one of exactly
    // twelve would run into the summary.
    name.resize(14, ' ');
    text += name + std::string(command.summary) + "\n";
  }
  text +=
      "\n"
      "Run \"rq9 COMMAND --help\" for the arguments and options of a command.\n"
      "Options: -h, --help  show this help\n"
      "         --version   show the version\n";
  // Brings its own blank line, so none is added here.
  text += kExitStatus;
  return text;
}

// Puts a command's help together from its own text and the shared paragraphs. The order is fixed
// by the layout: usage, description, option lines under a single heading, then the paragraphs of
// rules, and the exit status last.
int PrintHelp(std::string_view name) {
  const Command* command = FindCommand(name);
  // A name that is not in the table, an empty one included, gets the overview and is not treated
  // as an error here: the status depends only on the output.
  if (!command) {
    WriteOut(OverviewHelp());
    return FlushOut() ? EXIT_OK : EXIT_FAILED;
  }
  std::string text = "Usage: " + std::string(command->usage) + "\n\n" + std::string(command->help);
  // This has to come first, because the help texts of these commands stop in the middle of their
  // option list and these lines continue it. The commands are told apart by their run function,
  // here and below, so renaming one in the table does not disturb the choice.
  if (command->run == RunDevices || command->run == RunDownload || command->run == RunUpload) {
    text += kDevicesOptions;
  }
  // These flags decide which shared paragraphs a command gets. Nothing derives them from the
  // table, so a new command has to be added to those that fit it, or its help will lack the
  // options and rules it shares with others.
  const bool writes = command->run == RunExport || command->run == RunGraph || command->run == RunCsv ||
                      command->run == RunUddf || command->run == RunSubsurface || command->run == RunDownload ||
                      command->run == RunLogbook;
  // The commands for which exactly one dive is chosen. cells also takes --dive but is in neither
  // this group nor the next: its own text explains the option, since there a dive is still judged
  // after the ones before it.
  const bool oneDive =
      command->run == RunProfile || command->run == RunExport || command->run == RunGraph || command->run == RunCsv;
  // The commands that accept --dive more than once. No command is in both this group and the one
  // above, so at most one description of --dive is printed.
  const bool dives = command->run == RunUddf || command->run == RunSubsurface || command->run == RunDives;
  // Commands that accept several dives also read several logbooks, so that group is taken over
  // whole; cells, stats and logbook are added because they merge logbooks without taking a list of
  // dive numbers.
  const bool severalLogbooks =
      dives || command->run == RunCells || command->run == RunStats || command->run == RunLogbook;
  // Adds the heading only where the command's text has none, as for profile or csv; graph and
  // stats bring their own, and a second one would split their list. The search is for this exact
  // spelling with the line break, so the "[OPTIONS]" in the usage line of graph does not count as
  // a heading.
  if (text.find("Options:\n") == std::string::npos) text += "\nOptions:\n";
  // From here to the -h line only option lines may be added. For uddf that gives --dive,
  // --my-dives, -o and -h in this order; for stats, whose own --from and --to are already in the
  // text, just --my-dives and -h.
  if (oneDive) text += kDiveOptionHelp;
  if (dives) text += kDivesOptionHelp;
  if (severalLogbooks) text += kMyDivesOptionHelp;
  if (writes && command->run != RunLogbook) text += kOutputOptionHelp;  // logbook: -o only
  // Every command has this option, so the list is never empty and the heading added above always
  // has at least one line below it.
  text += "  -h, --help        show this help\n";
  // The option list is finished, and paragraphs follow, each starting with its own blank line. For
  // uddf all three are added, for profile only this one, and for devices none, so its help goes
  // straight on to the exit status.
  if (oneDive || dives) text += kDiveNumberRules;
  if (severalLogbooks) text += kLogbookFolders;
  if (writes) text += kOutputRules;
  text += kExitStatus;
  WriteOut(text);
  // Help that was asked for counts as success, so only a failed flush gives another status, for
  // instance when standard output is a full disk.
  return FlushOut() ? EXIT_OK : EXIT_FAILED;
}

}  // namespace rq9::cli
