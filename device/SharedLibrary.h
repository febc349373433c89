// A shared library loaded by name at run time and its entry points looked up by name
// (LoadLibraryW with the wide name and GetProcAddress on Windows, dlopen and dlsym elsewhere).
// The object owns the library: it is freed (FreeLibrary, dlclose) when the object goes, so the
// entry points looked up in it must not be called after that. Not copyable: one owner.
#pragma once

#include <filesystem>
#include <initializer_list>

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
  // A function pointer to set, and the name of its entry point.
  struct EntryPoint {
    template <typename F>
    EntryPoint(F& entry, const char* entryName)
        : target(&entry),
          name(entryName),
          assign([](void* to, void* symbol) { *static_cast<F*>(to) = reinterpret_cast<F>(symbol); }) {}
    void* target;
    const char* name;
    void (*assign)(void* to, void* symbol);
  };
  // Sets each function pointer to its entry point cast to its type; every lookup runs, so that
  // each missing one is left null. True when the library is loaded and none is missing.
  bool BindAll(std::initializer_list<EntryPoint> entries) const {
    bool ok = Loaded();
    for (const EntryPoint& entry : entries) {
      void* const symbol = Symbol(entry.name);
      entry.assign(entry.target, symbol);
      ok &= symbol != nullptr;
    }
    return ok;
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace rq9
