/*
 * Holds the bindable state of the shared-space windows, the asks that carry channel information to
 * them, and the players behind the two focus menus. The menus store a player id through
 * SetMenuPlayer, and ShownMenuPlayers weighs those ids against what is on screen.
 * ResetChatSingletons puts the contexts back together, at the context stage of the global reset.
 */
#include "context/chat/cd_square_chat.h"

#include <utility>

#include "context/chat/cd_tollo_share.h"
#include "context/context_singleton.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

RT_RECORD(CDSquareChat, rt::binding::Context, QM_BIND_FIELD(IsShowMaxBtn), QM_BIND_FIELD(IsShowScrollDownBtn),
          QM_BIND_FIELD(IsShowChatList), QM_BIND_FIELD(UserCount), QM_BIND_FIELD(ChannelMaxCount),
          QM_BIND_FIELD(ChannelID))
RT_RECORD(CDSquareMenuFocusChar, rt::binding::Context, QM_BIND_FIELD(IsCharMove), QM_BIND_FIELD(IsMenuShow),
          QM_BIND_FIELD(ObjectIconName), QM_BIND_FIELD(ObjectIconType))
RT_RECORD(CDChannelInfo, rt::binding::Context, QM_BIND_FIELD(ChannelID), QM_BIND_FIELD(PlayerCount),
          QM_BIND_FIELD(PlayerMaxCount))

CDSquareChat* CDSquareChat::Get() { return QmContextSingleton<CDSquareChat>::Get(); }
CDSquareMenuFocusChar* CDSquareMenuFocusChar::Get() { return QmContextSingleton<CDSquareMenuFocusChar>::Get(); }
CDChannelInfo* CDChannelInfo::Get() { return QmContextSingleton<CDChannelInfo>::Get(); }

// The ask is built on the first call and each caller gets the same object, so a listener and a
// sender meet through this function. It is a static apart from the CDChannelInfo context, and
// ResetChatSingletons does not touch it.
QmWindowAsk<void(const GetChannelInfo2Res&)>& CDChannelInfo::PlazaInfoAsk() {
  static QmWindowAsk<void(const GetChannelInfo2Res&)> ask{eQmWindowType::Channel_Popup_info};
  return ask;
}

QmWindowAsk<void(const GetChannelInfo2Res&)>& CDChannelInfo::GuildSquareInfoAsk() {
  static QmWindowAsk<void(const GetChannelInfo2Res&)> ask{eQmWindowType::Guild_Chat_Channel_Info};
  return ask;
}

// Any menu type other than Square_Menu_Focus_Char_4B lands in the character slot, so pass only the
// two focus menus. An empty id clears the slot.
void CDSquareMenuFocusChar::SetMenuPlayer(eQmWindowType menu, std::string playerId) {
  (menu == eQmWindowType::Square_Menu_Focus_Char_4B ? objectPlayer_ : charPlayer_) = std::move(playerId);
}

// A player counts only with both a stored id and a shown window, so an id left behind by a hidden
// menu is passed over. With both menus open for the same player, the id appears twice.
std::vector<std::string> CDSquareMenuFocusChar::ShownMenuPlayers() const {
  std::vector<std::string> players;
  if (!charPlayer_.empty() && QmUiServices::IsWindowShown(eQmWindowType::Square_Menu_Focus_Char))
    players.push_back(charPlayer_);
  if (!objectPlayer_.empty() && QmUiServices::IsWindowShown(eQmWindowType::Square_Menu_Focus_Char_4B))
    players.push_back(objectPlayer_);
  return players;
}

void CDSquareMenuFocusChar::CloseMenus() {
  QmUiServices::CloseWindow(eQmWindowType::Square_Menu_Focus_Char);
  QmUiServices::CloseWindow(eQmWindowType::Square_Menu_Focus_Char_4B);
}

void ResetChatSingletons() {
  QmContextSingleton<CDSquareChat>::Reset();
  QmContextSingleton<CDSquareMenuFocusChar>::Reset();
  QmContextSingleton<CDChannelInfo>::Reset();
  QmContextSingleton<CDTolloShare>::Reset();
}
RT_GLOBAL_RESET(kQmResetStageContext, "ResetChatSingletons", &ResetChatSingletons)
