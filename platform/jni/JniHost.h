// The host of a game that runs inside a Java app: each request calls a static method of a class in
// the package org.wardrun. A missing class or method and a Java exception are logged and go no
// further.
#pragma once

#include <jni.h>

#include "frame/Host.h"

namespace wardrun {

class JniHost : public Host {
 public:
  explicit JniHost(JavaVM& vm) : vm_(vm) {}

  bool call(const HostCall& call) override;
  std::optional<float> callForFloat(const HostCall& call) override;

 private:
  JavaVM& vm_;
};

}  // namespace wardrun
