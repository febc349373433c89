// A shared library loaded by name at run time and its entry points looked up by name
// (LoadLibraryA / GetProcAddress on Windows, dlopen / dlsym elsewhere). Stays loaded until
// the process ends.
#pragma once

#include <string>

namespace rq9 {

class SharedLibrary {
 public:
  // Loads the library; Loaded() tells whether it worked. Never throws, never prints.
  explicit SharedLibrary(const std::string& name);
  bool Loaded() const { return handle_ != nullptr; }
  // The entry point, or null when the library is not loaded or has no such symbol.
  void* Symbol(const char* name) const;
  // Sets `entry` to the entry point of that name cast to its function type (null when missing);
  // true when it was found.
  template <typename F>
  bool Bind(F& entry, const char* name) const {
    entry = reinterpret_cast<F>(Symbol(name));
    return entry != nullptr;
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace rq9
