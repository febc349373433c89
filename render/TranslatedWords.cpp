/*
 * Fills the word structures of the analyses and the legend by looking up English source texts in
 * Qt's translations. Each text stands in QT_TRANSLATE_NOOP, which changes nothing at run time but
 * lets Qt's lupdate tool collect it under the context named; a helper then looks it up in that
 * context. Nothing is kept between calls: each one builds its structure anew from the translators
 * installed at that moment. Places such as %1 are left in the texts for the code that uses them.
 */
#include "render/TranslatedWords.h"

#include <QCoreApplication>

namespace rq9 {

namespace {

// The context here must equal the one in the macros passed in. The macro yields only the text, so
// a mismatch compiles, finds no translation and gives back the English. The result is UTF-8, where
// "°" takes two bytes, so its size is not its number of letters.
std::string Legend(const char* text) { return QCoreApplication::translate("rq9::GraphLegend", text).toStdString(); }
std::string ReadOut(const char* text) { return QCoreApplication::translate("rq9::ReadOut", text).toStdString(); }
// DrawSummaryPage looks up its headings in this same context, so one source text has one
// translation in both places.
std::string Page(const char* text) { return QCoreApplication::translate("rq9::PrintedPages", text).toStdString(); }

std::string Total(const char* text) {
  return QCoreApplication::translate("rq9::LogbookTotalsDialog", text).toStdString();
}

}  // namespace

// The words are matched by position, not by name: a text put in at the wrong place still compiles
// but labels another curve or marker.
LegendWords TranslatedLegendWords() {
  LegendWords w;
  // In the order of GraphSeries and of DiveEvent::Kind.
  w.series = {Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Depth (m)")),
              Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Temp (°C)")),
              Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Deco Ceiling (m)")),
              Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Cell 1 (bar)")),
              Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Cell 2 (bar)")),
              Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Cell 3 (bar)")),
              Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Set Point (bar)"))};
  w.markers = {Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Alert")),
               Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Gas change")),
               Legend(QT_TRANSLATE_NOOP("rq9::GraphLegend", "Mode change"))};
  return w;
}

// The words go through ReadOut except "off", which belongs to another context and is therefore
// looked up directly; through ReadOut its translation would not be found.
MomentWords TranslatedMomentWords() {
  MomentWords w;
  w.depth = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "depth"));
  w.ceiling = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "ceiling"));
  w.temperature = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "temp"));
  w.setPoint = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "SP"));
  w.cells = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "cells"));
  // A cell that is off, in the word of the cells' verdicts (dialogs/VerdictNames.h).
  w.off = QCoreApplication::translate("rq9::CellVerdict", QT_TRANSLATE_NOOP("rq9::CellVerdict", "off")).toStdString();
  w.ndl = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "NDL"));
  w.tts = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "TTS"));
  w.minutes = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "min"));
  w.metres = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "m"));
  w.alert = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "alert"));
  w.gas = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "gas"));
  w.openCircuit = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "OC mode"));
  w.closedCircuit = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "CCR mode"));
  w.gauge = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "Gauge"));
  w.otherMode = ReadOut(QT_TRANSLATE_NOOP("rq9::ReadOut", "mode %1"));
  return w;
}

// A translation may move the numbered places to suit its grammar but must keep each one, as the
// number tells which value belongs there.
SummaryWords TranslatedSummaryWords() {
  SummaryWords w;
  w.temperatures = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Temperature %1 to %2 °C"));
  w.deepestCeiling = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Deepest ceiling %1 m at %2, a ceiling for %3"));
  w.noCeiling = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "No deco ceiling"));
  w.setPoints = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Set points %1"));
  w.gases = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Gases %1"));
  w.alerts = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Alerts %1"));
  w.alertAt = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "%1 at %2"));
  // This text continues a list, so it brings its own leading space, which a translation has to
  // keep where its language needs one.
  w.moreAlerts = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", " and %1 more"));
  w.noAlerts = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "No alerts"));
  return w;
}

PageWords TranslatedPageWords() {
  PageWords w;
  // The numbers mean different things in the two footers: %1 is the dive's number in this one but
  // the page in the summary's, as in "Dive 49 — page 10 of 13" and "Summary — page 1 of 13".
  w.diveFooter = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Dive %1 — page %2 of %3"));
  w.summaryFooter = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Summary — page %1 of %2"));
  w.period = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "%1 to %2"));
  w.gradientFactors = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Gradient factors %1"));
  w.noGradientFactors = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Gradient factors not recorded"));
  w.modeTimes = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "CC time %1, OC time %2"));
  // This text and the next are additions to the line of mode times, hence the comma and space they
  // start with.
  w.gaugeTime = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", ", gauge time %1"));
  w.otherModeTime = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", ", mode %1 time %2"));
  w.cellsNotJudged = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Cells not judged: no closed-circuit time"));
  w.cellsOk = Page(QT_TRANSLATE_NOOP("rq9::PrintedPages", "Cells ok"));
  return w;
}

// These names label the totals on the printed summary, where DrawSummaryPage measures them for the
// width of their column and shortens those that do not fit.
TotalsWords TranslatedTotalsWords() {
  TotalsWords w;
  w.dives = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "dives"));
  w.diveTime = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "dive time"));
  w.closedCircuitTime = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "CC time"));
  w.openCircuitTime = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "OC time"));
  w.gaugeTime = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "gauge time"));
  w.modeTime = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "mode %1 time"));
  w.deepest = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "deepest dive"));
  w.longest = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "longest dive"));
  // One pattern serves any year: with 2024 in its place it reads "dives in 2024".
  w.divesInYear = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "dives in %1"));
  w.closedCircuitTimeInYear = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "CC time in %1"));
  w.divesInDepths = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "dives %1 m"));
  w.gas = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "gas %1"));
  w.gasNotRecorded = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "gas not recorded"));
  w.alert = Total(QT_TRANSLATE_NOOP("rq9::LogbookTotalsDialog", "alert %1"));
  return w;
}

}  // namespace rq9
