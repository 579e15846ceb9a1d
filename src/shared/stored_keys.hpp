#pragma once
// Every key the game keeps in the stored settings, in one table.
//
// A per-fighter key joins the tag, "Lv" and the level digit, with no separator
// ("CH2Lv1"); a token marker adds "AD" ("CH2Lv1AD") and a token count also
// takes the prefix "SavedCash" ("SavedCashCH2Lv1AD"). The table is built at
// compile time, so each key is spelled once for the whole program and classes
// take views of it (LevelKeys) instead of joining strings when they run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shared/fighter.hpp"

namespace fl {

enum class KeyKind : std::uint8_t {
  coin_balance,      // "SavedCash"
  token_count,       // "SavedCash<F>Lv<N>AD"
  coin_marker,       // "<F>Lv<N>": the coin price paid for the level
  token_marker,      // "<F>Lv<N>AD": 3, 8 or 13 once bought with tokens
  last_button_open,  // "LastButtonOpen": text, local ticks
  level_count,       // "level"
  boss_popup_shown,  // "show_Popup_Boss1"
};

namespace keys {
inline constexpr std::string_view kSavedCash = "SavedCash";
inline constexpr std::string_view kLastButtonOpen = "LastButtonOpen";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kShowPopupBoss1 = "show_Popup_Boss1";
}  // namespace keys

// A key's characters, held by value so that the table can be a constant.
struct KeyText {
  static constexpr std::size_t kCapacity = 24;  // the longest key, "SavedCashBoss1Lv3AD", has 19
  std::array<char, kCapacity> chars{};
  std::size_t size = 0;

  constexpr KeyText() = default;
  constexpr explicit KeyText(std::string_view s) { append(s); }
  constexpr KeyText& append(std::string_view s) {
    for (char c : s) chars.at(size++) = c;  // .at: a key too long fails to compile
    return *this;
  }
  constexpr KeyText& append(char c) {
    chars.at(size++) = c;
    return *this;
  }
  constexpr std::string_view view() const { return {chars.data(), size}; }
};

struct StoredKey {
  KeyText text;
  KeyKind kind;
  bool holds_text = false;      // only "LastButtonOpen"
  Fighter fighter = Fighter::CH1;  // per-fighter kinds only
  Level level = 0;              // per-fighter kinds only

  constexpr std::string_view key() const { return text.view(); }
};

inline constexpr std::size_t kSharedKeyCount = 4;
inline constexpr std::size_t kPerLevelKinds = 3;  // token count, coin marker, token marker
inline constexpr std::size_t kStoredKeyCount = kSharedKeyCount + kFighters.size() * kLevels.size() * kPerLevelKinds;
static_assert(kStoredKeyCount == 121);

constexpr std::size_t key_index(KeyKind kind, Fighter f, Level n) {
  const auto kind_slot = static_cast<std::size_t>(kind) - static_cast<std::size_t>(KeyKind::token_count);
  const auto level_slot = static_cast<std::size_t>(f) * kLevels.size() + static_cast<std::size_t>(n - 1);
  return kSharedKeyCount + level_slot * kPerLevelKinds + kind_slot;
}

constexpr StoredKey per_level_key(KeyKind kind, Fighter f, Level n) {
  KeyText text;
  if (kind == KeyKind::token_count) text.append(keys::kSavedCash);
  text.append(tag(f)).append("Lv").append(static_cast<char>('0' + n));
  if (kind != KeyKind::coin_marker) text.append("AD");
  return StoredKey{text, kind, false, f, n};
}

constexpr std::array<StoredKey, kStoredKeyCount> build_stored_keys() {
  std::array<StoredKey, kStoredKeyCount> table{};
  table[0] = StoredKey{KeyText(keys::kSavedCash), KeyKind::coin_balance};
  table[1] = StoredKey{KeyText(keys::kLastButtonOpen), KeyKind::last_button_open, true};
  table[2] = StoredKey{KeyText(keys::kLevel), KeyKind::level_count};
  table[3] = StoredKey{KeyText(keys::kShowPopupBoss1), KeyKind::boss_popup_shown};
  for (Fighter f : kFighters) {
    for (Level n : kLevels) {
      for (KeyKind kind : {KeyKind::token_count, KeyKind::coin_marker, KeyKind::token_marker}) {
        table[key_index(kind, f, n)] = per_level_key(kind, f, n);
      }
    }
  }
  return table;
}

// All 121 keys: the four shared ones, then per fighter and level the token count,
// the coin marker and the token marker.
inline constexpr std::array<StoredKey, kStoredKeyCount> kStoredKeys = build_stored_keys();

// The table entry of a key, or nullptr for a key the game does not use.
constexpr const StoredKey* find_stored_key(std::string_view key) {
  for (const StoredKey& k : kStoredKeys) {
    if (k.key() == key) return &k;
  }
  return nullptr;
}

constexpr bool all_keys_distinct() {
  for (std::size_t i = 0; i < kStoredKeys.size(); ++i) {
    for (std::size_t j = i + 1; j < kStoredKeys.size(); ++j) {
      if (kStoredKeys[i].key() == kStoredKeys[j].key()) return false;
    }
  }
  return true;
}
static_assert(all_keys_distinct(), "two kinds of stored value would share a key");

// The three keys of one fighter level, as views of the table.
template <Fighter F, Level N>
struct LevelKeys {
  static_assert(N >= 1 && N <= 3, "levels are 1, 2 and 3");
  static constexpr std::string_view token_count = kStoredKeys[key_index(KeyKind::token_count, F, N)].key();
  static constexpr std::string_view coin_marker = kStoredKeys[key_index(KeyKind::coin_marker, F, N)].key();
  static constexpr std::string_view token_marker = kStoredKeys[key_index(KeyKind::token_marker, F, N)].key();
};

static_assert(LevelKeys<Fighter::CH2, 1>::token_count == "SavedCashCH2Lv1AD");
static_assert(LevelKeys<Fighter::CH2, 1>::coin_marker == "CH2Lv1");
static_assert(LevelKeys<Fighter::Boss1, 3>::token_marker == "Boss1Lv3AD");

}  // namespace fl
