/*
 * Declares the balloon's side of the expedition base: the server records it holds, the placed
 * object it animates and the typed reward queries. The record setters feed the base, whose timers
 * call CompleteExpedition back, while RewardRows and MainUIMode supply what the base cannot know
 * itself.
 */
#pragma once
// The air-balloon expedition: pets sent away from the balloon placed in the home for a time the
// server fixes, within the server's seasons (see CDExpeditionBase).

#include <cstdint>
#include <memory>
#include <vector>

#include "context/expedition/cd_expedition.h"

struct GmHabSeasonRecord;
struct UserHabSeasonRecord;
struct UserHabExpedition;
namespace Quenmar::GameData {
class DBC_HabSeasonReward;
}

class CDAirBalloon : public CDExpeditionBase {
 public:
  RT_DESCRIBED_VIRTUAL(CDAirBalloon);
  using eHABExploreState = eExploreState;
  using DBC_HabSeasonReward = Quenmar::GameData::DBC_HabSeasonReward;

  CDAirBalloon();
  static CDAirBalloon* Get();
  static bool IsCDAirBalloonExist();
  static void ResetForTests();

  // Change these three records through the setters below. Writing a field directly would leave the
  // base's views and timers on the old record.
  std::shared_ptr<UserHabExpedition> m_habExpedition;
  std::shared_ptr<GmHabSeasonRecord> m_gmHabSeasonRecord;
  std::shared_ptr<UserHabSeasonRecord> m_habSeasonRecord;

  void SetGMHabSeasonRecord(std::shared_ptr<GmHabSeasonRecord> record);
  void SetHabSeasonRecord(std::shared_ptr<UserHabSeasonRecord> record);
  void SetHabExpedition(std::shared_ptr<UserHabExpedition> expedition);

  // Set by ApplySeason for a held season. It keeps its last value when the season record is
  // cleared.
  int64_t habSeasonDevelopPoint() const { return m_developPoint; }
  int32_t expectPoint() const;
  int32_t rewardItemId() const;
  int32_t rewardItemCount() const;
  bool isHaveHabExpedtion() const { return m_habExpedition != nullptr; }

  // ---- The balloon object in the shown home (held while it lives)
  void SetAirBalloonPlacement(rt::Object* placement);
  // Null before a placement is set and once the object is gone.
  rt::Object* GetAirBalloonPlacement() const { return m_objAirBalloon.Get(); }
  void UpdateAirBalloonAnim(bool isStart, bool isEnd);
  void PlayAirBalloonTouch();
  void PlayAirBalloonAnimation(const std::string& anim);
  // These shortcuts play one animation without looking at the expedition's state, unlike
  // UpdateAirBalloonAnim. The field rules of PlayAirBalloonAnimation still apply to them.
  void PlayAirBalloonGo() { PlayAirBalloonAnimation("hab_obj_end01"); }
  void PlayAirBalloonStand() { PlayAirBalloonAnimation("hab_obj_start02"); }
  void PlayAirBalloonExploring() { PlayAirBalloonAnimation("hab_obj_ing01"); }
  void PlayFullAirBalloonIdle() { PlayAirBalloonAnimation("hab_obj_stand02"); }
  void PlayEmptyAirBalloonIdle() { PlayAirBalloonAnimation("hab_obj_stand01"); }

  // ---- Reward tables
  std::vector<const DBC_HabSeasonReward*> GetSeasonRewardListByType(SeasonRewardType type, int32_t season) const;
  std::vector<const DBC_HabSeasonReward*> GetRankingRewardList() const;
  // The clear reward of the held season whose point range holds the points; none otherwise.
  const DBC_HabSeasonReward* GetSeasonRewardByPoint(int64_t point) const;
  int64_t GetSeasonDevelopPoint(int32_t season) const { return DevelopPointOf(season); }
  // Both outputs stay as they were when the season has no develop row, and the base's found flag
  // is dropped here, so set them before the call.
  void GetDevelopRewardItem(int32_t season, int32_t& itemId, int32_t& itemCount) const {
    DevelopRewardItemOf(season, itemId, itemCount);
  }
  bool IsSpecialPet(int32_t season, int32_t petId) const;

  void CompleteExpedition() override;

 protected:
  // Builds a new list on each call, and the base's reward checks call it each time they need rows.
  std::vector<QmSeasonRewardRow> RewardRows() const override;
  // The base compares this with the current UI mode at the season's end, and leaves the menu badge
  // alone while the player is in that mode.
  eQmUIMode MainUIMode() const override { return eQmUIMode::HotAirBalloon_Main; }

 private:
  std::vector<const DBC_HabSeasonReward*> ToRows(const std::vector<QmSeasonRewardRow>& rows) const;
  rt::Ref<rt::Object> m_objAirBalloon;
};
