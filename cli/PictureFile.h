// The picture files of `rq9 graph`. The build with Qt draws them with the window's painter and
// font: PNG (or another raster format its image writers know) and SVG. Without Qt only SVG can
// be written, from a recording of the same painting; a PNG then fails with a plain reason.
#pragma once

#include <string>

#include "cli/Common.h"
#include "graph/GraphSize.h"
#include "graph/ShownDive.h"

namespace rq9::cli {

// In pixels; by default the graph area's size at design.
struct PictureSize {
  int width = GRAPH_WIDTH;
  int height = GRAPH_HEIGHT;
};

// Writes the graph of the shown dive to `path` (UTF-8), SVG when the name ends in ".svg"; whole
// or not at all. The exit status; the reason is printed when it fails.
int WriteGraphPicture(const ShownDive& shown, PictureSize size, const std::string& path);

}  // namespace rq9::cli
