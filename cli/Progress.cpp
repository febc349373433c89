#include "cli/Progress.h"

#include <algorithm>
#include <cstdio>

#if defined(_WIN32)
#include <io.h>
#define RQ9_ISATTY(fd) _isatty(fd)
#else
#include <unistd.h>
#define RQ9_ISATTY(fd) isatty(fd)
#endif

namespace rq9::cli {

namespace {
constexpr int kBarWidth = 30;

int Percent(int done, int total) { return total <= 0 ? 100 : static_cast<int>(100LL * done / total); }
}  // namespace

Progress::Progress(std::string_view action, int total, bool interactive)
    : action_(action), total_(total), interactive_(interactive) {}

bool Progress::StdoutIsTerminal() { return RQ9_ISATTY(1) != 0; }

std::string Progress::BarText(int done) const {
  const int filled = total_ <= 0 ? kBarWidth : static_cast<int>(1LL * kBarWidth * done / total_);
  std::string text = action_ + " [";
  text.append(static_cast<std::size_t>(filled), '#');
  text.append(static_cast<std::size_t>(kBarWidth - filled), ' ');
  const std::string percent = std::to_string(Percent(done, total_));
  text += "] ";
  text.append(3 - std::min<std::size_t>(3, percent.size()), ' ');
  text += percent + "%  " + std::to_string(done) + "/" + std::to_string(total_) + " blocks";
  return text;
}

void Progress::Update(int done) {
  const int percent = Percent(done, total_);
  if (interactive_) {
    if (percent == shownPercent_ && done != total_) return;
    std::printf("\r%s", BarText(done).c_str());
    open_ = true;
  } else {
    // Plain lines at every tenth, the last one included.
    const int tenth = percent / 10;
    if (shownPercent_ >= 0 && tenth == shownPercent_ / 10) return;
    std::printf("%s %3d%%  %d/%d blocks\n", action_.c_str(), percent, done, total_);
  }
  shownPercent_ = percent;
  std::fflush(stdout);
}

void Progress::Finish() {
  if (open_) std::printf("\n");
  open_ = false;
  std::fflush(stdout);
}

}  // namespace rq9::cli
