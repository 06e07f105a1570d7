// The native methods of the Java class org.wardrun.AndroidJNI.

#include <jni.h>

#include "frame/AndroidJNI.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_wardrun_AndroidJNI_getReward(JNIEnv*, jclass) {
  wardrun::AndroidJNI_getReward();
}

JNIEXPORT void JNICALL Java_org_wardrun_AndroidJNI_SignInSuccessfully(JNIEnv*, jclass) {
  wardrun::AndroidJNI_SignInSuccessfully();
}

JNIEXPORT void JNICALL Java_org_wardrun_AndroidJNI_SignOutSuccessfully(JNIEnv*, jclass) {
  wardrun::AndroidJNI_SignOutSuccessfully();
}

JNIEXPORT void JNICALL Java_org_wardrun_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text) {
  const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
  if (!characters) return;
  wardrun::AndroidJNI_ScaleMyView(characters);
  env->ReleaseStringUTFChars(text, characters);
}

// The Java side reports these too; the game has no use for them.
JNIEXPORT void JNICALL Java_org_wardrun_AndroidJNI_videoFailCallback(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_org_wardrun_AndroidJNI_InternetFalseCallback(JNIEnv*, jclass) {}
JNIEXPORT void JNICALL Java_org_wardrun_AndroidJNI_InternetTrueCallback(JNIEnv*, jclass) {}

}  // extern "C"
