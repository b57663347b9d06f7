#pragma once
// Number and text helpers of the utility class: bit flags, slow-motion scale, digit groups,
// memory sizes, list <-> text, joining, composite formatting and MD5 digests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/bytes.h"
#include "runtime/base/format.h"

namespace QmUtil {

// Every bit of `flag` is set in `mask` (so a flag of 0 is always true).
constexpr bool HasBitFlag(int64_t mask, int64_t flag) { return (mask & flag) == flag; }
// 1 - (slowPercent clamped to 0..100) / 100.
float SlowPercentToTimeScale(float slowPercent);
// start + (end - start) * t, t = (f clamped to 0..1) ^ pow.
float LerpPow(float start, float end, float f, float pow);

// Digit groups of the current culture, no decimals ("{0:#,0.##}").
std::string GetComma(int32_t value);
std::string GetComma(int64_t value);
// "{0} B" below 1 KB, "{0:F2} KB" below 1 MB, else "{0:F2} MB" (single-precision division).
std::string GetMemoryString(uint32_t bytesSize);

// Split at one character, empty parts kept; an empty list for an empty text.
std::vector<std::string> GetSplitListByString(std::string_view result, char32_t SplitWord);
// Every element followed by the separator, so the text ends with it.
std::string GetSplitStringByList(const std::vector<std::string>& ListData,
                                 std::string_view SplitWord);
std::string GetSplitStringByList(const std::vector<int>& ListData, std::string_view SplitWord);
// The texts in order, with `token` before a text only once something has been written.
std::string MergeStrings(std::string_view token, const std::vector<std::string>& strParams);
// Composite formatting, the same text as the class library's string formatting.
std::string QmFmtString(std::string_view format, std::initializer_list<rt::FormatArg> arg);
// 32 lower-case hexadecimal digits.
std::string Md5Sum(rt::ByteSpan bytes);

// Quits the application; both arguments have no effect.
void ApplicationQuit(bool debugOptionSetting = false, bool forceOption = false);
void ApplicationPasue();
inline bool IsEditorMode() { return false; }

// Profiling markers: they record nothing here.
inline void BeginSample(std::string_view) {}
inline void EndSample() {}
inline void BeginSample2(std::string_view) {}
inline void EndSample2() {}
inline void BeginMemoryCheck(std::string_view) {}
inline void EndMemoryCheck(std::string_view) {}

}  // namespace QmUtil
