#include "platform/jni/JniHost.h"

#include "engine/Log.h"

namespace wardrun {
namespace {

constexpr char kPackage[] = "org/wardrun/";

// The calling thread's environment for the length of one call. It releases every local reference
// made meanwhile, and attaches a thread that Java does not know for just that long.
class JavaScope {
 public:
  explicit JavaScope(JavaVM& vm) : vm_(vm) {
    void* env = nullptr;
    if (vm_.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
      attached_ = vm_.AttachCurrentThread(&env, nullptr) == JNI_OK;
    }
    env_ = static_cast<JNIEnv*>(env);
    if (env_ && env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
      env_->ExceptionClear();
      env_ = nullptr;
    }
  }
  ~JavaScope() {
    if (env_) env_->PopLocalFrame(nullptr);
    if (attached_) vm_.DetachCurrentThread();
  }
  JavaScope(const JavaScope&) = delete;
  JavaScope& operator=(const JavaScope&) = delete;

  // Null when Java cannot be reached.
  JNIEnv* env() const { return env_; }

 private:
  static constexpr int kLocalReferences = 8;

  JavaVM& vm_;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

std::string signatureOf(const HostCall& call, char resultType) {
  // In the order of the alternatives of `HostCall::Argument`.
  constexpr const char* kTypes[] = {"I", "Z", "Ljava/lang/String;"};
  std::string signature = "(";
  for (const HostCall::Argument& argument : call.arguments) signature += kTypes[argument.index()];
  return signature + ')' + resultType;
}

jvalue toJava(JNIEnv& env, const HostCall::Argument& argument) {
  if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
  if (const auto* flag = std::get_if<bool>(&argument)) return {.z = *flag};
  return {.l = env.NewStringUTF(std::get<std::string>(argument).c_str())};
}

// An exception left pending would break the thread's next use of Java.
bool threw(JNIEnv& env, const HostCall& call) {
  if (!env.ExceptionCheck()) return false;
  logError("Java: {}.{} threw an exception", call.className, call.method);
  env.ExceptionDescribe();
  env.ExceptionClear();
  return true;
}

struct Outcome {
  bool found = false;
  std::optional<float> result;
};

// `resultType` is 'V' or 'F'.
Outcome invoke(JavaVM& vm, const HostCall& call, char resultType) {
  const JavaScope scope(vm);
  if (!scope.env()) {
    logError("Java: cannot reach the virtual machine for {}.{}", call.className, call.method);
    return {};
  }
  JNIEnv& env = *scope.env();

  const std::string signature = signatureOf(call, resultType);
  jclass owner = env.FindClass((kPackage + call.className).c_str());
  jmethodID method =
      owner ? env.GetStaticMethodID(owner, call.method.c_str(), signature.c_str()) : nullptr;
  if (!method) {
    env.ExceptionClear();
    logDebug("Java: no {} for {}.{}{}", owner ? "method" : "class", call.className, call.method,
             signature);
    return {};
  }

  std::vector<jvalue> arguments;
  for (const HostCall::Argument& argument : call.arguments) {
    arguments.push_back(toJava(env, argument));
    if (threw(env, call)) return {.found = true};
  }
  std::optional<float> result;
  if (resultType == 'F') {
    result = env.CallStaticFloatMethodA(owner, method, arguments.data());
  } else {
    env.CallStaticVoidMethodA(owner, method, arguments.data());
  }
  return {.found = true, .result = threw(env, call) ? std::nullopt : result};
}

}  // namespace

bool JniHost::call(const HostCall& call) {
  return invoke(vm_, call, 'V').found;
}

std::optional<float> JniHost::callForFloat(const HostCall& call) {
  return invoke(vm_, call, 'F').result;
}

}  // namespace wardrun
