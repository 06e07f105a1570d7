package org.wardrun;

final class AppActivity {
  static void getInstance() { Calls.note(); }
  static void showMore() { Calls.note(); }
  static void hideMore() { Calls.note(); }
  static void mainScreenTrue() { Calls.note(); }
  static void mainScreenFalse() { Calls.note(); }
  static void adshow() { Calls.note(); }
  static void adhide() { Calls.note(); }
  static void submitScore(String id, int score) { Calls.note(id, score); }
  static void showLeaderboard(String id) { Calls.note(id, id.length()); }

  static void signin() {
    Calls.note();
    AndroidJNI.onAnotherThread(AndroidJNI::SignInSuccessfully);
  }

  static void signout() {
    Calls.note();
    AndroidJNI.onAnotherThread(AndroidJNI::SignOutSuccessfully);
  }
}
