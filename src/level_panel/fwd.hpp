/*
 * Declares the panel template without its body and gives its thirteen instantiations plain names.
 * Code that only names a panel type can include this light header; creating a panel or calling its
 * methods needs the full definition in unlock_object.hpp.
 */
#pragma once
// The fighter level panels: one class per fighter tag, all of one template.

#include "shared/fighter.hpp"

namespace fl {

template <Fighter F>
class UnlockObject;

using UnlockObject_CH1 = UnlockObject<Fighter::CH1>;
using UnlockObject_CH2 = UnlockObject<Fighter::CH2>;
using UnlockObject_CH3 = UnlockObject<Fighter::CH3>;
using UnlockObject_CH4 = UnlockObject<Fighter::CH4>;
using UnlockObject_CH5 = UnlockObject<Fighter::CH5>;
using UnlockObject_CH6 = UnlockObject<Fighter::CH6>;
using UnlockObject_CH7 = UnlockObject<Fighter::CH7>;
using UnlockObject_CH8 = UnlockObject<Fighter::CH8>;
using UnlockObject_CH9 = UnlockObject<Fighter::CH9>;
using UnlockObject_CH10 = UnlockObject<Fighter::CH10>;
using UnlockObject_CH11 = UnlockObject<Fighter::CH11>;
using UnlockObject_CH12 = UnlockObject<Fighter::CH12>;
using UnlockObject_Boss1 = UnlockObject<Fighter::Boss1>;

}  // namespace fl
