package org.wardrun;

final class MediaManager {
  static float getTotalDuration(String file) {
    if (file.isEmpty()) throw new IllegalArgumentException("thrown on purpose");
    return file.length() / 2f;
  }
}
