// The selected dive printed on a printer (a PDF printer included): its page as render/DivePage
// draws it.
#pragma once

#include <QString>

#include "graph/ShownDive.h"

class QPrinter;

namespace rq9 {

// Prints the page on the printer. False when nothing was printed.
bool PrintDive(QPrinter& printer, const ShownDive& shown, const QString& logbookName);

}  // namespace rq9
