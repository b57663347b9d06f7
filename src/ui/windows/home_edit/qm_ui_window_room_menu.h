#pragma once
// The room windows of a room visit: the room menu (SubRoom_Edit_Menu) leaves the room or swaps
// it; the swap window (SubRoom_Result) shows what a swap changes (CDRoomSwap) and sends it; the
// swap loading window (SubRoom_Edit_Exchange) plays while the home is rebuilt from the answer.

#include <memory>

#include "runtime/base/signal.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIProgressBar;
class UISprite;
}  // namespace rt::ui
class CDRoomInfo;
class QmPacketWaitHold;
class QmUITweenAnimPlayer;
struct SwapZoneRes;

class QmUIWindowRoomMenu : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomMenu);
  QmUIWindowRoomMenu();

  // Binds the menu to the home's current room.
  void SetRoominfo();
  void OnButton_RoomLeave();
  void OnButton_RoomSwap();

 protected:
  // Bound to the current room when shown, and again to each room entered while shown.
  void OnShowBefore() override;
};

class QmUIWindowRoomSwap : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomSwap);
  QmUIWindowRoomSwap();

  // Shows the window when the swap check passes, else the check's reason.
  void ShowRoomSwap(const std::shared_ptr<CDRoomInfo>& roominfo);

 private:
  // The swap context's asks, heard from the window's making on.
  rt::ScopedConnection m_asked;

 public:
  void OnClick_RoomSwap();

 protected:
  void OnShowBefore() override;
};

class QmUIWindowRoomSwapLoading : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomSwapLoading);

  // Template.
  rt::Ref<rt::ui::UISprite> m_RoomIcon;
  rt::Ref<rt::ui::UIProgressBar> m_Progress;
  rt::Ref<QmUITweenAnimPlayer> m_tween;

  float m_duration = 2;
  float m_time = 0;
  bool isRemainTime() const { return m_time < m_duration; }

 protected:
  // Takes the swap's touch lock that CDRoomSwap keeps with the answer (let go by the end step).
  void OnShowBefore() override;
  void OnShowActionFinish() override;

 private:
  static rt::Routine _RoomSwapLoading(rt::Ref<QmUIWindowRoomSwapLoading> self);
  static rt::Routine _Room_SwapEnd(rt::Ref<QmUIWindowRoomSwapLoading> self, std::shared_ptr<QmPacketWaitHold> lock);
  std::shared_ptr<QmPacketWaitHold> lock_;
};
