/*
 * Leads a character from its last walk point to a destination. `moveToward` finds the path and
 * faces the first step, each `tick` then moves one tile and faces the next, and `arrive` puts the
 * character in place and reports the end. `destination_` marks a walk in progress, and while it is
 * empty `tick` and `interrupt` do nothing.
 */
#include "character/Walker.h"

#include <utility>

#include "character/Character.h"
#include "character/Figure.h"
#include "engine/Log.h"

namespace wardrun {
namespace {

Angle angleOf(const Graph::Connection& step) {
  if (step.to.y != step.from.y) return step.to.y > step.from.y ? kFrontAngle : kBackAngle;
  return step.to.x > step.from.x ? kRightAngle : kLeftAngle;
}

}  // namespace

Walker::Walker(Character& character, Figure& figure, std::shared_ptr<const Graph> graph)
    : character_(character), figure_(figure), graph_(std::move(graph)) {}

int Walker::row() const {
  return graph_->tileCoordForPosition(character_.position()).y;
}

void Walker::moveToward(const Destination& destination) {
  // A call during a walk is dropped, not queued.
  if (destination_) return;
  const Tile start = graph_->tileCoordForPosition(lastWalkPos_);
  const Tile goal = graph_->tileCoordForPosition(destination.walkPoint);
  // The next walk starts from this point, not from `finalPosition`, where the character is put on
  // arrival.
  lastWalkPos_ = destination.walkPoint;
  if (start == goal) {
    character_.CharacterWalkEnd(destination.stationKind, destination.stationIndex);
    return;
  }

  character_.hideHeadLayer();
  std::optional<Path> path = findPath(*graph_, start, goal);
  if (!path) {
    // Better to get there by magic than to hold up the level for good.
    logError("no path from tile {}, {} to tile {}, {}", start.x, start.y, goal.x, goal.y);
    arrive(destination);
    return;
  }
  destination_ = destination;
  path_ = std::move(*path);
  step_ = 0;
  figure_.Animation_Walk();
  runAnimation();
}

std::vector<int> Walker::anglesAhead() const {
  std::vector<int> angles;
  if (!destination_) return angles;
  // Starts one further on because the current step's angle is already shown.
  for (std::size_t step = step_ + 1; step < path_.size(); ++step) {
    angles.push_back(angleOf(path_[step]));
  }
  return angles;
}

void Walker::interrupt() {
  if (!destination_) return;
  destination_.reset();
  lastWalkPos_ = character_.position();
  figure_.idle();
}

void Walker::tick() {
  if (!destination_) return;
  character_.setPosition(graph_->positionForTileCoord(path_[step_++].to));
  runAnimation();
}

// The last step is not walked: it is the hop onto the seat.
void Walker::runAnimation() {
  character_.showCharacterAngle(angleOf(path_[step_]));
  // A path of three steps arrives on the second tick; one of a single step arrives within
  // `moveToward`.
  if (step_ + 1 == path_.size()) arrive(*destination_);
}

// Taken by value because the reset would destroy a referenced `destination_`. The reset comes
// before the report so that `CharacterWalkEnd` can start another walk.
void Walker::arrive(Destination destination) {
  destination_.reset();
  character_.setPosition(destination.finalPosition);
  figure_.idle();
  character_.CharacterWalkEnd(destination.stationKind, destination.stationIndex);
}

}  // namespace wardrun
