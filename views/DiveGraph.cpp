#include "logbook/CLogbook.h"

namespace rq9 {

// Drawing of the dive graph: not yet built.
void CLogbook::PaintGraph() {}

}  // namespace rq9
