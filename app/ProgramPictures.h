// The program's own pictures: the tool-bar buttons and the window icon.
#pragma once

#include <QIcon>

namespace rq9 {

// The picture NAME from the resources (":/icons/NAME"): drawn from its SVG where Qt's SVG image
// plug-in is present, otherwise from the PNGs made from that SVG at 32 and 64 pixels, so that a
// build without the plug-in (the static Windows build) shows the same pictures.
QIcon ProgramPicture(const char* name);

}  // namespace rq9
