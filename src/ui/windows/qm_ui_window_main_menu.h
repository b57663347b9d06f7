#pragma once
// The home's menu of buttons (window type Room_Hud_Menu): inventory, friend news, plaza,
// collection book, temporary pet, guild, air-balloon expedition, NPC shop and store review,
// with badges and event tooltips bound from the main-menu context. The features behind the
// buttons are reached through QmUIMainMenuNeighbours until they land.

#include <cstdint>
#include <functional>
#include <memory>

#include "src/ui/shared/qm_ui_sub_state_names.h"
#include "src/ui/framework/qm_ui_window.h"

class QmMsgBox;

// What the menu asks of the features behind its buttons and of the player's state; an empty
// hook does nothing (or answers "no").
struct QmUIMainMenuNeighbours {
  enum class GuildState : int32_t { alone = 0, requestJoin = 1, belong = 2, reject = 3, kickout = 4 };
  std::function<void()> OpenInventory, JoinSquare, OpenGuideBook, ShowTempPetCatch, EnterGuildLounge,
      OpenGuildJoin, RequestAirBalloon, RequestRejectConfirm, ShowFieldPetBalloons, SummaryLogFriendNews;
  std::function<void(bool pay)> RequestRecoverContribution;
  std::function<bool()> HasTempPet, IsJoinedGuild, HasGuildNews;
  std::function<int32_t()> UserLevel, GuildContribution, Cash;
  std::function<GuildState()> Guild;
  // Zone 11 (the NPC shop's) is opened.
  std::function<bool()> IsShopZoneOpened;
  std::function<bool()> AirBalloonNotice;

  static QmUIMainMenuNeighbours& Get();
};

class QmUIWindowMainMenu : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMainMenu);
  static constexpr int32_t kGuildLevel = 10;
  static constexpr int32_t kRecoverCash = 50;
  static constexpr int32_t kShopZone = 11;

  QmUIWindowMainMenu();
  ~QmUIWindowMainMenu() override;

  rt::Ref<QmUISubState> MenuSubState;
  rt::Ref<QmUISubState> SocialSubState;
  rt::Ref<QmUISubState> InventorySubState;
  rt::Ref<rt::GameObject> FriendEventWidget;
  rt::Ref<rt::GameObject> TempPetEventWidget;
  rt::Ref<rt::GameObject> GuildWaitOpenTooltip;

  void ShowFriendEventTooltip();
  void ShowTempPetEventTooltip();
  void SetMenuSubState(eQmUISubState state);
  void InventoryTooltipSubState(bool active);
  // A touch on the field: 0 the ground, 1 the field depth checker; others are ignored.
  void OnInputEvent(int32_t inputEvent);

  void OnButton_OpenInventory();
  void OnButton_FriendNewsSummaryLog();
  void OnButton_Square();
  void OnButton_Collection();
  void OnButton_TempPet();
  void OnButton_Guild();
  void OnButton_AirBalloon();
  void OnButton_RobinShop();
  void OnButton_OpenReview();
  void OnMsgBoxRecoverContribution(QmMsgBoxAnswer answer);

  bool HasRecoverQuestion() const { return static_cast<bool>(m_msgrecovercontribox); }
  // How many times a sub-state was really applied (a repeated one is skipped).
  int SubStateChanges() const { return m_subStateChanges; }

 protected:
  void OnStartUI() override;
  void OnAwakeUI() override;
  void OnShowAfter() override;

 private:
  void Apply(QmUISubState* target, eQmUISubState state, eQmUISubState& last);

  std::shared_ptr<QmMsgBox> m_msgrecovercontribox;
  eQmUISubState m_lastMenu = eQmUISubState::None;
  eQmUISubState m_lastSocial = eQmUISubState::None;
  int m_subStateChanges = 0;
};
