/*
 * Improves one agenda, kept from call to call, by random local search. plan() first brings it in
 * line with the ward, then varies a copy and keeps the best version found. Every score replays the
 * same forecast_, so the reference plan() returns holds only until the next call.
 */
#include "tools/play/autoplay/Planner.h"

#include <algorithm>

namespace wardrun {
namespace {

// How much worse, in coins, a change may be and still be built on at the start of a search.
constexpr float kTolerance = 6;

}  // namespace

const Forecast& Planner::plan(const Ward& ward, int tries) {
  catchUp(ward);
  double bestScore = score(ward, agenda_);
  double currentScore = bestScore;
  Agenda current = agenda_;
  Agenda candidate;
  for (int left = tries; left > 0; --left) {
    candidate = current;
    vary(candidate);
    if (candidate == current) continue;
    const double candidateScore = score(ward, candidate);
    // Accepts a somewhat worse candidate, less readily as tries run out: of 400 tries, the first
    // may lose up to 6 coins and the one with 200 left up to 3.
    if (candidateScore < currentScore - random_.between(0, kTolerance) * left / tries) continue;
    current = candidate;
    currentScore = candidateScore;
    if (currentScore > bestScore) {
      agenda_ = current;
      bestScore = currentScore;
    }
  }
  // The forecast still holds the last candidate tried, so the best agenda is replayed; with zero
  // tries this is the kept agenda.
  score(ward, agenda_);
  return forecast_;
}

void Planner::notePaymentsTaken() {
  const auto first = std::ranges::find(agenda_, kTakePayments);
  if (first != agenda_.end()) agenda_.erase(first);
}

// Drops what has been done, and puts newcomers last.
void Planner::catchUp(const Ward& ward) {
  std::erase_if(agenda_, [&](int entry) {
    return entry != kTakePayments && std::ranges::count(ward.cases, entry, &Case::number) == 0;
  });
  for (const Case& patient : ward.cases) {
    // Walks take no seconds and need no entry. A newcomer with two timed steps gets two entries
    // and one payment after them.
    const auto due = std::ranges::count_if(
        patient.steps, [&](int step) { return facts_.steps[step].seconds > 0; });
    auto listed = std::ranges::count(agenda_, patient.number);
    for (; listed > due; --listed) agenda_.erase(std::ranges::find(agenda_, patient.number));
    if (listed == due) continue;
    agenda_.insert(agenda_.end(), due - listed, patient.number);
    agenda_.push_back(kTakePayments);
  }
}

void Planner::vary(Agenda& agenda) {
  const auto below = [&](std::size_t count) { return static_cast<int>(random_.next() % count); };
  const auto insertNear = [&](int place, int count, int entry) {
    const int spread = below(2) == 0 ? 3 : 10;
    place = std::clamp<int>(place + below(2 * spread + 1) - spread, 0, agenda.size());
    agenda.insert(agenda.begin() + place, count, entry);
  };
  // What comes soon matters most.
  const int place = std::min(below(agenda.size() + 1), below(agenda.size() + 1));
  // A patient's entries are moved, all together above 2 and singly otherwise, but never dropped; a
  // payment may also vanish.
  const int change = below(6);
  if (place == std::ssize(agenda) || change == 0) {
    agenda.insert(agenda.begin() + place, kTakePayments);
    return;
  }
  const int entry = agenda[place];
  if (entry != kTakePayments && change > 2) {
    insertNear(place, static_cast<int>(std::erase(agenda, entry)), entry);
    return;
  }
  agenda.erase(agenda.begin() + place);
  if (entry != kTakePayments || change > 3) insertNear(place, 1, entry);
}

double Planner::score(const Ward& ward, const Agenda& agenda) {
  forecast_.start(ward);
  return forecast_.follow(agenda);
}

}  // namespace wardrun
