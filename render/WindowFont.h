// The font of the program's windows: Tahoma, 8 points, 11 pixels high (DejaVu Sans where Tahoma
// is missing).
#pragma once

#include <QFont>
#include <QStringList>

namespace rq9 {

QFont WindowFont();

}  // namespace rq9
