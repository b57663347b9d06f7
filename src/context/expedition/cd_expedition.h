#pragma once
// What the air-balloon and voyage expeditions share: a season run by the server (running, one
// hour of reward waiting after its end, a reward period), the player's record in it, one
// expedition at a time, three free runs a day, and the reward checks. The two contexts keep
// their own server records and give this core the values it reads.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/expedition/cd_season_timer.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"
#include "runtime/engine/object.h"

class CDChar;
struct RankedUserInfo;
struct UserMoney;

enum class eQmExpeditionKind : int32_t { AirBalloon = 0, Voyage = 1 };

// What a context tells the main window of its kind while it shows.
enum class eQmExpeditionWindowCall : int32_t {
  CloseInstantCompleteMsgBox = 0,
  UpdateExpeditionState = 1,
  CloseInstantGoBox = 2,
  UpdateNoticeRanking = 3,  // UpdateNotice(Ranking_Reward)
  UpdateNoticeCount = 4,    // UpdateNotice(Count_Reward)
  UpdateNoticeDevelop = 5,  // UpdateNotice(Develop_Reward)
  // A start, completion, season record or season reward reply: the window redraws from the context.
  RefreshAfterReply = 6,
  // The season record's reply while the window shows (the air-balloon window's party tab).
  SelectPartyTab = 7,
};

// What the result popup of a kind shows: a completion's first reward item, a develop reward row,
// or a ranking reward row with the wallet's difference and the new wallet.
struct QmExpeditionResult {
  enum class Type : int32_t { Explore = 0, Pioneer = 1, Season = 2, Max = 3 };
  static QmExpeditionResult Explore(int32_t itemId, int32_t itemCount) {
    return {Type::Explore, itemId, itemCount, 0, {}, {}};
  }
  static QmExpeditionResult Pioneer(int32_t rewardId) { return {Type::Pioneer, 0, 0, rewardId, {}, {}}; }
  static QmExpeditionResult Season(int32_t rewardId, std::shared_ptr<UserMoney> adjust,
                                   std::shared_ptr<UserMoney> money) {
    return {Type::Season, 0, 0, rewardId, std::move(adjust), std::move(money)};
  }
  Type type = Type::Max;
  int32_t itemId = 0, itemCount = 0;
  int32_t rewardId = 0;
  std::shared_ptr<UserMoney> adjust, money;
};

// A ranking reply as stored: the ranked players, the reward row the player's rank earns, the
// player's rank and the number of players ranked.
struct QmExpeditionRanking {
  std::vector<std::shared_ptr<RankedUserInfo>> rankers;
  int32_t rewardId = 0;
  int64_t myRank = 0, total = 0;
};

// What the ship asks of the characters before they are built on top of it: the ship's
// character component and the avatar presets. The characters' wiring installs it; the fallback
// carries nobody.
class IQmShipCharacters {
 public:
  virtual ~IQmShipCharacters() = default;
  // The ship's character component exists; shows a look with a start animation; removes it.
  virtual bool HasShipCharacter(rt::Object* ship) const = 0;
  virtual void ShowShipCharacter(rt::Object* ship, std::shared_ptr<CDChar> look, const std::string& animation) = 0;
  virtual void DespawnShipCharacter(rt::Object* ship) = 0;
  // The avatar preset of that id exists.
  virtual bool HasAvatar(int32_t presetId) const = 0;
};

class QmNoShipCharacters : public IQmShipCharacters, public rt::SeamFallback {
 public:
  bool HasShipCharacter(rt::Object*) const override { return false; }
  void ShowShipCharacter(rt::Object*, std::shared_ptr<CDChar>, const std::string&) override {}
  void DespawnShipCharacter(rt::Object*) override {}
  bool HasAvatar(int32_t) const override { return false; }
};

rt::Seam<IQmShipCharacters>& ShipCharactersSeam();

// One season reward row as the checks read it (air-balloon and voyage tables alike).
struct QmSeasonRewardRow {
  int32_t id = 0;
  int32_t seasonId = 0;
  int32_t criteriaType = 0;
  int64_t criteriaValue1 = 0;
  int64_t criteriaValue2 = 0;
  const std::vector<int32_t>* itemIds = nullptr;
  const std::vector<int32_t>* itemCounts = nullptr;
  const void* row = nullptr;  // the table row it was read from
};

class CDExpeditionBase : public rt::binding::Context {
 public:
  static constexpr int32_t LIMIT_TODAY_COUNT = 3;

  enum class SeasonRewardType : int32_t {
    Expedition_Clear_Reward = 0,
    Expedition_Count_Reward = 1,
    Develop_Reward = 2,
    Ranking_Rank_Reward = 3,
    Ranking_Percent_reward = 4,
    Max = 5,
  };
  enum class DisplayStateRewardType : int32_t { Count_Reward = 0, Develop_Reward = 1, Ranking_Reward = 2, Max = 3 };
  enum class eExploreState : int32_t {
    Exploring = 0,
    Complete = 1,
    SeasonEnd = 2,
    FreeExplorable = 3,
    CashExplorable = 4,
    Max = 5,
  };

  // ---- Season and player record values (0 or false without the record)
  int32_t seasonId() const { return season_.held ? season_.seasonId : 0; }
  int64_t seasonStartTime() const { return season_.held ? season_.start : 0; }
  int64_t seasonEndTime() const { return season_.held ? season_.end : 0; }
  int32_t seasonExploreCount() const { return player_.held ? player_.ecount : 0; }
  int64_t seasonExplorePoint() const { return player_.held ? player_.epoint : 0; }
  int32_t seasonExploreTodayCount() const { return player_.held ? player_.todayECount : 0; }
  int32_t countRewardPoint() const { return player_.held ? player_.countRewardPoint : 0; }
  bool isTakeRankReward() const { return player_.held && player_.isTakeRankReward; }
  void SetSeasonDevelopPoint(int64_t point) { m_developPoint = point; }

  CDTimer* expeditionTimer() const { return m_expeditionTimer.get(); }
  CDTimer* seasonTimer() const { return m_seasonTimer.get(); }
  bool isExploring() const { return expedition_.held && m_expeditionTimer->HasTimeLeft(); }
  bool isRemainSeasonTime() const { return m_seasonTimer->HasTimeLeft(); }
  std::optional<std::string> remainSeasonTimeText() { return m_seasonTimer->RemainTimeText(); }
  bool isWaitingRewardTime() const;
  bool isRemainWaitingReward() const { return m_rewardWaitingTimer->HasTimeLeft(); }
  int32_t getWaitingRemainSeconds() const { return static_cast<int32_t>(m_rewardWaitingTimer->RealRemainSeconds()); }
  bool isEndSeasonRewardTime() const { return !m_seasonRewardTimer->HasTimeLeft(); }

  // ---- Checks
  eExploreState GetCurrentExploreState() const;
  bool isAbleTakeCountReward() const;
  bool isTakeDevelopReward() const;
  bool isAbleTakeDevelopReward() const;
  bool isAbleTakeRankingReward() const;
  bool isShowNoticeEStateTab() const;
  bool isShowNoticeMainMenu() const;

  // ---- What the windows of this kind hear while they show: the main window's calls, and the
  // ranking popup's season state (the timers and the ranking reward's reply raise it).
  rt::Sink<void(eQmExpeditionWindowCall)> OnWindowCall() { return m_WindowCall.GetSink(); }
  rt::Sink<void()> OnSeasonStateChanged() { return m_SeasonStateChanged.GetSink(); }
  void UpdateShownRankingPopup() { m_SeasonStateChanged.Raise(); }
  // Tells the main window of this kind (heard only while it shows).
  void WindowCall(eQmExpeditionWindowCall call) { m_WindowCall.Raise(call); }
  eQmWindowType MainWindowType() const;
  eQmWindowType RankingWindowType() const;
  eQmWindowType CountRewardWindowType() const;

  // ---- The replies' popups. The result popup shows what a reply gave; it is made by type and
  // hears the asks for its life.
  QmWindowAsk<QmExpeditionResult>& ResultAsk() { return m_resultAsk; }
  // The last ranking reply, stored whole; the main window hears it while it shows.
  const QmExpeditionRanking& Ranking() const { return *m_ranking; }
  void SetRanking(QmExpeditionRanking ranking);
  rt::Sink<void()> OnRankingChanged() { return m_RankingChanged.GetSink(); }
  // The ranking popup opens on the stored ranking (made by type; it hears the asks for its life).
  void ShowRankingPopup() { m_rankingAsk.Raise(m_ranking); }
  QmWindowAsk<std::shared_ptr<const QmExpeditionRanking>>& RankingAsk() { return m_rankingAsk; }
  // A count reward taken from the shown count-reward popup: its row flies the reward, before
  // the wallet that pays it is stored.
  void CountRewardTaken(int32_t rewardId, const std::shared_ptr<UserMoney>& money) {
    m_CountRewardTaken.Raise(rewardId, money);
  }
  rt::Sink<void(int32_t, const std::shared_ptr<UserMoney>&)> OnCountRewardTaken() {
    return m_CountRewardTaken.GetSink();
  }

  // ---- Season timer callbacks
  void _OnEndSeasonCallBack();
  void _OnRewardWaitingEndCallback();
  void _OnEndSeasonRewardCallback() {}

 protected:
  struct SeasonView {
    bool held = false;
    int32_t seasonId = 0;
    int64_t developPoint = 0, start = 0, end = 0, rewardEnd = 0;
  };
  struct PlayerView {
    bool held = false;
    int64_t epoint = 0;
    int32_t ecount = 0, todayECount = 0, countRewardPoint = 0;
    int64_t developRewardPoint = 0;
    bool isTakeRankReward = false;
  };
  struct ExpeditionView {
    bool held = false;
    int64_t endTime = 0;
  };

  CDExpeditionBase(eQmExpeditionKind kind, std::unique_ptr<QmEndCallbackTimer> expedition,
                   std::unique_ptr<QmEndCallbackTimer> rewardWaiting, std::unique_ptr<QmEndCallbackTimer> reward);

  // The season-management record (none keeps the timers as they were).
  void ApplySeason(const SeasonView& season);
  // Starts the expedition timer (none: at 0 without a call).
  void ApplyExpedition(const ExpeditionView& expedition);
  virtual void CompleteExpedition() = 0;
  // The reward table's rows in table order.
  virtual std::vector<QmSeasonRewardRow> RewardRows() const = 0;
  virtual eQmUIMode MainUIMode() const = 0;
  void SetNewBadge(bool value) const;
  bool IsMainWindowShown() const;
  static void RebuildExploreBalloons();

  // Rows of that season and criteria (any of `types`), sorted by id.
  std::vector<QmSeasonRewardRow> RowsOf(int32_t season, std::initializer_list<int32_t> types) const;
  int64_t DevelopPointOf(int32_t season) const;
  bool DevelopRewardItemOf(int32_t season, int32_t& itemId, int32_t& itemCount) const;
  // The clear-reward row of the held season whose range holds the points.
  std::optional<QmSeasonRewardRow> ClearRewardByPoint(int64_t point) const;

  const eQmExpeditionKind kind_;
  SeasonView season_;
  PlayerView player_;
  ExpeditionView expedition_;
  int64_t m_developPoint = 0;
  std::unique_ptr<QmEndCallbackTimer> m_expeditionTimer;
  std::unique_ptr<QmEndCallbackTimer> m_seasonTimer;
  std::unique_ptr<QmEndCallbackTimer> m_rewardWaitingTimer;
  std::unique_ptr<QmEndCallbackTimer> m_seasonRewardTimer;
  rt::Signal<void(eQmExpeditionWindowCall)> m_WindowCall;
  rt::Signal<void()> m_SeasonStateChanged;
  QmWindowAsk<QmExpeditionResult> m_resultAsk;
  std::shared_ptr<const QmExpeditionRanking> m_ranking = std::make_shared<QmExpeditionRanking>();
  rt::Signal<void()> m_RankingChanged;
  QmWindowAsk<std::shared_ptr<const QmExpeditionRanking>> m_rankingAsk;
  rt::Signal<void(int32_t, const std::shared_ptr<UserMoney>&)> m_CountRewardTaken;
};
