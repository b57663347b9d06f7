#pragma once
// The shared-space windows' state: the plaza and guild-square chat panel, the menu that follows
// a tapped player or object (and whom the shown menus were opened for), and the channel
// information window. Plain holders the plaza managers and windows write.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/binding/context.h"

class CDSquareChat : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDSquareChat);
  static CDSquareChat* Get();
  QM_BINDABLE(PropertyBool, bool, IsShowMaxBtn)
  QM_BINDABLE(PropertyBool, bool, IsShowScrollDownBtn)
  QM_BINDABLE(PropertyBool, bool, IsShowChatList)
  QM_BINDABLE(PropertyInt, int32_t, UserCount)
  QM_BINDABLE(PropertyInt, int32_t, ChannelMaxCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ChannelID)
};

class CDSquareMenuFocusChar : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDSquareMenuFocusChar);
  using AtlasType = Quenmar::GameData::Type_AtlasType;
  static CDSquareMenuFocusChar* Get();
  QM_BINDABLE(PropertyBool, bool, IsCharMove)
  QM_BINDABLE(PropertyBool, bool, IsMenuShow)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ObjectIconName)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, ObjectIconType)

  // The player a focus menu (Square_Menu_Focus_Char or its object variant) was opened for: the
  // menu writes it as it shows and clears it once hidden.
  void SetMenuPlayer(eQmWindowType menu, std::string playerId);
  // The players of the shown menus, the character menu's first.
  std::vector<std::string> ShownMenuPlayers() const;
  // Both menus close (a drag over the space, a pause, an emotion sent to the menus' players).
  static void CloseMenus();

 private:
  std::string charPlayer_, objectPlayer_;
};

struct GetChannelInfo2Res;

class CDChannelInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDChannelInfo);
  static CDChannelInfo* Get();
  // A channel's information for its space's channel window, which files it: the plaza's (made
  // if need be) and the guild square's (only once made).
  static QmWindowAsk<void(const GetChannelInfo2Res&)>& PlazaInfoAsk();
  static QmWindowAsk<void(const GetChannelInfo2Res&)>& GuildSquareInfoAsk();
  QM_BINDABLE(PropertyInt64, int64_t, ChannelID)
  QM_BINDABLE(PropertyInt, int32_t, PlayerCount)
  QM_BINDABLE(PropertyInt, int32_t, PlayerMaxCount)
};

// Every singleton of the plaza, guild-chat, timeline and sharing holders back to a new one.
void ResetChatSingletons();
