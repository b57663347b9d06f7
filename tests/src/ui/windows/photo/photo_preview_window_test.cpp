// The photo preview over the loopback server: a cropped picture uploaded into the selected slot
// (main when the profile is empty or the slot is the main one), a failed upload changing
// nothing, deletions choosing the server's new main photo or closing on the last one, and the
// friend mode's wait ending even when the loader never reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../commerce_requests_fixture.h"
#include "../windows_stage.h"
#include "context/guild/cd_guild_office.h"
#include "context/social/cd_popup_profile.h"
#include "foundation/util/qm_util_friends.h"
#include "requests/qm_aws_mgr.h"
#include "requests/qm_request_profile_images.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_preview.h"

namespace {

// An upload takes two requests. The reply to the first hands out the addresses the image and its
// thumbnail are PUT to; the second registers the picture in a slot, and its reply names the stored
// path. The bodies sent to the second address therefore tell whether a picture was registered, for
// which slot and whether as main. The effects are read from the profile context, from the window
// and from the calls the neighbours recorded.
constexpr const char* kAddressUri = "dovrel_game://v1/game/getImageUploadUrl";
constexpr const char* kSetImage = "dovrel_game://v1/user/profile/setProfileImage";

std::shared_ptr<rt::Texture2D> Picture(int w, int h) {
  auto tex = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32(std::vector<rt::Color32>(static_cast<size_t>(w) * h, rt::Color32{200, 80, 60, 255}));
  return tex;
}

// Records each call in order as a prefix and its argument instead of touching other windows. An
// empty address leaves the bare prefix, so "top:" means the top bar's picture was cleared.
struct Neighbours final : IQmPhotoPreviewNeighbours {
  std::vector<std::string> calls;
  void SetRoomTopProfileUrl(const std::string& url) override { calls.push_back("top:" + url); }
  void SetOwnBalloonProfileUrl(const std::string& url) override { calls.push_back("balloon:" + url); }
  void UpdateTimelineProfileUrl(const std::string& url) override { calls.push_back("timeline:" + url); }
  void UpdateGuildOfficeUI() override { calls.push_back("office"); }
  void UpdateProfilePopup() override { calls.push_back("popup"); }
  void MoveProfileFriendButton(bool next) override { calls.push_back(next ? "friend:next" : "friend:prev"); }
};

}  // namespace

class PhotoPreviewWindowTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    // The upload addresses in the reply below point at the loopback server, so its host has to be
    // on the allowed list.
    QmImageUrlSettings::SetAllowedHosts({"127.0.0.1"});
    Replies(std::string(R"({"replies": {")") + kAddressUri + R"(": {"data": {"uploadUrl": ")" + server_.HttpUrl() +
            R"(/up/image.jpg", "uploadThumbUrl": ")" + server_.HttpUrl() + R"(/up/thumb.jpg"}}}})");
    // Both PUT targets succeed by default; a case that needs a failure stores another status for
    // the same path.
    Store("/up/image.jpg", 200);
    Store("/up/thumb.jpg", 200);
    Replies(std::string(R"({"replies": {")") + kSetImage + R"(": {"data": {"profileImageUri": "p/new.jpg"}}}})");
    // The fixture keeps its own reference, so the cases can read the recorded calls. It is
    // installed before the window is made.
    PhotoPreviewNeighboursSeam().Install(neighbours_);
    stage_ = std::make_unique<windows_test::WindowStage>();
    w_ = stage_->Make<QmUIWindowPopupPhotoPreview>("UI/Profile_Photo_Preview");
    ASSERT_NE(w_, nullptr);
    ASSERT_NE(w_->image.Get(), nullptr);
  }
  void TearDown() override {
    // The window goes first, while the server and the context of the base fixture are still up.
    stage_.reset();
    CommerceRequestsTest::TearDown();
  }
  // Sets the answer to a PUT on this path. Storing the same path again replaces the answer, which
  // the failed upload case relies on.
  void Store(const std::string& path, int status) {
    loopback::HttpAnswer answer;
    answer.status = status;
    answer.body = "{}";
    server_.SetHttpAnswer("PUT " + path, answer);
  }
  static CDProfile& Profile() { return *ClientData::MyUser()->Profile; }
  // The own profile's five slots ("" empty) and its main photo (0 none); slot selected.
  void Photos(const std::vector<std::string>& urls, int32_t main, int32_t selected) {
    // Slots count from 1 and the list from 0, so slot 3 takes urls[2]. The list must hold five
    // entries.
    for (int32_t slot = 1; slot <= 5; ++slot) {
      const std::string& url = urls[static_cast<size_t>(slot - 1)];
      // An empty string is stored as no value, though reading an empty slot gives "" back.
      Profile().SetProfileUrlByIdx(slot, url.empty() ? std::nullopt : std::optional<std::string>(url));
    }
    // The main photo is set by its address and its slot number is read back from the profile, so
    // main has to name a slot that holds a photo, or be 0.
    Profile().SetMainProfileUrl(main ? std::optional<std::string>(urls[static_cast<size_t>(main - 1)]) : std::nullopt);
    CDPopupProfile::Get()->SetMainProfileUrlIdx(Profile().MainProfileUrlIdx());
    CDPopupProfile::Get()->SetCurrentSlotIdx(selected);
    // Calls caused by the setup itself are dropped, so Has sees only what the case does
    // afterwards.
    neighbours_->calls.clear();
  }
  // Both locks have to be free before the request queue is checked, because the registration
  // request follows the PUT. Checking the queue alone could find it idle while the picture is
  // still on its way.
  bool UploadSettled() {
    return Pump([] {
      return !QmUiServices::IsPacketWaitHeld(eQmLock::PostProfileImageHttpPut) &&
             !QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce);
    }) && QueueIdle();
  }
  // Looks for the exact text anywhere since the last Photos call; it says nothing about order or
  // how often.
  bool Has(const std::string& call) const {
    return std::find(neighbours_->calls.begin(), neighbours_->calls.end(), call) != neighbours_->calls.end();
  }

  std::shared_ptr<Neighbours> neighbours_ = std::make_shared<Neighbours>();
  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowPopupPhotoPreview* w_ = nullptr;
};

TEST_F(PhotoPreviewWindowTest, ACroppedPictureGoesIntoTheSelectedSlotMainOnlyWhenItShouldBe) {
  struct Case {
    const char* name;
    std::vector<std::string> photos;
    int32_t main, selected;
    // True when the profile has no main photo (main is 0) or when the selected slot is already the
    // main one.
    bool expectMain;
  } cases[] = {
      {"empty profile", {"", "", "", "", ""}, 0, 3, true},
      {"non-main slot", {"p/a.jpg", "", "", "", ""}, 1, 2, false},
      {"the main slot", {"p/a.jpg", "p/b.jpg", "", "", ""}, 2, 2, true},
  };
  // The bodies pile up over the cases. Comparing with the earlier count proves that each upload
  // registers exactly once and that the last body belongs to this case.
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Photos(c.photos, c.main, c.selected);
    w_->UploadImage("/pictures/cut.png", Picture(600, 400));
    ASSERT_TRUE(UploadSettled());
    auto bodies = Bodies(kSetImage);
    ASSERT_EQ(bodies.size(), sent + 1);
    sent = bodies.size();
    EXPECT_EQ(Int64(bodies.back(), "profileIndex"), c.selected);
    const OVValue* main = bodies.back()->Find("main");
    // The flag has to be present and a boolean before it is read; a missing one must fail here
    // rather than pass as false.
    ASSERT_TRUE(main && main->AsBool());
    EXPECT_EQ(*main->AsBool(), c.expectMain);
    EXPECT_EQ(Profile().GetProfileUrlByIdx(c.selected), "p/new.jpg");
    // Checked both ways: in the second case the main photo stays in slot 1 while slot 2 is filled,
    // so false is compared with false.
    EXPECT_EQ(Profile().MainProfileUrlIdx() == c.selected, c.expectMain);
    EXPECT_EQ(Has("top:p/new.jpg"), c.expectMain) << "the home top bar follows only a new main photo";
    EXPECT_EQ(Has("timeline:p/new.jpg"), c.expectMain);
    EXPECT_TRUE(w_->IsShowWindow());
    EXPECT_EQ(w_->CurrentUrl, "p/new.jpg");
  }
}

TEST_F(PhotoPreviewWindowTest, AFailedUploadClosesTheWindowShowsTheBoxAndChangesNothing) {
  Photos({"p/a.jpg", "", "", "", ""}, 1, 2);
  // Only the image PUT fails; the thumbnail still gets its 200. That one failure must be enough to
  // stop the registration.
  Store("/up/image.jpg", 500);
  w_->UploadImage("/pictures/cut.png", Picture(300, 300));
  ASSERT_TRUE(UploadSettled());
  // The window's state is read only after two more frames, which give the close time to take
  // effect.
  Frames(2);
  EXPECT_TRUE(Bodies(kSetImage).empty());
  EXPECT_FALSE(w_->IsShowWindow());
  EXPECT_EQ(w_->CurrentTex, nullptr);
  EXPECT_EQ(w_->image->mainTexture(), nullptr);
  // Slot 2 was empty before the upload and must still be, with slot 1 still the main one.
  EXPECT_EQ(Profile().GetProfileUrlByIdx(2), "");
  EXPECT_EQ(Profile().MainProfileUrlIdx(), 1);
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back(), Msg(7168));
}

TEST_F(PhotoPreviewWindowTest, DeletingKeepsTheOtherSlotsAndFollowsTheServersMain) {
  // Deleting the main photo while another remains: the server names slot 3.
  Photos({"p/a.jpg", "", "p/c.jpg", "", ""}, 1, 1);
  QmUIWindow::ShowWindow(w_);
  Frames(3);
  // Applies a delete reply directly, without a request. The argument is the new main slot, while
  // the slot emptied is the selected one, here 1.
  w_->UpdateByDeleteUrlByOrvik(3);
  EXPECT_EQ(Profile().GetProfileUrlByIdx(1), "");
  EXPECT_EQ(Profile().GetProfileUrlByIdx(3), "p/c.jpg");
  EXPECT_EQ(Profile().MainProfileUrlIdx(), 3);
  // The selection moves to the new main photo, so the next delete acts on slot 3.
  EXPECT_EQ(CDPopupProfile::Get()->CurrentSlotIdx(), 3);
  EXPECT_TRUE(Has("top:p/c.jpg"));
  EXPECT_TRUE(w_->IsShowWindow());
  EXPECT_EQ(Boxes().back(), Msg(QmUIWindowPopupPhotoPreview::kDeletedBox));
  // The last photo: no main photo, the top bar's picture cleared, the window closes.
  w_->UpdateByDeleteUrlByOrvik(0);
  Frames(3);
  // Slot 3 was selected and held the only photo left, so emptying it leaves the profile without
  // one. The 0 passed above stands for no main photo.
  EXPECT_TRUE(Profile().IsEmptyProfileUrl());
  EXPECT_EQ(Profile().MainProfileUrl().value_or(""), "");
  EXPECT_TRUE(Has("top:"));
  EXPECT_FALSE(w_->IsShowWindow());
}

TEST_F(PhotoPreviewWindowTest, TheButtonsAskTheServerForTheSelectedSlotAndApplyItsReplies) {
  Photos({"p/a.jpg", "p/b.jpg", "", "", ""}, 1, 2);
  QmUIWindow::ShowWindow(w_);
  Frames(3);
  // The reply names the new main photo by address. The profile finds its slot from that: p/b.jpg
  // is in slot 2.
  Replies(R"({"replies": {"dovrel_game://v1/user/profile/changeMainProfileImage": {"data": {"mainProfileImageUri": "p/b.jpg"}}}})");
  w_->OnButton_SetMainProfile();
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/user/profile/changeMainProfileImage").back(), "profileIndex"), 2);
  EXPECT_EQ(Profile().MainProfileUrlIdx(), 2);
  EXPECT_TRUE(Has("top:p/b.jpg"));
  EXPECT_TRUE(Has("balloon:p/b.jpg"));
  EXPECT_EQ(Boxes().back(), Msg(QmUIWindowPopupPhotoPreview::kMainChangedBox));
  // Own mode's arrows step over the slots holding a photo.
  w_->OnButton_MoveLeft();
  // From slot 2 the step left lands on slot 1, which holds a photo and is therefore the one
  // deleted next.
  EXPECT_EQ(CDPopupProfile::Get()->CurrentSlotIdx(), 1);
  // Slot 1 is no longer the main one, so the reply names 2 again and the main photo must stay
  // where it is.
  Replies(R"({"replies": {"dovrel_game://v1/user/profile/deleteProfileImage": {"data": {"mainProfileIndex": 2}}}})");
  w_->OnButton_DeletePicture();
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/user/profile/deleteProfileImage").back(), "profileIndex"), 1);
  EXPECT_EQ(Profile().GetProfileUrlByIdx(1), "");
  EXPECT_EQ(Profile().GetProfileUrlByIdx(2), "p/b.jpg");
  EXPECT_EQ(Profile().MainProfileUrlIdx(), 2);
  EXPECT_TRUE(w_->IsShowWindow());
}

TEST_F(PhotoPreviewWindowTest, AStoredGuildMarkUpdatesTheOfficeNotTheProfile) {
  // The selected slot lies outside the five photo slots, so no profile photo is the target.
  Photos({"p/a.jpg", "", "", "", ""}, 1, 6);
  EXPECT_FALSE(CDPopupProfile::Get()->IsEnableGuildButton());
  w_->UpdateByChangeUrl(QmUIWindowPopupPhotoPreview::kGuildSlot, "g/mark.jpg", false);
  EXPECT_EQ(CDGuildOffince::Get()->GuildMarkURL().value_or(""), "g/mark.jpg");
  EXPECT_TRUE(Has("office"));
  // The top bar shows the user's main photo, so a guild mark must not reach it.
  EXPECT_FALSE(Has("top:g/mark.jpg"));
  EXPECT_EQ(Profile().GetProfileUrlByIdx(1), "p/a.jpg");
  EXPECT_EQ(Profile().MainProfileUrlIdx(), 1);
  // The preview itself still follows the stored picture, although the profile stays as it was.
  EXPECT_EQ(w_->CurrentUrl, "g/mark.jpg");
}

// The own profile's slot choice lives in its context; the preview loads whatever picture the
// context points it at, shown or not (a slot is chosen before the preview opens).
TEST_F(PhotoPreviewWindowTest, TheSlotChosenInTheProfileContextReachesThePreview) {
  Photos({"p/a.jpg", "p/b.jpg", "", "", ""}, 1, 2);
  ASSERT_FALSE(w_->IsShowWindow());
  EXPECT_EQ(w_->CurrentUrl, "p/b.jpg");
  CDPopupProfile::Get()->MoveProfileUrlIdx(-1);
  // No frame is stepped in between: the context tells the preview of the change at once, even
  // while the window is hidden.
  EXPECT_EQ(w_->CurrentUrl, "p/a.jpg");
  EXPECT_EQ(CDPopupProfile::Get()->PreviewUrl(), "p/a.jpg");
}

TEST_F(PhotoPreviewWindowTest, FriendModeWaitsForTheLoaderButNotForever) {
  // An empty address is one the loader declines without a report.
  w_->ShowFriendPhotoPreview("");
  EXPECT_TRUE(w_->IsFriendPopUp);
  EXPECT_FALSE(CDPopupProfile::Get()->IsShowPreviewButton());
  Frames(2);
  // The wait must really have begun, or the check after the limit would prove nothing.
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  // Runs past the limit with no report, so only the frame count can have released the lock.
  Frames(QmUIWindowPopupPhotoPreview::kFriendWaitFrames + 2);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  // The arrows page the friend's photos, not the own slots.
  Photos({"p/a.jpg", "p/b.jpg", "", "", ""}, 1, 1);
  w_->OnButton_MoveRight();
  EXPECT_TRUE(Has("friend:next"));
  // Slot 2 holds a photo, so in own mode the same press would have moved the selection there.
  EXPECT_EQ(CDPopupProfile::Get()->CurrentSlotIdx(), 1);
  // A report ends the wait at once; hiding goes back to own mode.
  w_->ShowFriendPhotoPreview("p/f.jpg");
  Frames(2);
  // The report carries no texture and still ends the wait: what counts is that the loader
  // answered, not that it got a picture.
  w_->OnFinishProfileLoader(nullptr);
  Frames(2);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
  QmUIWindow::CloseWindow(w_);
  Frames(3);
  EXPECT_FALSE(w_->IsFriendPopUp);
  EXPECT_TRUE(CDPopupProfile::Get()->IsShowPreviewButton());
}
