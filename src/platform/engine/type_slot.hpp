#pragma once
// Where each component class finds its registered description. Code that only
// needs a class's description (Object::get<T>, adding a component) includes
// this, not the registry.

#include <string>
#include <typeinfo>

namespace fl {

struct TypeInfo;

// The registered name of a class.
const char* type_name(const TypeInfo& type);
// A C++ class name as people read it ("fl::Count<(fl::Fighter)1, 2>").
std::string readable_name(const std::type_info& type);
// Throws std::logic_error naming the class and where classes are registered.
[[noreturn]] void throw_unregistered(const std::type_info& type);

template <class T>
struct TypeSlot {
  static inline const TypeInfo* info = nullptr;
  static const TypeInfo& get() {
    if (info == nullptr) throw_unregistered(typeid(T));
    return *info;
  }
};

}  // namespace fl
