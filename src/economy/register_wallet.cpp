/*
 * Registers the wallet with its fields, the coin grants with operations only, and coin_Start by
 * name alone. TotalCash is static, so it belongs to the class and is registered apart from the
 * per-object fields.
 */
#include "economy/coin.hpp"
#include "economy/gobal_cash.hpp"
#include "economy/register_families.hpp"
#include "platform/engine/type_registry.hpp"

namespace fl {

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

}  // namespace fl
