#include "engine/sdl/Preparer.h"

#include <malloc.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/Resources.h"
#include "engine/sdl/Atlas.h"

namespace wardrun {

void prepare(const std::shared_ptr<Texture>& picture) {
  sdl::Preparer::shared().prepare(picture);
}

bool preparesAhead() {
  return sdl::Preparer::shared().isOn();
}

void switchPreparing(bool on) {
  sdl::Preparer::shared().switchOn(on);
}

namespace sdl {
namespace {

// Squeezed further than this, linear filtering skips pixels and thin lines break up.
constexpr float kMostPixelsPerScreenPixel = 2.6F;
// A large picture makes do with about one pixel to the screen's, in a quarter of the memory.
constexpr float kMostPixelsOfLargePicture = 1.7F;
constexpr float kLargeArea = 300 * 300;
// The main thread draws meanwhile, and software OpenGL fills with threads of its own.
constexpr unsigned kMostWorkers = 2;
// What the workers make ahead and nobody has taken or passed over yet: beyond it they wait. What
// waits in all, passed over or not, is kept to it as well.
constexpr std::size_t kMostHeldBytes = 2 << 20;
constexpr auto kHeldWait = std::chrono::milliseconds(5);

// All that is not clear, and one clear pixel around it for the edge to fade into.
SDL_Rect inkBounds(const Image& image) {
  const auto isInk = [](Color pixel) { return pixel.a != 0; };
  SDL_Rect ink{};
  for (int y = 0; y < image.height; ++y) {
    const std::span row(&image.at(0, y), image.width);
    const auto first = std::find_if(row.begin(), row.end(), isInk);
    if (first == row.end()) continue;
    const auto end = std::find_if(row.rbegin(), row.rend(), isInk).base();
    const SDL_Rect around{static_cast<int>(first - row.begin()) - 1, y - 1,
                          static_cast<int>(end - first) + 2, 3};
    SDL_UnionRect(&ink, &around, &ink);
  }
  const SDL_Rect whole{0, 0, image.width, image.height};
  SDL_Rect bounds{};
  SDL_IntersectRect(&ink, &whole, &bounds);
  return bounds;
}

}  // namespace

int levelFor(Size picture, float zoom) {
  const bool isLarge = picture.width * picture.height >= kLargeArea;
  const float most = isLarge ? kMostPixelsOfLargePicture : kMostPixelsPerScreenPixel;
  int level = 0;
  for (; level < kCoarsestLevel && zoom * most < kPixelsPerUnit; zoom *= 2) ++level;
  return level;
}

PixelLevels levelsOf(Image image, int finest) {
  PixelLevels made{finest,
                   std::ranges::all_of(image.pixels, [](Color c) { return c.a == kOpaque; })};
  for (int level = finest; level <= kCoarsestLevel; ++level) {
    const SDL_Rect ink = inkBounds(image);
    if (SDL_RectEmpty(&ink)) break;
    Image coarser = level < kCoarsestLevel ? halved(image) : Image();
    const bool shared = Atlas::sharesPage(ink);
    made.levels.push_back({shared ? Atlas::framed(image, ink) : std::move(image), ink, shared});
    image = std::move(coarser);
  }
  return made;
}

Preparer& Preparer::shared() {
  static Preparer preparer;
  return preparer;
}

Preparer::~Preparer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

const std::shared_ptr<Preparing>& Preparer::inRenderer() {
  static const std::shared_ptr<Preparing> kept = [] {
    auto none = std::make_shared<Preparing>();
    none->finest = -1;
    none->state = Preparing::State::kDone;
    return none;
  }();
  return kept;
}

void Preparer::setPlainZoom(float zoom) {
  plainZoom_ = zoom;
}

void Preparer::prepare(const std::shared_ptr<const Texture>& picture, std::optional<int> finest) {
  if (!isOn() || !picture || picture->empty() || !picture->pixelMakerForAnyThread() ||
      (picture->preparing() && !picture->preparing()->dropped && !finest)) {
    return;
  }
  auto job = std::make_shared<Preparing>();
  job->picture = picture;
  job->make = picture->pixelMakerForAnyThread();
  job->finest = finest.value_or(levelFor(picture->size(), plainZoom_));
  job->held = held_;
  picture->preparing() = job;
  waiting_.push_back(job);
  {
    const std::lock_guard lock(mutex_);
    if (workers_.empty()) {
#ifdef __GLIBC__
      // Pixels are made on the workers and freed on the main thread. In heaps of their own they
      // would be freed into heaps that keep what is free at their top, up to a size for each.
      mallopt(M_ARENA_MAX, 1);
#endif
      const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, kMostWorkers + 1);
      for (unsigned i = 1; i < count; ++i) workers_.emplace_back([this] { work(); });
    }
    queue_.push_back(std::move(job));
  }
  queued_.notify_one();
}

bool Preparer::isReady(const Texture& picture, int finest) {
  const std::shared_ptr<Preparing>& job = picture.preparing();
  if (!job || job->finest != finest) return false;
  const std::lock_guard lock(job->mutex);
  return job->state == Preparing::State::kDone;
}

bool Preparer::holdsTooMuch() const {
  return *held_ > kMostHeldBytes;
}

std::optional<PixelLevels> Preparer::take(const Texture& picture, int finest) {
  const std::shared_ptr<Preparing> job = std::exchange(picture.preparing(), nullptr);
  // Pixels for another level are not worth waiting for: the worker finds them unwanted.
  if (!job || job->finest != finest) return {};
  std::unique_lock lock(job->mutex);
  if (job->state == Preparing::State::kQueued) {
    job->state = Preparing::State::kRunning;
    lock.unlock();
    run(*job);
    lock.lock();
  }
  // Rather than wait for a worker, this thread makes small pictures queued meanwhile, which the
  // frame is likely to draw as well.
  while (job->state != Preparing::State::kDone) {
    lock.unlock();
    const bool helped = runSmallQueued();
    lock.lock();
    if (!helped) break;
  }
  job->done.wait(lock, [&] { return job->state == Preparing::State::kDone; });
  job->taken = true;
  if (std::exchange(job->counted, false)) *held_ -= job->bytes;
  if (!job->trouble.empty()) reportBadResource(picture.name(), job->trouble);
  if (job->dropped) return {};
  return std::move(job->levels);
}

bool Preparer::runSmallQueued() {
  std::shared_ptr<Preparing> small;
  {
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(queue_, [](const std::shared_ptr<Preparing>& job) {
      const auto picture = job->picture.lock();
      return picture && picture->size().width * picture->size().height < kLargeArea;
    });
    if (found == queue_.end()) return false;
    small = std::move(*found);
    queue_.erase(found);
  }
  {
    const std::lock_guard lock(small->mutex);
    if (small->state != Preparing::State::kQueued) return true;
    small->state = Preparing::State::kRunning;
  }
  run(*small);
  return true;
}

void Preparer::dropUntaken() {
  std::erase_if(waiting_, [](const std::weak_ptr<Preparing>& job) {
    const auto alive = job.lock();
    return !alive || alive->taken || alive->dropped;
  });
  std::vector<std::shared_ptr<Preparing>> done;
  std::size_t held = 0;
  for (const std::weak_ptr<Preparing>& waiting : waiting_) {
    // A worker may just have let go of the last preparation of a picture that has gone.
    auto job = waiting.lock();
    if (!job) continue;
    const std::lock_guard lock(job->mutex);
    if (job->state != Preparing::State::kDone) continue;
    held += job->bytes;
    // What is to show soon was taken by the look ahead after it was made.
    if (!job->seenDoneAt) job->seenDoneAt = looksAhead_;
    if (looksAhead_ <= *job->seenDoneAt) continue;
    // Passed over, as the views of a person who has left, it may wait here for a while, but no
    // longer holds up the workers: what is on its way to the screen comes first.
    if (std::exchange(job->counted, false)) *held_ -= job->bytes;
    done.push_back(std::move(job));
  }
  for (auto oldest = done.begin(); held > kMostHeldBytes && oldest != done.end(); ++oldest) {
    Preparing& job = **oldest;
    const std::lock_guard lock(job.mutex);
    held -= job.bytes;
    job.levels = {};
    job.dropped = true;
  }
}

void Preparer::work() {
  for (;;) {
    std::shared_ptr<Preparing> job;
    {
      std::unique_lock lock(mutex_);
      for (;;) {
        if (stopping_) return;
        if (queue_.empty()) {
          queued_.wait(lock);
        } else if (holdsTooMuch()) {
          // Too much made ahead waits: the main thread takes or drops it within a frame or two.
          queued_.wait_for(lock, kHeldWait);
        } else {
          break;
        }
      }
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    {
      const std::lock_guard lock(job->mutex);
      if (job->state != Preparing::State::kQueued) continue;  // the main thread took it
      job->state = Preparing::State::kRunning;
    }
    run(*job);
    ++finished_;
  }
}

void Preparer::run(Preparing& job) {
  // A picture that has gone is not worth the work.
  if (!job.picture.expired()) {
    DecodedPng made = job.make(job.finest);
    job.trouble = std::move(made.trouble);
    if (job.trouble.empty()) job.levels = levelsOf(std::move(made.image), job.finest);
    for (const PixelLevel& level : job.levels.levels) job.bytes += level.pixels.pixels.size();
    job.bytes *= sizeof(Color);
  }
  {
    const std::lock_guard lock(job.mutex);
    job.state = Preparing::State::kDone;
    if (job.bytes > 0 && job.held) {
      *job.held += job.bytes;
      job.counted = true;
    }
  }
  job.done.notify_all();
}

}  // namespace sdl
}  // namespace wardrun
