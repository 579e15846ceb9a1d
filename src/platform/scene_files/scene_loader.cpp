/*
 * Turns scene text into a Scene in passes over one parsed document. Repeat blocks are expanded
 * first; then the objects are made, then their components, and only after that are fields and
 * bindings filled in, so a binding may point at an object listed further down. Component entries
 * wait between passes as pointers into the document, which load_scene keeps alive until the build
 * ends. Clip references are bound last. A failure on the way throws, and the half-built scene goes
 * with the builder.
 */
#include "platform/scene_files/scene_loader.hpp"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/scene_files/field_values.hpp"
#include "platform/scene_files/json_text.hpp"
#include "platform/scene_files/repeat.hpp"
#include "platform/scene_files/scene_error.hpp"
#include "platform/scene_files/transform_values.hpp"
#include "platform/ui/button.hpp"

namespace fl {

namespace {

template <class List>
std::string names_of(const List& list) {
  std::string out;
  for (const auto& entry : list) {
    if (!out.empty()) out += ", ";
    out += entry.name;
  }
  return out.empty() ? "nothing" : out;
}

// Refuses a misspelt key instead of ignoring it. "comment" passes wherever this check runs,
// without being listed by the caller.
void only_keys(const Json& entry, std::initializer_list<std::string_view> known, const Place& at) {
  for (const auto& [key, value] : entry.items()) {
    bool found = key == "comment";
    for (std::string_view k : known) found = found || key == k;
    if (!found) at.fail("unknown key \"" + key + "\"");
  }
}

const Json& list_at(const Json& entry, const char* key, const Place& at) {
  // A missing key reads as an empty list. The array is static because a reference to it is
  // returned, which a local one would leave dangling.
  static const Json empty = Json::array();
  if (!entry.contains(key)) return empty;
  const Json& list = entry.at(key);
  if (!list.is_array()) at.fail("\"" + std::string(key) + "\" must be a list, found " + json_kind(list));
  return list;
}

// A component already added whose fields and bindings are still to be read. The entry points into
// the parsed document, so the document must not change or go away before fill has run.
struct Pending {
  Component* component;
  const Json* entry;
  std::string object;
};

// Serves one build call: the lists it gathers belong to a single document, and build gives the
// scene away. file_ and types_ are not owned and must outlive the builder.
class SceneBuilder {
 public:
  SceneBuilder(std::string_view file, std::string name, int build_index, const Registry& types)
      : file_(file), types_(types), scene_(std::make_unique<Scene>(std::move(name), build_index)) {}

  std::unique_ptr<Scene> build(const Json& document) {
    const Place top{file_, {}, {}, {}};
    if (!document.is_object()) top.fail("a scene file is an object with \"objects\", found " + json_kind(document));
    only_keys(document, {"objects"}, top);
    // Checked here because list_at would take a missing list for an empty one and yield a scene
    // without objects.
    if (!document.contains("objects")) top.fail("\"objects\" is missing");
    const Json& objects = list_at(document, "objects", top);
    for (const Json& entry : objects) add_object(entry);
    // add_object appends exactly one pointer per entry or throws, so created_[i] is the object
    // made from objects[i].
    for (std::size_t i = 0; i < objects.size(); ++i) add_components(objects[i], created_[i]);
    // Starts once all components exist, so a binding on the first object can name a component on
    // the last.
    for (const Pending& p : pending_) fill(p);
    for (auto& [ref, clip] : clips_) ref->bind(clip_named(clip));
    return std::move(scene_);
  }

 private:
  void add_object(const Json& entry) {
    // Until the path is known to be text, errors name the entry by its place, counted from 1: with
    // two objects made, the next is "object 3".
    const Place at{file_, {}, {}, "object " + std::to_string(created_.size() + 1)};
    if (!entry.is_object()) at.fail("expected {\"path\": ...}, found " + json_kind(entry));
    if (!entry.contains("path") || !entry.at("path").is_string()) at.fail("\"path\" must be a text");
    const auto& path = entry.at("path").get_ref<const std::string&>();
    const Place here{file_, path, {}, {}};
    only_keys(entry, {"path", "active", "components", kTransformKeys[0], kTransformKeys[1], kTransformKeys[2]}, here);
    bool active = true;
    if (entry.contains("active")) {
      if (!entry.at("active").is_boolean())
        here.fail("\"active\": expected a bool, found " + json_kind(entry.at("active")));
      active = entry.at("active").get<bool>();
    }
    // The empty test comes first because front and back need a character. "/a", "a/" and "a//b"
    // would each hold an empty name.
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) {
      here.fail("a path is names joined by '/', none of them empty");
    }
    // For "Room/Door/Handle" the last slash is at 9: the parent is "Room/Door", which must already
    // have been added, and the name is "Handle". Without a slash the object has no parent.
    const std::size_t slash = path.rfind('/');
    Object* parent = nullptr;
    if (slash != std::string::npos) {
      const std::string_view parent_path(path.data(), slash);
      parent = scene_->find(parent_path);
      if (parent == nullptr) here.fail("its parent \"" + std::string(parent_path) + "\" is not listed before it");
    }
    if (scene_->find(path) != nullptr) here.fail("duplicate path");
    const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    created_.push_back(&scene_->add_object(name, parent, active));
    set_transform(*created_.back(), entry, here);
  }

  void add_components(const Json& entry, Object* object) {
    const std::string path = object->path();
    const Place at{file_, path, {}, {}};
    std::size_t n = 0;
    for (const Json& c : list_at(entry, "components", at)) {
      ++n;
      const Place nth{file_, path, {}, "component " + std::to_string(n)};
      if (!c.is_object()) nth.fail("expected {\"type\": ...}, found " + json_kind(c));
      if (!c.contains("type") || !c.at("type").is_string()) nth.fail("a component without a \"type\" text");
      const auto& type_name = c.at("type").get_ref<const std::string&>();
      const TypeInfo* type = types_.find(type_name);
      if (type == nullptr) nth.fail("unknown component type \"" + type_name + "\"");
      pending_.push_back({&object->add_component(*type), &c, path});
    }
  }

  void fill(const Pending& p) {
    const TypeInfo& type = p.component->type();
    const Place at{file_, p.object, type.name, {}};
    only_keys(*p.entry, {"type", "fields", "bindings"}, at);
    if (p.entry->contains("fields")) {
      const Json& fields = p.entry->at("fields");
      if (fields.is_object()) {
        fill_fields(*p.component, fields, at);
      } else if (fields.is_array()) {
        // A list of field groups, so that a repeat block can write a run of fields.
        for (const Json& group : fields) {
          if (!group.is_object()) at.fail("\"fields\" lists objects of field values, found " + json_kind(group));
          fill_fields(*p.component, group, at);
        }
      } else {
        at.fail("\"fields\" must be an object, found " + json_kind(fields));
      }
    }
    // Cleared per component, not per group, so a field named in two groups of one list is caught,
    // while the next component may use the same fields.
    seen_fields_.clear();
    if (p.entry->contains("bindings")) {
      auto* button = dynamic_cast<Button*>(p.component);
      if (button == nullptr) at.fail("only a Button has \"bindings\"");
      std::size_t n = 0;
      for (const Json& b : list_at(*p.entry, "bindings", at))
        bind(*button, b, Place{file_, p.object, type.name, "binding " + std::to_string(++n)});
    }
  }

  void fill_fields(Component& component, const Json& fields, const Place& at) {
    const TypeInfo& type = component.type();
    for (const auto& [name, value] : fields.items()) {
      const Place here{file_, at.object, at.component, "field \"" + name + "\""};
      const FieldInfo* field = type.find_field(name);
      if (field == nullptr) here.fail("unknown field (" + type.name + " has: " + names_of(type.fields) + ")");
      // A type has one entry per field name, so the entries stand for the names given so far.
      for (const FieldInfo* seen : seen_fields_) {
        if (seen == field) here.fail("given twice");
      }
      seen_fields_.push_back(field);
      // Gets the scene with all objects and components in place, and clips_, whose entries build
      // binds after the last fill.
      set_field(component, *field, value, *scene_, here, clips_);
    }
  }

  void bind(Button& button, const Json& b, const Place& at) {
    if (!b.is_object()) at.fail("expected {\"object\", \"type\", \"operation\"}, found " + json_kind(b));
    only_keys(b, {"object", "type", "operation"}, at);
    for (const char* key : {"object", "type", "operation"}) {
      if (!b.contains(key) || !b.at(key).is_string()) at.fail("\"" + std::string(key) + "\" must be a text");
    }
    const auto& path = b.at("object").get_ref<const std::string&>();
    const auto& type_name = b.at("type").get_ref<const std::string&>();
    const auto& op_name = b.at("operation").get_ref<const std::string&>();
    Object* target = scene_->find(path);
    if (target == nullptr) at.fail("no object at \"" + path + "\"");
    // Type and operation are looked up before the target's components, so a wrong name gets its
    // own message rather than one about a component the object lacks.
    const TypeInfo* type = types_.find(type_name);
    if (type == nullptr) at.fail("unknown component type \"" + type_name + "\"");
    const OperationInfo* op = type->find_operation(op_name);
    if (op == nullptr)
      at.fail("no operation \"" + op_name + "\" on " + type_name + " (it has: " + names_of(type->operations) + ")");
    Component* component = target->find_component(*type);
    if (component == nullptr) at.fail("no " + type_name + " on \"" + path + "\"");
    Ref<Component> ref;
    ref.bind(component->anchor());
    button.add_binding(std::move(ref), *op);
  }

  std::string_view file_;
  const Registry& types_;
  std::unique_ptr<Scene> scene_;
  std::vector<Object*> created_;
  std::vector<Pending> pending_;
  std::vector<const FieldInfo*> seen_fields_;
  ClipBindings clips_;
};

}  // namespace

std::unique_ptr<Scene> load_scene(std::string_view text, std::string_view file, std::string name, int build_index,
                                  const Registry& types) {
  // Repeats are expanded before the builder runs, so the object and component numbers in its
  // errors count the expanded entries.
  const Json document = expand_repeats(parse_json_text(text, file), file);
  return SceneBuilder(file, std::move(name), build_index, types).build(document);
}

std::unique_ptr<Scene> load_scene_file(const std::filesystem::path& path, std::string name, int build_index,
                                       const Registry& types) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw SceneError(path.string() + ": cannot be read");
  // The temporary strings last until the whole call ends, so the views load_scene takes of them
  // stay valid throughout.
  return load_scene(text.str(), path.string(), std::move(name), build_index, types);
}

}  // namespace fl
