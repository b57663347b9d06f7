#pragma once
// The request board (window type Request_main, UI mode Request): the player's own requests and
// empty slots, then the NPC and friend requests the player can fill, those still short, and
// those waiting, as a grid of rows; the hot-time banner with its bar; the give-up-all button.
// In a friend's home it lists that friend's requests, unless the board was opened for the
// player's own board through an item's get-shortcut.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmUILayoutScrollView;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UIProgressBar;
}

class QmUIWindowRequest : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRequest);
  QmUIWindowRequest();

  rt::Ref<QmUILayoutScrollView> RequestLayout;
  rt::Ref<rt::GameObject> HottimeInfo;
  rt::Ref<rt::ui::UIProgressBar> HottimeProgressBar;

  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemDatas;
  // The laid-out entries, in ItemDatas' order.
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;
  int32_t OverlaySpaveValue = 0;
  bool isTutorialStarted = false;
  bool IsOpenRequestInfoWindow = false;
  bool IsOpenGetItem = false;
  const Quenmar::GameData::DBC_ItemData* GetItemData = nullptr;
  bool IsFocusIndicator = false;
  eQmIndicatorOption FocusIndicatorOption = eQmIndicatorOption::None;

  // The board when the window manager made it already (answers never make it to update it).
  static QmUIWindowRequest* Existing();

  void SetByUpdateList(bool IsSaveScroll);
  void SetRequestList();
  void UpdateLayoutScroll(bool IsSaveScroll);
  void _Get_Request_List();
  void SetFocusIndicator(eQmIndicatorOption option);
  void CheckFocusIndicator();
  void UpdateByRequestPush(const std::string& FriendRequestId);
  void UpdateByRequestAccept();
  void RemoveRequestByBlock(const std::string& BlockedPlayerId);
  void ChangeShareTime(const std::shared_ptr<QmUILayoutItem::DrawData>& ownEntry);
  void OnButton_GiveUpAllRequest();
  // The banner's control: the hot-time tooltip opens (or closes when it shows).
  void OnButton_ShowHotTimeTooltip();
  void OnButton_Close();
  bool IsEnableEvent();
  void ClearLayoutScrollView(bool withDrawItem) override;

  // Visiting a friend's home without the quick move to the own board.
  bool IsFriendView() const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  void CloseRequestInfo();
  void OpenWantedItemChoice();
  std::vector<rt::ScopedConnection> m_Asked;
};
