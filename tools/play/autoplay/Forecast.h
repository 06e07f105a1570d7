// Runs a ward forward along an agenda, to see how well that goes and which taps it starts with.
#pragma once

#include <optional>

#include "tools/play/autoplay/Ward.h"

namespace wardrun {

// The order of work. A patient's number stands for its next activity, wherever that is; the walks
// and the tools follow from that.
using Agenda = std::vector<int>;
inline constexpr int kTakePayments = -1;
// Jobs are queued no further ahead than this, so that plans can still change.
inline constexpr double kLongestBacklog = 1.5;
// From the doctor's arrival at the computer to the first payment.
inline constexpr double kPressSeconds = 1;

struct Errand {
  enum Kind { kFetch, kTreat, kPay };

  Kind kind;
  int index;  // of the tool or the seat
  int patient = 0;
  double notBefore = 0;
};

struct Transfer {
  int patient;
  int seat;
  double at;
};

class Forecast {
 public:
  explicit Forecast(WardFacts& facts) : facts_(facts) {}

  void start(const Ward& ward);
  // Returns the score: coins, less what risk and slowness are felt to cost.
  double follow(const Agenda& agenda);
  const std::optional<Errand>& firstErrand() const { return firstErrand_; }
  const std::optional<Transfer>& firstTransfer() const { return firstTransfer_; }
  // Those who run out of patience, in the order in which that is found.
  const std::vector<int>& lost() const { return lost_; }

  // The single moves, with which the jobs that are already under way are played too.
  Ward& ward() { return ward_; }
  void fetch(int tool);
  void treat(Case& patient, double headStart = 0);
  void visitRoom(Case& patient, double from);
  void takePayments(double headStart = 0);

 private:
  Case& caseOf(int number);
  bool isPossible(Case& patient);
  int seatFor(const Case& patient);
  int nextTool(const Case& patient, int skipped = 0) const;
  bool inStock(int tool) const;
  void serve(Case& patient);
  void stockUp(int needed);
  void transfer(Case& patient, double neededAt);
  void leaveSeat(Case& patient, double at);
  void letIn(int chair);
  void finishStep(Case& patient, double at);
  void walkDoctorTo(Vec2 place);
  void weighSlack(const Case& patient, double at);
  void lose(const Case& patient);
  void note(const Errand& errand);

  WardFacts& facts_;
  Ward ward_;
  Agenda left_;
  double score_ = 0;
  double lastTransferAt_ = 0;
  std::optional<Errand> firstErrand_;
  std::optional<Transfer> firstTransfer_;
  std::vector<int> lost_;
};

}  // namespace wardrun
