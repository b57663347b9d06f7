#pragma once
// The outcome of every platform operation: a record with "code" (a 32-bit integer; 9999 when
// absent or of another kind) and "description" (text or null), and, for OVResultOf<T>,
// "content".

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ov_object.h"

class OVResult : public OVObject {
 public:
  // Several constants share a value (and so their default text).
  enum class OVResultCode : int32_t {
    Success = 200,
    BadRequest = 400,
    AuthFailure = 401,
    Forbidden = 403,
    NotFound = 404,
    NotExistData = 406,
    ConflictData = 409,
    InternalError = 500,
    UnderMainternance = 503,
    ServiceUnavailable = 503,
    NetworkFailure = 1001,
    ServerTimeout = 2001,
    ServerException = 2002,
    ServerInvalidResponse = 2003,
    InitializationFailed = 3000,
    NotInitialized = 3001,
    NotAuthorized = 3002,
    InvalidParameter = 4000,
    ClientException = 4001,
    IdpAuthFailure = 4010,
    UserCanceled = 9001,
    AppTerminate = 9900,
    Failure = 9999,
    PlayerPunishment = 461,
    PromotionNotExist = 406,
    CouponInvalid = 403,
    CouponUsed = 460,
    CouponSoldout = 461,
    CouponExpired = 462,
    CouponExceed = 463,
    CouponNotOwner = 464,
    CouponServerError = 503,
    MessageBoxIdNotFound = 463,
  };

  static constexpr const char* keyCode = "code";
  static constexpr const char* keyDescription = "description";

  OVResult() = default;
  explicit OVResult(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {}
  // Stores the code and its default description.
  explicit OVResult(int32_t code);
  explicit OVResult(OVResultCode code) : OVResult(static_cast<int32_t>(code)) {}
  OVResult(int32_t code, std::optional<std::string> description);

  int32_t code() const;
  void SetCode(int32_t code);
  std::optional<std::string> description() const;
  void SetDescription(std::optional<std::string> description);
  bool isSuccess() const { return code() == 200; }

  static std::string GetDefaultDescription(int32_t code);

  // {"code":200,description:"Success"}: only the key code is quoted.
  virtual std::string ToString() const;
};

// A result that carries data under "content". T is one of the value types that
// SKObjectExt::GetValueOrDefault reads (bool, int32_t, OVDictionaryPtr, ...).
template <typename T>
class OVResultOf : public OVResult {
 public:
  OVResultOf() = default;
  explicit OVResultOf(OVDictionaryPtr dictionary) : OVResult(std::move(dictionary)) {}
  // Code and description stored unchanged (no default description).
  OVResultOf(int32_t code, std::optional<std::string> description)
      : OVResult(code, std::move(description)) {}

  T content() const { return SKObjectExt::GetValueOrDefault<T>(*this, "content", T{}); }
  void SetContent(T value) { Set("content", OVValue(std::move(value))); }

  // Detailed: the whole dictionary. Otherwise the text of a copy without "content".
  std::optional<std::string> AsJson(bool detailed) const override {
    if (detailed || !dictionary_) return OVObject::AsJson(true);
    OVDictionaryPtr copy = CopyOVDictionary(*dictionary_);
    copy->Remove("content");
    return OVResult(copy).AsJson(true);
  }
};
