/*
 * Reads or changes a currency's stored amount through a table of function pairs, whose rows must
 * keep the order of the Currency enumerators.
 */
#include "menus/Currency.h"

#include "frame/Progress.h"

namespace wardrun {
namespace {

struct Account {
  int (*get)();
  void (*add)(int);
};

constexpr Account kAccounts[] = {
    {getCoin, INCCoin}, {getDiamond, INCDiamond}, {getTools, INCTools}};

}  // namespace

int balance(Currency currency) {
  return kAccounts[indexOf(currency)].get();
}

void addToBalance(Currency currency, int amount) {
  kAccounts[indexOf(currency)].add(amount);
}

}  // namespace wardrun
