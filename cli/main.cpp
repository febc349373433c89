// rq9: the command-line companion of RQ9 manager, built from the same code as the window.
#include <cwchar>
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
#include <windows.h>
#include <shellapi.h>  // after windows.h
#endif

namespace {

// The words after the program name, as UTF-8. Windows gives main() its arguments in the ANSI
// code page, which cannot hold every file name: there they are taken as UTF-16 from the
// command line instead.
std::vector<std::string> CommandLineWords(int argc, char* argv[]) {
#if defined(_WIN32)
  (void)argc;
  (void)argv;
  std::vector<std::string> words;
  int count = 0;
  wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; wide != nullptr && i < count; ++i) {
    const int length = static_cast<int>(std::wcslen(wide[i]));
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], length, nullptr, 0, nullptr, nullptr);
    std::string word(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, wide[i], length, word.data(), bytes, nullptr, nullptr);
    words.push_back(std::move(word));
  }
  LocalFree(wide);
  return words;
#else
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace rq9::cli;
#if defined(_WIN32)
  // The text export's CRLF line ends and the UTF-8 tables go out unchanged; the messages end
  // their lines as on every other system.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
#endif
  try {
    const std::vector<std::string> words = CommandLineWords(argc, argv);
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
