/*
 * Fills the bindable state of one timeline article. StartUserArticle or StartGameFeed comes first:
 * each runs Init and then sets kind, mode, title and price. SetLevelUp, SetBoxRewards and
 * SetContentsRow afterwards switch on the parts that the article shows, so calling them before a
 * start method would lose their flags. OnShow and OnEdit keep only the count of remaining text.
 */
#include "context/social/cd_timeline_write.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "foundation/neighbour_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/game_feed_enums.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/qm_server_constants.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/utf16.h"

using namespace Quenmar::GameData;

RT_RECORD(CDTimelineWrite, rt::binding::Context, QM_BIND_FIELD(GameFeed), QM_BIND_FIELD(IsWrite),
          QM_BIND_FIELD(IsGameFeed), QM_BIND_FIELD(IsGameFeedShare), QM_BIND_FIELD(Title), QM_BIND_FIELD(Price),
          QM_BIND_FIELD(RemainText), QM_BIND_FIELD(Desc), QM_BIND_FIELD(IsItemSlot), QM_BIND_FIELD(ItemName),
          QM_BIND_FIELD(ItemDesc), QM_BIND_FIELD(IsRequest), QM_BIND_FIELD(IsMarket), QM_BIND_FIELD(IsObjectLevel),
          QM_BIND_FIELD(IsLevelup), QM_BIND_FIELD(Levelup), QM_BIND_FIELD(IsOpenContent),
          QM_BIND_FIELD(IsOpenContentMore), QM_BIND_FIELD(IsDyeColor), QM_BIND_FIELD(IsAchieve),
          QM_BIND_FIELD(IsField), QM_BIND_FIELD(IsFieldImage), QM_BIND_FIELD(IsLuckbox),
          QM_BIND_FIELD(IsNewItemTag), QM_BIND_FIELD(IsSquare), QM_BIND_FIELD(IsBoxRewardGF1),
          QM_BIND_FIELD(IsBoxRewardGF2), QM_BIND_FIELD(IsBoxRewardGF3), QM_BIND_FIELD(BoxRewardGFValue1),
          QM_BIND_FIELD(BoxRewardGFValue2), QM_BIND_FIELD(BoxRewardGFValue3),
          QM_BIND_FIELD(UpGradeLv), QM_BIND_FIELD(LuckBoxIconName), QM_BIND_FIELD(LuckBoxIconAtlas),
          QM_BIND_FIELD(Request_RewardValue), QM_BIND_FIELD(Request_Status), QM_BIND_FIELD(ZoneID),
          QM_BIND_FIELD(DyeColorName), QM_BIND_FIELD(AchieveTitle), QM_BIND_FIELD(AchieveDesc),
          QM_BIND_FIELD(AchieveFeedDesc), QM_BIND_FIELD(AchieveIcon), QM_BIND_FIELD(MarketItemCount),
          QM_BIND_FIELD(MarketItemPrice), QM_BIND_FIELD(ShareText), QM_BIND_FIELD(ShareNickName),
          QM_BIND_FIELD(ShareLevel), QM_BIND_FIELD(ShareTime), QM_BIND_FIELD(SquareChannelNum),
          QM_BIND_FIELD(BoxRewardGFNPCIcon1), QM_BIND_FIELD(BoxRewardGFNPCIcon2), QM_BIND_FIELD(BoxRewardGFNPCIcon3))

namespace {
// Ids of game strings, used as button titles in StartGameFeed.
constexpr int kBtnTimelinePost = 1096, kBtnTimelineAd = 1097;
}

CDTimelineWrite* CDTimelineWrite::Get() { return QmContextSingleton<CDTimelineWrite>::Get(); }

// Kind, write mode, title and price are left alone because both start methods set them right after
// this call.
void CDTimelineWrite::Init() {
  SetDesc(std::string());
  SetItemName(std::string());
  SetItemDesc(std::string());
  for (auto* flag : {&IsLevelupProperty(), &IsRequestProperty(), &IsItemSlotProperty(), &IsObjectLevelProperty(),
                     &IsDyeColorProperty(), &IsAchieveProperty(), &IsMarketProperty(), &IsFieldProperty(),
                     &IsLuckboxProperty(), &IsSquareProperty(), &IsOpenContentProperty(), &IsFieldImageProperty(),
                     &IsBoxRewardGF1Property(), &IsBoxRewardGF2Property(), &IsBoxRewardGF3Property(),
                     &IsGameFeedShareProperty()})
    flag->SetValue(false);
  // The one flag that starts out true, matching its default in the declaration.
  SetIsNewItemTag(true);
}

void CDTimelineWrite::StartUserArticle() {
  Init();
  // This kind is set without a table lookup, which is why the price is a plain 0.
  SetGameFeed(kUserArticle);
  SetIsWrite(true);
  SetIsGameFeed(false);
  SetTitle(QmString::Get(Ref_UIString::Btn_Share));
  SetPrice(0);
}

void CDTimelineWrite::StartGameFeed(int32_t kind) {
  // A new article never inherits the previous one's parts or its share mode.
  Init();
  SetIsWrite(false);
  SetIsGameFeed(true);
  SetGameFeed(kind);
  const auto feed = static_cast<Ref_GameFeed>(kind);
  if (feed == Ref_GameFeed::SHARE)
    SetTitle(QmString::Get(Ref_UIString::Btn_Timeline_Share));
  else if (feed == Ref_GameFeed::REQUEST || feed == Ref_GameFeed::MARKET || feed == Ref_GameFeed::FOOD ||
           feed == Ref_GameFeed::CHATCHANNEL)
    SetTitle(QmNeighbourServices::GameString(kBtnTimelineAd));
  else
    SetTitle(QmNeighbourServices::GameString(kBtnTimelinePost));
  // The price comes from the table only when it is counted in hearts; a missing row or another
  // price type gives 0.
  const DBC_GameFeed* row = DBC_GameFeed::GetData(feed, false);
  SetPrice(row && row->SharePriceType == Ref_PriceType::HEART ? row->SharePriceValue() : 0);
  // Must come after Init and SetIsWrite(false), which would undo both flags. A share is thus the
  // one game feed that is also in write mode.
  if (feed == Ref_GameFeed::SHARE) {
    SetIsGameFeedShare(true);
    SetIsWrite(true);
  }
}

// Shows the full limit, which fits an empty text; OnEdit takes over from the first edit.
void CDTimelineWrite::OnShow() { SetRemainText(QmServerConstants::Get()->TIMELINE_BODY_TEXT_MAX()); }

void CDTimelineWrite::OnEdit(std::string_view text) {
  // A line break counts as the one space it becomes.
  SetRemainText(std::max(0, QmServerConstants::Get()->TIMELINE_BODY_TEXT_MAX() - rt::Utf16Length(text)));
}

void CDTimelineWrite::SetContentsRow(int32_t entries) {
  // No entries hide the row, 1 to 3 show it, and 4 or more also set the flag for more.
  SetIsOpenContent(entries > 0);
  SetIsOpenContentMore(entries > 3);
}

void CDTimelineWrite::SetLevelUp(int32_t level) {
  SetIsLevelup(true);
  SetIsOpenContent(true);
  SetLevelup(level);
  const DBC_GameFeed* row = DBC_GameFeed::GetData(Ref_GameFeed::LEVELUP, false);
  // The level is formatted into the table's text; without the row the description is empty rather
  // than left from before.
  SetDesc(row ? rt::Format(row->Desc(), {level}) : std::string());
}

void CDTimelineWrite::SetBoxRewards(const std::vector<std::optional<int32_t>>& rewards) {
  SetIsLuckbox(true);
  PropertyBool* flags[] = {&IsBoxRewardGF1Property(), &IsBoxRewardGF2Property(), &IsBoxRewardGF3Property()};
  PropertyInt* values[] = {&BoxRewardGFValue1Property(), &BoxRewardGFValue2Property(), &BoxRewardGFValue3Property()};
  // Slots fill without gaps, apart from the reward's own position: {none, 50, 20} puts 50 in the
  // first slot and 20 in the second, and the third flag stays as Init left it. Since slot never
  // passes i, the limit of 3 guards both arrays.
  size_t slot = 0;
  for (size_t i = 0; i < rewards.size() && i < 3; ++i) {
    if (!rewards[i]) continue;
    flags[slot]->SetValue(true);
    values[slot]->SetValue(*rewards[i]);
    ++slot;
  }
  // Counts all rewards, those without points included, so four rewards set the flag for more even
  // if just one has a value.
  SetContentsRow(static_cast<int32_t>(rewards.size()));
}
