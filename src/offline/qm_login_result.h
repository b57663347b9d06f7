#pragma once
// The local mode's sign-in result as the development server gave it: its outcome, the session's
// token and one number. Nothing in this client makes or reads it; the local sign-in answers with
// the user aggregate instead.

#include <cstdint>
#include <string>

#include "runtime/base/enum_names.h"

#define QM_ENUM_eQmNetLoginResult(X) \
  X(OK, 0) X(SUCCESS, 1) X(COMPLETE, 2) X(ERROR, 100) X(TIMEOUT, 101) X(EXPIRED, 102) X(FAIL, 103)
RT_ENUM(eQmNetLoginResult, int32_t, QM_ENUM_eQmNetLoginResult);

struct QmLoginResult {
  eQmNetLoginResult result = eQmNetLoginResult::OK;
  std::string tokenID;
  int32_t data = 0;
};
