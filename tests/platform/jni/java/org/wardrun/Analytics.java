package org.wardrun;

final class Analytics {
  static void sendScreen(String name) { Calls.note(name); }
  static void sendEvent(String a, String b, String c, int value) { Calls.note(a, b, c, value); }
  static void setTrackerWithTrackingId(String id) { Calls.note(id); }
  static void setDispatchInterval(int seconds) { Calls.note(seconds); }
  static void setTrackUncaughtExceptions(boolean track) { Calls.note(track); }
  static void setCustomDimension(int index, String value) { Calls.note(index, value); }
}
