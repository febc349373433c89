// The dives the window shows, as one list: the dives of one logbook file in its table's order,
// or My dives, every dive of every logbook image of a folder, each once (same number, start and
// stream), in time order. Each logbook is loaded into a store of its own; the stores are kept
// from one opening to the next and only loaded again, so every load counts up its store's
// generation and a view still holding a dive of an earlier opening sees that it is gone.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "logbook/CLogbook.h"
#include "logbook/DiveList.h"

namespace rq9 {

class OpenDives {
 public:
  OpenDives();

  // The store of a single logbook file.
  CLogbook& Single() { return *stores_.front(); }

  // One logbook file: its dives in its table's order.
  void OpenFile(const std::filesystem::path& path);
  // Several logbook files read as one, in this order (oldest download first): each dive once, in
  // time order. A file that cannot be read whole as a logbook image is left out and returned.
  std::vector<std::filesystem::path> OpenMerged(std::span<const std::filesystem::path> files);

  bool Merged() const { return merged_; }
  const std::vector<DiveRef>& Dives() const;
  int Count() const { return int(Dives().size()); }
  // The dive at this place of the list (the dives table's row - 1), or nullptr.
  const DiveRef* At(int place) const;
  // The logbooks open now and their files, in the order given.
  std::span<const CLogbook* const> Logbooks() const { return open_; }
  const std::vector<std::filesystem::path>& Files() const { return files_; }
  // The place in the list of the dive at this index of an open logbook's table (a dive the list
  // holds from another logbook: that one's place); -1 when it has none.
  int PlaceOf(const CLogbook& logbook, int index) const;
  // The newest file (the last in the order given) that holds the dive at this place; empty when
  // the place holds no dive.
  std::filesystem::path NewestFileOf(int place) const;

 private:
  // Stores 1.. hold My dives; store 0 the single file.
  CLogbook& Store(std::size_t i);

  std::vector<std::unique_ptr<CLogbook>> stores_;
  // The single file's list follows its store, which may be loaded without OpenFile.
  void FollowSingle() const;

  std::vector<const CLogbook*> open_;
  std::vector<std::filesystem::path> files_;
  mutable std::vector<DiveRef> dives_;
  mutable std::vector<std::vector<int>> placeOf_;  // per open logbook, per table index
  mutable std::vector<int> newestFile_;            // per place: the file of files_ last holding it
  mutable std::uint64_t singleGeneration_ = 0;     // of the single file's store when listed
  bool merged_ = false;
};

}  // namespace rq9
