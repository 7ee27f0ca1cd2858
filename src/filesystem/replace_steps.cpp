/*
 * Shared steps of a safe replacement: resolving a link, making a hidden temporary beside the
 * target, reading the new-file mode from the umask without changing it, and syncing the folder
 * after a rename.
 */
#include "filesystem/replace_steps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace quaverly::replace_steps {

namespace fs = std::filesystem;

std::string reason(int error) { return std::generic_category().message(error); }

fs::path resolvedTarget(const std::string& path) {
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    // On failure the link's own path is kept.
    if (!ec) target = std::move(resolved);
  }
  return target;
}

fs::path folderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

Temporary makeTemporaryBeside(const fs::path& target) {
  Temporary temporary;
  // "/a/s.txt" gives "/a/.s.txt.XXXXXX", whose X's mkstemp fills in place.
  temporary.path = (folderOf(target) / ("." + target.filename().string() + ".XXXXXX")).string();
  temporary.fd = ::mkstemp(temporary.path.data());
  return temporary;
}

mode_t newFileMode() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "Umask:") {
      std::string value;
      status >> value;
      // The umask is read as octal: 0022 gives 0666 & ~0022 = 0644.
      return 0666 & ~static_cast<mode_t>(std::strtoul(value.c_str(), nullptr, 8));
    }
  }
  // Without a Umask line, 0644.
  return 0644;
}

void syncFolderOf(const fs::path& target) {
  const int dir = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

}  // namespace quaverly::replace_steps
