#pragma once
// What the player rows of the visit bars and channel windows fill alike: the exact record, the
// lazily added photo loader, a channel member's marks and the profile request.

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "foundation/util/qm_util_widgets.h"
#include "runtime/ui/text/markup.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_channel_player_view.h"
#include "ui/slots/common/qm_slot_record.h"

namespace QmVisitRowFill {

inline std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }


// The photo loader on the named child, added the first time; none without that child.
QmUIUrlImageLoader* Photo(rt::Ref<QmUIUrlImageLoader>& ref, rt::GameObject* row, const char* name);

// A channel member: the channel mark, name, level and photo; none of the friend marks.
template <class Row, class TData>
void ShowChannelPlayer(Row& row, const QmChannelPlayerView<TData>& p, QmUIUrlImageLoader* photo) {
  QmUtil::SetActive(row.SquareShield.Get(), true);
  if (!p.nickname.empty()) QmUtil::SetLabelText(row.NickName.Get(), rt::ui::UIText::EscapeSymbols(p.nickname));
  if (p.PlayerData) {
    QmUtil::SetLabelText(row.Level.Get(), std::to_string(p.PlayerData->level));
    if (photo) QmSlotPhoto::ShowThumb(photo, Str(p.PlayerData->ProfileUrl));
  }
  for (auto* o : {row.BookMark.Get(), row.Heart.Get(), row.EatFood.Get(), row.LateVisit.Get(), row.m_ToLloFriendWidget.Get()})
    QmUtil::SetActive(o, false);
}

// Asks for a player's profile; nothing for no id.
void OpenProfile(const std::string& playerId, const std::string& nickname);

}  // namespace QmVisitRowFill
