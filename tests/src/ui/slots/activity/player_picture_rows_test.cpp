// The player's picture of the request board's, the ranking's and the food eaters' rows: a player
// without a photo shows the placeholder picture of the friend rows, not a bare square, and a
// player with one has it loaded into the row's picture.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "context/home/cd_field_object.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_request.h"
#include "foundation/util/qm_util_friends.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "src/ui/slots/common/photo_placeholder_check.h"
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"
#include "ui/slots/activity/qm_ui_layout_food_eat_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_user_slot.h"
#include "ui/slots/social/qm_ui_layout_friend_slot.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"

namespace slots_test {
namespace {

// Builds the same player, "p2" named Juno, in each record shape the rows take, so the photo
// address is the only thing that differs between two showings of a row. An empty address passed to
// the builders stands for a player without a photo.
class PlayerPictureRowsTest : public ActivityRowsTest {
 protected:
  PlayerPictureRowsTest() : ActivityRowsTest(400, 400) {
    OpenRows("");
    // The domain and the allowed host match the photo address the test shows later, so all three
    // have to be changed together.
    QmImageUrlSettings::SetImageDomain("https://img.test/");
    QmImageUrlSettings::SetAllowedHosts({"img.test"});
  }

  // The placeholder picture the friend rows show for a player without a photo.
  std::string FriendRowPlaceholder() {
    auto* tpl = LoadRow<QmUILayoutFriendSlot>("social/FriendSlot");
    rt::GameObject* photo = tpl ? tpl->GetGameObject()->FindChild("DefaultPhoto") : nullptr;
    auto* sprite = photo ? photo->GetComponent<rt::ui::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string("<none>");
  }

  static std::shared_ptr<CDRequestItem> FriendRequest(const std::string& url) {
    auto r = std::make_shared<CDRequestItem>();
    r->UniqueKey = 2;
    r->RequestType = eRequestType::Friend;
    r->RequestState = eOtherRequestState::Normal;
    r->m_ItemId = 1;
    r->m_ItemCount = 3;
    FriendInfo info;
    info.briefProfile = std::make_shared<UserBriefProfile>();
    info.briefProfile->playerId = "p2";
    info.briefProfile->nickname = "Juno";
    // Without a photo the field stays unset instead of holding an empty string; Ranked does the
    // same.
    if (!url.empty()) info.briefProfile->profileUrl = url;
    r->orvikFriendInfo = std::make_shared<OrvikFriendInfo>(info, false);
    return r;
  }
  static std::shared_ptr<RankedUserInfo> Ranked(const std::string& url) {
    auto u = std::make_shared<RankedUserInfo>();
    u->playerId = "p2";
    u->nickname = "Juno";
    u->rank = 1;
    if (!url.empty()) u->profileUrl = url;
    return u;
  }
  // Unlike the other two builders this one copies the address even when it is empty, so a food
  // eater without a photo is tested with an empty string.
  static CDFoodEaterSlot Eater(const std::string& url) {
    CDFoodEaterSlot e;
    e.PlayerID = "p2";
    e.PlayerNickName = "Juno";
    e.ProfileUrl = url;
    return e;
  }
};

TEST_F(PlayerPictureRowsTest, APlayerWithoutAPhotoShowsThePlaceholderAndAPhotoIsLoaded) {
  const std::string placeholderPicture = FriendRowPlaceholder();
  ASSERT_NE(placeholderPicture, "<none>");
  // Each row shown for a player whose photo is `url`; the row's picture loader.
  const struct {
    const char* what;
    // Lists a single row and returns the loader of the row that was filled, not of the template;
    // null when no row came up.
    std::function<QmUIUrlImageLoader*(const std::string& url)> show;
  } rows[] = {
      {"friend request",
       [this](const std::string& url) -> QmUIUrlImageLoader* {
         using Row = QmUILayoutRequestFriendSlot;
         List(LoadRow<Row>("RequestFriendSlot"), {std::make_shared<Row::RequestFriendSlotData>(FriendRequest(url))});
         Row* row = Nth<Row>(0);
         return row ? row->m_UrlLoader.Get() : nullptr;
       }},
      {"own request",
       [this](const std::string& url) -> QmUIUrlImageLoader* {
         using Row = QmUILayoutRequestUserSlot;
         // This row's record carries no player, so the photo is set on the user's own profile,
         // before the row is listed. The explicit optional is needed because nullopt and a plain
         // string have no common type in a conditional expression.
         User().Profile->SetMainProfileUrl(url.empty() ? std::nullopt : std::optional<std::string>(url));
         List(LoadRow<Row>("RequestUserSlot"), {std::make_shared<Row::RequestUserSlotData>()});
         Row* row = Nth<Row>(0);
         return row ? row->m_UrlLoader.Get() : nullptr;
       }},
      {"expedition ranking",
       [this](const std::string& url) -> QmUIUrlImageLoader* {
         using Row = QmUILayoutExploreRankingInfoSlot;
         List(LoadRow<Row>("ExploreRankingInfoSlot"), {std::make_shared<Row::SlotData>(Ranked(url))});
         Row* row = Nth<Row>(0);
         return row ? row->m_imageLoader.Get() : nullptr;
       }},
      {"voyage ranking",
       [this](const std::string& url) -> QmUIUrlImageLoader* {
         using Row = QmUILayoutVoyExploreRankingInfoSlot;
         // Takes the same ranked player as the expedition row, but through its own row class and
         // record type.
         List(LoadRow<Row>("VoyExploreRankingInfoSlot"), {std::make_shared<Row::SlotData>(Ranked(url))});
         Row* row = Nth<Row>(0);
         return row ? row->m_imageLoader.Get() : nullptr;
       }},
      {"food eater",
       [this](const std::string& url) -> QmUIUrlImageLoader* {
         using Row = QmUILayoutFoodEatFriendSlot;
         List(LoadRow<Row>("FoodEatFriendSlot"), {std::make_shared<Row::SlotData>(Eater(url))});
         Row* row = Nth<Row>(0);
         return row ? row->ImageLoader() : nullptr;
       }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Each kind of row is shown without a photo first, then listed again with one.
    slots_test_support::ExpectThePlaceholderShows(r.show(""), placeholderPicture);
    QmUIUrlImageLoader* picture = r.show("https://img.test/juno.png");
    // A missing row or loader counts as an empty address and fails here without a null access, and
    // the loop still goes on to the next kind. Only the request for a photo is checked, not that a
    // picture arrived.
    EXPECT_NE(picture ? picture->ProfileImageURL() : std::string(), "") << "a photo is asked for";
  }
}

}  // namespace
}  // namespace slots_test
