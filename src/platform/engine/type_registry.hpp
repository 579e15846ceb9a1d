#pragma once
// The registry: every component class describes itself once, under the exact
// names the game uses: its type name, public fields, public operations,
// routines, and which engine calls it has. The scene loader, the console and
// start-a-routine-by-name all read this one description.
//
//   registry().add<Lamp>("Lamp")
//       .field("Bulb", &Lamp::Bulb)
//       .operation("SwitchOn", &Lamp::SwitchOn)
//       .routine("Flicker", &Lamp::Flicker);

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/engine/clip.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/scene_memory.hpp"
#include "platform/engine/type_slot.hpp"
#include "platform/fields/field_codec.hpp"

namespace fl {

struct TypeInfo;

struct FieldInfo {
  std::string name;
  // How values of the field are read, printed and compared.
  const FieldCodec* codec;
  // The field of a component, as the codec takes it: the member itself, or its RefBase for
  // references. Static fields ignore the component.
  std::function<void*(Component&)> access;
  // For component references: the class referred to.
  const TypeInfo* (*target)() = nullptr;
  bool is_static = false;
  // A static's value itself, reachable without a component.
  void* static_slot = nullptr;
};

struct OperationInfo {
  std::string name;
  std::function<void(Component&)> call;
};

struct RoutineInfo {
  std::string name;
  std::function<Routine(Component&)> make;
};

struct TypeInfo {
  std::string name;
  std::type_index cpp_type = typeid(void);
  std::function<std::unique_ptr<Component>(scene_memory::Kind)> make;

  void (*on_create)(Component&) = nullptr;
  void (*on_start)(Component&) = nullptr;
  void (*on_frame)(Component&) = nullptr;
  void (*on_fixed_step)(Component&) = nullptr;
  void (*on_focus)(Component&, bool) = nullptr;
  // The class holds state of its own beyond Component's, which its calls are likely to read.
  bool own_state = false;

  std::deque<FieldInfo> fields;  // a deque: names stay put, references are labelled with them
  std::deque<OperationInfo> operations;
  std::deque<RoutineInfo> routines;

  const FieldInfo* find_field(std::string_view field) const;
  const OperationInfo* find_operation(std::string_view op) const;
  const RoutineInfo* find_routine(std::string_view routine) const;
  // A fresh component, in scene memory of that kind, with every reference field labelled with
  // its field name.
  std::unique_ptr<Component> create(scene_memory::Kind memory = scene_memory::Kind::component) const;
};

// A T in scene memory of that kind. An over-aligned class keeps the system's memory.
template <class T>
std::unique_ptr<Component> make_component(scene_memory::Kind memory) {
  if constexpr (alignof(T) > alignof(std::max_align_t)) {
    return std::make_unique<T>();
  } else {
    void* place = scene_memory::allocate(sizeof(T), memory);
    try {
      // Deleted through Component's own operator delete, which gives it back to scene memory.
      return std::unique_ptr<Component>(::new (place) T());
    } catch (...) {
      scene_memory::free(place, sizeof(T));
      throw;
    }
  }
}

template <class M>
inline constexpr bool is_component_ref = false;
template <class T>
inline constexpr bool is_component_ref<Ref<T>> = !std::is_same_v<T, Object>;

template <class M>
void* field_pointer(M& member) {
  if constexpr (std::is_base_of_v<RefBase, M>) {
    return static_cast<RefBase*>(&member);
  } else {
    return &member;
  }
}

template <class M>
const TypeInfo* (*field_target())() {
  if constexpr (is_component_ref<M>) {
    return [] { return &TypeSlot<typename M::element_type>::get(); };
  } else {
    return nullptr;
  }
}

// A label for a reference that lives as long as the process, such as "UnlockObject_CH2.instance".
const char* lasting_label(std::string text);

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    return add_field<M>(std::move(name), [member](Component& c) { return field_pointer(static_cast<T&>(c).*member); });
  }
  // A field the game names apart from the C++ member, such as one element of an array.
  template <class M, class Access>
  TypeBuilder& field_at(std::string name, Access access) {
    return add_field<M>(std::move(name), [access](Component& c) { return field_pointer<M>(access(static_cast<T&>(c))); });
  }
  // A static of the class: the same value whichever component it is read through.
  // A static reference is labelled "<Type>.<name>": no component owns it.
  template <class M>
  TypeBuilder& static_field(std::string name, M* value) {
    if constexpr (std::is_base_of_v<RefBase, M>) {
      if (!info_.name.empty()) value->set_name(lasting_label(info_.name + "." + name));
    }
    add_field<M>(std::move(name), [value](Component&) { return field_pointer(*value); });
    info_.fields.back().is_static = true;
    info_.fields.back().static_slot = field_pointer(*value);
    return *this;
  }
  TypeBuilder& operation(std::string name, void (T::*op)()) {
    info_.operations.push_back({std::move(name), [op](Component& c) { (static_cast<T&>(c).*op)(); }});
    return *this;
  }
  TypeBuilder& routine(std::string name, Routine (T::*make)()) {
    info_.routines.push_back({std::move(name), [make](Component& c) { return (static_cast<T&>(c).*make)(); }});
    return *this;
  }

 private:
  template <class M>
  TypeBuilder& add_field(std::string name, std::function<void*(Component&)> access) {
    info_.fields.push_back({std::move(name), &field_codec<M>(), std::move(access), field_target<M>(), false, nullptr});
    return *this;
  }

  TypeInfo& info_;
};

class Registry {
 public:
  // Registers T under `name`. Registering the same class again under the same name only
  // hands back a builder that changes nothing, so a registration function may run twice.
  template <class T>
  TypeBuilder<T> add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "a registered class derives from fl::Component");
    if (const TypeInfo* known = find(name)) {
      if (known->cpp_type != typeid(T)) throw std::logic_error("two classes registered as " + name);
      scratch_.push_back(std::make_unique<TypeInfo>());
      return TypeBuilder<T>(*scratch_.back());
    }
    TypeInfo& info = *types_.emplace_back(std::make_unique<TypeInfo>());
    info.name = std::move(name);
    info.cpp_type = typeid(T);
    info.own_state = sizeof(T) > sizeof(Component);
    info.make = [](scene_memory::Kind memory) { return make_component<T>(memory); };
    // A hook of the wrong shape would otherwise simply never be called.
    if constexpr (requires { &T::on_create; }) {
      static_assert(std::is_convertible_v<decltype(&T::on_create), void (T::*)()>,
                    "a component's on_create is declared as: void on_create()");
      info.on_create = [](Component& c) { static_cast<T&>(c).on_create(); };
    }
    if constexpr (requires { &T::on_start; }) {
      static_assert(std::is_convertible_v<decltype(&T::on_start), void (T::*)()>,
                    "a component's on_start is declared as: void on_start()");
      info.on_start = [](Component& c) { static_cast<T&>(c).on_start(); };
    }
    if constexpr (requires { &T::on_frame; }) {
      static_assert(std::is_convertible_v<decltype(&T::on_frame), void (T::*)()>,
                    "a component's on_frame is declared as: void on_frame()");
      info.on_frame = [](Component& c) { static_cast<T&>(c).on_frame(); };
    }
    if constexpr (requires { &T::on_fixed_step; }) {
      static_assert(std::is_convertible_v<decltype(&T::on_fixed_step), void (T::*)()>,
                    "a component's on_fixed_step is declared as: void on_fixed_step()");
      info.on_fixed_step = [](Component& c) { static_cast<T&>(c).on_fixed_step(); };
    }
    if constexpr (requires { &T::on_focus; }) {
      static_assert(std::is_convertible_v<decltype(&T::on_focus), void (T::*)(bool)>,
                    "a component's on_focus is declared as: void on_focus(bool focused)");
      info.on_focus = [](Component& c, bool focus) { static_cast<T&>(c).on_focus(focus); };
    }
    TypeSlot<T>::info = &info;
    return TypeBuilder<T>(info);
  }

  const TypeInfo* find(std::string_view name) const;
  const std::deque<std::unique_ptr<TypeInfo>>& types() const { return types_; }

 private:
  std::deque<std::unique_ptr<TypeInfo>> types_;
  std::deque<std::unique_ptr<TypeInfo>> scratch_;
};

// The one registry of the process.
Registry& registry();

}  // namespace fl
