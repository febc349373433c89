// A shared library loaded by name at run time and its entry points looked up by name
// (LoadLibraryW with the wide name and GetProcAddress on Windows, dlopen and dlsym elsewhere).
// The object owns the library: it is freed (FreeLibrary, dlclose) when the object goes, so the
// entry points looked up in it must not be called after that. Not copyable: one owner.
#pragma once

#include <filesystem>

namespace rq9 {

class SharedLibrary {
 public:
  // Loads the library; Loaded() tells whether it worked. Never throws, never prints. On Windows
  // the name is taken as the wide text a path holds there, never through the 8-bit code page.
  explicit SharedLibrary(const std::filesystem::path& name);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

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
