#include "logbook/EventNames.h"

namespace rq9 {

const char* DiveModeName(std::uint8_t mode) {
  switch (mode) {
    case 1:
      return "OC mode";
    case 2:
      return "CCR mode";
    case 4:
      return "Gauge";
    default:
      return nullptr;
  }
}

const char* AlertName(std::uint8_t code) {
  switch (code) {
    case 1:
      return "deco mis";
    case 2:
      return "fast!";
    case 4:
      return "PO2!";
    case 8:
      return "lo bat";
    case 16:
      return "Hi CNS";
    default:
      return "danger!";
  }
}

std::string WarningWords(std::uint8_t flags) {
  static constexpr const char* kWords[5] = {"Deco! ", "Fast! ", " PO2! ", "Batt! ", " CNC! "};
  std::string text;
  text.reserve(30);
  for (int bit = 0; bit < 5; ++bit) text += (flags & (1u << bit)) ? kWords[bit] : "      ";
  return text;
}

}  // namespace rq9
