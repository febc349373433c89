// The cells' verdicts in the window's language: the words the analysis gives ("off",
// "current-limited" ...), translated where the window shows them. English shows them as they are.
#pragma once

#include <QString>

#include "analysis/CellHealth.h"

namespace rq9 {

QString VerdictName(CellVerdict verdict);

}  // namespace rq9
