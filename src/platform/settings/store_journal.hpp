#pragma once
// Reads a store's write-ahead journal (the -wal file) the way SQLite replays
// it, without SQLite: which frames a replay would apply, and whether frames
// SQLite would silently drop are there behind a damaged one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

struct JournalFrame {
  std::uint32_t page = 0;       // page number, from 1
  std::size_t data = 0;         // offset of the page's bytes in the journal
};

struct Journal {
  std::uint32_t page_size = 0;
  // The frames a replay applies, in order: every frame up to the last commit.
  std::vector<JournalFrame> frames;
  // For each commit, in order: how many of `frames` it completes and the
  // database's size in pages after it.
  struct Commit {
    std::size_t frames = 0;
    std::uint32_t pages = 0;
  };
  std::vector<Commit> commits;
};

// The journal's frames, or in `problem` what is wrong with it when a replay
// would lose frames that were written whole after a damaged one (a cut-short
// tail, as a crash leaves, is not a problem). `page_size` is the store's.
Journal read_journal(std::string_view bytes, std::uint32_t page_size, std::optional<std::string>& problem);

// The database a replay of `journal` up to commit `commits` (1 = the first)
// makes of the file bytes `file`.
std::string replayed(std::string_view file, std::string_view journal_bytes, const Journal& journal,
                     std::size_t commits);

}  // namespace fl
