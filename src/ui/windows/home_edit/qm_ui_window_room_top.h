#pragma once
// The home's top bar (window type Room_Hud_Top) in the home, rooms, the plaza and the guild
// square: profile picture, wallet with the cash-shop shortcuts, deco display or the guild's
// name, the perfume slot buttons, and the expired-perfume notices one at a time. It is bound to
// CDEditMode, whose copies the edit windows keep current during an edit; outside an edit the bar,
// while shown, keeps that copy equal to the player's profile, so its counters follow every
// change of the wallet from the login on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"
#include "ui/windows/home_edit/qm_perfume_notice_ctrl.h"

namespace rt::ui {
class UILabel;
class UITexture;
}  // namespace rt::ui
class QmUIPerfumeNotice;
class QmUIUrlImageLoader;

// The perfume removal window of the dress-room family, which the slot buttons open.
class IQmRoomTopPerfumeWindows {
 public:
  virtual ~IQmRoomTopPerfumeWindows() = default;
  virtual void ShowPerfumeRemove(int32_t slotIndex) = 0;
  virtual void ClosePerfumeRemove() = 0;
};
class QmNoRoomTopPerfumeWindows : public IQmRoomTopPerfumeWindows, public rt::SeamFallback {
 public:
  void ShowPerfumeRemove(int32_t) override {}
  void ClosePerfumeRemove() override {}
};
rt::Seam<IQmRoomTopPerfumeWindows>& RoomTopPerfumeWindowsSeam();

class QmUIWindowRoomTop : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomTop);
  QmUIWindowRoomTop();
  ~QmUIWindowRoomTop() override;

  static constexpr int32_t kDecoTooltipWindow = 128;  // Room_Hud_ToolTip_Deco

  rt::Ref<rt::ui::UITexture> m_MainProfile;
  rt::Ref<QmUIUrlImageLoader> m_UrlLoader;
  rt::Ref<rt::GameObject> m_EditGoldStart, m_EditCashStart, m_EditHeartStart;
  std::vector<rt::Ref<rt::GameObject>> m_PerfumeSlotBtns;
  rt::Ref<QmUIPerfumeNotice> m_UIPerfumeNotice;
  float m_PerfumeNoticeTime = 2.0f;
  rt::Ref<QmUISubState> SubState;
  std::unique_ptr<PerfumeNoticeCtrl> m_PerfumeNoticeCtrl;
  rt::Ref<rt::GameObject> m_DecoDisplay;
  rt::Ref<rt::ui::UILabel> m_GuildNameDisplay;

  // Where the wallet fly-outs start (the window's own position without the marker).
  rt::Vector3 EditGoldWorldPos();
  rt::Vector3 EditCashWorldPos();
  rt::Vector3 EditHeartWorldPos();

  void SetProfileImageToUrl(const std::string& Url);
  void ReLoadUrlImageLoader();
  void SetSubState(eQmUISubState mState);
  void AddPerfumeNotice(int32_t itemId, int32_t slotIndex);
  bool IsUpdatePerfumeNotice() const;

  void OnButton_MyProfile();
  void OnButton_MoveCashShop_Gold();
  void OnButton_MoveCashShop_Heart();
  void OnButton_MoveCashShop_Cash();
  void OnButton_PerfumeSlot(rt::GameObject* go);
  // A slot button's click: the button that was pressed names the slot.
  void OnButton_PerfumeSlotPressed();
  void OnButton_DecoDetail();
  void OnToggle_RandomCharMoveProcess() {}

  static QmUIWindowRoomTop* Current();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  // Listens to the player's wallet, deco points and the edit flag while the bar is shown.
  void FollowProfile();
  // The edit copy takes the player's profile, unless an edit is under way.
  void CopyProfile();
  rt::Vector3 StartOf(const rt::Ref<rt::GameObject>& marker);
  void MoveToCashShop(int32_t tab);
  // After a notice is queued, the perfume context knows the notices run (the idle callback
  // tells it when they stop).
  void KeepPerfumeNoticeState();

  std::vector<rt::ScopedConnection> profileWatch_;
  rt::ScopedConnection perfumeNoticeAsked_;
};
