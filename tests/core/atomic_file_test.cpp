// The program's one atomic writer (logbook/AtomicFile.h) replaces a file whole or leaves it as
// it was; it never falls back to writing the file in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "logbook/AtomicFile.h"

#ifndef _WIN32
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace rq9 {
namespace {

#ifndef _WIN32
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder its user cannot write holds a file anyone may write: writing the file in place would
// succeed, but the temporary file beside it cannot be created, so the write must fail and leave
// the file as it was. Run by a child that drops to an unprivileged user, since root may write
// any folder.
TEST(AtomicFile, FolderThatCannotBeWrittenRefusesTheWriteAndKeepsTheFile) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root: the write is run as user 65534 against a root-owned folder of mode 0555, "
                    "and only root can change to that user";
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "rq9-atomic-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  const std::filesystem::path file = dir / "logbook.bin";
  { std::ofstream(file, std::ios::binary) << "old contents"; }
  ASSERT_EQ(chmod(file.c_str(), 0666), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const std::vector<std::uint8_t> bytes = {'n', 'e', 'w'};
    _exit(WriteFileAtomically(file, bytes) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  chmod(dir.c_str(), 0755);
  const std::string contents = ReadAll(file);
  std::filesystem::remove_all(dir);

  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 2) << "the child could not change to user 65534";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write succeeded in a folder its user cannot write";
  EXPECT_EQ(contents, "old contents");
}
#endif

}  // namespace
}  // namespace rq9
