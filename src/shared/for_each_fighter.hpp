#pragma once
// Compile-time loops over the fighter tags and the levels, for code written
// once per family (registration, test fixtures):
//   for_each_fighter([&]<Fighter F>() { ... });
//   for_each_level([&]<Level N>() { ... });

#include <cstddef>
#include <utility>

#include "shared/fighter.hpp"

namespace fl {

template <class Fn>
void for_each_fighter(Fn&& fn) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (fn.template operator()<kFighters[I]>(), ...);
  }(std::make_index_sequence<kFighters.size()>{});
}

template <class Fn>
void for_each_level(Fn&& fn) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (fn.template operator()<kLevels[I]>(), ...);
  }(std::make_index_sequence<kLevels.size()>{});
}

}  // namespace fl
