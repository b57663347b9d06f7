#pragma once
// The article being composed for the timeline (and the guild timeline): its kind, the send
// button's title, the heart price, the text left and the flags of each kind's part. Every new
// article starts from a reset, so nothing of the previous one stays switched on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDTimelineWrite : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTimelineWrite);
  static CDTimelineWrite* Get();
  static constexpr int32_t kUserArticle = 17;  // the kind list's Max

  QM_BINDABLE(PropertyInt, int32_t, GameFeed)
  QM_BINDABLE(PropertyBool, bool, IsWrite)
  QM_BINDABLE(PropertyBool, bool, IsGameFeed)
  QM_BINDABLE(PropertyBool, bool, IsGameFeedShare)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Title)
  QM_BINDABLE(PropertyInt, int32_t, Price)
  QM_BINDABLE(PropertyInt, int32_t, RemainText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Desc)
  QM_BINDABLE(PropertyBool, bool, IsItemSlot)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemDesc)
  QM_BINDABLE(PropertyBool, bool, IsRequest)
  QM_BINDABLE(PropertyBool, bool, IsMarket)
  QM_BINDABLE(PropertyBool, bool, IsObjectLevel)
  QM_BINDABLE(PropertyBool, bool, IsLevelup)
  QM_BINDABLE(PropertyInt, int32_t, Levelup)
  QM_BINDABLE(PropertyBool, bool, IsOpenContent)
  QM_BINDABLE(PropertyBool, bool, IsOpenContentMore)
  QM_BINDABLE(PropertyBool, bool, IsDyeColor)
  QM_BINDABLE(PropertyBool, bool, IsAchieve)
  QM_BINDABLE(PropertyBool, bool, IsField)
  QM_BINDABLE(PropertyBool, bool, IsFieldImage)
  QM_BINDABLE(PropertyBool, bool, IsLuckbox)
  QM_BINDABLE(PropertyBool, bool, IsNewItemTag, true)
  QM_BINDABLE(PropertyBool, bool, IsSquare)
  QM_BINDABLE(PropertyBool, bool, IsBoxRewardGF1)
  QM_BINDABLE(PropertyBool, bool, IsBoxRewardGF2)
  QM_BINDABLE(PropertyBool, bool, IsBoxRewardGF3)
  QM_BINDABLE(PropertyInt, int32_t, BoxRewardGFValue1)
  QM_BINDABLE(PropertyInt, int32_t, BoxRewardGFValue2)
  QM_BINDABLE(PropertyInt, int32_t, BoxRewardGFValue3)
  // The card values the write window fills per kind.
  QM_BINDABLE(PropertyInt, int32_t, UpGradeLv)
  QM_BINDABLE(PropertyString, std::optional<std::string>, LuckBoxIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, LuckBoxIconAtlas)
  QM_BINDABLE(PropertyInt64, int64_t, Request_RewardValue)
  QM_BINDABLE(PropertyInt, int32_t, Request_Status)
  QM_BINDABLE(PropertyInt, int32_t, ZoneID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, DyeColorName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, AchieveTitle)
  QM_BINDABLE(PropertyString, std::optional<std::string>, AchieveDesc)
  QM_BINDABLE(PropertyString, std::optional<std::string>, AchieveFeedDesc)
  QM_BINDABLE(PropertyString, std::optional<std::string>, AchieveIcon)
  QM_BINDABLE(PropertyInt, int32_t, MarketItemCount)
  // A sale's total (count x unit price) can pass 32 bits.
  QM_BINDABLE(PropertyInt64, int64_t, MarketItemPrice)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ShareText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ShareNickName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ShareLevel)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ShareTime)
  QM_BINDABLE(PropertyInt64, int64_t, SquareChannelNum)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BoxRewardGFNPCIcon1)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BoxRewardGFNPCIcon2)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BoxRewardGFNPCIcon3)

  // Resets for a new article, the share flag included.
  void Init();
  void StartUserArticle();
  void StartGameFeed(int32_t kind);
  void OnShow();
  // Characters left after an edit (line breaks count as spaces), in UTF-16 units, never below 0.
  void OnEdit(std::string_view text);
  // The contents row was refreshed with this many entries.
  void SetContentsRow(int32_t entries);
  // A level-up article.
  void SetLevelUp(int32_t level);
  // An opened box: per reward, its affinity points, or none for a reward of another kind.
  void SetBoxRewards(const std::vector<std::optional<int32_t>>& rewards);
};
