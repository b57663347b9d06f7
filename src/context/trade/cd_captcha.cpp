/*
 * Decides whether a purchase has to pass a code check, builds the code and compares the typed
 * answer with it. TryUseCaptcha sets IsCheckCaptcha and InitCaptcha does nothing while that is
 * false, so the two run in that order. PassCaptcha counts a purchase and rearms the random draw,
 * which TryUseCaptcha otherwise holds back after a miss.
 */
#include "context/trade/cd_captcha.h"

#include <limits>

#include "context/context_singleton.h"
#include "network/qm_net_random.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using Quenmar::Network::QmNetRandom;

RT_RECORD(CDCaptcha, rt::binding::Context, QM_BIND_FIELD(IsCheckCaptcha), QM_BIND_FIELD(IsSuccessCaptcha),
          QM_BIND_FIELD(CaptchaValue1), QM_BIND_FIELD(CaptchaValue2), QM_BIND_FIELD(CaptchaValue3),
          QM_BIND_FIELD(CaptchaValue4), QM_BIND_FIELD(CaptchaRotate1), QM_BIND_FIELD(CaptchaRotate2),
          QM_BIND_FIELD(CaptchaRotate3), QM_BIND_FIELD(CaptchaRotate4), QM_BIND_FIELD(CaptchaValue))

CDCaptcha* CDCaptcha::Get() { return QmContextSingleton<CDCaptcha>::Get(); }

void CDCaptcha::TryUseCaptcha(int32_t minBeginCount, bool isForceUse) {
  if (isForceUse) {
    m_nPassedCount = 0;
    SetIsCheckCaptcha(true);
    return;
  }
  // The count starts at -1, so the first call can draw at once: with minBeginCount 3 it becomes 3.
  // Once InitCaptcha has set it to 0, three PassCaptcha calls are needed before the next draw.
  if (m_nPassedCount < 0) m_nPassedCount = minBeginCount;
  const int32_t r = QmNetRandom::CreateRandomNumber(0, std::numeric_limits<int32_t>::max());
  if (m_nPassedCount >= minBeginCount && isRefreshRandomCheck) {
    if (r % 3 != 0) {
      isRefreshRandomCheck = false;
      return;
    }
    SetIsCheckCaptcha(true);
    return;
  }
  SetIsCheckCaptcha(false);
}

void CDCaptcha::InitCaptcha(int32_t randomMaxValue) {
  if (!IsCheckCaptcha()) return;
  SetCaptchaValue1(QmNetRandom::CreateRandomNumber(0, randomMaxValue + 1));
  SetCaptchaValue2(QmNetRandom::CreateRandomNumber(0, randomMaxValue + 1));
  SetCaptchaValue3(QmNetRandom::CreateRandomNumber(0, randomMaxValue + 1));
  SetCaptchaValue4(QmNetRandom::CreateRandomNumber(0, randomMaxValue + 1));
  // The values are joined without a separator: 4, 0, 7 and 2 give "4072".
  SetCaptchaValue(rt::Format("{0}{1}{2}{3}", {CaptchaValue1(), CaptchaValue2(), CaptchaValue3(), CaptchaValue4()}));
  const int32_t low = -MAX_ZROTATE_ABS_VALUE, high = MAX_ZROTATE_ABS_VALUE + 1;
  SetCaptchaRotate1(QmNetRandom::CreateRandomNumber(low, high));
  SetCaptchaRotate2(QmNetRandom::CreateRandomNumber(low, high));
  SetCaptchaRotate3(QmNetRandom::CreateRandomNumber(low, high));
  SetCaptchaRotate4(QmNetRandom::CreateRandomNumber(low, high));
  SetIsSuccessCaptcha(false);
  m_nPassedCount = 0;
}

bool CDCaptcha::IsEquals(const std::string& inputValue) const {
  return CaptchaValue().has_value() && inputValue == *CaptchaValue();
}

bool CDCaptcha::IsEquals(const std::vector<int32_t>& inputValues) const {
  // The count is checked first because joining loses the boundaries: 40, 7, 2 would also read
  // "4072".
  if (inputValues.size() != MAX_CAPTCHA_COUNT) return false;
  std::string text;
  for (int32_t value : inputValues) text += std::to_string(value);
  return IsEquals(text);
}

void CDCaptcha::PassCaptcha() {
  isRefreshRandomCheck = true;
  ++m_nPassedCount;
}

void CDCaptcha::ResetPassed() {
  m_nPassedCount = 0;
  SetIsCheckCaptcha(false);
}
