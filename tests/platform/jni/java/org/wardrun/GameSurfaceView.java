package org.wardrun;

final class GameSurfaceView {
  static void multitouchon() { Calls.note(); }
  static void multitouchoff() { Calls.note(); }
}
