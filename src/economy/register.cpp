#include "economy/register.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "economy/coin.hpp"
#include "economy/count.hpp"
#include "economy/gobal_cash.hpp"
#include "economy/unlockables.hpp"
#include "platform/engine/type_registry.hpp"
#include "shared/for_each_fighter.hpp"

namespace fl {

namespace {

void register_wallet_and_grants(Registry& registry) {
  registry.add<GobalCash>("GobalCash")
      .field("CashValue", &GobalCash::CashValue)
      .static_field("TotalCash", &GobalCash::TotalCash)
      .field("CashDisplay", &GobalCash::CashDisplay);
  registry.add<coin>("coin")
      .operation("p250_coin", &coin::p250_coin)
      .operation("p500_coin", &coin::p500_coin)
      .operation("p100000_coin", &coin::p100000_coin);
  registry.add<coin_Start>("coin_Start");
}

template <Fighter F, Level N>
void register_count(Registry& registry) {
  using C = Count<F, N>;
  const std::string fighter(tag(F));
  const std::string level = std::to_string(N);
  auto type = registry.add<C>("Count_" + fighter + "_Level" + level);
  type.template field_at<std::int32_t>("cashValue_" + fighter + "Lv" + level,
                                       [](C& c) -> std::int32_t& { return c.cashValue; });
  type.static_field("TotalCash", &C::TotalCash);
  for (int k = C::kSteps; k >= 1; --k) {
    type.template field_at<Ref<Object>>("Button_Level" + level + "_" + std::to_string(k),
                                        [k](C& c) -> Ref<Object>& { return c.button(k); });
  }
  type.field("CashDisplay", &C::CashDisplay).field("Count_AD_Show", &C::Count_AD_Show);
}

template <Fighter F>
void register_unlockables(Registry& registry) {
  using U = Unlockables<F>;
  auto type = registry.add<U>("Unlockables_" + std::string(tag(F)));
  type.static_field("instance", &U::instance)
      .field("Level1", &U::Level1)
      .field("Level2", &U::Level2)
      .field("Level3", &U::Level3)
      .field("Start_Level0", &U::Start_Level0)
      .field("Start_Level1", &U::Start_Level1)
      .field("Start_Level2", &U::Start_Level2)
      .field("Start_Level3", &U::Start_Level3)
      .field("Buy_Level1", &U::Buy_Level1)
      .field("Buy_Level2", &U::Buy_Level2)
      .field("Buy_Level3", &U::Buy_Level3)
      .field("Max_Level", &U::Max_Level)
      .field("cashValue", &U::cashValue)
      .field("cashValueLv1", &U::cashValueLv1)
      .field("cashValueLv2", &U::cashValueLv2)
      .field("cashValueLv3", &U::cashValueLv3)
      .field("UnlockSound", &U::UnlockSound)
      .field("LockSound", &U::LockSound);
  // Unlock_Level1_5 .. Unlock_Level1_1, Unlock_Level1AD, then levels 2 and 3 alike.
  for_each_level([&]<Level N>() {
    const std::string level = std::to_string(N);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (type.operation("Unlock_Level" + level + "_" + std::to_string(price_steps(N) - static_cast<int>(I)),
                      &U::template buy_with_coins<N, price_steps(N) - static_cast<int>(I)>),
       ...);
    }(std::make_index_sequence<static_cast<std::size_t>(price_steps(N))>{});
    type.operation("Unlock_Level" + level + "AD", &U::template buy_with_tokens<N>);
  });
}

}  // namespace

void register_economy(Registry& registry) {
  register_wallet_and_grants(registry);
  for_each_fighter([&]<Fighter F>() {
    for_each_level([&]<Level N>() { register_count<F, N>(registry); });
  });
  for_each_fighter([&]<Fighter F>() { register_unlockables<F>(registry); });
}

}  // namespace fl
