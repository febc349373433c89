// The one walk over a dive's sample stream, used by every reader: profile table, both passes
// of the dive graph, and the exports.
//
// The stream is the image bytes from ProfileFirst to ProfileLast, both inclusive. Each element
// is a depth sample (0 to 240), a tag 0xF1..0xF9 with its data bytes, or a byte 0xFA..0xFF that
// carries nothing. The test against ProfileLast is made only at the start of an element, so a
// tag whose data bytes lie past ProfileLast is still read whole. There is no wrap-around: with
// ProfileLast < ProfileFirst the stream is empty.
//
// The walk never reads at or past the end of the image, whatever the record says: it ends
// before an element that would start at offset IMAGE_SIZE or later, and before a tag whose data
// bytes would run past the image's end (that tag is not delivered). Every element it delivers
// lies wholly inside the image.
#pragma once

#include <cstdint>

#include "logbook/LogbookImage.h"

namespace rq9 {

struct StreamElement {
  enum class Kind : std::uint8_t { Depth, Tag, Skip };

  Kind kind = Kind::Skip;
  std::uint32_t position = 0;  // image offset of the element's first byte
  std::uint8_t code = 0;       // the depth in metres, the tag byte, or the skipped byte
  std::uint8_t d1 = 0;         // data bytes of a tag: d1 at position + 1, and for the
  std::uint8_t d2 = 0;         // four-byte tags d2 and d3 at position + 2 and + 3
  std::uint8_t d3 = 0;

  bool IsDepth() const { return kind == Kind::Depth; }
  bool IsTag(std::uint8_t tag) const { return kind == Kind::Tag && code == tag; }
};

class ProfileWalker {
 public:
  // image must hold IMAGE_SIZE bytes.
  ProfileWalker(const std::uint8_t* image, std::uint32_t first, std::uint32_t last)
      : image_(image), p_(first), last_(last) {}
  ProfileWalker(const std::uint8_t* image, const DiveRecord& dive)
      : ProfileWalker(image, dive.ProfileFirst(), dive.ProfileLast()) {}

  // Fills e with the next element and returns true, or returns false at the end of the stream.
  bool Next(StreamElement& e) {
    if (p_ > last_ || p_ >= IMAGE_SIZE) return false;
    const std::uint8_t b = image_[p_];
    e.position = p_;
    e.code = b;
    if (b <= MAX_DEPTH_SAMPLE) {
      e.kind = StreamElement::Kind::Depth;
      p_ += 1;
      return true;
    }
    if (!rq9::IsTag(b)) {
      e.kind = StreamElement::Kind::Skip;
      p_ += 1;
      return true;
    }
    const std::uint32_t length = TagLength(b);
    if (IMAGE_SIZE - p_ < length) {  // data bytes would run past the image: stop here
      p_ = IMAGE_SIZE;
      return false;
    }
    e.kind = StreamElement::Kind::Tag;
    e.d1 = image_[p_ + 1];
    e.d2 = length == 4 ? image_[p_ + 2] : 0;
    e.d3 = length == 4 ? image_[p_ + 3] : 0;
    p_ += length;
    return true;
  }

 private:
  const std::uint8_t* image_;
  std::uint32_t p_;
  std::uint32_t last_;
};

// Calls f(const StreamElement&) for every element of the stream, in order.
template <typename F>
void WalkProfile(const std::uint8_t* image, std::uint32_t first, std::uint32_t last, F&& f) {
  ProfileWalker walker(image, first, last);
  StreamElement e;
  while (walker.Next(e)) f(e);
}

}  // namespace rq9
