#pragma once
// The current language, which decides the localized column every table row reads at load.

#include <string>

namespace Quenmar::GameData {

class QmLanguage {
 public:
  enum class eDefine : int { _Kor = 0, _Eng = 1, _Jpn = 2 };

  static inline eDefine CurrentLanguage = eDefine::_Jpn;

  // The member of the current language: Korean for 0, Japanese for 2, English otherwise.
  template <class V>
  static const V& Pick(const V& kor, const V& eng, const V& jpn) {
    int lang = static_cast<int>(CurrentLanguage);
    return lang == 0 ? kor : lang == 2 ? jpn : eng;
  }
  // Two-language texts: Korean for 0, English otherwise (so empty under Japanese).
  template <class V>
  static const V& Pick(const V& kor, const V& eng) {
    return static_cast<int>(CurrentLanguage) == 0 ? kor : eng;
  }
};

}  // namespace Quenmar::GameData
