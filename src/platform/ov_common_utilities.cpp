/*
 * Turns platform values into text, date-times into milliseconds and back, and clear text into
 * encrypted hex. TextForm and the two container functions call one another, so nested lists and
 * dictionaries unfold by recursion, with brackets added at each level. Nothing here keeps state
 * between calls. A key that does not decode, a failed encryption or a time out of range comes back
 * as an empty optional.
 */
#include "platform/ov_common_utilities.h"

#include "runtime/base/aes.h"
#include "runtime/base/base64.h"
#include "runtime/base/hex.h"
#include "runtime/base/number_format.h"

namespace OVString {

namespace {
// The comma goes in only once built holds text, so 1, 2 and 3 become 1,2,3 and no trailing comma
// has to be cut off.
void Join(std::string& built, const std::string& piece) {
  if (built.empty()) {
    built = piece;
  } else {
    built += ",";
    built += piece;
  }
}
}  // namespace

std::string TextForm(const OVValue& value) {
  switch (value.Kind()) {
    case OVValueKind::Null:
      return "";
    case OVValueKind::Bool:
      return *value.AsBool() ? "True" : "False";
    case OVValueKind::Int32:
      return std::to_string(*value.AsInt32());
    case OVValueKind::Int64:
      return std::to_string(*value.AsInt64());
    case OVValueKind::Float:
      return rt::FloatToString(*value.AsFloat());
    case OVValueKind::Double:
      return rt::DoubleToString(*value.AsDouble());
    case OVValueKind::String:
      return *value.AsString();
    case OVValueKind::List:
      return GetStringFromList(value.AsList());
    case OVValueKind::Dictionary:
      return GetStringFromDictionary(value.AsDictionary());
  }
  return "";
}

std::string GetStringFromList(const OVListPtr& list) {
  if (!list) return "";
  std::string built;
  for (const OVValue& item : *list) Join(built, TextForm(item));
  return "[" + built + "]";
}

std::string GetStringFromDictionary(const OVDictionaryPtr& dictionary) {
  if (!dictionary) return "";
  std::string built;
  for (const auto& [key, item] : *dictionary) Join(built, "\"" + key + "\":" + TextForm(item));
  return "{" + built + "}";
}

}  // namespace OVString

namespace OVDateTime {

// A tick is 100 ns, so 10000 make a millisecond: 15000 ticks after the epoch give 1, and 15000
// before it give -1.
int64_t GetMilliSeconds(const rt::DateTime& dateTime) {
  // Integer division truncates toward zero, as the class library's TotalMilliseconds cast does.
  return (dateTime.Ticks() - rt::DateTime::UnixEpochTicks) / 10000;
}

std::optional<rt::DateTime> FromMilliSeconds(int64_t milliSeconds) {
  // The bounds are tested before the multiplication by 10000, which could overflow int64 for a
  // huge input. kMinMs is the way back from 1970 to tick 0.
  constexpr int64_t kMaxMs = (rt::DateTime::MaxTicks - rt::DateTime::UnixEpochTicks) / 10000;
  constexpr int64_t kMinMs = -rt::DateTime::UnixEpochTicks / 10000;
  if (milliSeconds > kMaxMs || milliSeconds < kMinMs) return std::nullopt;
  return rt::DateTime::TryFromTicks(rt::DateTime::UnixEpochTicks + milliSeconds * 10000);
}

}  // namespace OVDateTime

namespace OVAES256 {

std::optional<std::string> Encrypt(std::string_view clearText, std::string_view key) {
  std::optional<rt::Bytes> keyBytes = rt::Base64Decode(key);
  if (!keyBytes) return std::nullopt;
  rt::Bytes iv(rt::kAesBlockSize, 0);
  std::optional<rt::Bytes> cipher =
      rt::AesEncrypt(rt::AesMode::Ecb, *keyBytes, iv, rt::AsBytes(clearText));
  if (!cipher) return std::nullopt;
  return ToHexString(*cipher);
}

std::string ToHexString(rt::ByteSpan bytes) { return rt::ToHexUpper(bytes); }

// "ABC" gives the single byte 0xAB.
std::optional<rt::Bytes> FromHexString(std::string_view hexString) {
  return rt::FromHex(hexString, nullptr, /*ignoreOddLastDigit=*/true);
}

}  // namespace OVAES256
