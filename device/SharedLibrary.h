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

 private:
  void* handle_ = nullptr;
};

}  // namespace rq9
