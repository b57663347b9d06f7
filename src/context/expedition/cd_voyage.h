#pragma once
// The voyage expedition: a crew of avatars sent away on the ship placed in the home, within the
// server's voyage seasons (see CDExpeditionBase); the leader stands on the ship wearing the
// captain's hat while the voyage is held.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/expedition/cd_expedition.h"

struct GmVoySeasonRecord;
struct UserVoySeasonRecord;
struct UserVoyExpedition;
namespace Quenmar::GameData {
class DBC_VoySeasonReward;
class DBC_VoyGradeDesc;
}

class CDVoyage : public CDExpeditionBase {
 public:
  RT_DESCRIBED_VIRTUAL(CDVoyage);
  using eVoyExploreState = eExploreState;
  using DBC_VoySeasonReward = Quenmar::GameData::DBC_VoySeasonReward;
  using DBC_VoyGradeDesc = Quenmar::GameData::DBC_VoyGradeDesc;
  static constexpr int32_t VOYAGE_CAPTAIN_HAT = 70315;

  CDVoyage();
  static CDVoyage* Get();
  static bool IsCDVoyageExist();
  static void ResetForTests();

  std::shared_ptr<UserVoyExpedition> m_voyExpedition;
  std::shared_ptr<GmVoySeasonRecord> m_gmVoySeasonRecord;
  std::shared_ptr<UserVoySeasonRecord> m_voySeasonRecord;

  void SetGMVoySeasonRecord(std::shared_ptr<GmVoySeasonRecord> record);
  void SetVoySeasonRecord(std::shared_ptr<UserVoySeasonRecord> record);
  void SetVoyExpedition(std::shared_ptr<UserVoyExpedition> voyage);

  int32_t RegionId() const;
  int32_t expectLeader() const;
  int64_t voySeasonDevelopPoint() const { return m_developPoint; }
  int32_t expectPoint() const;
  int32_t rewardItemId() const;
  int32_t rewardItemCount() const;
  bool isHaveVoyExpedtion() const { return m_voyExpedition != nullptr; }
  // The crew's avatar ids; none without a voyage.
  std::optional<std::vector<int32_t>> GetExpeditionMemberList() const;
  bool isUsingAvatar(int32_t avatarId) const;

  // The grade row of a ranking place (by rank or by percent); none for rank or total 0.
  const DBC_VoyGradeDesc* GetVoyGradeDesc(int64_t rank, int64_t total) const;

  // ---- The ship in the shown home (held while it lives)
  void SetVoyagePlacement(rt::Object* placement);
  rt::Object* GetVoyagePlacement() const { return m_objVoyage.Get(); }
  void UpdateVoyageAvatar();
  void UpdateVoyageAnim(bool isStart, bool isEnd);
  void PlayVoyageTouch() {}
  void PlayVoyageAnimation(const std::string& anim);
  void PlayEmptyVoyageIdle() { PlayVoyageAnimation("voy_obj_stand01"); }
  void PlayVoyageStand() { PlayVoyageAnimation("voy_obj_start02"); }
  void PlayFullVoyageIdle() { PlayVoyageAnimation("voy_obj_stand02"); }
  void PlayVoyageGo() { PlayVoyageAnimation("voy_obj_end01"); }
  void PlayVoyageExploring() { PlayVoyageAnimation("voy_obj_ing01"); }

  // ---- Reward tables
  std::vector<const DBC_VoySeasonReward*> GetSeasonRewardListByType(SeasonRewardType type, int32_t season) const;
  std::vector<const DBC_VoySeasonReward*> GetRankingRewardList() const;
  const DBC_VoySeasonReward* GetVoySeasonRewardByPoint(int64_t point) const;
  int64_t GetSeasonDevelopPoint(int32_t season, int32_t /*regionId*/) const { return DevelopPointOf(season); }
  void GetDevelopRewardItem(int32_t season, int32_t& itemId, int32_t& itemCount) const {
    DevelopRewardItemOf(season, itemId, itemCount);
  }
  bool IsSpecialCloth(int32_t season, int32_t clothId) const;

  void CompleteExpedition() override;

 protected:
  std::vector<QmSeasonRewardRow> RewardRows() const override;
  eQmUIMode MainUIMode() const override { return eQmUIMode::Voyage_Main; }

 private:
  std::vector<const DBC_VoySeasonReward*> ToRows(const std::vector<QmSeasonRewardRow>& rows) const;
  rt::Ref<rt::Object> m_objVoyage;
};
