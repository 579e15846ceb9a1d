/*
 * Replaces each repeat block in a document with its items, written once per row of variable
 * values. Take() walks what lies outside the blocks and edits it in place; at a block,
 * expand_block works out the rows and expand() builds new values from "each", calling back into
 * expand_block for nested blocks. The variables in force are one vector used as a stack and shared
 * down the recursion, so a row must be popped before the next is pushed. One count runs through
 * the whole document and stops a runaway expansion.
 */
#include "platform/scene_files/repeat.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene_files/scene_error.hpp"

namespace fl {

namespace {

// The distance must stay below this: 1 to 10000 passes, 0 to 10000 does not.
constexpr std::int64_t kMaxRangeLength = 10'000;
// Keeps the sums on range ends far from overflow in 64 bits.
constexpr std::int64_t kRangeBound = 1'000'000'000;
constexpr std::size_t kMaxCombinations = 100'000;  // of one block

// One bound name. In an Env the outer blocks' variables come first and the innermost last.
struct Variable {
  std::string name;
  Json value;
};
using Env = std::vector<Variable>;

bool identifier_char(char c, bool first) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  return letter || (!first && c >= '0' && c <= '9');
}

bool is_identifier(std::string_view s) {
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!identifier_char(s[i], i == 0)) return false;
  }
  return true;
}

const Json* lookup(const Env& env, std::string_view name) {
  // check_name refuses a name that is already bound, so at most one entry can match.
  for (auto it = env.rbegin(); it != env.rend(); ++it) {
    if (it->name == name) return &it->value;
  }
  return nullptr;
}

// A value as it reads inside a text: a text as it is, any other value as JSON writes it. Texts
// and integers, nearly every value a block binds, are written here rather than by the serialiser.
void append_text(const Json& v, std::string& out) {
  if (const auto* text = v.get_ptr<const Json::string_t*>()) {
    out += *text;
    return;
  }
  // The longest 64-bit integer takes 20 characters, so to_chars cannot run out of room and its
  // error code needs no test.
  char digits[24];
  std::to_chars_result written{};
  // Unsigned must be asked first: the library also hands out a signed pointer for an unsigned
  // value, and 18446744073709551615 would then print as -1.
  if (const auto* u = v.get_ptr<const Json::number_unsigned_t*>()) {
    written = std::to_chars(std::begin(digits), std::end(digits), *u);
  } else if (const auto* i = v.get_ptr<const Json::number_integer_t*>()) {
    written = std::to_chars(std::begin(digits), std::end(digits), *i);
  } else {
    out += v.dump();
    return;
  }
  out.append(std::begin(digits), written.ptr);
}

class Expander {
 public:
  Expander(std::string_view file, std::size_t max_values)
      : prefix_(std::string(file) + ": repeat block: "), max_values_(max_values) {}

  // Outside every block the document stands as written: it is changed in place, only a list
  // with a block in it is built anew, and nothing is counted (the file's own size bounds it).
  void take(Json& node) {
    // An object is only walked here, even if it has a "repeat" key: blocks count as such only as
    // elements of a list.
    if (node.is_object()) {
      for (auto& member : node.get_ref<Json::object_t&>()) take(member.second);
      return;
    }
    if (!node.is_array()) return;
    auto& elements = node.get_ref<Json::array_t&>();
    const auto first_block = std::find_if(elements.begin(), elements.end(), is_block);
    for (auto it = elements.begin(); it != first_block; ++it) take(*it);
    if (first_block == elements.end()) return;
    // Built apart because a block may yield any number of items, none included, while the elements
    // after it are still to be read.
    Json::array_t out;
    out.reserve(elements.size());
    std::move(elements.begin(), first_block, std::back_inserter(out));
    // Each expand_block pops what it pushed, so this is empty again for the next block.
    Env none;
    for (auto it = first_block; it != elements.end(); ++it) {
      if (is_block(*it)) {
        expand_block(*it, none, out);
      } else {
        take(*it);
        out.push_back(std::move(*it));
      }
    }
    elements = std::move(out);
  }

  Json expand(const Json& node, Env& env) {
    // With nothing bound, the value belongs to an outermost block's own "repeat", not to its
    // output, and braces in it stay plain text.
    if (!env.empty()) count();
    if (node.is_string()) return env.empty() ? node : substitute(node.get_ref<const std::string&>(), env);
    if (node.is_object()) return expand_object(node.get_ref<const Json::object_t&>(), env);
    if (node.is_array()) {
      Json out = Json::array();
      auto& into = out.get_ref<Json::array_t&>();
      const auto& elements = node.get_ref<const Json::array_t&>();
      into.reserve(elements.size());
      for (const Json& element : elements) expand_item(element, env, into);
      return out;
    }
    return node;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw SceneError(prefix_ + what); }

  static bool is_block(const Json& element) { return element.is_object() && element.contains("repeat"); }

  void expand_item(const Json& item, Env& env, Json::array_t& out) {
    if (is_block(item)) {
      expand_block(item, env, out);
    } else {
      out.push_back(expand(item, env));
    }
  }

  Json expand_object(const Json::object_t& members, Env& env) {
    Json out = Json::object();
    auto& into = out.get_ref<Json::object_t&>();
    into.reserve(members.size());
    // The keys as written are distinct, so only a key with a placeholder can come out like another.
    const bool plain = env.empty() || std::none_of(members.begin(), members.end(), [](const auto& member) {
                         return member.first.find('{') != std::string::npos;
                       });
    if (plain) {
      for (const auto& [key, value] : members) into.emplace_back(key, expand(value, env));
      return out;
    }
    MemberAppender appender(out);
    for (const auto& [key, value] : members) {
      std::string k;
      append_substituted(key, env, k);
      // With N = 1 the keys "a{N}" and "a1" would both come out as "a1". The slot stays valid
      // while the value is expanded, because that builds a separate tree and adds nothing to this
      // object.
      Json* slot = appender.add(std::move(k));
      if (slot == nullptr) fail("the key \"" + k + "\" comes out twice");
      *slot = expand(value, env);
    }
    return out;
  }

  void count() {
    // Exactly max_values_ values pass; one more fails.
    if (++produced_ > max_values_) fail("expands to more than " + std::to_string(max_values_) + " values");
  }

  const Json& bound(const std::string& text, std::string_view name, const Env& env) const {
    const Json* value = lookup(env, name);
    if (value == nullptr)
      fail("\"" + text + "\" uses {" + std::string(name) + "}, which no repeat block around it binds");
    return *value;
  }

  // A text that is one placeholder alone keeps the value's own kind, so "{N}" can be an integer.
  Json substitute(const std::string& text, const Env& env) const {
    // "{}" is too short to hold a name. "{A}{B}" also starts and ends with braces, but "A}{B" is
    // no identifier, so it is written out as text.
    if (text.size() > 2 && text.front() == '{' && text.back() == '}') {
      const std::string_view name(text.data() + 1, text.size() - 2);
      if (is_identifier(name)) return bound(text, name, env);
    }
    std::string out;
    append_substituted(text, env, out);
    return Json(std::move(out));
  }

  void append_substituted(const std::string& text, const Env& env, std::string& out) const {
    out.reserve(out.size() + text.size());
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t open = text.find('{', i);
      if (open == std::string::npos) break;
      const std::size_t close = text.find('}', open + 1);
      if (close == std::string::npos) break;
      const std::string_view name(text.data() + open + 1, close - open - 1);
      if (!is_identifier(name)) {
        // Only the brace itself is copied as text, and the search resumes right behind it, so a
        // placeholder further in is still found: with N = 2, "{ {N}" becomes "{ 2".
        out.append(text, i, open + 1 - i);
        i = open + 1;
        continue;
      }
      out.append(text, i, open - i);
      // The value is not searched again, so braces inside it stay as they are.
      append_text(bound(text, name, env), out);
      i = close + 1;
    }
    // Also carries over a last "{" that has no closing brace.
    out.append(text, i, std::string::npos);
  }

  void expand_block(const Json& block, Env& env, Json::array_t& out) {
    for (const auto& [key, value] : block.get_ref<const Json::object_t&>()) {
      if (key != "repeat" && key != "each" && key != "comment") fail("unknown key \"" + key + "\"");
    }
    if (!block.contains("each")) fail("\"each\" is missing");
    // Expanded before this block binds anything, so its ranges see outer variables but not its
    // own. A nested block may even produce the list of rows.
    const Json vars = expand(block.at("repeat"), env);
    // All rows are worked out while env still holds just the outer variables, which is what
    // check_name compares new names with.
    std::vector<Env> rows = combinations(vars, env);
    const Json& each = block.at("each");
    // A lone item stands for a list of one; either way "each" is only read.
    const std::span<const Json> items =
        each.is_array() ? std::span<const Json>(each.get_ref<const Json::array_t&>()) : std::span<const Json>(&each, 1);
    for (Env& row : rows) {
      // Every row has at least one variable, so env is never empty while items are expanded, and
      // all of them are counted.
      const std::size_t mark = env.size();
      for (Variable& v : row) env.push_back(std::move(v));
      for (const Json& item : items) expand_item(item, env, out);
      env.resize(mark);
    }
  }

  void check_name(const std::string& name, const Env& env, const Env& row) const {
    if (!is_identifier(name)) fail("\"" + name + "\" is not a variable name (letters, digits, _)");
    if (lookup(env, name) != nullptr || lookup(row, name) != nullptr) fail("the variable " + name + " is bound twice");
  }

  static bool scalar(const Json& v) { return v.is_string() || v.is_number() || v.is_boolean(); }

  std::int64_t range_bound(const std::string& name, const Json& v) const {
    bool small = false;
    // A large unsigned value is compared as unsigned, since read as signed it could wrap into the
    // allowed range.
    if (v.is_number_unsigned()) {
      small = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(kRangeBound);
    } else if (v.is_number_integer()) {
      const auto x = v.get<std::int64_t>();
      small = x >= -kRangeBound && x <= kRangeBound;
    }
    if (!small) fail("the range of " + name + " needs integers within +-" + std::to_string(kRangeBound));
    return v.get<std::int64_t>();
  }

  std::vector<Json> values_of(const std::string& name, const Json& spec) const {
    std::vector<Json> values;
    if (spec.is_array()) {
      values.reserve(spec.size());
      for (const Json& v : spec) {
        if (!scalar(v)) fail("the values of " + name + " must be texts, numbers or bools");
        values.push_back(v);
      }
      return values;
    }
    if (spec.is_object() && spec.size() == 2 && spec.contains("from") && spec.contains("to")) {
      const Json& from = spec.at("from");
      const Json& to = spec.at("to");
      const std::int64_t a = range_bound(name, from);
      const std::int64_t b = range_bound(name, to);
      // A range may be empty by one step: 1 to 0 gives no values and the block leaves nothing,
      // while 1 to -1 is an error.
      if (b < a - 1 || b - a >= kMaxRangeLength) fail("the range of " + name + " is not from a low to a high integer");
      values.reserve(static_cast<std::size_t>(b - a + 1));
      for (std::int64_t v = a; v <= b; ++v) values.emplace_back(v);
      return values;
    }
    fail("the values of " + name + " are a list or {\"from\": A, \"to\": B}");
  }

  std::vector<Env> combinations(const Json& vars, const Env& env) {
    std::vector<Env> rows;
    if (vars.is_array()) {
      // An empty list gives no rows, so its block disappears from the output.
      for (const Json& row : vars) {
        if (!row.is_object() || row.empty()) fail("each row of a repeat list binds variables: {\"N\": 1, ...}");
        Env bound;
        for (const auto& [name, value] : row.items()) {
          check_name(name, env, bound);
          if (!scalar(value)) fail("the value of " + name + " must be a text, a number or a bool");
          bound.push_back({name, value});
        }
        // Comparing with the first row is enough, as all earlier rows matched it too. The order of
        // names may differ.
        if (!rows.empty() && !same_names(rows.front(), bound)) fail("every row must bind the same variables");
        rows.push_back(std::move(bound));
      }
      return rows;
    }
    if (!vars.is_object() || vars.empty()) fail("\"repeat\" binds variables: {\"F\": [...]} or a list of rows");
    // Starts from one empty row for the first variable to extend; with no row at all, every
    // product would be zero.
    rows.emplace_back();
    Env names;
    for (const auto& [name, spec] : vars.items()) {
      check_name(name, env, names);
      // Kept only to catch a name bound twice; the null value is never read.
      names.push_back({name, nullptr});
      const std::vector<Json> values = values_of(name, spec);
      std::vector<Env> next;
      // Tested before the memory is reserved. A variable without values leaves no rows, but the
      // names and values after it are still checked.
      if (rows.size() * values.size() > kMaxCombinations) fail("has too many combinations");
      next.reserve(rows.size() * values.size());
      // Earlier variables change slowest: F of A, B and N of 1, 2 give A1, A2, B1, B2.
      for (const Env& row : rows) {
        for (const Json& v : values) {
          count();  // a combination is work even when its block has nothing in "each"
          Env longer;
          // Reserved before the copy, so adding the new variable does not allocate again.
          longer.reserve(row.size() + 1);
          longer = row;
          longer.push_back({name, v});
          next.push_back(std::move(longer));
        }
      }
      rows = std::move(next);
    }
    return rows;
  }

  static bool same_names(const Env& a, const Env& b) {
    // Names within a row are distinct, so with equal sizes a search in one direction proves both
    // sets the same.
    if (a.size() != b.size()) return false;
    for (const Variable& v : a) {
      if (lookup(b, v.name) == nullptr) return false;
    }
    return true;
  }

  std::string prefix_;
  std::size_t max_values_;
  std::size_t produced_ = 0;
};

}  // namespace

Json expand_repeats(Json document, std::string_view file, std::size_t max_values) {
  // A new Expander for each call starts the count at zero for each document.
  Expander(file, max_values).take(document);
  return document;
}

}  // namespace fl
