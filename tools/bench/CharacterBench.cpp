/*
 * Times path finding on three maps of the same size, and the making and ticking of patients. The
 * path benchmarks build a `Graph` and hand it to `search`; the patient ones set up a `Crowd`
 * before the timed loop, so its cost stays out of the result.
 */
#include <benchmark/benchmark.h>

#include "character/Character.h"
#include "character/PathFinder.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Store.h"

namespace wardrun {
namespace {

constexpr int kColumns = 142;
constexpr int kRows = 80;
constexpr Size kTileSize{8, 8};
constexpr Tile kFarCorner{kColumns - 1, kRows - 1};

void search(benchmark::State& state, const Graph& graph) {
  std::optional<Path> path;
  while (state.KeepRunning()) path = findPath(graph, {0, 0}, kFarCorner);
  // Shows the path's length beside the time, and 0 when no path was found.
  state.counters["steps"] = path ? static_cast<double>(path->size()) : 0;
}

// Every other column is a wall with a gap at alternate ends, so the path covers half the map.
void pathThroughAMaze(benchmark::State& state) {
  Graph graph(kColumns, kRows, kTileSize);
  for (int x = 1; x < kColumns - 1; x += 2) {
    // Column 1 is open at row 79, column 3 at row 0, and so on. The last wall is column 139, which
    // leaves the target's column free.
    const int gap = x % 4 == 1 ? kRows - 1 : 0;
    for (int y = 0; y < kRows; ++y) {
      if (y != gap) graph.addWall({x, y});
    }
  }
  search(state, graph);
}
BENCHMARK(pathThroughAMaze)->Unit(benchmark::kMicrosecond);

void pathAcrossAnEmptyFloor(benchmark::State& state) {
  search(state, Graph(kColumns, kRows, kTileSize));
}
BENCHMARK(pathAcrossAnEmptyFloor)->Unit(benchmark::kMicrosecond);

void pathToAWalledInTile(benchmark::State& state) {
  Graph graph(kColumns, kRows, kTileSize);
  // Walls at 140, 79 and 141, 78 close the corner's two straight sides. The corner itself and its
  // diagonal neighbour stay open.
  graph.addWall({kFarCorner.x - 1, kFarCorner.y});
  graph.addWall({kFarCorner.x, kFarCorner.y - 1});
  search(state, graph);
}
BENCHMARK(pathToAWalledInTile)->Unit(benchmark::kMicrosecond);

// A running scene with one patient of each type, twice over.
struct Crowd {
  static constexpr int kPatients = 12;

  Crowd() {
    director.replaceScene(make<Scene>());
    director.tick();
    for (int index = 0; index < kPatients; ++index) {
      // Twelve patients at two a type use the first six entries of `kCharacterTypes`.
      patients.push_back(director.runningScene()->add(patient(kCharacterTypes[index / 2])));
      patients.back()->setLastWalkPOS(kWindowCentre);
    }
  }

  Build<Character> patient(CharacterType type) const {
    return make<Character>(graph, type, std::vector{3, 51, 66});
  }

  // Members are destroyed in reverse order, so the store and the audio outlast the director.
  Store store;
  Audio audio;
  Director director;
  std::shared_ptr<Graph> graph = std::make_shared<Graph>(kColumns, kRows, kTileSize);
  std::vector<Character*> patients;
};

void createPatient(benchmark::State& state) {
  const Crowd crowd;
  while (state.KeepRunning()) benchmark::DoNotOptimize(crowd.patient(CharacterType::kBoy1));
}
BENCHMARK(createPatient)->Unit(benchmark::kMicrosecond);

// They breathe, gesture and lose patience, and two of them pace up and down.
void tickADozenPatients(benchmark::State& state) {
  Crowd crowd;
  while (state.KeepRunning()) {
    for (Character* pacer : {crowd.patients[0], crowd.patients[1]}) {
      const Vec2 otherEnd{pacer->position().x < 500 ? 1000 : 100, 300};
      // A new walk starts once the last has ended: from x 100 to 1000, and from 1000 back to 100.
      if (!pacer->isWalking()) pacer->moveToward(otherEnd, otherEnd, 0, 0);
    }
    // Tops up the whole crowd when the first patient runs out, so that a long run keeps measuring
    // patients with patience left to lose.
    if (crowd.patients[0]->getCharacterPercentage() <= 0) {
      for (Character* patient : crowd.patients) patient->Inc_CharProgress_By(100);
    }
    crowd.director.tick();
  }
}
BENCHMARK(tickADozenPatients)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wardrun
