#include "platform/ov_core.h"

#include <string>

#include "platform/ov_debug.h"

namespace {

void LogAssert(const OVResult& param) {
  OVDebug::Error("OVCore::AssertCallback called : " + param.ToString());
}

}  // namespace

bool OVCore::AssertCallback(bool expression, const OVResult& param, ResultCallback callback) {
  if (expression) return false;
  LogAssert(param);
  if (callback) {
    RunOnMainThread([callback = std::move(callback), param] { callback(param); });
  }
  return true;
}

bool OVCore::AssertCallback(bool expression, const OVResult& param, OVDictionaryPtr param2,
                            ResultContentCallback callback) {
  if (expression) return false;
  LogAssert(param);
  if (callback) {
    RunOnMainThread([callback = std::move(callback), param, param2] { callback(param, param2); });
  }
  return true;
}
