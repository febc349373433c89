// Progress of a transfer on stdout: a bar redrawn in place on a terminal, plain lines (one per
// tenth) otherwise, so that a log file stays readable.
#pragma once

#include <string>
#include <string_view>

namespace rq9::cli {

class Progress {
 public:
  // total: the number of blocks; interactive: draw a bar (stdout is a terminal).
  Progress(std::string_view action, int total, bool interactive);
  // Whether stdout is a terminal.
  static bool StdoutIsTerminal();

  // `done` blocks of the total are through.
  void Update(int done);
  // Ends the bar's line (a terminal) before anything else is written.
  void Finish();

  // The text of the bar for `done` blocks, e.g. "Downloading... [#####     ]  50%  1200/2400".
  std::string BarText(int done) const;

 private:
  std::string action_;
  int total_;
  bool interactive_;
  int shownPercent_ = -1;
  bool open_ = false;
};

}  // namespace rq9::cli
