// rq9: the command-line companion of RQ9 manager, built from the same code as the window.
#include <exception>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Common.h"
#include "rq9/Version.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

int main(int argc, char* argv[]) {
  using namespace rq9::cli;
#if defined(_WIN32)
  // The text export's CRLF line ends and the UTF-8 tables go out unchanged.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  try {
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    if (words.empty()) return UsageError({}, "missing COMMAND");
    const std::string& name = words.front();
    if (name == "-h" || name == "--help" || name == "help") {
      if (name == "help" && words.size() > 1) return PrintHelp(words[1]);
      return PrintHelp({});
    }
    if (name == "--version") {
      WriteOut(std::string("rq9 (RQ9 manager) ") + rq9::kVersion + "\n");
      return FlushOut() ? EXIT_OK : EXIT_FAILED;
    }
    const Command* command = FindCommand(name);
    if (!command) {
      return UsageError({}, name.starts_with("-") ? "unknown option " + name : "unknown command '" + name + "'");
    }
    return command->run(std::span(words).subspan(1));
  } catch (const std::exception& e) {
    return Fail(EXIT_FAILED, {}, e.what());
  } catch (...) {
    return Fail(EXIT_FAILED, {}, "unexpected failure");
  }
}
