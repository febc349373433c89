#include "dialogs/VerdictNames.h"

#include <QCoreApplication>
#include <string>

namespace rq9 {

namespace {

// The analysis's words, for the translators' sources: each stays exactly as VerdictWord gives it.
[[maybe_unused]] constexpr const char* kVerdictWords[] = {
    QT_TRANSLATE_NOOP("rq9::CellVerdict", "ok"),
    QT_TRANSLATE_NOOP("rq9::CellVerdict", "off"),
    QT_TRANSLATE_NOOP("rq9::CellVerdict", "current-limited"),
    QT_TRANSLATE_NOOP("rq9::CellVerdict", "diverging"),
    QT_TRANSLATE_NOOP("rq9::CellVerdict", "weakening"),
    QT_TRANSLATE_NOOP("rq9::CellVerdict", "no data"),
};

}  // namespace

QString VerdictName(CellVerdict verdict) {
  const std::string word(VerdictWord(verdict));
  return QCoreApplication::translate("rq9::CellVerdict", word.c_str());
}

}  // namespace rq9
