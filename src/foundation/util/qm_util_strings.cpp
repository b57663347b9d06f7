/*
 * Turns numbers, byte counts and lists into text, and computes slow-motion and interpolation
 * factors. The functions keep no state between calls; formatting, splitting and hashing are passed
 * on to the runtime.
 */
#include "foundation/util/qm_util_strings.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/hash.h"
#include "runtime/base/text.h"
#include "runtime/engine/application.h"

namespace QmUtil {

float SlowPercentToTimeScale(float slowPercent) {
  return 1.0f - std::clamp(slowPercent, 0.0f, 100.0f) / 100.0f;
}

float LerpPow(float start, float end, float f, float pow) {
  // Clamping comes before the power, so a positive `pow` keeps t within 0..1: from 0 to 10 with f
  // 0.5 and pow 2, t is 0.25 and the result 2.5.
  const float t = std::pow(std::clamp(f, 0.0f, 1.0f), pow);
  return start + (end - start) * t;
}

std::string GetComma(int32_t value) { return rt::Format("{0:#,0.##}", {value}); }
std::string GetComma(int64_t value) { return rt::Format("{0:#,0.##}", {value}); }

std::string GetMemoryString(uint32_t bytesSize) {
  if (bytesSize < 1024) return rt::Format("{0} B", {bytesSize});
  // The unit is chosen before rounding, so 1048575 bytes still read "1024.00 KB".
  if (bytesSize < 1048576)
    return rt::Format("{0:F2} KB", {static_cast<float>(bytesSize) / 1024.0f});
  return rt::Format("{0:F2} MB", {static_cast<float>(bytesSize) / 1024.0f / 1024.0f});
}

std::vector<std::string> GetSplitListByString(std::string_view result, char32_t SplitWord) {
  if (result.empty()) return {};
  return rt::Split(result, SplitWord);
}

std::string GetSplitStringByList(const std::vector<std::string>& ListData,
                                 std::string_view SplitWord) {
  std::string text;
  for (const std::string& item : ListData) {
    text += item;
    // {"a", "b"} with "," gives "a,b,", which GetSplitListByString would split into three parts,
    // the last one empty.
    text += SplitWord;
  }
  return text;
}

std::string GetSplitStringByList(const std::vector<int>& ListData, std::string_view SplitWord) {
  std::string text;
  for (int item : ListData) {
    text += std::to_string(item);
    text += SplitWord;
  }
  return text;
}

std::string MergeStrings(std::string_view token, const std::vector<std::string>& strParams) {
  std::string text;
  for (const std::string& part : strParams) {
    // Tests the text written so far, not the index: {"", "a", "", "b"} with "," gives "a,,b".
    if (!text.empty()) text += token;
    text += part;
  }
  return text;
}

std::string QmFmtString(std::string_view format, std::initializer_list<rt::FormatArg> arg) {
  return rt::Format(format, std::span<const rt::FormatArg>(arg.begin(), arg.size()));
}

std::string Md5Sum(rt::ByteSpan bytes) { return rt::Md5Hex(bytes); }

void ApplicationQuit(bool, bool) { rt::Application::Quit(); }

void ApplicationPasue() {}

}  // namespace QmUtil
