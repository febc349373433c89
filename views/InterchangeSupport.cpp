#include "views/InterchangeSupport.h"

#include <charconv>
#include <fstream>
#include <random>
#include <system_error>

namespace rq9 {

std::string FormatDecimal(double value, int decimals) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string FormatInteger(long long value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

bool WriteFileAtomicallyWith(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& body) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (path.empty() || fs::is_directory(path, ec)) return false;

  std::random_device rd;
  fs::path temporary = path;
  temporary += ".tmp-" + FormatInteger(static_cast<long long>(rd()));

  bool ok = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    ok = body(out);
    out.flush();
    ok = ok && bool(out);
    out.close();
    ok = ok && !out.fail();
  }
  if (ok) {
    fs::rename(temporary, path, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temporary, ec);
  return ok;
}

}  // namespace rq9
