// Fonts the program brings along when the system lacks them.
#pragma once

namespace rq9 {

// Registers Tahoma (regular and bold) from the Wine font folder when the files are there, so
// the windows get Tahoma metrics where Tahoma is not a system font.
void RegisterAppFonts();

}  // namespace rq9
