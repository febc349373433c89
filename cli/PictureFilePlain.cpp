// The picture files without Qt: SVG only, the graph painted on an SvgCanvas. On Windows the text boxes are measured in Tahoma by the system (GDI), as the
// window's font; elsewhere the canvas estimates them.
#include <memory>
#include <string_view>

#include "cli/Common.h"
#include "cli/PictureFile.h"
#include "files/AtomicFile.h"
#include "graph/DivePicture.h"
#include "graph/SvgCanvas.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace rq9::cli {

namespace {

// The face colour of a Windows dialog, behind the graph and its labels.
constexpr TColor kFaceColour = RgbToTColor(0xF0, 0xF0, 0xF0);

bool IsSvg(std::string_view path) {
  if (path.size() < 4) return false;
  std::string suffix(path.substr(path.size() - 4));
  for (char& c : suffix) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return suffix == ".svg";
}

SvgTextStyle TextStyle() {
  SvgTextStyle style;  // Tahoma, 11 pixels
#if defined(_WIN32)
  // A memory device context with the font selected, alive as long as the style's width function.
  struct Measure {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = nullptr;
    ~Measure() {
      if (dc) DeleteDC(dc);
      if (font) DeleteObject(font);
    }
  };
  auto measure = std::make_shared<Measure>();
  measure->font =
      CreateFontW(-style.pixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  TEXTMETRICW metrics{};
  if (!measure->dc || !measure->font || !SelectObject(measure->dc, measure->font) ||
      !GetTextMetricsW(measure->dc, &metrics)) {
    return style;
  }
  style.ascent = metrics.tmAscent;
  style.height = metrics.tmHeight;
  style.width = [measure](std::string_view text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    SIZE extent{};
    GetTextExtentPoint32W(measure->dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return static_cast<int>(extent.cx);
  };
#endif
  return style;
}

}  // namespace

int WriteGraphPicture(const ShownDive& shown, PictureSize size, const std::string& path) {
  if (!IsSvg(path)) {
    return Fail(EXIT_FAILED, "graph", "PNG pictures need the build with Qt; this rq9 writes SVG (OUT.svg) and --trace");
  }
  SvgCanvas svg(size.width, size.height, kFaceColour, RgbToTColor(0, 0, 0), TextStyle());
  // The curves, the markers and the legend in the strip under the time labels, as in the
  // pictures drawn with Qt.
  if (const DiveRecord* dive = shown.SelectedDive()) {
    const TextWidth width = [&svg](std::string_view text) { return svg.TextWidth(text); };
    const LegendRow legend{PictureLegendTop(size.height, svg.TextHeight()), size.width, svg.TextHeight(), width,
                           LegendWords{}};  // rq9 speaks English
    DrawDivePicture(svg, shown.Logbook(), *dive, shown.Settings(), legend);
  }
  const std::string document = svg.Document();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(document.data());
  if (WriteFileAtomically(PathArg(path), {bytes, document.size()})) return EXIT_OK;
  return Fail(EXIT_FAILED, "graph", "cannot write " + path);
}

}  // namespace rq9::cli
