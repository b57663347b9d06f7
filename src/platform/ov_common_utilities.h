#pragma once
// Small utilities of the platform client: text forms of lists and dictionaries (OVString),
// milliseconds since 1970 (OVDateTime) and the AES text encryption that makes the device id
// (OVAES256).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ov_value.h"
#include "runtime/base/bytes.h"
#include "runtime/base/date_time.h"

namespace OVString {
// [a,b]: elements in their text forms, unquoted; a null list gives "".
std::string GetStringFromList(const OVListPtr& list);
// {"key":value,...}: keys quoted, values in their text forms; a null dictionary gives "".
std::string GetStringFromDictionary(const OVDictionaryPtr& dictionary);
// The text form of one value: texts as they are, booleans True/False, numbers in the class
// library's default form, null as the empty text, lists and dictionaries as above.
std::string TextForm(const OVValue& value);
}  // namespace OVString

namespace OVDateTime {
// Milliseconds from 1970-01-01 00:00 to the date-time, truncated toward zero; no time-zone
// conversion (pass a UTC date-time to get Unix time).
int64_t GetMilliSeconds(const rt::DateTime& dateTime);
// 1970-01-01 00:00 plus the milliseconds, of unspecified kind; none outside the range.
std::optional<rt::DateTime> FromMilliSeconds(int64_t milliSeconds);
}  // namespace OVDateTime

namespace OVAES256 {
// Upper-case hex of AES-ECB/PKCS#7 over the UTF-8 bytes; the key is Base64 (16 bytes: AES-128,
// 32: AES-256). None for a key that is not Base64 or not of a usable length.
std::optional<std::string> Encrypt(std::string_view clearText, std::string_view key);
std::string ToHexString(rt::ByteSpan bytes);
// Pairs of hex digits; an odd last character is ignored; none for a non-hex pair.
std::optional<rt::Bytes> FromHexString(std::string_view hexString);
}  // namespace OVAES256
