#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/Store.h"

namespace wardrun {
namespace {

// What saving costs a frame: nothing changed, a payment, and all that a first launch writes.
void storeCommit(benchmark::State& state) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("wardrun-bench-" + std::to_string(getpid()));
  std::vector<std::string> keys;
  keys.reserve(state.range(0));
  for (int index = 0; index < state.range(0); ++index) keys.push_back(std::to_string(index));

  if (const auto saved = Store::open(
          folder, [&](const std::string& trouble) { state.SkipWithError(trouble.c_str()); })) {
    int value = 0;
    while (state.KeepRunning()) {
      ++value;
      for (const std::string& key : keys) saved->setInt(key, value);
      saved->commit();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(storeCommit)->Arg(0)->Arg(4)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wardrun
