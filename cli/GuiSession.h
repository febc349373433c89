// Qt's GUI machinery for a command that draws (pictures, the PDF logbook): the offscreen platform
// unless the user chose another, so that no display is needed, the window's fonts, and Qt's own
// notes kept off the output. Only in the build with Qt.
#pragma once

#include <QGuiApplication>
#include <memory>
#include <string_view>

namespace rq9::cli {

class GuiSession {
 public:
  // Critical messages of Qt are reported as "rq9 COMMAND: ...".
  explicit GuiSession(std::string_view command);
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  int argc_ = 1;
  char name_[4] = {'r', 'q', '9', '\0'};
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace rq9::cli
