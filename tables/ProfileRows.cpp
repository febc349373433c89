#include "tables/ProfileRows.h"

#include <algorithm>
#include <iterator>

#include "logbook/EventNames.h"
#include "logbook/StreamEvents.h"
#include "tables/NumberFormat.h"

namespace rq9 {

ProfileRows::ProfileRows(std::string_view decimalSeparator) : separator_(decimalSeparator) {}

void ProfileRows::Reserve(std::size_t samples) {
  depths_.reserve(samples);
  kinds_.reserve(samples + 1);
}

void ProfileRows::AddSample(std::uint8_t depth, ProfileRowKind kind) {
  depths_.push_back(depth);
  kinds_.push_back(kind);
}

void ProfileRows::Finish(ProfileRowKind kind) { kinds_.push_back(kind); }

void ProfileRows::Put(std::vector<Entry>& entries, std::uint32_t row, Values values) {
  // Entries come for the current row or the one above it, so the search from the end is short.
  auto at = entries.end();
  while (at != entries.begin() && std::prev(at)->row > row) --at;
  if (at != entries.begin() && std::prev(at)->row == row) {
    std::prev(at)->values = values;
  } else {
    entries.insert(at, Entry{row, values});
  }
}

const ProfileRows::Values* ProfileRows::At(const std::vector<Entry>& entries, std::uint32_t row) {
  const auto at =
      std::lower_bound(entries.begin(), entries.end(), row, [](const Entry& e, std::uint32_t r) { return e.row < r; });
  return at != entries.end() && at->row == row ? &at->values : nullptr;
}

const ProfileRows::Values* ProfileRows::InForce(const std::vector<Entry>& entries, std::uint32_t row) {
  const auto after =
      std::upper_bound(entries.begin(), entries.end(), row, [](std::uint32_t r, const Entry& e) { return r < e.row; });
  return after != entries.begin() ? &std::prev(after)->values : nullptr;
}

std::string_view ProfileRows::Cell(int col, int row, std::string& scratch) const {
  if (row < 0 || row >= RowCount()) return {};
  const auto r = static_cast<std::uint32_t>(row);
  const bool sample = r < depths_.size();
  // A carried text before any change: the first row shows nothing, the rows below a blank.
  const std::string_view unchanged = r == 0 ? "" : " ";
  scratch.clear();
  switch (col) {
    case COL_TIME: {
      if (!sample) return {};
      const std::uint32_t seconds = (r + 1) * 10;
      AppendInteger(scratch, seconds / 60);
      scratch += ':';
      AppendInteger(scratch, seconds % 60);
      return scratch;
    }
    case COL_DEPTH:
      if (!sample) return {};
      AppendInteger(scratch, depths_[r]);
      scratch += " m";
      return scratch;
    case COL_DECO: {
      const Values* v = At(deco_, r);
      return v != nullptr ? DecoText(*v, scratch) : std::string_view();
    }
    case COL_GAS: {
      const Values* v = InForce(gases_, r);
      if (v == nullptr) return unchanged;
      AppendInteger(scratch, v->a);
      scratch += '/';
      AppendInteger(scratch, v->b);
      return scratch;
    }
    case COL_MODE: {
      const Values* v = InForce(modes_, r);
      if (v == nullptr) return unchanged;
      // A mode without a name shows its number.
      if (const char* name = DiveModeName(v->a)) return name;
      AppendInteger(scratch, v->a);
      return scratch;
    }
    case COL_PO2: {
      // Open circuit: the partial pressure of the breathing gas replaces any cell readings.
      const Values* mode = InForce(modes_, r);
      if (sample && (mode == nullptr || mode->a == 1)) return PartialPressure(r, scratch);
      const Values* v = At(cells_, r);
      return v != nullptr ? CellsText(*v, scratch) : std::string_view();
    }
    case COL_SETPOINT: {
      const Values* v = InForce(setPoints_, r);
      if (v == nullptr) return unchanged;
      scratch = FormatGeneral(v->a * 0.01, separator_);
      return scratch;
    }
    case COL_TEMP: {
      const Values* v = InForce(temperatures_, r);
      if (v == nullptr) return unchanged;
      AppendInteger(scratch, v->a);
      scratch += " 'C";
      return scratch;
    }
    case COL_ALERT: {
      const Values* v = At(alerts_, r);
      return v != nullptr ? std::string_view(AlertName(v->a)) : std::string_view();
    }
    case ROW_MARK_COLUMN:
      return RowMark(kinds_[r]);
    default:
      return {};
  }
}

std::string_view ProfileRows::DecoText(Values v, std::string& out) const {
  switch (v.a) {
    case kGradientFactors:
      out += "GF=";
      AppendInteger(out, v.b);
      out += '/';
      AppendInteger(out, v.c);
      break;
    case kCeiling:
      AppendInteger(out, v.b);
      out += " m";
      break;
    case kNdlTts:
      if (const auto ndl = StreamEvent::NdlFromByte(v.b)) {
        out += "NDL: ";
        AppendInteger(out, *ndl);
      } else {
        out += "TTS: ";
        AppendInteger(out, *StreamEvent::TtsFromByte(v.b));
      }
      out += "min";
      break;
    default:
      break;
  }
  return out;
}

std::string_view ProfileRows::PartialPressure(std::uint32_t row, std::string& out) const {
  const Values* gas = InForce(gases_, row);
  const std::uint8_t oxygen = gas != nullptr ? gas->a : 0;
  const std::uint8_t depth = depths_[row];
  out = FormatGeneral(oxygen * (depth * 0.1 + 1) * 0.01, separator_);
  return out;
}

std::string_view ProfileRows::CellsText(Values v, std::string& out) const {
  for (std::uint8_t reading : {v.a, v.b, v.c}) {
    if (CellIsOn(reading)) {
      out += FormatGeneral(reading * 0.01, separator_);
    } else {
      out += "off";
    }
    out += ' ';
  }
  return out;
}

std::size_t ProfileRows::MemoryUsed() const {
  std::size_t entries = 0;
  for (const auto* list : {&temperatures_, &setPoints_, &gases_, &modes_, &deco_, &alerts_, &cells_})
    entries += list->capacity();
  return sizeof *this + separator_.capacity() + depths_.capacity() + kinds_.capacity() * sizeof(ProfileRowKind) +
         entries * sizeof(Entry);
}

}  // namespace rq9
