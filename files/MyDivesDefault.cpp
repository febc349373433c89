/*
 * Builds the default downloads folder path from whatever the caller's lookup returns, so it works
 * on the process's variables or on a fixed set; it only joins names and does not check or create
 * the folder.
 */
#include "files/MyDivesDefault.h"

#include <cstdlib>
#include <string>

namespace rq9 {

namespace {

namespace fs = std::filesystem;

#if !defined(_WIN32)
// The user's home as Qt takes it: $HOME, or the root folder when that is not set.
fs::path Home(const EnvironmentLookup& environment) {
  const fs::path home = environment("HOME");
  return home.empty() ? fs::path("/") : home;
}
#endif

}  // namespace

std::optional<fs::path> DefaultMyDivesFolder(const EnvironmentLookup& environment) {
  fs::path data;
#if defined(_WIN32)
  data = environment("LOCALAPPDATA");
  if (data.empty()) return std::nullopt;
#elif defined(__APPLE__)
  data = Home(environment) / "Library" / "Application Support";
#else
  data = environment("XDG_DATA_HOME");
  // Empty counts as unset; with HOME=/home/a the base becomes /home/a/.local/share.
  if (data.empty()) data = Home(environment) / ".local" / "share";
#endif
  return data / kOrganisationName / kApplicationName / "downloads";
}

fs::path ProcessEnvironment(const char* name) {
#if defined(_WIN32)
  const std::wstring wide(name, name + std::char_traits<char>::length(name));
  const wchar_t* value = _wgetenv(wide.c_str());
#else
  const char* value = std::getenv(name);
#endif
  // An unset variable gives a null pointer, from which no path may be built.
  return value ? fs::path(value) : fs::path();
}

}  // namespace rq9
