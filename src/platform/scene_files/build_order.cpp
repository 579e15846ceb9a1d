/*
 * Turns the text of a build order into a vector whose positions are the build indices, and finds a
 * scene's index by its name. Parsing checks the outer shape first, then each entry as it is
 * written, and compares names between entries last. The first broken rule throws, so the caller
 * gets a complete order or none.
 */
#include "platform/scene_files/build_order.hpp"

#include <cstdint>

#include "platform/scene_files/json_text.hpp"
#include "platform/scene_files/scene_error.hpp"

namespace fl {

std::optional<int> BuildOrder::index_of(std::string_view name) const {
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

namespace {

bool stays_inside(const std::filesystem::path& file) {
  // The root name is tested apart from is_absolute because on Windows "C:a.json" is relative and
  // still names a drive.
  if (file.empty() || file.is_absolute() || file.has_root_name()) return false;
  // Judged by its parts alone, without touching the disk: "a/../b.json" is refused although it
  // would end up inside.
  for (const auto& part : file) {
    if (part == "..") return false;
  }
  return true;
}

// The console takes a whole number as a build index, so a scene so named could not be loaded by name.
bool whole_number(std::string_view name) {
  // One sign is dropped, so "-3" counts as a whole number, while "-" and "3a" do not.
  if (!name.empty() && (name.front() == '+' || name.front() == '-')) name.remove_prefix(1);
  return !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

BuildOrder parse_build_order(std::string_view text, std::string_view file) {
  const std::string prefix = std::string(file) + ": ";
  const Json doc = parse_json_text(text, file);
  if (!doc.is_object() || !doc.contains("scenes") || !doc.at("scenes").is_array()) {
    throw SceneError(prefix + "a build order is {\"scenes\": [...]}");
  }
  for (const auto& [key, value] : doc.items()) {
    if (key != "scenes" && key != "comment") throw SceneError(prefix + "unknown key \"" + key + "\"");
  }
  const Json& list = doc.at("scenes");
  BuildOrder order;
  // Sized up front, so entries may come in any order: index 2 fills slot 2 even when it is written
  // first.
  order.scenes.resize(list.size());
  // As many distinct indices as slots, all in range, must fill every slot, so gaps need no check
  // of their own.
  std::vector<bool> taken(list.size(), false);
  std::size_t n = 0;
  for (const Json& entry : list) {
    const std::string at = prefix + "scene " + std::to_string(++n) + ": ";
    if (!entry.is_object())
      throw SceneError(at + "expected {\"index\", \"name\", \"file\"}, found " + json_kind(entry));
    for (const auto& [key, value] : entry.items()) {
      if (key != "index" && key != "name" && key != "file" && key != "comment") {
        throw SceneError(at + "unknown key \"" + key + "\"");
      }
    }
    const Json* index = entry.contains("index") ? &entry.at("index") : nullptr;
    if (index == nullptr || !index->is_number_integer()) throw SceneError(at + "\"index\" must be an integer");
    // Compared in the kind the number is stored as: a huge unsigned value read as signed could
    // turn negative, and -1 read as unsigned would be huge.
    const bool in_range =
        index->is_number_unsigned()
            ? index->get<std::uint64_t>() < list.size()
            : index->get<std::int64_t>() >= 0 && index->get<std::int64_t>() < static_cast<std::int64_t>(list.size());
    if (!in_range) {
      throw SceneError(at + "index " + index->dump() + " is outside 0.." + std::to_string(list.size() - 1) +
                       " (indices run from 0 without gaps)");
    }
    const auto i = index->get<std::size_t>();
    if (taken[i]) throw SceneError(at + "index " + std::to_string(i) + " is given twice");
    taken[i] = true;
    for (const char* key : {"name", "file"}) {
      if (!entry.contains(key) || !entry.at(key).is_string() || entry.at(key).get_ref<const std::string&>().empty()) {
        throw SceneError(at + "\"" + key + "\" must be a text");
      }
      // The system's calls end a name at a NUL, so "a.json\u0000x" would open a.json.
      if (entry.at(key).get_ref<const std::string&>().find('\0') != std::string::npos)
        throw SceneError(at + "\"" + key + "\" holds a NUL character");
    }
    BuildOrderEntry& e = order.scenes[i];
    e.name = entry.at("name").get<std::string>();
    if (whole_number(e.name))
      throw SceneError(at + "the name \"" + e.name + "\" is a whole number, which would be read as a build index");
    e.file = entry.at("file").get<std::string>();
    if (!stays_inside(e.file)) throw SceneError(at + "\"file\" must be a path inside the folder of the build order");
  }
  for (std::size_t i = 0; i < order.scenes.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (order.scenes[i].name == order.scenes[j].name) {
        throw SceneError(prefix + "the name \"" + order.scenes[i].name + "\" is given twice");
      }
    }
  }
  return order;
}

}  // namespace fl
