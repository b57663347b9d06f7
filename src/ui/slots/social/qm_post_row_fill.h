#pragma once
// What the post rows (timeline articles, guild board posts, their comments) fill alike: the text
// helpers of their widgets, the love count with its toggle, and the author's profile.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/util/qm_util_widgets.h"
#include "network/messages/social_records.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"

class QmUISubState;

namespace QmPostRowFill {

inline void Show(rt::GameObject* o, bool on) { QmUtil::SetActive(o, on); }
template <class T>
void Show(const rt::Ref<T>& r, bool on) {
  if constexpr (std::is_same_v<T, rt::GameObject>)
    QmUtil::SetActive(r.Get(), on);
  else
    QmUtil::SetActive(static_cast<rt::Component*>(r.Get()), on);
}
inline void Text(const rt::Ref<rt::ui::UILabel>& l, const std::string& t) { QmUtil::SetLabelText(l.Get(), t); }
// Player-written text never opens markup of its own.
inline std::string Plain(const std::optional<std::string>& t) { return rt::ui::UIText::EscapeSymbols(t.value_or("")); }
inline std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
// A decimal the server sends as text; 0 when it is none or not a whole number.
inline int32_t ToInt(const std::optional<std::string>& t) {
  if (!t || t->empty()) return 0;
  int32_t v = 0;
  auto [end, ec] = std::from_chars(t->data(), t->data() + t->size(), v);
  return ec == std::errc() && end == t->data() + t->size() ? v : 0;
}
// The comma-separated tags of a game feed, empty ones kept.
std::vector<std::string> SplitTags(const std::optional<std::string>& tags);

// The love count, and the toggle on for a loved post.
void ShowLove(const rt::Ref<rt::ui::UILabel>& likeCount, QmUISubState* toggle, int32_t loveCount,
              ReadingHistory::PreferenceType preferenceType, bool instant);
// The own profile window for the own player, else the player's profile.
void OpenAuthorProfile(const std::string& playerId, const std::string& nickname);

}  // namespace QmPostRowFill
