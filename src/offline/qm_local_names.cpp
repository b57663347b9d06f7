/*
 * Checks a requested name and stores it escaped; length and words are tested on the raw text,
 * since escaping comes last and may lengthen it.
 */
#include "offline/qm_local_names.h"

#include <algorithm>

#include "gamedata/pets_shops/ng_word.h"
#include "runtime/base/utf16.h"
#include "runtime/ui/text/markup.h"

namespace {
bool HasForbiddenWord(const std::string& text) {
  const auto* words = Quenmar::GameData::DBC_NgWord::GetAll();
  if (!words) return false;
  // A plain substring match, so a blocked word also hits inside a longer one. Empty words are
  // skipped because an empty string is found in every text.
  return std::any_of(words->begin(), words->end(), [&](const Quenmar::GameData::DBC_NgWord* row) {
    return row && !row->NgWord().empty() && text.find(row->NgWord()) != std::string::npos;
  });
}
}  // namespace

bool QmLocalMakeName(const std::string& requested, std::string& stored) {
  // Units, not bytes: eight emoji outside the basic plane count 16 and still pass.
  const int length = rt::Utf16Length(requested);
  if (length == 0 || length > kLocalNameMaxLength || requested.find_first_not_of(" \t\r\n") == std::string::npos)
    return false;
  if (HasForbiddenWord(requested)) return false;
  stored = rt::ui::UIText::EscapeSymbols(requested);
  return true;
}
