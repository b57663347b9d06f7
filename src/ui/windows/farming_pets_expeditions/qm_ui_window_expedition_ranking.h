#pragma once
// The expedition ranking popup (window type AirBalloon_Ranking; the voyage twin Voyage_Ranking):
// the player's rank and points, the season's ranked players and ranking rewards in two tabs,
// the time left in the season, the hour of waiting after it, and the ranking reward's button.
// Opened by the ranking reply through its context's ranking ask, which it hears for its whole
// life; the context's season timers and the reward reply update it while it shows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDExpeditionBase;
class QmObjectHandler;
class QmUILayoutDrag;
class QmUILayoutScrollView;
struct QmExpeditionRanking;
struct RankedUserInfo;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UIButton;
class UILabel;
class UIPanel;
}  // namespace rt::ui

class QmUIWindowExploreRankingPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowExploreRankingPopup);
  enum class Tab : int32_t { Ranking = 0, Reward = 1, Max = 2 };
  using RankList = std::vector<std::shared_ptr<RankedUserInfo>>;
  using Records = std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>;

  QmUIWindowExploreRankingPopup();
  ~QmUIWindowExploreRankingPopup() override;

  rt::Ref<rt::ui::UILabel> m_charLevel, m_charName, m_myRanking, m_explorePoint, m_seasonRemainTime, m_btnWaitTime;
  rt::Ref<QmObjectHandler> m_myCharHandler;
  rt::Ref<rt::ui::UIButton> m_btnReceive;
  rt::Ref<rt::GameObject> m_receiveWidget, m_timeWidget;
  rt::Ref<rt::GameObject> m_tabRankingOn, m_tabRankingOff, m_tabRewardOn, m_tabRewardOff;
  rt::Ref<QmUILayoutScrollView> m_rankingScrollView, m_rewardScrollView;
  // The touch area behind the lists; it drags the list of the current tab.
  rt::Ref<rt::GameObject> m_layoutDrag;
  rt::Ref<rt::ui::UIPanel> m_itemListRect;

  // Shows the ranking reply (kept as stored by the context).
  void OnShowWindow(std::shared_ptr<const QmExpeditionRanking> ranking);
  void UpdateSeasonState();
  void OnToggle_RankingInfo() { UpdateTab(Tab::Ranking); }
  void OnToggle_RewardInfo() { UpdateTab(Tab::Reward); }
  void OnButton_ReceiveReward();
  void OnButton_Confirm();

  Tab currTab() const { return m_currTab; }
  bool isEndSeason() const { return m_isEndSeason; }
  bool isEndRewardWaiting() const { return m_isEndRewardWaiting; }
  // The ranked players in the order the list shows them.
  const RankList& shownRanking() const { return m_shownRanking; }
  size_t rankingRewardCount() const { return m_rankingRewardCount; }

 protected:
  // The reward row a rank earns, as the popup reads it (either table).
  struct RewardRowView {
    bool found = false;
    int32_t criteriaType = 0;
    std::string desc;
  };
  virtual CDExpeditionBase& Expedition() const;
  virtual RewardRowView RewardRow(int32_t rewardId) const;
  // The current season's ranking reward rows as list records, clipped by `rect`.
  virtual Records RankingRewardRecords(rt::ui::UIPanel* rect) const;
  virtual std::shared_ptr<QmUILayoutItem::DrawData> RankRecord(std::shared_ptr<RankedUserInfo> user) const;
  virtual void QueueReceive(int32_t criteriaType) const;
  // The voyage popup leaves the rank label alone while the player has no rank.
  virtual bool ShowsUnranked() const { return true; }

  void OnAwakeUI() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;
  void OnShowBefore() override;
  void OnShowAfter() override;

 private:
  void SetMyInfo();
  void UpdateSeasonRemainTime();
  void UpdateRewardWaitingTime();
  void UpdateTab(Tab tab);
  void FillRanking();
  void FillRewards();

  Tab m_currTab = Tab::Max;
  std::shared_ptr<const QmExpeditionRanking> m_ranking;
  rt::ScopedConnection m_rankingAsked;
  bool m_isEndSeason = false;
  bool m_isEndRewardWaiting = false;
  int32_t m_shownWaitSeconds = -1;  // the count the wait label was last given; -1 none
  RankList m_shownRanking;
  size_t m_rankingRewardCount = 0;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_rankingItems, m_rewardItems;
};

class QmUIWindowVoyExploreRankingPopup : public QmUIWindowExploreRankingPopup {
 public:
  RT_DESCRIBED(QmUIWindowVoyExploreRankingPopup);

 protected:
  CDExpeditionBase& Expedition() const override;
  RewardRowView RewardRow(int32_t rewardId) const override;
  Records RankingRewardRecords(rt::ui::UIPanel* rect) const override;
  std::shared_ptr<QmUILayoutItem::DrawData> RankRecord(std::shared_ptr<RankedUserInfo> user) const override;
  void QueueReceive(int32_t criteriaType) const override;
  bool ShowsUnranked() const override { return false; }
};
