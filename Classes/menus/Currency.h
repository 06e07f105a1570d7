// The three things that the player earns and spends, in the order of the top panel's counters and
// of the shop's tabs.
#pragma once

namespace wardrun {

enum class Currency { kCoins, kDiamonds, kEnergy };
inline constexpr Currency kCurrencies[] = {Currency::kCoins, Currency::kDiamonds,
                                           Currency::kEnergy};
inline constexpr int kCurrencyCount = 3;

// For tables with a row a currency.
constexpr int indexOf(Currency currency) {
  return static_cast<int>(currency);
}

int balance(Currency currency);
// Changes the store alone; on a menu screen, pay through its top panel.
void addToBalance(Currency currency, int amount);

}  // namespace wardrun
