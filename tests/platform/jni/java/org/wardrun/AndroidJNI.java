package org.wardrun;

import java.util.concurrent.CompletableFuture;

final class AndroidJNI {
  // The library is the test program itself, so the natives are found by their exported names.
  static { System.loadLibrary("wardrun"); }

  static native void getReward();
  static native void SignInSuccessfully();
  static native void SignOutSuccessfully();
  static native void videoFailCallback();
  static native void InternetFalseCallback();
  static native void InternetTrueCallback();
  static native void ScaleMyView(String text);

  static void rateThisApp() { Calls.note(); }
  static void taskbarRemoveCallback() { Calls.note(); }

  static void onAnotherThread(Runnable work) { CompletableFuture.runAsync(work).join(); }

  static void reportBanner(String text) { onAnotherThread(() -> ScaleMyView(text)); }

  static void reportWhatIsIgnored() {
    videoFailCallback();
    InternetFalseCallback();
    InternetTrueCallback();
    ScaleMyView(null);
  }
}
