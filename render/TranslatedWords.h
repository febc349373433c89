// The analyses' and the legend's words in the language of the translators installed: the
// window's, when it has chosen one; English where none is installed, as in rq9, which never
// installs one. Each function reads the translations when called, so a page drawn after the
// window changed its language takes the new one.
#pragma once

#include <string>

#include "analysis/DiveMoments.h"
#include "analysis/LogbookPageText.h"
#include "analysis/TotalsText.h"
#include "graph/GraphLegend.h"

namespace rq9 {

// The legend of the saved picture and of the printed pages: "Tiefe (m)", "Gaswechsel".
LegendWords TranslatedLegendWords();
// The graph's read-out and its markers' names: "Tiefe 21 m", "Alarm PO2!".
MomentWords TranslatedMomentWords();
// The summary of a dive's samples on its printed page.
SummaryWords TranslatedSummaryWords();
// The printed logbook's footers, period and a dive page's record lines.
PageWords TranslatedPageWords();

// The totals' names: "dives in 2024", "gas 21/35" in the translators' language.
TotalsWords TranslatedTotalsWords();

}  // namespace rq9
