#pragma once
// Which characters a player may type: the text-input filter that drops characters outside the
// basic plane, the list-based filter with its default blocks, and the per-window character
// classes of name checks.

#include <string>
#include <string_view>
#include <vector>

enum class eUnicodeValidOption : int {
  ASCII = 1,
  Basic_Number = 2,
  Basic_Lowercase_Latin_Alphabet = 4,
  Basic_Uppercase_Latin_Alphabet = 8,
  Extended_ASCII = 16,
  Hangul_Jamo = 32,
  Hangul_Compatibility_Jamo = 64,
  Hangul_Syllables = 128,
  Hiragana = 256,
  Katakana = 512,
  Half_Katakana = 1024,
  CJK_Unified_Ideographs = 2048,
  CJK_Compatibility_Ideographs = 4096,
  CJK_Unified_Ideographs_Extension_A = 8192,
  CJK_Unified_Ideographs_Extension_B = 16384,
  CJK_Unified_Ideographs_Extension_C = 32768,
  CJK_Unified_Ideographs_Extension_D = 65536,
  CJK_Unified_Ideographs_Extension_E = 131072,
  CJK_Compatibility_Ideographs_Supplement = 262144,
  Miscellaneous_Symbols = 524288,
};

constexpr eUnicodeValidOption operator|(eUnicodeValidOption a, eUnicodeValidOption b) {
  return static_cast<eUnicodeValidOption>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr eUnicodeValidOption operator&(eUnicodeValidOption a, eUnicodeValidOption b) {
  return static_cast<eUnicodeValidOption>(static_cast<int>(a) & static_cast<int>(b));
}

// An inclusive range of code points.
struct UnicodeRangeData {
  UnicodeRangeData(int min, int max) : min(min), max(max) {}
  int min;
  int max;
  bool operator==(const UnicodeRangeData&) const = default;
};

class QmUnicode {
 public:
  static constexpr int CL = 13;
  static constexpr int LF = 10;
  static constexpr int TAB = 9;

  static constexpr int Basic_Latin_Start = 0x0000;
  static constexpr int Basic_Latin_End = 0x007F;
  static constexpr int Latin_1_Supplement_Start = 0x0080;
  static constexpr int Latin_1_Supplement_End = 0x00FF;
  static constexpr int Hangul_Jamo_Start = 0x1100;
  static constexpr int Hangul_Jamo_End = 0x11FF;
  static constexpr int Hangul_Jamo_Extended_A_Start = 0xA960;
  static constexpr int Hangul_Jamo_Extended_A_End = 0xA97F;
  static constexpr int Hangul_Jamo_Extended_B_Start = 0xD780;
  static constexpr int Hangul_Jamo_Extended_B_End = 0xD7FF;
  static constexpr int Hangul_Compatibility_Jamo_Start = 0x3130;
  static constexpr int Hangul_Compatibility_Jamo_End = 0x318F;
  static constexpr int Hangul_Syllables_Start = 0xAC00;
  static constexpr int Hangul_Syllables_End = 0xD7AF;
  static constexpr int Half_Hangul_Jamo_Start = 0xFFA1;
  static constexpr int Half_Hangul_Jamo_End = 0xFFDF;
  static constexpr int Hiragana_Start = 0x3040;
  static constexpr int Hiragana_End = 0x309F;
  static constexpr int Katakana_Start = 0x30A0;
  static constexpr int Katakana_End = 0x30FF;
  static constexpr int Half_Katakana_Start = 0xFF61;
  static constexpr int Half_Katakana_End = 0xFF9F;
  static constexpr int CJK_Unified_Ideographs_Start = 0x4E00;
  static constexpr int CJK_Unified_Ideographs_End = 0x9FD5;
  static constexpr int CJK_Compatibility_Ideographs_Start = 0xF900;
  static constexpr int CJK_Compatibility_Ideographs_End = 0xFAFF;
  static constexpr int CJK_Unified_Ideographs_Extension_A_Start = 0x3400;
  static constexpr int CJK_Unified_Ideographs_Extension_A_End = 0x4DBF;
  static constexpr int CJK_Unified_Ideographs_Extension_B_Start = 0x20000;
  static constexpr int CJK_Unified_Ideographs_Extension_B_End = 0x2A6DF;
  static constexpr int CJK_Unified_Ideographs_Extension_C_Start = 0x2A700;
  static constexpr int CJK_Unified_Ideographs_Extension_C_End = 0x2B73F;
  static constexpr int CJK_Unified_Ideographs_Extension_D_Start = 0x2B740;
  static constexpr int CJK_Unified_Ideographs_Extension_D_End = 0x2B81F;
  static constexpr int CJK_Unified_Ideographs_Extension_E_Start = 0x2B820;
  static constexpr int CJK_Unified_Ideographs_Extension_E_End = 0x2CEAF;
  static constexpr int CJK_Compatibility_Ideographs_Supplement_Start = 0x2F800;
  static constexpr int CJK_Compatibility_Ideographs_Supplement_End = 0x2FA1F;
  static constexpr int Miscellaneous_Symbols_Start = 0x2600;
  static constexpr int Miscellaneous_Symbols_End = 0x26FF;

  // Created on first use with the sixteen default ranges.
  static QmUnicode* Get();
  // Forgets the instance, so the next Get starts from the defaults again (game reset, tests).
  static void Reset();

  void AddValidUnicodeRange(int min, int max);
  void AddInvalidUnicode(int code);
  void ClearValidateData();

  bool IsAllowUnicode(int code) const;
  // Keeps the characters IsAllowUnicode accepts; a surrogate pair is tested as its code point,
  // a lone surrogate unit by its own value (and so dropped with the default ranges).
  std::string RemoveInvalidUnicode(std::string_view str) const;
  std::u16string RemoveInvalidUnicode(std::u16string_view str) const;

  // Drops every character outside the basic plane; lone surrogate units stay.
  std::string RemoveSurrogatePair(std::string_view str) const;
  std::u16string RemoveSurrogatePair(std::u16string_view str) const;

  // Whether `code` lies in the range of one of the classes set in `option`.
  bool isValidUnicodeWithOption(eUnicodeValidOption option, int code) const;
  // The name check of the naming windows: every character (code point, not UTF-16 unit, so the
  // classes above the basic plane can accept anything at all) must pass
  // isValidUnicodeWithOption. An empty text passes.
  bool IsValidTextWithOption(eUnicodeValidOption option, std::string_view text) const;

  std::vector<int> InvalidUnicodeList;
  std::vector<UnicodeRangeData> ValidUnicodeRangeList;

 private:
  QmUnicode() = default;
};
