#include <benchmark/benchmark.h>

#include "engine/Store.h"
#include "frame/HospitalData.h"
#include "hospital/LevelSetup.h"

namespace wardrun {
namespace {

// Opening an intro must not be felt: any level should take under 50 ms on average. Level 21 is
// the slowest, as its total is the least likely to be drawn.
void levelSetup(benchmark::State& state) {
  Store memory;
  Running_View = static_cast<int>(state.range(0));
  WhichLevel = static_cast<int>(state.range(1));
  currentHospital().Init();
  while (state.KeepRunning()) setupLevel();
}
BENCHMARK(levelSetup)
    ->ArgNames({"hospital", "level"})
    ->ArgsProduct({{kGeneral, kDentist, kSurgery}, {1, 19, 21, 23, 27, 30}})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wardrun
