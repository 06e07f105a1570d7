/*
 * Runs a Java virtual machine inside the test program and sends it the game's requests through
 * JniHost. Java notes the calls that arrive, and takeJavaCalls() fetches that text and clears it.
 * Answers travel the other way, from Java into native code, and change the game's globals at the
 * director's next tick. The tests share one machine, so the fixture throws away old notes before
 * each of them.
 */
#include "platform/jni/JniHost.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/Director.h"
#include "engine/Store.h"
#include "frame/Globals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "tests/support/LogCapture.h"

// Tells Java that the library "wardrun" is linked into this program.
extern "C" JNIEXPORT jint JNI_OnLoad_wardrun(JavaVM*, void*) {
  // Java accepts a library that is linked into the program only if this function asks for version
  // 1.8 or later.
  return JNI_VERSION_1_8;
}

// The virtual machine handles segmentation faults of its own, and never frees its memory.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:detect_leaks=0";
}

namespace wardrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A process can hold just one machine, so it is made at the first call and kept until the program
// ends. The thread that makes it is attached to Java from then on.
JavaVM& javaVm() {
  static JavaVM* const vm = [] {
    // The options take pointers to characters that are not const, hence arrays. They need to live
    // no longer than the call that creates the machine.
    char classPath[] = "-Djava.class.path=" TEST_CLASSES;
    char strictChecks[] = "-Xcheck:jni";
    // KeepsNoStringAlive relies on this small heap: a larger one could hold all its strings and
    // hide a leak.
    char smallHeap[] = "-Xmx32m";
    char noStatistics[] = "-XX:-UsePerfData";
    JavaVMOption options[] = {{classPath}, {strictChecks}, {smallHeap}, {noStatistics}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* made = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&made, &env, &arguments) != JNI_OK) std::abort();
    return made;
  }();
  return *vm;
}

// What has reached Java since the last call.
std::string takeJavaCalls() {
  JNIEnv* env = nullptr;
  // Finds the environment of the calling thread, so this function has to run on a thread that is
  // attached, as the test's own is.
  javaVm().GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
  jclass calls = env->FindClass("org/wardrun/Calls");
  auto text = static_cast<jstring>(env->CallStaticObjectMethod(
      calls, env->GetStaticMethodID(calls, "take", "()Ljava/lang/String;")));
  EXPECT_FALSE(env->ExceptionCheck());
  const char* characters = env->GetStringUTFChars(text, nullptr);
  std::string result = characters;
  env->ReleaseStringUTFChars(text, characters);
  // Local references are freed when native code returns to Java. This thread was not called from
  // Java, so they have to be released by hand.
  env->DeleteLocalRef(text);
  env->DeleteLocalRef(calls);
  return result;
}

class JniHostTest : public testing::Test {
 protected:
  // The body runs after the members are built, so it also clears what the making of host_ may have
  // caused.
  JniHostTest() {
    resetGlobals();
    takeJavaCalls();
  }

  Store store_;
  Director director_;
  JniHost host_{javaVm()};
  LogCapture log_;
};

TEST_F(JniHostTest, EveryOperationReachesItsMethod) {
  using Analytics = GoogleAnalytics;
  // Lambdas without captures turn into plain function pointers and can share a table with the
  // functions. The text é医 takes five bytes in UTF-8 but two characters in Java, so passing it
  // byte by byte would not match.
  const std::pair<void (*)(), std::string> operations[] = {
      {demoClass::getInstance, "AppActivity.getInstance"},
      {demoClass::MOXPromotion_ShowMoreButton, "AppActivity.showMore"},
      {demoClass::MOXPromotion_HideMoreButton, "AppActivity.hideMore"},
      {[] { demoClass::MOXPromotion_ShowHomeScreenPopup(true); }, "AppActivity.mainScreenTrue"},
      {[] { demoClass::MOXPromotion_ShowHomeScreenPopup(false); }, "AppActivity.mainScreenFalse"},
      {demoClass::ShowFullScreenAd, "MOXActivity.showInterstitialAd"},
      {demoClass::Show_Banner, "AppActivity.adshow"},
      {demoClass::Hide_Banner, "AppActivity.adhide"},
      {[] { demoClass::showVideoAd("Item1"); }, "MOXActivity.showVideoAd"},
      {demoClass::signIn, "AppActivity.signin"},
      {demoClass::signOut, "AppActivity.signout"},
      {[] { demoClass::submitScore(12, "id"); }, "AppActivity.submitScore id 12"},
      {[] { demoClass::showLeaderboard("é医"); }, "AppActivity.showLeaderboard é医 2"},
      {demoClass::rateThisApp, "AndroidJNI.rateThisApp"},
      {[] { demoClass::setMultiTouchOn(true); }, "GameSurfaceView.multitouchon"},
      {[] { demoClass::setMultiTouchOn(false); }, "GameSurfaceView.multitouchoff"},
      {[] { Analytics::sendScreen("a : b"); }, "Analytics.sendScreen a : b"},
      {[] { Analytics::sendEvent("a", "b", "c", -7); }, "Analytics.sendEvent a b c -7"},
      {[] { Analytics::setTrackerWithTrackingId("t"); }, "Analytics.setTrackerWithTrackingId t"},
      {[] { Analytics::setDispatchInterval(30); }, "Analytics.setDispatchInterval 30"},
      {[] { Analytics::setTrackUncaughtExceptions(true); },
       "Analytics.setTrackUncaughtExceptions true"},
      {[] { Analytics::setCustomDimension(2, "v"); }, "Analytics.setCustomDimension 2 v"},
  };
  for (const auto& [operation, expected] : operations) {
    operation();
    // Comparing the whole text, with the mark that ends a call, also catches a request that
    // reaches Java twice or brings another along.
    EXPECT_EQ(takeJavaCalls(), expected + ";");
  }
  EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 2.5f);
  EXPECT_THAT(log_.errors, testing::IsEmpty());
}

TEST_F(JniHostTest, AMissingClassOrMethodOrAnExceptionIsLoggedAndTheNextCallWorks) {
  EXPECT_FALSE(host_.call({"Absent", "adshow"}));
  // The method exists without parameters; the extra number makes the signature (I)V, which is not
  // found.
  EXPECT_FALSE(host_.call({Host::kAppActivity, "adshow", {1}}));
  EXPECT_EQ(host_.callForFloat({Host::kMediaManager, "absent"}), std::nullopt);
  // The empty name makes the Java side throw, and the caller gets 0 instead of a length.
  EXPECT_EQ(demoClass::GetSoundDuration(""), 0);
  EXPECT_THAT(log_.debugLines, ElementsAre(HasSubstr("no class for Absent.adshow()V"),
                                           HasSubstr("no method for AppActivity.adshow(I)V"),
                                           HasSubstr("no method for MediaManager.absent()F")));
  EXPECT_THAT(log_.errors, ElementsAre(HasSubstr("getTotalDuration threw")));

  // An exception left pending would spoil this call, so its arrival proves that the host cleared
  // it.
  demoClass::Show_Banner();
  EXPECT_EQ(takeJavaCalls(), "AppActivity.adshow;");
}

TEST_F(JniHostTest, CallsFromAThreadThatJavaDoesNotKnow) {
  // The new thread is unknown to Java until the host attaches it. join() makes sure that the call
  // is over before its note is read.
  std::thread(demoClass::Show_Banner).join();
  EXPECT_EQ(takeJavaCalls(), "AppActivity.adshow;");
}

TEST_F(JniHostTest, KeepsNoStringAlive) {
  // Together these are several times the size of the Java heap.
  const std::string name(1 << 20, 'x');
  // Nothing returns to Java between the calls, so the host must let go of each string itself or
  // the heap runs full and the length is no longer found.
  for (int i = 0; i < 100; ++i) ASSERT_GT(demoClass::GetSoundDuration(name), 0);
}

TEST_F(JniHostTest, NativesCalledOnAJavaThreadTakeEffectAtTheNextTick) {
  demoClass::signIn();
  demoClass::showVideoAd("Item2");
  host_.call({Host::kBridge, "reportBanner", {"79"}});
  host_.call({Host::kBridge, "reportWhatIsIgnored"});
  // Drops the notes of the four requests, so that the check after the tick sees only what the tick
  // sends.
  takeJavaCalls();
  EXPECT_FALSE(isSignIn);
  EXPECT_FALSE(demoClass::checkInApp("Item2"));
  EXPECT_EQ(ScalePixels, 100);

  director_.tick();
  EXPECT_TRUE(isSignIn);
  EXPECT_TRUE(demoClass::checkInApp("Item2"));
  // The report of 79 moves the value from 100 to 80, and not before the tick.
  EXPECT_EQ(ScalePixels, 80);
  EXPECT_EQ(takeJavaCalls(), "AndroidJNI.taskbarRemoveCallback;");

  demoClass::signOut();
  // Signing out follows the same path and also needs a tick before the global changes.
  director_.tick();
  EXPECT_FALSE(isSignIn);
  EXPECT_THAT(log_.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace wardrun
