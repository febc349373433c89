// The program's one atomic writer (files/AtomicFile.h) replaces a file whole or leaves it as
// it was; it never falls back to writing the file in place. What it replaces keeps what the user
// gave it: read-only stays unwritten, the permission bits stay, a symbolic link stays a link,
// and the folder's new entry reaches the disk. Each case runs both as root and as an unprivileged
// user (user 65534, in a child process), since root may write what others may not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ImageBuilder.h"
#include "files/AtomicFile.h"

#ifndef _WIN32
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifndef _WIN32
namespace {

// What the syncs of the writer saw: how many folder syncs there were, whether the watched file
// already held its new contents at one of them (that is, the sync came after the rename), and
// whether a file holding the new contents was synced while the watched file did not hold them
// yet (the temporary file, synced before the rename).
struct FolderSyncs {
  std::filesystem::path watched;
  std::string expected;
  int count = 0;
  bool sawNewFile = false;
  bool newBytesSyncedBeforeRename = false;
} folderSyncs;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole contents of an open file, read without moving its offset.
std::string ReadAll(int fd, off_t size) {
  std::string bytes(std::size_t(size), '\0');
  return ::pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()) ? bytes : std::string();
}

}  // namespace

// Stands in for the C library's fsync in this test program, which the writer is linked into:
// notes every sync of the watched file's folder and of a file holding the new contents, then
// syncs as asked.
extern "C" int fsync(int fd) {
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat synced {};
  struct stat folder {};
  if (!folderSyncs.watched.empty() && ::fstat(fd, &synced) == 0 && S_ISREG(synced.st_mode) &&
      ReadAll(fd, synced.st_size) == folderSyncs.expected && ReadAll(folderSyncs.watched) != folderSyncs.expected) {
    folderSyncs.newBytesSyncedBeforeRename = true;
  }
  if (!folderSyncs.watched.empty() && ::fstat(fd, &synced) == 0 && S_ISDIR(synced.st_mode) &&
      ::stat(folderSyncs.watched.parent_path().c_str(), &folder) == 0 && synced.st_ino == folder.st_ino &&
      synced.st_dev == folder.st_dev) {
    ++folderSyncs.count;
    if (ReadAll(folderSyncs.watched) == folderSyncs.expected) folderSyncs.sawNewFile = true;
  }
  return real ? real(fd) : -1;
}
#endif

namespace rq9 {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
constexpr uid_t kUser = 65534;
const std::string kOld = "old contents";
const std::string kNew = "new contents";

enum class Who { Root, User };

std::string Name(Who who) { return who == Who::Root ? "root" : "user"; }
void PrintTo(Who who, std::ostream* out) { *out << Name(who); }

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

unsigned Mode(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void GiveToUser(const fs::path& path) {
  if (::chown(path.c_str(), kUser, kUser) != 0) ADD_FAILURE() << "cannot give " << path << " to user " << kUser;
}

// What one write did, as reported by the process that ran it.
struct Outcome {
  bool written = false;
  std::string why;
  int folderSyncs = 0;
  bool folderSyncSawNewFile = false;
  bool newBytesSyncedBeforeRename = false;
};

// A scratch folder the writer may write: owned by user 65534 when the user writes.
class Scene {
 public:
  explicit Scene(Who who) : who_(who) {
    if (who == Who::User && geteuid() == 0) GiveToUser(dir_.Path());
  }
  const fs::path& Dir() const { return dir_.Path(); }
  fs::path operator/(const fs::path& name) const { return dir_ / name; }
  // A file of the given mode owned by the writer, or by root when `byRoot`.
  fs::path File(const fs::path& name, unsigned mode, bool byRoot = false) const {
    const fs::path path = dir_ / name;
    fs::create_directories(path.parent_path());
    WriteText(path, kOld);
    if (who_ == Who::User && geteuid() == 0) {
      GiveToUser(path.parent_path());
      if (!byRoot) GiveToUser(path);
    }
    ::chmod(path.c_str(), mode);
    return path;
  }
  // The names in the folder, so a temporary file left behind is seen.
  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Writes kNew to `path` as the scene's writer, in a child process with umask 022.
  Outcome Write(const fs::path& path) const {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      ::umask(022);
      if (who_ == Who::User && geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(kUser) != 0 || setuid(kUser) != 0)) {
        _exit(2);
      }
      folderSyncs = {path, kNew};
      std::string why;
      const bool written =
          WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(kNew.data()), kNew.size()}, &why);
      const std::string report = std::string(written ? "1" : "0") + (folderSyncs.sawNewFile ? "1" : "0") +
                                 char('0' + std::min(folderSyncs.count, 9)) +
                                 (folderSyncs.newBytesSyncedBeforeRename ? "1" : "0") + why;
      const bool sent = ::write(pipeFds[1], report.data(), report.size()) == ssize_t(report.size());
      _exit(sent ? 0 : 3);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, std::size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer's process failed";
    if (report.size() < 4) return {};
    return {report[0] == '1', report.substr(4), report[2] - '0', report[1] == '1', report[3] == '1'};
  }

 private:
  Who who_;
  test::TempDir dir_;
};

class AtomicFileAs : public ::testing::TestWithParam<Who> {
 protected:
  void SetUp() override {
    if (GetParam() == Who::Root && geteuid() != 0) GTEST_SKIP() << "the root case needs root";
  }
};

// A file that no one may write is refused whoever writes, root included, who could: nothing
// changes and the reason names the file. So is another user's file the user may not write.
TEST_P(AtomicFileAs, ReadOnlyFileIsRefusedAndKept) {
  struct Case {
    const char* name;
    unsigned mode;
    bool byRoot;
    bool refusedForRoot;
    bool refusedForUser;
  };
  const Case cases[] = {
      {"no write bit, 0444", 0444, false, true, true},
      {"owner read only, 0400", 0400, false, true, true},
      {"no write bit, executable, 0555", 0555, false, true, true},
      {"root's own file, 0644", 0644, true, false, true},
      {"root's own file, others may write, 0646", 0646, true, false, false},
  };
  for (const Case& c : cases) {
    if (c.byRoot && geteuid() != 0) continue;  // only root can make a file of root's
    SCOPED_TRACE(std::string(c.name) + ", as " + Name(GetParam()));
    const Scene scene(GetParam());
    const fs::path file = scene.File("logbook.bin", c.mode, c.byRoot);
    const Outcome outcome = scene.Write(file);
    const bool refused = GetParam() == Who::Root ? c.refusedForRoot : c.refusedForUser;
    EXPECT_EQ(outcome.written, !refused);
    EXPECT_EQ(ReadAll(file), refused ? kOld : kNew);
    EXPECT_EQ(Mode(file), c.mode);
    if (refused) {
      EXPECT_EQ(outcome.why, file.string() + " is read-only; nothing was written");
    }
    EXPECT_EQ(scene.Names(scene.Dir()), std::vector<std::string>{"logbook.bin"});
  }
}

// The new file has the replaced file's permission bits, not the ones a new file gets; a file
// that was not there gets the usual ones (0666 less the umask 022).
TEST_P(AtomicFileAs, ReplacedFileKeepsItsPermissionBits) {
  const unsigned modes[] = {0600, 0640, 0604, 0751, 0660};
  for (unsigned mode : modes) {
    SCOPED_TRACE("mode " + std::to_string(mode) + " as " + Name(GetParam()));
    const Scene scene(GetParam());
    const fs::path file = scene.File("dive.uddf", mode);
    EXPECT_TRUE(scene.Write(file).written);
    EXPECT_EQ(ReadAll(file), kNew);
    EXPECT_EQ(Mode(file), mode);
  }
  const Scene scene(GetParam());
  EXPECT_TRUE(scene.Write(scene / "new.uddf").written);
  EXPECT_EQ(Mode(scene / "new.uddf"), 0644u);
}

// Root replacing another user's file leaves it that user's file, in that user's group, with its
// mode: not root's, which the new file is until the writer gives it away.
TEST(AtomicFile, FileReplacedByRootKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can replace a file of another user's";
  const Scene scene(Who::Root);
  const fs::path file = scene.File("dive.ssrf", 0640);
  GiveToUser(file);  // nobody:nogroup
  EXPECT_TRUE(scene.Write(file).written);
  EXPECT_EQ(ReadAll(file), kNew);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kUser);
  EXPECT_EQ(st.st_gid, gid_t(kUser));
  EXPECT_EQ(Mode(file), 0640u);
}

// A symbolic link is written through: the file it names gets the contents, the link stays the
// same link, and no temporary file is left beside either. A link to a read-only file is refused.
TEST_P(AtomicFileAs, SymbolicLinkIsWrittenThrough) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link name, what it names
    std::string file;                                        // the file written through them
    bool fileExists;
    unsigned mode;
    bool written;
  };
  const Case cases[] = {
      {"relative link", {{"out.ssrf", "data/real.ssrf"}}, "data/real.ssrf", true, 0600, true},
      {"link to a file to be made", {{"out.ssrf", "data/real.ssrf"}}, "data/real.ssrf", false, 0, true},
      {"chain of two links",
       {{"out.ssrf", "mid.ssrf"}, {"mid.ssrf", "data/real.ssrf"}},
       "data/real.ssrf",
       true,
       0640,
       true},
      {"link to a read-only file", {{"out.ssrf", "data/real.ssrf"}}, "data/real.ssrf", true, 0444, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", as " + Name(GetParam()));
    const Scene scene(GetParam());
    const fs::path file = scene / c.file;
    if (c.fileExists) {
      scene.File(c.file, c.mode);
    } else {
      scene.File("data/other", 0644);  // makes the folder the writer's
      fs::remove(scene / "data/other");
    }
    for (const auto& [link, target] : c.links) fs::create_symlink(target, scene / link);
    const Outcome outcome = scene.Write(scene / "out.ssrf");
    EXPECT_EQ(outcome.written, c.written);
    EXPECT_EQ(ReadAll(file), c.written ? kNew : kOld);
    if (c.fileExists) {
      EXPECT_EQ(Mode(file), c.mode);
    }
    for (const auto& [link, target] : c.links) {
      EXPECT_TRUE(fs::is_symlink(scene / link)) << link;
      EXPECT_EQ(fs::read_symlink(scene / link), fs::path(target)) << link;
    }
    EXPECT_EQ(scene.Names(file.parent_path()), std::vector<std::string>{file.filename().string()});
  }
  // The absolute form of a link: written through as well.
  const Scene scene(GetParam());
  const fs::path real = scene.File("real.csv", 0600);
  fs::create_symlink(real, scene / "out.csv");
  EXPECT_TRUE(scene.Write(scene / "out.csv").written);
  EXPECT_TRUE(fs::is_symlink(scene / "out.csv"));
  EXPECT_EQ(ReadAll(real), kNew);
}

// The new bytes are synced before the rename, so a power cut cannot leave a renamed but empty
// file; after the rename the folder is synced, so the new name survives a power cut: the folder's
// sync sees the file already holding its new contents. Replacing and creating alike.
TEST_P(AtomicFileAs, FileIsSyncedBeforeAndFolderAfterTheRename) {
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(std::string(existed ? "replacing" : "creating") + ", as " + Name(GetParam()));
    const Scene scene(GetParam());
    const fs::path file = existed ? scene.File("logbook.bin", 0644) : scene / "logbook.bin";
    const Outcome outcome = scene.Write(file);
    EXPECT_TRUE(outcome.written);
    EXPECT_GE(outcome.folderSyncs, 1);
    EXPECT_TRUE(outcome.folderSyncSawNewFile);
    EXPECT_TRUE(outcome.newBytesSyncedBeforeRename);
  }
}

INSTANTIATE_TEST_SUITE_P(Writers, AtomicFileAs, ::testing::Values(Who::Root, Who::User),
                         [](const auto& info) { return Name(info.param); });

// A folder its user cannot write holds a file anyone may write: writing the file in place would
// succeed, but the temporary file beside it cannot be created, so the write must fail and leave
// the file as it was. Runs for every user: an unprivileged user's own folder of mode 0555 shows
// it; root, who may write any folder, has a child drop to user 65534 against its folder.
TEST(AtomicFile, FolderThatCannotBeWrittenRefusesTheWriteAndKeepsTheFile) {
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
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kUser) != 0 || setuid(kUser) != 0)) _exit(2);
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
