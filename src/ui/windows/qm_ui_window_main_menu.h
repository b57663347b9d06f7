#pragma once
// The home's menu of buttons (window type Room_Hud_Menu): inventory, friend news, plaza,
// collection book, temporary pet, guild, air-balloon expedition, NPC shop and store review,
// with badges and event tooltips bound from the main-menu context. The buttons open the other
// window families directly; the guild's requests and the field are reached through the seams below.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/seam.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"
#include "ui_base/framework/qm_ui_window.h"

class QmMsgBox;
class QmUIChildWidgetAlign;

// The player's state is read from the contexts; the features behind the buttons are reached
// through one seam per subsystem that answers them.

// The guild's lounge and requests.
class IQmMainMenuGuild {
 public:
  virtual ~IQmMainMenuGuild() = default;
  virtual void EnterGuildLounge() = 0;
  virtual void RequestRejectConfirm() = 0;
  virtual void RequestRecoverContribution(bool pay) = 0;
};
rt::Seam<IQmMainMenuGuild>& MainMenuGuildSeam();

// The air-balloon season record request, whose reply opens the expedition.
using QmMainMenuAirBalloon = std::function<void()>;
rt::Seam<QmMainMenuAirBalloon>& MainMenuAirBalloonSeam();

// The field's pet-buff balloons shown after the menu shows.
using QmMainMenuPetBalloons = std::function<void()>;
rt::Seam<QmMainMenuPetBalloons>& MainMenuPetBalloonsSeam();

class QmUIWindowMainMenu : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMainMenu);
  static constexpr int32_t kGuildLevel = 10;
  static constexpr int32_t kRecoverCash = 50;
  static constexpr int32_t kShopZone = 11;
  enum class GuildState : int32_t { alone = 0, requestJoin = 1, belong = 2, reject = 3, kickout = 4 };
  // The platform summary log written by the friend-news button.
  static constexpr int32_t kSummary_clickFriendNews = 0;

  QmUIWindowMainMenu();
  ~QmUIWindowMainMenu() override;

  rt::Ref<QmUISubState> MenuSubState;
  rt::Ref<QmUISubState> SocialSubState;
  rt::Ref<QmUISubState> InventorySubState;
  rt::Ref<rt::GameObject> FriendEventWidget;
  rt::Ref<rt::GameObject> TempPetEventWidget;
  // The waiting pet's button: shown, with its tooltip, only while a caught pet waits.
  rt::Ref<rt::GameObject> TempPetButton;
  // The bar's buttons, laid out again when one of them shows or hides.
  rt::Ref<QmUIChildWidgetAlign> ButtonAlign;
  rt::Ref<rt::GameObject> GuildWaitOpenTooltip;

  // Shown while the server runs the friends' wake-up promotion, hidden otherwise.
  void ShowFriendEventTooltip();
  // Shown while a caught pet waits, hidden otherwise.
  void ShowTempPetEventTooltip();
  void SetMenuSubState(eQmUISubState state);
  void InventoryTooltipSubState(bool active);
  // A touch on the field: 0 the ground, 1 the field depth checker; others are ignored. Heard
  // from the field's input while the menu's object is enabled.
  void OnInputEvent(int32_t inputEvent);

  void OnButton_OpenInventory();
  void OnButton_FriendNewsSummaryLog();
  void OnButton_Square();
  // The plaza button's channel join; false without a plaza manager.
  static bool JoinSquare();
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
  void OnEnable() override;
  void OnDisable() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideBefore() override;

 private:
  void Apply(QmUISubState* target, eQmUISubState state, eQmUISubState& last);
  // The bag gauge's tooltip, heard from the player's HUD display while the menu exists (also
  // hidden); connected again when the display was made anew (a new login).
  void ListenToInventoryGauge();

  rt::ScopedConnection m_inventoryTooltip;
  const void* m_heardGauge = nullptr;
  rt::ScopedConnection m_fieldInput;

  std::shared_ptr<QmMsgBox> m_msgrecovercontribox;
  eQmUISubState m_lastMenu = eQmUISubState::None;
  eQmUISubState m_lastSocial = eQmUISubState::None;
  int m_subStateChanges = 0;
};
