// What a mini-game needs of the floor that it is opened over.
#pragma once

namespace wardrun {

class MiniGameHost {
 public:
  // The treatment at that station is done. Each game says so once, solved or out of time.
  virtual void ActivityDoneCallBack(int stationKind, int stationIndex) = 0;

 protected:
  ~MiniGameHost() = default;
};

}  // namespace wardrun
