// An output stream for the exports under the fuzzers: it keeps none of what is written (the
// text of a long dive runs to megabytes) but counts the bytes and lines and notes the first
// character a text export must never hold.
#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>

// The check looks at every byte of megabytes of text; its loop is kept out of the fuzzer's
// coverage, which it would only slow down.
#if defined(__clang__)
#define RQ9_FUZZ_NOT_COVERED __attribute__((no_sanitize("coverage")))
#else
#define RQ9_FUZZ_NOT_COVERED
#endif

namespace rq9::fuzz {

class CheckingStream : public std::ostream {
 public:
  CheckingStream() : std::ostream(&buffer_) {}
  std::size_t Written() const { return buffer_.written; }
  std::size_t Lines() const { return buffer_.lines; }
  // A control character other than tab, line feed and carriage return was written.
  bool ControlCharacter() const { return buffer_.control; }
  // A line feed that does not follow a carriage return was written.
  bool BareLineFeed() const { return buffer_.bareLineFeed; }

 private:
  struct Buffer : std::streambuf {
    std::size_t written = 0;
    std::size_t lines = 0;
    bool control = false;
    bool bareLineFeed = false;
    char previous = 0;

    RQ9_FUZZ_NOT_COVERED void Put(char c) {
      ++written;
      const auto u = static_cast<unsigned char>(c);
      if (c == '\n') {
        ++lines;
        if (previous != '\r') bareLineFeed = true;
      } else if ((u < 0x20 && c != '\t' && c != '\r') || u == 0x7F) {
        control = true;
      }
      previous = c;
    }
    int_type overflow(int_type c) override {
      if (!traits_type::eq_int_type(c, traits_type::eof())) Put(traits_type::to_char_type(c));
      return traits_type::not_eof(c);
    }
    RQ9_FUZZ_NOT_COVERED std::streamsize xsputn(const char* s, std::streamsize n) override {
      for (std::streamsize i = 0; i < n; ++i) Put(s[i]);
      return n;
    }
  };
  Buffer buffer_;
};

}  // namespace rq9::fuzz
