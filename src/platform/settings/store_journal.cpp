#include "platform/settings/store_journal.hpp"

#include <algorithm>
#include <array>
#include <map>

namespace fl {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit tells the checksums' byte order
constexpr std::uint32_t kVersion = 3007000;

std::uint32_t be32(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(b[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) |
         std::uint32_t{static_cast<unsigned char>(b[at + 3])};
}
std::uint32_t le32(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(b[at + 3])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 8) |
         std::uint32_t{static_cast<unsigned char>(b[at])};
}

using Sum = std::array<std::uint32_t, 2>;

// The journal's running checksum over `bytes` (a multiple of 8), continuing from `sum`.
Sum checksum(std::string_view bytes, bool big_endian, Sum sum) {
  for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
    const std::uint32_t a = big_endian ? be32(bytes, i) : le32(bytes, i);
    const std::uint32_t b = big_endian ? be32(bytes, i + 4) : le32(bytes, i + 4);
    sum[0] += a + sum[1];
    sum[1] += b + sum[0];
  }
  return sum;
}

struct Layout {
  std::string_view bytes;
  std::uint32_t page_size;
  bool big_endian;
  std::string_view salts;
  std::size_t frame_size() const { return kFrameHeaderSize + page_size; }
  std::size_t frame_count() const {
    return bytes.size() < kHeaderSize ? 0 : (bytes.size() - kHeaderSize) / frame_size();
  }
  std::string_view frame(std::size_t i) const { return bytes.substr(kHeaderSize + i * frame_size(), frame_size()); }
  static Sum stored(std::string_view frame_or_header, std::size_t at) {
    return {be32(frame_or_header, at), be32(frame_or_header, at + 4)};
  }
  // Whether frame i was written as the next frame after what `seed` sums.
  bool follows(std::size_t i, Sum seed) const {
    const std::string_view f = frame(i);
    if (f.substr(8, 8) != salts || be32(f, 0) == 0) return false;
    Sum sum = checksum(f.substr(0, 8), big_endian, seed);
    sum = checksum(f.substr(kFrameHeaderSize), big_endian, sum);
    return sum == stored(f, 16);
  }
  // Commits from `first` on that were written whole as part of the same journal, each
  // frame checked against the one before it as it was written. Frames of a write that
  // never committed (a crash mid-write, then overwritten in part) are no loss.
  std::size_t whole_commits_from(std::size_t first, Sum seed) const {
    std::size_t found = 0;
    for (std::size_t i = first; i < frame_count(); ++i) {
      if (follows(i, seed) && be32(frame(i), 4) != 0) ++found;
      seed = stored(frame(i), 16);
    }
    return found;
  }
};

std::string writes_text(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " committed write" : " committed writes");
}

}  // namespace

Journal read_journal(std::string_view bytes, std::uint32_t page_size, std::optional<std::string>& problem) {
  Journal journal;
  problem.reset();
  if (bytes.size() < kHeaderSize) return journal;  // nothing was ever written whole
  const std::uint32_t magic = be32(bytes, 0);
  const std::uint32_t own_page_size = be32(bytes, 8);
  const bool valid_size = own_page_size >= 512 && own_page_size <= 65536 && (own_page_size & (own_page_size - 1)) == 0;
  if ((magic & ~1U) != kMagic || !valid_size) {
    // Not a journal's header: SQLite replays nothing from it, and nothing of ours is in it.
    return journal;
  }
  const Layout layout{bytes, own_page_size, (magic & 1U) != 0, bytes.substr(16, 8)};
  const Sum header_sum = checksum(bytes.substr(0, 24), layout.big_endian, {0, 0});
  if (header_sum != Layout::stored(bytes, 24)) {
    // A header cut short by a crash is normal; one damaged after frames were written behind it is not.
    const std::size_t lost = layout.whole_commits_from(0, Layout::stored(bytes, 24));
    if (layout.frame_count() > 0 && layout.follows(0, Layout::stored(bytes, 24)) && lost > 0) {
      problem = "has a damaged header, and a replay would drop its " + writes_text(lost);
    }
    return journal;
  }
  if (be32(bytes, 4) != kVersion) {
    problem = "is of journal format " + std::to_string(be32(bytes, 4)) + ", not " + std::to_string(kVersion);
    return journal;
  }
  if (own_page_size != page_size && layout.frame_count() > 0) {
    problem = "holds pages of " + std::to_string(own_page_size) + " bytes, the store's are " +
              std::to_string(page_size) + ": it is not this store's journal";
    return journal;
  }
  journal.page_size = own_page_size;

  Sum sum = header_sum;
  std::vector<JournalFrame> frames;
  std::size_t i = 0;
  for (; i < layout.frame_count(); ++i) {
    if (!layout.follows(i, sum)) break;
    const std::string_view f = layout.frame(i);
    sum = Layout::stored(f, 16);
    frames.push_back({be32(f, 0), kHeaderSize + i * layout.frame_size() + kFrameHeaderSize});
    if (const std::uint32_t pages = be32(f, 4); pages != 0) journal.commits.push_back({frames.size(), pages});
  }
  if (i < layout.frame_count()) {
    const std::size_t lost = layout.whole_commits_from(i + 1, Layout::stored(layout.frame(i), 16));
    if (lost > 0) {
      problem = "is damaged: frame " + std::to_string(i + 1) + " of " + std::to_string(layout.frame_count()) +
                " fails its checksum, and a replay would drop the " + writes_text(lost) + " after it";
      return journal;
    }
  }
  const std::size_t applied = journal.commits.empty() ? 0 : journal.commits.back().frames;
  frames.resize(applied);
  journal.frames = std::move(frames);
  return journal;
}

std::string replayed(std::string_view file, std::string_view journal_bytes, const Journal& journal,
                     std::size_t commits) {
  if (commits == 0 || journal.commits.empty()) return std::string(file);
  const Journal::Commit& last = journal.commits.at(std::min(commits, journal.commits.size()) - 1);
  // As SQLite reads it: each page's latest frame up to the commit, else the file's page.
  std::map<std::uint32_t, std::size_t> latest;
  for (std::size_t i = 0; i < last.frames; ++i) latest[journal.frames[i].page] = journal.frames[i].data;
  std::string image(file.substr(0, std::min<std::size_t>(file.size(), std::size_t{last.pages} * journal.page_size)));
  image.resize(std::size_t{last.pages} * journal.page_size, '\0');
  for (const auto& [page, data] : latest) {
    if (page > last.pages) continue;
    image.replace(std::size_t{page - 1} * journal.page_size, journal.page_size,
                  journal_bytes.substr(data, journal.page_size));
  }
  return image;
}

}  // namespace fl
