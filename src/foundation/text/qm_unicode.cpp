/*
 * Judges characters by code point in two independent ways. A shared instance, built on first use,
 * holds lists of allowed ranges and refused codes that decide what RemoveInvalidUnicode keeps. The
 * option checks ignore those lists and read a fixed table that ties option bits to ranges. UTF-8
 * text is decoded and UTF-16 pairs are joined before either test, so both encodings are measured
 * by the same numbers. RemoveSurrogatePair consults neither and hands the text to the runtime
 * helpers.
 */
#include "foundation/text/qm_unicode.h"

#include <memory>
#include <utility>

#include "runtime/base/utf16.h"
#include "assets/qm_reset_stage.h"

namespace {

// Ties one option bit to a range with both ends included. Ranges may overlap: the digits lie
// inside ASCII and Extended_ASCII too.
struct OptionRange {
  eUnicodeValidOption option;
  int min;
  int max;
};

// In ascending value order: the first containing range decides.
constexpr OptionRange kOptionRanges[] = {
    {eUnicodeValidOption::ASCII, 0x00, 0x7F},
    {eUnicodeValidOption::Basic_Number, 0x30, 0x39},
    {eUnicodeValidOption::Basic_Lowercase_Latin_Alphabet, 0x61, 0x7A},
    {eUnicodeValidOption::Basic_Uppercase_Latin_Alphabet, 0x41, 0x5A},
    {eUnicodeValidOption::Extended_ASCII, 0x00, 0xFF},
    {eUnicodeValidOption::Hangul_Jamo, 0x1100, 0x11FF},
    {eUnicodeValidOption::Hangul_Compatibility_Jamo, 0x3130, 0x318F},
    {eUnicodeValidOption::Hangul_Syllables, 0xAC00, 0xD7AF},
    {eUnicodeValidOption::Hiragana, 0x3040, 0x309F},
    {eUnicodeValidOption::Katakana, 0x30A0, 0x30FF},
    {eUnicodeValidOption::Half_Katakana, 0xFF61, 0xFF9F},
    {eUnicodeValidOption::CJK_Unified_Ideographs, 0x4E00, 0x9FD5},
    {eUnicodeValidOption::CJK_Compatibility_Ideographs, 0xF900, 0xFAFF},
    {eUnicodeValidOption::CJK_Unified_Ideographs_Extension_A, 0x3400, 0x4DBF},
    {eUnicodeValidOption::CJK_Unified_Ideographs_Extension_B, 0x20000, 0x2A6DF},
    {eUnicodeValidOption::CJK_Unified_Ideographs_Extension_C, 0x2A700, 0x2B73F},
    {eUnicodeValidOption::CJK_Unified_Ideographs_Extension_D, 0x2B740, 0x2B81F},
    {eUnicodeValidOption::CJK_Unified_Ideographs_Extension_E, 0x2B820, 0x2CEAF},
    {eUnicodeValidOption::CJK_Compatibility_Ideographs_Supplement, 0x2F800, 0x2FA1F},
    {eUnicodeValidOption::Miscellaneous_Symbols, 0x2600, 0x26FF},
};

// The holder is a function-local static, so it exists from the first call whatever the order in
// which other statics are initialised.
std::unique_ptr<QmUnicode>& Instance() {
  static std::unique_ptr<QmUnicode> instance;
  return instance;
}

// Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
// caller must have checked that both units are surrogates, or the subtractions wrap.
char32_t CombinePair(char16_t high, char16_t low) {
  return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
         (static_cast<char32_t>(low) - 0xDC00);
}

}  // namespace

QmUnicode* QmUnicode::Get() {
  auto& instance = Instance();
  if (!instance) {
    instance.reset(new QmUnicode());
    // The Hangul Jamo extensions, half-width Jamo and the symbols are left out on purpose.
    const std::pair<int, int> defaults[] = {
        {Basic_Latin_Start, Basic_Latin_End},
        {Latin_1_Supplement_Start, Latin_1_Supplement_End},
        {Hangul_Jamo_Start, Hangul_Jamo_End},
        {Hangul_Compatibility_Jamo_Start, Hangul_Compatibility_Jamo_End},
        {Hangul_Syllables_Start, Hangul_Syllables_End},
        {Hiragana_Start, Hiragana_End},
        {Katakana_Start, Katakana_End},
        {Half_Katakana_Start, Half_Katakana_End},
        {CJK_Unified_Ideographs_Start, CJK_Unified_Ideographs_End},
        {CJK_Compatibility_Ideographs_Start, CJK_Compatibility_Ideographs_End},
        {CJK_Unified_Ideographs_Extension_A_Start, CJK_Unified_Ideographs_Extension_A_End},
        {CJK_Unified_Ideographs_Extension_B_Start, CJK_Unified_Ideographs_Extension_B_End},
        {CJK_Unified_Ideographs_Extension_C_Start, CJK_Unified_Ideographs_Extension_C_End},
        {CJK_Unified_Ideographs_Extension_D_Start, CJK_Unified_Ideographs_Extension_D_End},
        {CJK_Unified_Ideographs_Extension_E_Start, CJK_Unified_Ideographs_Extension_E_End},
        {CJK_Compatibility_Ideographs_Supplement_Start,
         CJK_Compatibility_Ideographs_Supplement_End},
    };
    // Filled only at creation: after ClearValidateData a later Get does not bring the defaults
    // back, only Reset does.
    for (const auto& [min, max] : defaults) instance->AddValidUnicodeRange(min, max);
  }
  return instance.get();
}

// Destroys the object, so a pointer kept from an earlier Get dangles; fetch it again after a
// reset.
void QmUnicode::Reset() { Instance().reset(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmUnicode::Reset", &QmUnicode::Reset)

void QmUnicode::AddValidUnicodeRange(int min, int max) {
  // Appended without checking order or overlap; a range whose min exceeds its max matches nothing.
  ValidUnicodeRangeList.emplace_back(min, max);
}

void QmUnicode::AddInvalidUnicode(int code) { InvalidUnicodeList.push_back(code); }

void QmUnicode::ClearValidateData() {
  InvalidUnicodeList.clear();
  ValidUnicodeRangeList.clear();
}

// Refused codes are tested first, so they win over a range that contains them. With no ranges at
// all nothing is allowed.
bool QmUnicode::IsAllowUnicode(int code) const {
  for (int invalid : InvalidUnicodeList)
    if (invalid == code) return false;
  for (const auto& range : ValidUnicodeRangeList)
    if (range.min <= code && code <= range.max) return true;
  return false;
}

std::u16string QmUnicode::RemoveInvalidUnicode(std::u16string_view str) const {
  std::u16string result;
  result.reserve(str.size());
  for (size_t i = 0; i < str.size(); ++i) {
    char16_t unit = str[i];
    // The length test comes before the look at the next unit. A high surrogate at the very end
    // falls through and is tested alone.
    if (rt::IsHighSurrogate(unit) && i + 1 < str.size() && rt::IsLowSurrogate(str[i + 1])) {
      if (IsAllowUnicode(static_cast<int>(CombinePair(unit, str[i + 1])))) {
        result.push_back(unit);
        result.push_back(str[i + 1]);
      }
      // Step over the low half even when the pair was dropped, or it would be tested again as a
      // lone unit.
      ++i;
      continue;
    }
    if (IsAllowUnicode(unit)) result.push_back(unit);
  }
  return result;
}

std::string QmUnicode::RemoveInvalidUnicode(std::string_view str) const {
  // Ill-formed input decodes as U+FFFD, the same as the lone unit it stands for; neither is in
  // the default ranges.
  std::string result;
  result.reserve(str.size());
  for (size_t pos = 0; pos < str.size();) {
    // The loop has no step of its own and relies on DecodeUtf8 to move pos forward.
    char32_t c = rt::DecodeUtf8(str, pos);
    if (IsAllowUnicode(static_cast<int>(c))) rt::AppendUtf8(result, c);
  }
  return result;
}

std::string QmUnicode::RemoveSurrogatePair(std::string_view str) const {
  return rt::RemoveSurrogatePairs(str);
}

std::u16string QmUnicode::RemoveSurrogatePair(std::u16string_view str) const {
  return rt::RemoveSurrogatePairs(str);
}

bool QmUnicode::isValidUnicodeWithOption(eUnicodeValidOption option, int code) const {
  const int bits = static_cast<int>(option);
  for (const auto& entry : kOptionRanges) {
    const int member = static_cast<int>(entry.option);
    // Number | Lowercase is 2 | 4 = 6: '5' (0x35) passes through the number entry, while 'A'
    // (0x41) lies in neither chosen range and fails. An option of 0 accepts nothing.
    if ((bits & member) == member && entry.min <= code && code <= entry.max) return true;
  }
  return false;
}

// Stops at the first character that fails. U+FFFD lies in no table range, so ill-formed bytes fail
// under any option.
bool QmUnicode::IsValidTextWithOption(eUnicodeValidOption option, std::string_view text) const {
  for (size_t pos = 0; pos < text.size();) {
    char32_t c = rt::DecodeUtf8(text, pos);
    if (!isValidUnicodeWithOption(option, static_cast<int>(c))) return false;
  }
  return true;
}
