#pragma once
// What the player receives for logging in: the daily login bonus (weekly or ten-day window),
// the monthly bonus, the retention promotion and the welcome promotion. The server decides and
// gives every reward; these contexts only say which rewards exist, which one today gave and
// which welcome reward can be taken now. Server texts (result JSON, condition and sender
// numbers) are read without throwing: a record whose field does not read is left out.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/date_time.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct CheckInGamePromotionRes;
struct GetTodayInGamePromotionsRes;
struct GetWelcomeEventPromotionRes;
struct CheckWelcomeEventPromotionRes;
struct PromotionReward;
struct RES_LOGINBONUS;
struct RES_LOGINBONUSMONTHLY;

// What the daily bonus's re-check after a reset asks of the start-up flow above the contexts:
// the end of each window batch, the game status and the flow's task queue. Until installed no
// re-check is queued. The bonus windows and the HUD read the contexts and listen to them.
class IQmLoginBonusScreens {
 public:
  virtual ~IQmLoginBonusScreens() = default;
  // Subscribes to the end of each show/hide batch of windows (the handler gets the current UI
  // mode); the connection ends the subscription (none: no subscription).
  virtual rt::Connection SubscribeShowHideBatchAfter(std::function<void(eQmUIMode)> handler) = 0;
  // The game status is Playing (the user and status managers exist).
  virtual bool IsPlaying() const = 0;
  // Queues the login-bonus step as the next task.
  virtual void QueueLoginBonusTask() = 0;
};

class QmNoLoginBonusScreens : public IQmLoginBonusScreens, public rt::SeamFallback {
 public:
  rt::Connection SubscribeShowHideBatchAfter(std::function<void(eQmUIMode)>) override { return {}; }
  bool IsPlaying() const override { return false; }
  void QueueLoginBonusTask() override {}
};

rt::Seam<IQmLoginBonusScreens>& LoginBonusScreensSeam();

// The bonus window of that type, when the presenter has one, shows the model it reads; `shown`
// (the model's window flag) is set first, so the start-up steps wait behind it from now on.
void QmShowLoginBonusWindow(eQmWindowType type, bool& shown);

class CDLoginBonusRewardInfo {
 public:
  using Ref_RewardType = Quenmar::GameData::Ref_RewardType;
  CDLoginBonusRewardInfo() = default;
  // A reward of a promotion's list on that day; `senderNpcId` is the reward's sender, already read.
  CDLoginBonusRewardInfo(const PromotionReward& reward, int32_t day, int32_t senderNpcId);
  // A reward of the local login-bonus tables, as read from its row.
  CDLoginBonusRewardInfo(Ref_RewardType type, int32_t day, int32_t itemId, int32_t amount,
                         int32_t targetNpcId, int32_t senderNpcId, std::string icon, bool isRandom,
                         bool isEffect)
      : m_type(type), m_day(day), m_itemID(itemId), m_amount(amount), m_targetNpcID(targetNpcId),
        m_senderNpcID(senderNpcId), m_icon(std::move(icon)), m_isRandom(isRandom), m_isEffect(isEffect) {}

  Ref_RewardType rewardType() const { return m_type; }
  int32_t rewardDay() const { return m_day; }
  int32_t itemID() const { return m_itemID; }
  int32_t itemAmount() const { return m_amount; }
  int32_t targetNpcID() const { return m_targetNpcID; }
  int32_t senderNpcID() const { return m_senderNpcID; }
  const std::string& iconID() const { return m_icon; }
  bool isRandom() const { return m_isRandom; }
  bool isEffect() const { return m_isEffect; }
  bool isTodayEffect() const { return m_isTodayEffect; }
  void SetisTodayEffect(bool value) { m_isTodayEffect = value; }

 private:
  Ref_RewardType m_type = Ref_RewardType::NONE;
  int32_t m_day = 0;
  int32_t m_itemID = 0;
  int32_t m_amount = 0;
  int32_t m_targetNpcID = 0;
  int32_t m_senderNpcID = 0;
  std::string m_icon;
  bool m_isRandom = false;
  bool m_isEffect = false;
  bool m_isTodayEffect = false;
};

class CDLoginBonusRewardResult {
 public:
  using Ref_RewardType = Quenmar::GameData::Ref_RewardType;
  CDLoginBonusRewardResult(int32_t day, int32_t itemId, int32_t amount, std::string desc);
  // A local answer's reward: kind and NPC as the answer gives them; an item reward is described
  // by the item's name.
  CDLoginBonusRewardResult(int32_t day, int32_t itemId, int32_t amount, std::string desc,
                           Ref_RewardType type, int32_t npcId);

  Ref_RewardType rewardType() const { return m_type; }
  int32_t rewardDay() const { return m_day; }
  int32_t itemID() const { return m_itemID; }
  int32_t itemAmount() const { return m_amount; }
  int32_t npcID() const { return m_npcID; }
  const std::string& desc() const { return m_desc; }
  const std::string& message() const { return m_message; }

 private:
  Ref_RewardType m_type = Ref_RewardType::NONE;
  int32_t m_day = 0;
  int32_t m_itemID = 0;
  int32_t m_amount = 0;
  int32_t m_npcID = 0;
  std::string m_desc;
  std::string m_message;
};

using CDLoginBonusRewardInfoPtr = std::shared_ptr<CDLoginBonusRewardInfo>;
using CDLoginBonusRewardResultPtr = std::shared_ptr<CDLoginBonusRewardResult>;

// The daily login bonus.
class CDLoginBonus : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLoginBonus);
  static constexpr int32_t MaxWeeklyDayCount = 7;
  static constexpr int32_t MaxTenDaysCount = 10;

  int32_t dayNum = -1;         // position of today's reward; -1 when unknown
  bool hasReceived = false;    // this check gave no daily reward
  bool dailyReset = false;     // a reset happened (or the bonus was put off): check again
  bool isShowLoginBonusWindow = false;

  const CDLoginBonusRewardResultPtr& curResult() const { return m_RewardResult; }
  const std::vector<CDLoginBonusRewardInfoPtr>& rewardList() const { return m_RewardList; }

  void SetByOrvik(const CheckInGamePromotionRes& res);
  // Local mode: the answer of the daily claim and the daily reward table (at most ten days).
  void SetByClient(const RES_LOGINBONUS& res);
  // Registers the re-check after a daily reset (once; a second call replaces the first).
  void SetEventCallback();
  // The re-check: in the room, after a reset, with the main-room tutorial done while playing.
  void OnEvent_ShowHideBatchProcessingAfter(eQmUIMode currentMode);

 private:
  CDLoginBonusRewardResultPtr m_RewardResult;
  std::vector<CDLoginBonusRewardInfoPtr> m_RewardList;
  rt::ScopedConnection afterShowHide_;
};

// The monthly login bonus: one reward per day of the month.
class CDLoginBonusMonthly : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLoginBonusMonthly);
  int32_t MonthNum = -1;
  int32_t dayNum = -1;
  bool isShowMonthLoginBonusWindow = false;
  CDLoginBonusRewardResultPtr rewardResult;
  std::vector<CDLoginBonusRewardInfoPtr> rewardInfoList;

  void SetByOrvik(const CheckInGamePromotionRes& res);
  // Local mode: the answer of the monthly claim and the monthly reward table (the days of the
  // device's current month).
  void SetByClient(const RES_LOGINBONUSMONTHLY& res);
};

// The retention promotion (`monthlyExtra`): its reward days, what it gave so far and today.
class CDLoginBonusRetention : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLoginBonusRetention);
  bool isShowRetentionLoginBonusWindow = false;
  CDLoginBonusRewardResultPtr rewardResult;
  std::vector<CDLoginBonusRewardInfoPtr> rewardInfoList;
  std::vector<CDLoginBonusRewardResultPtr> rewardHistoryList;
  rt::DateTime expireTime;
  int32_t npcId = 0;
  int32_t lastRewardDay = 0;
  QM_BINDABLE(PropertyBool, bool, LoginBonusRetentionIconShow)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NpcName)

  void SetByOrvik(const CheckInGamePromotionRes* res);
  void SetByOrvik(const GetTodayInGamePromotionsRes* res);
  void ReceiveRewardComplete() { rewardResult.reset(); }
  // The HUD's icon flag is set, then every call is told (the HUD realigns while it shows).
  void ShowRetentionIcon(bool show);
  rt::Sink<void(bool)> OnShowRetentionIcon() { return m_ShowRetentionIcon.GetSink(); }

 private:
  rt::Signal<void(bool)> m_ShowRetentionIcon;
};

class CDWelcomeEventPromotionRewardInfo {
 public:
  CDWelcomeEventPromotionRewardInfo(int32_t condition, int64_t regTime, std::string itemIds,
                                    std::string amounts, bool complete, bool ability)
      : m_Comdition(condition), m_RegTime(regTime), m_ItemID(std::move(itemIds)),
        m_Amount(std::move(amounts)), m_Complete(complete), m_Ability(ability) {}
  int32_t condition() const { return m_Comdition; }
  int64_t regTime() const { return m_RegTime; }
  const std::string& itemID() const { return m_ItemID; }
  const std::string& itemAmount() const { return m_Amount; }
  bool complete() const { return m_Complete; }
  bool ability() const { return m_Ability; }
  void SetWelcomePromotionAbility(bool value) { m_Ability = value; }
  void SetWelcomePromotionRegTime(int64_t value) { m_RegTime = value; }
  void SetWelcomePromotionEachReward() {
    m_Complete = true;
    m_Ability = false;
  }

 private:
  int32_t m_Comdition = 0;
  int64_t m_RegTime = 0;
  std::string m_ItemID;
  std::string m_Amount;
  bool m_Complete = false;
  bool m_Ability = false;
};

// The welcome promotion: rewards taken in order, at most one per game day.
class CDWelcomeEventPromotion : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDWelcomeEventPromotion);
  int32_t m_lastRewardCondition = 0;  // -1 when none was taken
  std::vector<std::shared_ptr<CDWelcomeEventPromotionRewardInfo>> rewardInfoList;

  void SetByOrvik(const GetWelcomeEventPromotionRes* res);
  // Which row can be taken now: the one after the last taken, once a daily reset has passed.
  void SetAbility();
  void SetWelcomePromotionEachReward(const CheckWelcomeEventPromotionRes* data);
  // The right-top HUD's event arrow: the last state asked (none before the first), told to
  // whoever listens.
  void SetEventQuestArrow(bool show);
  std::optional<bool> EventQuestArrow() const { return m_EventQuestArrow; }
  rt::Sink<void(bool)> OnEventQuestArrow() { return m_EventQuestArrowChanged.GetSink(); }
  // A step's reward was taken (its reward condition): the welcome-event window, once made,
  // redraws that row. Heard across the reset.
  static rt::Sink<void(const std::string&)> OnStepDone();
  static void StepDone(const std::string& condition);

 private:
  std::optional<bool> m_EventQuestArrow;
  rt::Signal<void(bool)> m_EventQuestArrowChanged;
};

// The position of today's reward in a promotion's result text ({"dailyLoopCount": n}, a number
// or a text holding one); none when the text is not such an object.
std::optional<int32_t> QmReadDailyLoopCount(const std::optional<std::string>& resultText);
