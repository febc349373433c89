#include "tables/ProfileRows.h"

#include <algorithm>
#include <iterator>

#include "logbook/EventNames.h"
#include "logbook/StreamEvents.h"
#include "tables/NumberFormat.h"

namespace rq9 {

ProfileRows::ProfileRows(const std::uint8_t* image, const DiveRecord& dive, std::string_view decimalSeparator)
    : separator_(decimalSeparator),
      // A dive has no more samples than the bytes of its stream a walk can reach.
      room_(StreamByteCount(dive)),
      depths_(std::make_unique_for_overwrite<Depth[]>(room_)),
      kinds_(std::make_unique_for_overwrite<ProfileRowKind[]>(room_ + 1)) {
  // Most rows are plain: every row starts so, and a sample writes its row's kind only when it
  // is not. The depths are written through a cursor.
  Depth* depth = depths_.get();
  std::fill_n(kinds_.get(), room_ + 1, ProfileRowKind::Plain);
  std::uint8_t ceiling = 0;
  ProfileRowKind last = ProfileRowKind::Plain;  // the kind the row's last event gives it
  using K = StreamEvent::Kind;
  StreamDecoder decoder(image, dive);
  StreamEvent e;
  while (decoder.Next(e)) {
    if (e.kind == K::Depth) {
      // A sample shallower than the ceiling in force marks its row whatever came before it.
      const bool broken = e.depth() < ceiling;
      if (broken | (last != ProfileRowKind::Plain)) [[unlikely]] {
        kinds_[std::size_t(depth - depths_.get())] = broken ? ProfileRowKind::CeilingBroken : last;
        last = ProfileRowKind::Plain;
      }
      *depth++ = Depth{e.depth()};
      continue;
    }
    const auto row = static_cast<std::uint32_t>(depth - depths_.get());
    switch (e.kind) {
      case K::Temperature:
        last = ProfileRowKind::Event;
        Put(temperatures_, row, {e.value()});
        break;
      case K::SetPoint:
        last = ProfileRowKind::Event;
        Put(setPoints_, row, {e.value()});
        break;
      case K::GradientFactors:
        last = ProfileRowKind::Event;
        Put(deco_, row, {kGradientFactors, e.gfLow(), e.gfHigh()});
        break;
      case K::Gas:
        last = ProfileRowKind::Event;
        Put(gases_, row, {e.oxygen(), e.helium()});
        break;
      case K::Mode:
        last = ProfileRowKind::Event;
        Put(modes_, row, {e.value()});
        break;
      case K::Alert:
        last = ProfileRowKind::Alert;
        Put(alerts_, row, {e.value()});
        break;
      case K::Ceiling:
        last = ProfileRowKind::Ceiling;
        ceiling = e.value();
        Put(deco_, row, {kCeiling, e.value()});
        break;
      case K::Cells:
        last = ProfileRowKind::Event;
        Put(cells_, row, {e.d1, e.d2, e.d3});
        break;
      case K::NdlTts:
        last = ProfileRowKind::Event;
        // The value belongs to the sample before it; before the first sample there is none and
        // the value is dropped.
        if (row > 0) Put(deco_, row - 1, {kNdlTts, e.value()});
        break;
      case K::Depth:
      case K::Unknown:
        break;
    }
  }
  sampleCount_ = static_cast<std::uint32_t>(depth - depths_.get());
  kinds_[sampleCount_] = last;  // the row after the last sample
  rowCount_ = sampleCount_ + 1;
}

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
  const bool sample = r < sampleCount_;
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
      AppendInteger(scratch, std::uint8_t(depths_[r]));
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
  const auto depth = std::uint8_t(depths_[row]);
  if (oxygen != po2Oxygen_) {
    po2Oxygen_ = oxygen;
    for (std::string& text : po2Texts_) text.clear();
  }
  std::string& text = po2Texts_[depth];
  if (text.empty()) text = FormatGeneral(oxygen * (depth * 0.1 + 1) * 0.01, separator_);
  // A copy: the texts of another gas replace these, and a view of one must outlive that.
  out = text;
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
  std::size_t texts = 0;
  for (const std::string& text : po2Texts_) texts += text.capacity() > 15 ? text.capacity() : 0;  // past the string
  return sizeof *this + separator_.capacity() + room_ * (sizeof(Depth) + sizeof(ProfileRowKind)) +
         entries * sizeof(Entry) + texts;
}

}  // namespace rq9
