/*
 * Finds registered types and their members by exact name, with linear scans that give nullptr when
 * nothing matches, and makes components whose references carry their field names.
 */
#include "platform/engine/type_registry.hpp"

namespace fl {

namespace {
template <class List>
auto* find_named(const List& list, std::string_view name) {
  for (const auto& entry : list) {
    if (entry.name == name) return &entry;
  }
  // The cast gives both returns one deduced type; `front()` sits in decltype and is not run, so an
  // empty list is fine.
  return static_cast<decltype(&list.front())>(nullptr);
}
}  // namespace

const FieldInfo* TypeInfo::find_field(std::string_view field) const { return find_named(fields, field); }
const OperationInfo* TypeInfo::find_operation(std::string_view op) const { return find_named(operations, op); }
const RoutineInfo* TypeInfo::find_routine(std::string_view routine) const { return find_named(routines, routine); }

std::unique_ptr<Component> TypeInfo::create(scene_memory::Kind memory) const {
  std::unique_ptr<Component> c = make(memory);
  for (const FieldInfo& f : fields) {
    // Static references were labelled at registration and belong to no component.
    if (f.is_static) continue;
    if (f.codec->label != nullptr) f.codec->label(f.access(*c), f.name.c_str(), c->anchor());
  }
  return c;
}

const TypeInfo* Registry::find(std::string_view name) const {
  for (const auto& t : types_) {
    if (t->name == name) return t.get();
  }
  return nullptr;
}

// Equal text gives back the pointer stored first, so repeated calls add no second copy.
const char* lasting_label(std::string text) {
  static std::deque<std::string> labels;  // a deque: earlier labels stay where they are
  for (const std::string& l : labels) {
    if (l == text) return l.c_str();
  }
  return labels.emplace_back(std::move(text)).c_str();
}

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace fl
