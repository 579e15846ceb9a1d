/*
 * Supplies the names that messages use for component classes: the registered one where a
 * description exists, otherwise the C++ one, as in the error for an unregistered class.
 */
#include "platform/engine/type_slot.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/engine/type_registry.hpp"

namespace fl {

const char* type_name(const TypeInfo& type) { return type.name.c_str(); }

std::string readable_name(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it is released with free; on failure the
  // raw type name is returned instead.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

void throw_unregistered(const std::type_info& type) {
  throw std::logic_error("component class not registered: " + readable_name(type) +
                         " (register it with registry().add<T>(\"Name\") in its layer's register function, "
                         "which register_all_components() calls)");
}

}  // namespace fl
