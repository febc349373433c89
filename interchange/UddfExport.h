// Export of dives as UDDF 3.2.0 (Universal Dive Data Format), valid against the format's schema,
// which general-purpose dive logs import. SI units throughout: metres, seconds, Kelvin, Pascal,
// gas fractions.
//
// The document holds, in the schema's order: generator (this program and its version); diver:
// an owner (with the empty personal names the schema requires) whose equipment is the dive
// computer, named "RQ9" as name and model, and its rebreather with the three oxygen cells that
// the cell readings refer to; gasdefinitions, one mix per distinct breathing gas of the exported
// dives; profiledata with one repetitiongroup and a dive per exported dive. Each dive carries:
//   informationbeforedive: divenumber (the device's number, left out when 0, which UDDF does not
//     allow), datetime (DeviceTimeToCalendar), surfacepressure (the record's air pressure);
//   samples: a waypoint per depth sample, children in the schema's order: alarm per alert
//     (1 deco, 2 ascent, every other code error; the code as its level); cns on the last
//     waypoint (the record's CNS); decostop while a ceiling above the surface is in force
//     (mandatory, at the ceiling, its duration the time to surface in force, else 0), and one of
//     kind safety at 0 m for 0 s where the ceiling clears (the deco has ended); depth;
//     divetime (k × 10 s for the k-th sample); setpo2 (set by the user) where the set point was
//     recorded; switchmix at a gas change; temperature where it was recorded; divemode at a
//     mode change (1 opencircuit, 2 closedcircuit; gauge and unnamed modes have no UDDF mode);
//     measuredpo2 per cell that is on, where the cells were recorded (a reading of 250 or more
//     is a cell that is off and is left out); nodecotime while a no-decompression limit is in
//     force; tags after the last depth sample go to the last waypoint;
//   tankdata: one per breathing gas the dive uses, in order of first use, linking its mix, so
//     that importers create the cylinders (the device records no cylinder pressure: the
//     required tankpressurebegin is 0);
//   informationafterdive: the record's maximum depth, average depth, temperature (as the lowest
//     temperature) and dive time (DiveSeconds: the last sample's time when it lies within the
//     record's whole minute); the dive
//     computer used; notes with the record's CNS, its warnings and the gradient factors, and a
//     sentence for each oxygen cell that is not ok (CellNotes).
//
// WriteUddf and WriteUddfFile (DiveLogFile.h) write the document to a stream or into a file.
#pragma once

#include "interchange/DiveLogFile.h"
