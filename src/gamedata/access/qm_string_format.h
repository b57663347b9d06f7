#pragma once
// The "_" format tags of table texts: a placeholder whose format part starts with "_" names tags
// of the StringFormat table, joined by "_", applied left to right to the argument's text:
// particle tags append the particle that fits the last Hangul syllable, signed-number tags
// write the number through one of two texts by its sign, and the nickname tag puts the player's
// nickname in place of the argument. Anything else formats as usual.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/base/seam.h"
#include "runtime/base/format.h"

namespace Quenmar::GameData {
class DBC_StringFormat;
}

// The nickname that "_NICK" writes (the prologue's during the prologue, else the signed-in
// player's); the wiring installs the game flow's answer.
using QmNicknameSource = std::function<std::string()>;
rt::Seam<QmNicknameSource>& NicknameSeam();

class QmStringFormat : public rt::CustomFormatter {
 public:
  // The instance, made once the game data can be read (the game-data manager exists or its
  // load has begun); none before. A repeated tag keeps its first row (logged).
  static QmStringFormat* Get();
  // Drops the instance; the next Get reads the table again.
  static void Clear();

  rt::CustomFormatResult Format(std::string_view format, bool hasFormat, const rt::FormatArg& arg,
                                const rt::Culture& culture) const override;
  // False when the format has no tag that applies, or a tag cannot apply to the value.
  bool HandleCustomStringFormats(std::string_view fmt, const rt::FormatArg& arg,
                                 const rt::Culture& culture, std::string& result) const;
  std::string DefaultFormat(std::string_view fmt, const rt::FormatArg& arg,
                            const rt::Culture& culture) const;
  // The final-consonant index (0..27) of the last UTF-16 unit when it is a Hangul syllable
  // (0xAC00..0xD7AF), else -1 (also for the empty text).
  static int IsLastJongCode(std::string_view text);

  const std::map<std::string, const Quenmar::GameData::DBC_StringFormat*, std::less<>>&
  Tags() const {
    return mDBCStringFormatDic;
  }

 private:
  QmStringFormat() = default;
  bool Build();
  std::map<std::string, const Quenmar::GameData::DBC_StringFormat*, std::less<>>
      mDBCStringFormatDic;
};
