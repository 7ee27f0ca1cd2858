#pragma once
// The steps that every safe replacement of a file shares: the file a path
// really names, a temporary file beside it, the mode a new file gets, and
// making a rename in its folder durable.
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace quaverly::replace_steps {

// The message for an errno value.
std::string reason(int error);

// The file that path names: a symbolic link's target, so that the link stays.
std::filesystem::path resolvedTarget(const std::string& path);

// The folder that holds target.
std::filesystem::path folderOf(const std::filesystem::path& target);

// A new, empty file beside target named after it, hidden; the descriptor is
// -1 (errno set) when it could not be made.
struct Temporary {
  int fd = -1;
  std::string path;
};
Temporary makeTemporaryBeside(const std::filesystem::path& target);

// The mode a new file gets from the process's umask, read without changing
// it (umask() would, for every thread, while a sound file may be written on
// another one).
mode_t newFileMode();

// A rename into target's folder survives a crash once the folder is synced;
// a failure here loses nothing, so it is not reported.
void syncFolderOf(const std::filesystem::path& target);

}  // namespace quaverly::replace_steps
