#pragma once
// The code check before a market purchase: after a number of purchases passed without it, each
// new purchase has one chance in three to ask for four typed digits. It only paces the player on
// this client (nothing is stored or sent); the server enforces purchase limits on its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDCaptcha : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDCaptcha);
  static CDCaptcha* Get();
  static constexpr int MAX_CAPTCHA_COUNT = 4;
  static constexpr int MAX_ZROTATE_ABS_VALUE = 55;

  QM_BINDABLE(PropertyBool, bool, IsCheckCaptcha)
  QM_BINDABLE(PropertyBool, bool, IsSuccessCaptcha)
  QM_BINDABLE(PropertyInt, int32_t, CaptchaValue1)
  QM_BINDABLE(PropertyInt, int32_t, CaptchaValue2)
  QM_BINDABLE(PropertyInt, int32_t, CaptchaValue3)
  QM_BINDABLE(PropertyInt, int32_t, CaptchaValue4)
  QM_BINDABLE(PropertyInt, int32_t, CaptchaRotate1)
  QM_BINDABLE(PropertyInt, int32_t, CaptchaRotate2)
  QM_BINDABLE(PropertyInt, int32_t, CaptchaRotate3)
  QM_BINDABLE(PropertyInt, int32_t, CaptchaRotate4)
  QM_BINDABLE(PropertyString, std::optional<std::string>, CaptchaValue)

  int32_t m_nPassedCount = -1;
  bool isRefreshRandomCheck = true;

  void TryUseCaptcha(int32_t minBeginCount, bool isForceUse);
  void InitCaptcha(int32_t randomMaxValue);
  bool IsEquals(const std::string& inputValue) const;
  bool IsEquals(const std::vector<int32_t>& inputValues) const;
  void PassCaptcha();
  void ResetPassed();
};
