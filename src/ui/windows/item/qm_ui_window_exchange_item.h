#pragma once
// The plaza's exchange machine: the exchange window (UI mode ExchangeMachine) with the chosen
// item, its count slider, price and rewards; the item picker it shares with the guild donation
// office; and the result window (UI mode ExchangeMachine_Result) that hands the rewards over.
// Every amount lives in CDExchangeItem; the windows drive it and show it.

#include <memory>
#include <vector>

#include "network/messages/shared_records.h"
#include "context/exchange/cd_exchange_item.h"
#include "ui_base/framework/qm_ui_window.h"

namespace Quenmar::GameData {
enum class Ref_ItemType : int32_t;
}
namespace rt::ui {
class UILabel;
class UIProgressBar;
class UISlider;
}  // namespace rt::ui
class QmMsgBox;
class QmUIItemIcon;
class QmUIItemAmount;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUISubState;
class QmUITweenAnimPlayer;

class QmUIWindowExchangeItem : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowExchangeItem);
  QmUIWindowExchangeItem();
  ~QmUIWindowExchangeItem() override;

  // Template.
  float m_ExchangeLoadingTime = 2.0f;
  rt::Ref<QmUIItemIcon> m_ExchangeItem;
  std::vector<rt::Ref<QmUIItemIcon>> m_RareRewards;
  rt::Ref<QmUILayoutScrollView> RewardItemLayout;
  rt::Ref<QmUISubState> m_LoadingSubState;
  rt::Ref<rt::ui::UISlider> m_CountSlider;
  rt::Ref<rt::ui::UIProgressBar> m_LoadingProgress;

  // State.
  std::vector<std::shared_ptr<QmUILayoutItem>> m_items;
  std::shared_ptr<QmMsgBox> m_msgbox;

  // The window while it exists (made and not destroyed), else none.
  static QmUIWindowExchangeItem* Existing();

  void UpdateExchangeItem();
  void UpdateLayoutScroll(bool bShowPosSave);
  void OnButton_SelectItem();
  void OnSlider_Increase();
  void OnSlider_Decrease();
  void OnSlider_ValueChanged();
  void OnButton_RareReward(rt::GameObject* go);
  void OnButton_ExchangeItem();

  // The machine's working animation, then the result window (a shown machine, when the exchange
  // context took a reply).
  void StartExchangeLoading();
  bool IsWorking() const { return m_loadingElapsed >= 0; }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;
  void OnApplicationPause(bool paused) override;

 private:
  void SetSlider(int steps, float value);
  void EndLoading(bool showResult);
  float m_loadingElapsed = -1;  // below 0 while the machine rests
  bool m_holdsBackKey = false;
  std::unique_ptr<QmPacketWaitHold> m_inputLock;
};

class QmUIWindowExchangeItemSelect : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowExchangeItemSelect);
  QmUIWindowExchangeItemSelect();
  ~QmUIWindowExchangeItemSelect() override;

  // Template.
  rt::Ref<QmUILayoutScrollView> ExchangeItemLayout;
  rt::Ref<rt::GameObject> m_ExchangeMessage, m_DonationMessage, m_ExchangeTitle, m_DonationTitle;

  // State.
  eQmExchangeWindow m_WindowType = eQmExchangeWindow::ExchangeMachine;
  Quenmar::GameData::Ref_ItemType m_CurrentTabType;  // kept between openings
  std::vector<std::shared_ptr<QmUILayoutItem>> m_items;

  static QmUIWindowExchangeItemSelect* Existing();

  void ShowExchangeItemSelect(eQmExchangeWindow wType);
  void UpdateTab(Quenmar::GameData::Ref_ItemType type);
  void OnToggle_SelectTab();
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  void UpdateList();
};

// One result cell of the result window.
struct QmExchangeResult {
  RT_DESCRIBED(QmExchangeResult);
  rt::Ref<rt::GameObject> m_RootObj;
  rt::Ref<rt::GameObject> m_effRare;
  rt::Ref<QmUIItemIcon> m_icon;
  rt::Ref<QmUIItemAmount> m_amount;
};

class QmUIWindowExchangeResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowExchangeResult);
  QmUIWindowExchangeResult();
  ~QmUIWindowExchangeResult() override;

  // Template.
  rt::Ref<rt::GameObject> m_normal, m_rare;
  std::vector<QmExchangeResult> m_results;
  rt::Ref<rt::GameObject> m_btnExchange;

  // State.
  rt::Ref<QmUITweenAnimPlayer> m_tweenNormal, m_tweenRare;
  bool m_bBtnReward = false;

  void OnButton_GetReward();
  void OnButton_RewardClick(rt::GameObject* go);
  bool IsCollectEnabled() const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowActionFinish() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;

 private:
  void SetCollectEnabled(bool enabled);
  float m_stampWait = -1;  // below 0 when not waiting for the stamp
};
