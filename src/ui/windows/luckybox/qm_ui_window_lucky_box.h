#pragma once
// Browsing the lucky boxes: the box list of the shown group (refreshed from the server when it is
// older than the list step allows, a where-to-get focus marking one row), the detail popup of
// one box with its goods, daily limits, free-draw countdown and buy buttons, the drop-rate popup
// and the ticket popup for multi-draws with tickets. Every buy decision is the manager's.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/util/qm_remain_seconds_watch.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"

enum class eQmIndicatorOption : int32_t;
class QmLuckyBoxData;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUIChildWidgetAlign;

class QmUIWindowLuckyBox : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBox);
  QmUIWindowLuckyBox();

  rt::Ref<QmUILayoutScrollView> ShopItemLayout;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_items;
  int32_t FocusIndicatorId = 0;
  eQmIndicatorOption FocusIndicatorOption{};  // none

  // Marks the box's row in the next list build only.
  void FocusIndicatorByLuckyBoxID(int32_t lbId, eQmIndicatorOption option);
  void UpdateLayoutScroll();
  void UpdateLayoutTagInfo();
  void OnButton_ItemGuide();
  // Leaves the list's mode.
  void OnButton_Close();

 protected:
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void SettingIndicator();
};

class QmUIWindowLuckyBoxInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxInfo);
  QmUIWindowLuckyBoxInfo();

  rt::Ref<QmUILayoutScrollView> ShopItemLayout;
  // The row of buy buttons: the offers that apply to the box are centred in it.
  rt::Ref<QmUIChildWidgetAlign> BuyButtonAlign;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_items;
  std::shared_ptr<QmLuckyBoxData> m_lbData;
  // The free draw's cool-time countdown is running.
  bool m_bNeedUpdate = false;

  // Shown only with a box.
  void ShowLuckyBoxIfno(std::shared_ptr<QmLuckyBoxData> box);
  void UpdateLayoutScroll();
  void SetRemainTime();
  void OnButton_Buy_1();
  void OnButton_Buy_10();
  void OnButton_Buy_Ticket();
  void OnButton_Buy_Free();
  void OnButton_UseMPoint();
  void OnButton_LBRateInfo();
  void OnButton_Close() { CloseWindow(); }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  static rt::Routine _RequestDailyCounts(rt::Ref<QmUIWindowLuckyBoxInfo> self, int32_t lbId);

  QmUtil::RemainSecondsWatch remainWatch_;
};

class QmUIWindowLuckyBoxRate : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxRate);
  QmUIWindowLuckyBoxRate();
  rt::Ref<QmUILayoutScrollView> ShopItemLayout;
  std::shared_ptr<QmLuckyBoxData> m_lbData;

  void ShowLuckyBoxRate(std::shared_ptr<QmLuckyBoxData> box);
  void UpdateLayoutScroll();
  void OnButton_Close() { CloseWindow(); }

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
};

class QmUIWindowLuckyBoxTicket : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLuckyBoxTicket);
  QmUIWindowLuckyBoxTicket();
  std::shared_ptr<QmLuckyBoxData> m_lbData;

  void ShowLuckyBoxTicket(std::shared_ptr<QmLuckyBoxData> box);
  void OnButton_Buy_1();
  void OnButton_Buy_10();
  void OnButton_Close() { CloseWindow(); }

 protected:
  void OnAwakeUI() override;
};

// The manager's window calls answered by these windows (the draw's windows by their type).
void QmInstallLuckyBoxWindows();
