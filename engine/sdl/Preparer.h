// Makes pictures' pixels ahead of their first drawing on worker threads: decoded, halved down to
// the coarsest level that the renderer keeps, with each level's ink found and framed for its page,
// so that the main thread only copies them into the renderer. SDL's renderer is never touched here.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Texture.h"

namespace wardrun::sdl {

// Level 0 has the picture's own pixels, and each further one half as many each way.
inline constexpr int kCoarsestLevel = 3;

// The level that looks best for a picture drawn at `zoom` screen pixels to a design unit.
int levelFor(Size picture, float zoom);

// One level of a picture as the renderer takes it.
struct PixelLevel {
  Image pixels;  // with a gutter round the ink if it shares a page, else the whole level
  SDL_Rect ink;  // in the level's own pixels; never empty
  bool shared;   // goes on a page with others
};

struct PixelLevels {
  int finest = 0;
  bool opaque = false;
  std::vector<PixelLevel> levels;  // from `finest` on, while there is ink
};

// From the image of level `finest` on.
PixelLevels levelsOf(Image image, int finest);

// One picture's preparation, shared by the main thread and a worker.
struct Preparing {
  enum class State { kQueued, kRunning, kDone };

  ~Preparing() {
    if (counted) *held -= bytes;
  }

  std::weak_ptr<const Texture> picture;
  Texture::ThreadSafePixelMaker make;
  int finest = 0;
  std::mutex mutex;
  std::condition_variable done;
  State state = State::kQueued;
  PixelLevels levels;
  std::size_t bytes = 0;  // of the levels
  // Where the bytes of those that wait are counted, which may outlive the preparer at exit.
  std::shared_ptr<std::atomic<std::size_t>> held;
  bool counted = false;
  std::string trouble;
  // Main thread only.
  bool taken = false;
  bool dropped = false;                     // for memory, before anyone took it
  std::optional<std::uint64_t> seenDoneAt;  // the looks ahead by then, once `dropUntaken` saw it
};

class Preparer {
 public:
  static Preparer& shared();
  ~Preparer();

  // The zoom of a picture at scale 1 in the window, or 0 while there is none. Main thread only.
  void setPlainZoom(float zoom);
  bool isOn() const { return plainZoom_ > 0 && switchedOn_; }
  void switchOn(bool on) { switchedOn_ = on; }
  // Stands in a picture's place of preparation while the renderer has it, so that it is not
  // prepared again. Main thread only.
  static const std::shared_ptr<Preparing>& inRenderer();
  // Queues the picture, unless it is prepared, under way or in the renderer, or cannot be prepared.
  // With a level it is queued for that level whatever it had.
  void prepare(const std::shared_ptr<const Texture>& picture, std::optional<int> finest = {});
  bool isReady(const Texture& picture, int finest);
  // How many preparations have finished so far, which tells whether more may be ready.
  std::uint64_t finished() const { return finished_; }
  // Whether the workers wait for what they made to be taken, or passed over by a look ahead.
  bool holdsTooMuch() const;
  // The renderer has looked through all that is on its way to the screen and taken what was ready.
  void lookedAhead() { ++looksAhead_; }
  // What a whole look ahead has left no longer holds up the workers, and the oldest of it is
  // dropped while all that waits holds more than the workers may make ahead. Called once a frame.
  // The pictures dropped are made when first drawn, as without preparation. Main thread only.
  void dropUntaken();
  // What was prepared for the picture at level `finest`, waiting for it if it is under way and
  // making it here if no worker has started. Nothing if it was not prepared, or at another level.
  // A trouble is reported. Main thread only.
  std::optional<PixelLevels> take(const Texture& picture, int finest);

 private:
  Preparer() = default;
  void work();
  // Makes the first small picture in the queue, if there is one.
  bool runSmallQueued();
  static void run(Preparing& job);

  float plainZoom_ = 0;
  bool switchedOn_ = true;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::shared_ptr<Preparing>> queue_;
  std::vector<std::weak_ptr<Preparing>> waiting_;  // from the oldest; main thread only
  // By prepared pixels that nobody has taken yet.
  std::shared_ptr<std::atomic<std::size_t>> held_ = std::make_shared<std::atomic<std::size_t>>(0);
  std::atomic<std::uint64_t> finished_ = 0;
  std::uint64_t looksAhead_ = 0;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace wardrun::sdl
