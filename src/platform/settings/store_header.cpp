#include "platform/settings/store_header.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/settings/store_schema.hpp"

namespace fl {
namespace {

// Offsets of the SQLite database header (100 bytes at the start of page 1).
constexpr std::size_t kHeaderSize = 100;
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kPageSize = 16;
constexpr std::size_t kWriteVersion = 18;
constexpr std::size_t kReadVersion = 19;
constexpr std::size_t kPayloadFractions = 21;
constexpr std::size_t kChangeCounter = 24;
constexpr std::size_t kPageCount = 28;
constexpr std::size_t kApplicationId = 68;
constexpr std::size_t kVersionValidFor = 92;

using Header = std::array<unsigned char, kHeaderSize>;

std::uint32_t be32(const Header& h, std::size_t at) {
  return (std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) |
         (std::uint32_t{h[at + 2]} << 8) | std::uint32_t{h[at + 3]};
}

std::string errno_text(const char* what) {
  std::string text = what;
  text += ": ";
  text += std::strerror(errno);
  return text;
}

std::optional<std::string> check(const Header& h, std::uint64_t file_size, bool wal_holds_frames) {
  if (std::memcmp(h.data(), kMagic.data(), kMagic.size()) != 0) {
    return "is not a SQLite database (unknown header)";
  }
  // Our own id first: a foreign database is named as such, not as damaged.
  if (be32(h, kApplicationId) != store_schema::kApplicationId) {
    return "is a SQLite database of another application, not a settings store";
  }
  const std::uint32_t raw_page = (std::uint32_t{h[kPageSize]} << 8) | h[kPageSize + 1];
  const std::uint32_t page_size = raw_page == 1 ? 65536U : raw_page;
  const bool power_of_two = page_size >= 512 && page_size <= 65536 && (page_size & (page_size - 1)) == 0;
  if (!power_of_two || h[kPayloadFractions] != 64 || h[kPayloadFractions + 1] != 32 ||
      h[kPayloadFractions + 2] != 32) {
    return "has a damaged header";
  }
  // Our stores are always in WAL mode; a rollback-mode file could carry a hot
  // journal that SQLite would play into it on open.
  if (h[kWriteVersion] != 2 || h[kReadVersion] != 2) return "is not in WAL journal mode";
  if (file_size % page_size != 0) return "is truncated (not a whole number of pages)";
  // A checkpoint cut short may leave the file shorter than its header says
  // while the WAL still holds the pages, so the count is checked only when the
  // WAL is empty; the integrity check covers the other case.
  const bool count_valid = be32(h, kChangeCounter) == be32(h, kVersionValidFor) && be32(h, kPageCount) != 0;
  if (count_valid && !wal_holds_frames &&
      file_size < std::uint64_t{be32(h, kPageCount)} * page_size) {
    return "is truncated (shorter than its header says)";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> store_header_problem(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno_text("cannot be opened for reading");
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    std::string text = errno_text("cannot be examined");
    ::close(fd);
    return text;
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  Header header{};
  std::size_t got = 0;
  while (got < header.size()) {
    const ::ssize_t n = ::read(fd, header.data() + got, header.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string text = errno_text("cannot be read");
      ::close(fd);
      return text;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (size == 0) return "is empty";
  if (got < header.size()) return "is too short to be a settings store";

  std::error_code ec;
  const auto wal_size = std::filesystem::file_size(path.string() + "-wal", ec);
  return check(header, size, !ec && wal_size > 0);
}

}  // namespace fl
