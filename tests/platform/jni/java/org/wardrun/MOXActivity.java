package org.wardrun;

final class MOXActivity {
  static void showInterstitialAd() { Calls.note(); }

  static void showVideoAd() {
    Calls.note();
    AndroidJNI.onAnotherThread(AndroidJNI::getReward);
  }
}
