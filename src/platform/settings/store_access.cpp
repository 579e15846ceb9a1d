/*
 * Looks at a store's files through plain system calls and reports what stands in the way as a
 * SettingsError. Closing any descriptor of a file drops the process's POSIX locks on it, which is
 * why these checks belong before SQLite has the files open.
 */
#include "platform/settings/store_access.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/settings/settings_error.hpp"

namespace fl {

namespace fs = std::filesystem;

namespace {
std::string errno_text(int error) { return std::strerror(error); }
}  // namespace

// The whole file, or nullopt when there is none. What is there but cannot be read is refused.
std::optional<std::string> read_whole(const fs::path& store, const fs::path& file) {
  // O_NONBLOCK keeps a named pipe from stalling the open. With O_NOFOLLOW a link at the last name
  // gives an error other than ENOENT, so it is refused and not taken for a missing file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  if (fd < 0) throw store_error(store, "\"" + file.string() + "\" cannot be read: " + errno_text(errno));
  std::string bytes;
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw store_error(store, "cannot be written: \"" + file.string() + "\" is not a regular file");
  } else {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ::ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      // A read of 0 means the file ended before the size fstat gave: with 4096 expected and 1000
      // got, the result is cut to 1000 bytes, without an error.
      if (n <= 0) {
        error = n < 0 ? errno : 0;
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
  }
  ::close(fd);
  if (error != 0) throw store_error(store, "\"" + file.string() + "\" cannot be read: " + errno_text(error));
  return bytes;
}

bool exists_at_all(const fs::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0;
}

// The open needs to write the file, its journal, its index and the folder they are made in.
void refuse_unwritable(const fs::path& path, const fs::path& wal, const fs::path& shm) {
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  // AT_EACCESS checks with the effective user, as opening a file does; making a file in a folder
  // takes both write and search permission.
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw store_error(path, "cannot be written: its folder \"" + folder.string() + "\": " + errno_text(errno));
  }
  for (const fs::path* file : {&path, &wal, &shm}) {
    struct stat st {};
    // A journal or index not made yet is skipped; the folder check above covers making it.
    if (::stat(file->c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) throw store_error(path, "cannot be written: \"" + file->string() + "\" is a directory");
    if (!S_ISREG(st.st_mode)) {
      throw store_error(path, "cannot be written: \"" + file->string() + "\" is not a regular file");
    }
    // Without O_CREAT the trial open leaves no new file behind.
    const int fd = ::open(file->c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw store_error(path, "cannot be written: \"" + file->string() + "\": " + errno_text(errno));
    ::close(fd);
  }
}

}  // namespace fl
