/*
 * Implements the "_" tag formatter and the seam that supplies the nickname. Get makes one instance
 * lazily, and Build indexes the table's tag rows by name. Format is the entry point: it lets
 * HandleCustomStringFormats rewrite the value tag by tag and decides what to give when that
 * declines. The index points at rows owned by the table, so the instance has to be dropped before
 * those rows go; Clear is registered at the game data reset stage.
 */
#include "gamedata/access/qm_string_format.h"

#include <cmath>

#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/tables/string_format.h"
#include "runtime/base/number_parse.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::DBC_StringFormat;
using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::Ref_StringFormat;

rt::Seam<QmNicknameSource>& NicknameSeam() {
  static rt::Seam<QmNicknameSource> seam("QmNicknameSource");
  return seam;
}
RT_SEAM_AT_START(NicknameSeam);

namespace {

std::unique_ptr<QmStringFormat>& Instance() {
  static std::unique_ptr<QmStringFormat> instance;
  return instance;
}

// Ids 1002 to 1005 inclusive take the sign branch, where Param0 is the text for zero and above and
// Param1 the one for negatives.
bool IsSignedNumberTag(Ref_StringFormat id) {
  int v = static_cast<int>(id);
  return v >= 1002 && v <= 1005;
}

}  // namespace

// Callers must expect null: until one of these three flags is set nothing is made, and the next
// call tests them again.
QmStringFormat* QmStringFormat::Get() {
  std::unique_ptr<QmStringFormat>& instance = Instance();
  if (!instance && (QmGameDataMgr::IsInstancing() || QmGameDataMgr::m_IsDBCLoadStarted ||
                    QmGameDataMgr::m_IsDBCLoadComplete)) {
    std::unique_ptr<QmStringFormat> made(new QmStringFormat());
    if (made->Build()) instance = std::move(made);
  }
  return instance.get();
}

void QmStringFormat::Clear() { Instance().reset(); }
// Clear is registered under two names; a second run finds an empty pointer and does nothing.
RT_GLOBAL_RESET(kQmResetStageGameData, "QmStringFormat::Clear", &QmStringFormat::Clear)
RT_GLOBAL_RESET(kQmResetStageGameData, "QmStringFormat", &QmStringFormat::Clear)

bool QmStringFormat::Build() {
  mDBCStringFormatDic.clear();
  const DBC_StringFormat::List* rows = DBC_StringFormat::GetAll();
  // No row list counts as built with no tags, and that instance stays until Clear.
  if (rows == nullptr) return true;
  for (const DBC_StringFormat* row : *rows) {
    const std::string& tag = row->Enum();
    // "_NICK" is stored as "NICK", because the lookup splits formats at "_" and so never sees the
    // underscore.
    if (tag.empty() || tag[0] != '_') continue;
    // A repeated tag keeps its first row: one bad row must not cost every formatted text.
    if (!mDBCStringFormatDic.emplace(tag.substr(1), row).second)
      rt::Debug::LogError("QmStringFormat: the StringFormat table repeats the tag " + tag);
  }
  return true;
}

int QmStringFormat::IsLastJongCode(std::string_view text) {
  std::u16string units = rt::ToUtf16(text);
  if (units.empty()) return -1;
  // Unsigned arithmetic makes one comparison enough: a unit below 0xAC00, such as "A", wraps to a
  // huge offset and fails it. Each run of 28 codes shares its leading letters, so the remainder is
  // the final consonant: 0xAC00 gives 0 (none) and 0xAC15 gives 21.
  uint32_t offset = static_cast<uint32_t>(units.back()) - 0xAC00u;
  if (offset > 11183u) return -1;
  return static_cast<int>(offset % 28);
}

std::string QmStringFormat::DefaultFormat(std::string_view fmt, const rt::FormatArg& arg,
                                          const rt::Culture& culture) const {
  return arg.ToString(fmt, &culture).value_or(std::string());
}

// On false, result is left untouched and the work of earlier tags is discarded.
bool QmStringFormat::HandleCustomStringFormats(std::string_view fmt, const rt::FormatArg& arg,
                                               const rt::Culture& culture,
                                               std::string& result) const {
  if (arg.IsNull() || fmt.empty() || fmt[0] != '_') return false;
  std::string value = arg.ToString();
  size_t start = 0;
  // "_A_B" splits into "", "A" and "B"; the empty piece is skipped, and start ends at 5, past the
  // size of 4.
  while (start <= fmt.size()) {
    size_t end = fmt.find('_', start);
    if (end == std::string_view::npos) end = fmt.size();
    std::string_view piece = fmt.substr(start, end - start);
    start = end + 1;
    if (piece.empty()) continue;
    auto it = mDBCStringFormatDic.find(piece);
    // An unknown name is skipped without failing, so the other tags still apply.
    if (it == mDBCStringFormatDic.end()) continue;
    const DBC_StringFormat& row = *it->second;
    if (row.IsJongCheck()) {
      // The check reads the value as changed so far, so a particle after a nickname tag fits the
      // nickname, not the argument.
      int k = IsLastJongCode(value);
      if (k < 0) return false;
      value += k == 0 ? row.Param0() : row.Param1();
    } else if (IsSignedNumberTag(row.String_ID)) {
      auto asInt = rt::ParseInt64(value, rt::NumberStyles::Number, &culture);
      std::optional<double> asDouble;
      // Doubles are tried only when the integer parse fails, which keeps large whole numbers
      // exact.
      if (!asInt) asDouble = rt::ParseDouble(value, rt::NumberStyles::Number, &culture);
      if (!asInt && !asDouble) return false;
      bool negative = asInt ? *asInt < 0 : *asDouble < 0;
      rt::FormatArg number;  // the value, or its magnitude when negative
      // Adding 1 before negating keeps the smallest int64 from overflowing: -5 goes to 4 and then
      // 5, and the minimum reaches 2^63 as unsigned.
      if (asInt && negative) number = rt::FormatArg(static_cast<uint64_t>(-(*asInt + 1)) + 1);
      else if (asInt) number = rt::FormatArg(*asInt);
      else number = rt::FormatArg(std::fabs(*asDouble));
      const std::string& text = negative ? row.Param1() : row.Param0();
      value = rt::Format(text, std::span<const rt::FormatArg>(&number, 1), &culture);
    } else if (row.String_ID == Ref_StringFormat::_NICK) {
      value = NicknameSeam().Get() ? NicknameSeam().Get()() : std::string();
    }
  }
  // With no nickname source the value ends up empty here, and Format then falls back to the plain
  // argument.
  if (value.empty()) return false;
  result = std::move(value);
  return true;
}

rt::CustomFormatResult QmStringFormat::Format(std::string_view format, bool hasFormat,
                                              const rt::FormatArg& arg,
                                              const rt::Culture& culture) const {
  std::string result;
  if (hasFormat && HandleCustomStringFormats(format, arg, culture, result))
    return rt::CustomFormatResult::Done(std::move(result));
  // A tag that cannot apply gives the plain argument, never a failed (empty) message.
  if (hasFormat && !format.empty() && format[0] == '_')
    return rt::CustomFormatResult::Done(arg.IsNull() ? std::string() : arg.ToString());
  return rt::CustomFormatResult::Decline();
}
