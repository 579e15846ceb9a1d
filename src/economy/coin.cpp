/*
 * Each grant goes through change_balance, so the coins are stored before the call returns. The
 * coin methods pay on request, coin_Start once per start of its component.
 */
#include "economy/coin.hpp"

#include "economy/balance.hpp"
#include "economy/gobal_cash.hpp"
#include "platform/engine/log.hpp"

namespace fl {

void coin::p250_coin() { change_balance(settings(), GobalCash::balance(), k250); }
void coin::p500_coin() { change_balance(settings(), GobalCash::balance(), k500); }
void coin::p100000_coin() { change_balance(settings(), GobalCash::balance(), k100000); }

void coin_Start::on_start() {
  change_balance(settings(), GobalCash::balance(), kGrant);
  // The text is a literal and does not follow kGrant.
  log().write("+Coin 350");
}

}  // namespace fl
