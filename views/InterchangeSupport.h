// Small helpers shared by the interchange exports (UDDF, CSV): numbers that always use a point
// whatever the locale, and files that are written whole or not at all.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace rq9 {

// A number with exactly `decimals` digits after a point ("293.15", "0.32", "12.0"); no locale.
std::string FormatDecimal(double value, int decimals);
// A whole number in plain decimal ("130000", "-3").
std::string FormatInteger(long long value);

// Writes a file through `body` into a temporary file beside it and renames that over the target
// once everything is written. Returns false, leaving no temporary file and any earlier file of
// that name as it was, when the file cannot be created or written or when body returns false.
bool WriteFileAtomicallyWith(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& body);

}  // namespace rq9
