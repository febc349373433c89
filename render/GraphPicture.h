// Pictures of the dive graph for the command-line tool and the window's "Save graph": the
// shown dive drawn by the same painter as the window, into a raster image or an
// SVG document, on the window's face colour in the window's font, with the legend of the
// series shown under the time labels.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <string>

#include "graph/GraphSize.h"
#include "graph/ShownDive.h"

namespace rq9 {

// The window's face colour (behind the graph and its labels) and its text colour.
QColor GraphBackground();
QColor GraphTextColour();

// The graph of the shown dive with its settings; with no dive selected, the bare background.
QImage RenderGraphImage(const ShownDive& shown, QSize size = QSize(GRAPH_WIDTH, GRAPH_HEIGHT));
std::string RenderGraphSvg(const ShownDive& shown, QSize size = QSize(GRAPH_WIDTH, GRAPH_HEIGHT));

// Writes the picture to path: SVG when the name ends in ".svg", otherwise a raster image in the
// format its suffix names (PNG for ".png"). The file is written whole or not at all. Returns
// false, with a reason in *error when given, if the file cannot be written.
bool SaveGraphPicture(const ShownDive& shown, QSize size, const QString& path, QString* error = nullptr);

}  // namespace rq9
