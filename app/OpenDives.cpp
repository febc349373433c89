#include "app/OpenDives.h"

#include <utility>

#include "files/MyDives.h"

namespace rq9 {

OpenDives::OpenDives() {
  stores_.push_back(std::make_unique<CLogbook>());
  open_ = {stores_.front().get()};
  singleGeneration_ = Single().Generation();
}

CLogbook& OpenDives::Store(std::size_t i) {
  while (stores_.size() <= i) stores_.push_back(std::make_unique<CLogbook>());
  return *stores_[i];
}

void OpenDives::OpenFile(const std::filesystem::path& path) {
  Single().Load(path);
  merged_ = false;
  open_ = {&Single()};
  files_ = {path};
  FollowSingle();
}

void OpenDives::FollowSingle() const {
  if (merged_ || (singleGeneration_ == stores_.front()->Generation() && !placeOf_.empty())) return;
  const CLogbook& single = *stores_.front();
  singleGeneration_ = single.Generation();
  dives_.clear();
  placeOf_.assign(1, {});
  for (int i = 0; i < single.DiveCount(); ++i) {
    placeOf_[0].push_back(int(dives_.size()));
    dives_.push_back(DiveRef{&single, i});
  }
  newestFile_.assign(dives_.size(), 0);
}

const std::vector<DiveRef>& OpenDives::Dives() const {
  FollowSingle();
  return dives_;
}

std::vector<std::filesystem::path> OpenDives::OpenMerged(std::span<const std::filesystem::path> files) {
  // The single file's store is emptied: nothing reads it while My dives is open.
  Single().Reset();
  merged_ = true;
  open_.clear();
  files_.clear();
  std::vector<std::filesystem::path> left;
  for (const std::filesystem::path& file : files) {
    const std::vector<std::uint8_t> image = ReadLogbookImage(file);
    if (image.empty()) {
      left.push_back(file);
      continue;
    }
    CLogbook& store = Store(open_.size() + 1);
    store.LoadBytes(image.data(), image.size());
    open_.push_back(&store);
    files_.push_back(file);
  }
  dives_ = MergeLogbooks(open_);

  // Where each dive of each logbook stands in the list, and the newest file that holds it.
  SameDives listed;
  for (std::size_t p = 0; p < dives_.size(); ++p) listed.Add(dives_[p], int(p));
  placeOf_.assign(open_.size(), {});
  newestFile_.assign(dives_.size(), 0);
  for (std::size_t f = 0; f < open_.size(); ++f) {
    for (int i = 0; i < open_[f]->DiveCount(); ++i) {
      const int place = listed.PlaceOf(DiveRef{open_[f], i});
      placeOf_[f].push_back(place);
      if (place >= 0) newestFile_[std::size_t(place)] = int(f);
    }
  }
  return left;
}

const DiveRef* OpenDives::At(int place) const {
  if (place < 0 || place >= Count()) return nullptr;
  return &dives_[std::size_t(place)];
}

int OpenDives::PlaceOf(const CLogbook& logbook, int index) const {
  FollowSingle();
  for (std::size_t f = 0; f < open_.size(); ++f) {
    if (open_[f] != &logbook) continue;
    if (index < 0 || std::size_t(index) >= placeOf_[f].size()) return -1;
    return placeOf_[f][std::size_t(index)];
  }
  return -1;
}

std::filesystem::path OpenDives::NewestFileOf(int place) const {
  if (place < 0 || place >= Count() || files_.size() <= std::size_t(newestFile_[std::size_t(place)])) return {};
  return files_[std::size_t(newestFile_[std::size_t(place)])];
}

}  // namespace rq9
