// Export of dives as a Subsurface dive log (<divelog program="subsurface" version="3">), the
// file the Subsurface dive log opens and imports as it is, lossless for what that format holds.
//
// Per dive: number (the device's, left out when 0), date and time (DeviceTimeToCalendar),
// duration (DiveSeconds); notes with the record's CNS, its warnings and the gradient factors
// (DiveNotes) and a sentence for each oxygen cell that is not ok (CellNotes); a cylinder per breathing gas the dive uses, in order of first use, with its oxygen
// and helium fractions and, on a closed-circuit dive, its use: "diluent" for a gas first breathed
// in closed circuit, "OC-gas" (bail-out) for one first breathed in open circuit (the device
// records no oxygen cylinder and no cylinder pressures). One dive computer, model "RQ9": dctype
// "CCR" with three oxygen sensors when the dive starts in closed circuit; the record's maximum
// and average depth, temperature and air pressure; the gradient factors as its deco model;
// events first (gas changes naming their cylinder, dive-mode changes, alerts by their names,
// "cell N off" where a cell is recorded off that was not off before), then one sample per depth
// sample (time k × 10 s, depth), each carrying what the stream recorded at it, as Subsurface's
// own logs do: temperature, set point (po2), the cells (sensor1..sensor3; a cell that is off
// reads 0.001 bar, see below), the ceiling (stopdepth, in_deco), the no-decompression limit
// (ndl) or time to surface (tts); tags after the last depth sample go to the last sample, which
// also carries the record's CNS (cns, where Subsurface keeps a dive's CNS).
//
// Subsurface keeps each sample value until a sample changes it, and its profile takes a cell
// reading of 0 for "no reading" and shows the last one instead: a cell that is off is therefore
// written as 0.001 bar, the lowest reading Subsurface keeps, never left out.
//
// WriteSubsurface and WriteSubsurfaceFile (DiveLogFile.h) write the document to a stream or into a file.
#pragma once

#include "interchange/DiveLogFile.h"
