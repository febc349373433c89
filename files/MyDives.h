// My dives: a folder of logbook images, one per download, kept byte for byte as the device gave
// them and read together as one logbook. The device keeps at most 121 dives and reuses its slots,
// so downloads overlap and an old dive may live only in an older file; merged (logbook/DiveList.h)
// every dive shows once. The program only ever adds files to the folder: it never replaces,
// renames or deletes one, whatever else the folder holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "logbook/CLogbook.h"
#include "logbook/CalendarDate.h"
#include "logbook/DiveList.h"

namespace rq9 {

// The logbook images of a folder, by file name order: every regular file of exactly IMAGE_SIZE
// bytes (its content is not checked further); every other entry (a file of another size, a
// folder, a link to nothing) is listed in `skipped`. A folder that is not there has neither.
struct FolderImages {
  std::vector<std::filesystem::path> images;
  std::vector<std::filesystem::path> skipped;
};
FolderImages ListLogbookImages(const std::filesystem::path& folder);

// The logbook images of a folder loaded, one store per image, in file name order. A file that
// was listed as an image but cannot be read whole (unreadable, or changed since) is skipped too.
struct FolderLogbooks {
  std::vector<std::filesystem::path> files;  // one per store
  std::vector<std::unique_ptr<CLogbook>> stores;
  std::vector<std::filesystem::path> skipped;

  std::vector<const CLogbook*> Stores() const;
};
FolderLogbooks LoadLogbookImages(const std::filesystem::path& folder);

// The whole file, when it is a readable file of exactly IMAGE_SIZE bytes; empty otherwise.
std::vector<std::uint8_t> ReadLogbookImage(const std::filesystem::path& path);

// Adds a logbook image to the My dives folder (made when missing) as a new file named after
// `when`, "RQ9 2026-12-17 14-32.bin" (" (2)", " (3)"... when that name is taken), written
// through the atomic writer; it never replaces, renames or deletes a file there. Nothing is
// added when a file of the folder has the very same bytes (`added` false, `path` that file);
// `known`, the folder's images as the caller has just loaded them, spares reading them again.
struct AddedImage {
  bool added = false;
  std::filesystem::path path;  // the new file, or the one holding the same bytes
  std::string error;           // why it could not be added; empty when it was or needn't be
};
AddedImage AddToMyDives(const std::filesystem::path& folder, std::span<const std::uint8_t> image,
                        const CalendarDateTime& when, const FolderLogbooks* known = nullptr);

// The name a download made at `when` takes in My dives: "RQ9 2026-12-17 14-32.bin", and
// "RQ9 2026-12-17 14-32 (2).bin" for copy 2 and on.
std::string MyDivesFileName(const CalendarDateTime& when, int copy = 1);

// The dives of `image` that none of the `known` logbooks holds (same number, start and stream:
// SameDive), each once, in the order of its table: what a download brings that the images
// already in My dives do not ("12 dives downloaded, 3 of them new").
std::vector<DiveRef> NewDives(std::span<const CLogbook* const> known, const CLogbook& image);

}  // namespace rq9
