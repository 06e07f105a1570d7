// The plate that counts three minutes down, for the next energy and for the shop's next video. It
// shows only while it runs. After 00:00 it rests on 03:00 for a second, and ends on the tick after.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace wardrun {

class Countdown : public Sprite {
 public:
  static constexpr int kCycleSeconds = 180;

  // `onEnd` runs once it has stopped by itself, and may start it again.
  explicit Countdown(Callback onEnd);

  void start(int seconds = kCycleSeconds);
  void stop();
  // One second's step; it takes one by itself every second.
  void Timer();

  // Stores what is left. During the last second that is -1 minutes and 59 seconds.
  void save(std::string_view minutesKey, std::string_view secondsKey) const;
  // What `save` stored, in seconds.
  static int load(std::string_view minutesKey, std::string_view secondsKey);

 private:
  void setSecondsLeft(int seconds);

  Callback onEnd_;
  int secondsLeft_ = kCycleSeconds;
  Label* minutes_;
  Label* seconds_;
};

}  // namespace wardrun
