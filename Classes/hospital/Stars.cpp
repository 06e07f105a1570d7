/*
 * Splits a level's coins among its stars: with a target of 100 and 120 coins, three stars pay 40,
 * 20 and 60.
 */
#include "hospital/Stars.h"

#include <algorithm>

namespace wardrun {

std::array<int, kMaxStars> starCoins(int stars, int coins, int coinTarget) {
  const int first = coinTarget * 40 / 100;
  const int second = coinTarget / 5;
  const int surplus = first < coins ? coins - coinTarget : 0;
  const int third = std::max(first + surplus, coins - first - second);
  return {stars >= 1 ? first : 0, stars >= 2 ? second : 0, stars >= 3 ? third : 0};
}

}  // namespace wardrun
