/*
 * Converts bytes to hexadecimal text and back, one pair of digits per byte with the high half
 * first.
 */
#include "runtime/base/hex.h"

namespace rt {

namespace {

// The digits table sets the letter case: with the lower-case one, byte 0xAF gives index 10, then
// 15, hence "af".
std::string ToHex(ByteSpan bytes, const char* digits) {
  std::string text(bytes.size() * 2, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = digits[bytes[i] >> 4];
    text[2 * i + 1] = digits[bytes[i] & 0x0F];
  }
  return text;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ToHexLower(ByteSpan bytes) { return ToHex(bytes, "0123456789abcdef"); }
std::string ToHexUpper(ByteSpan bytes) { return ToHex(bytes, "0123456789ABCDEF"); }

std::optional<Bytes> FromHex(std::string_view text, std::string* error, bool ignoreOddLastDigit) {
  if (text.size() % 2 != 0) {
    if (!ignoreOddLastDigit) {
      if (error) *error = "hex text has an odd number of digits";
      return std::nullopt;
    }
    // The dropped character is not checked, so "abz" decodes to the single byte 0xAB.
    text.remove_suffix(1);
  }
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    int high = DigitValue(text[2 * i]);
    int low = DigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) {
      // The high digit is reported first when both are bad; "0g" gives offset 1.
      if (error) *error = "not a hex digit at offset " + std::to_string(high < 0 ? 2 * i : 2 * i + 1);
      return std::nullopt;
    }
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return bytes;
}

}  // namespace rt
