#include "render/WindowFont.h"

namespace rq9 {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(11);
#ifdef Q_OS_WIN
  // Windows' own font engine (GDI) rounds every letter's advance to a whole pixel, which makes
  // each text a few pixels wider than the same Tahoma on Linux: the columns fitted to their
  // headers then overflow the dives table. Hinting the letters only vertically has Qt draw
  // through DirectWrite with the letters' own advances, as FreeType does on Linux.
  font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
  return font;
}

}  // namespace rq9
