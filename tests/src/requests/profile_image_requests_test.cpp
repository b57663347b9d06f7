// Profile photos over the wire: a photo lands in the slot it was uploaded for, upload addresses
// are kept only for the expected image host, the messenger's photo becomes the main one.

#include "context/edit/cd_edit_mode.h"
#include "context/social/cd_popup_profile.h"
#include "foundation/util/qm_util_friends.h"
#include "requests/qm_request_profile_images.h"
#include "../social_requests_fixture.h"

namespace {

// Each SetUploadUrls call is kept, including one that passes two empty strings to clear the old
// addresses, so a test can tell a clearing from a later setting.
struct RecordingUpload : IQmImageUpload {
  std::vector<std::pair<std::string, std::string>> urls;
  std::vector<std::string> cached;
  void SetUploadUrls(const std::string& upload, const std::string& thumb) override { urls.emplace_back(upload, thumb); }
  void SaveTextureToImageLoader(const std::string& uri) override { cached.push_back(uri); }
};

// What the photo replies tell the preview through the profile context.
struct RecordingPreview {
  std::vector<std::string> calls;
  // The connections live as long as this object, whose address the handlers capture.
  std::vector<rt::ScopedConnection> heard;
  void Listen(CDPopupProfile& profile) {
    heard.emplace_back(profile.OnPhotoUrlChanged().Connect([this](int32_t slot, const std::string& url, bool isMain) {
      // The suffix appears only for a main photo, so an entry without it also proves that the flag
      // was false.
      calls.push_back("Slot:" + std::to_string(slot) + ":" + url + (isMain ? ":main" : ""));
    }));
    heard.emplace_back(profile.OnMainPhotoSet().Connect([this](const std::string& url) { calls.push_back("Main:" + url); }));
    heard.emplace_back(
        profile.OnPhotoDeleted().Connect([this](int32_t main) { calls.push_back("Deleted:" + std::to_string(main)); }));
  }
};

constexpr const char* kSetImage = "dovrel_game://v1/user/profile/setProfileImage";

}  // namespace

class ProfileImageRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    ImageUploadSeam().Install(upload_);
    // Connected after the base SetUp, on the profile context that the tests then use.
    preview_->Listen(*CDPopupProfile::Get());
    QmImageUrlSettings::SetAllowedHosts({"images.loopback.invalid"});
  }
  std::shared_ptr<RecordingUpload> upload_ = std::make_shared<RecordingUpload>();
  std::shared_ptr<RecordingPreview> preview_ = std::make_shared<RecordingPreview>();
};

TEST_F(ProfileImageRequestsTest, APhotoLandsInTheSlotItWasUploadedForWhateverIsSelectedLater) {
  CDPopupProfile::Get()->SetCurrentSlotIdx(3);
  // The hold keeps the reply at the server until ReleaseHeld, which opens a gap in which the
  // selected slot can change.
  Replies(std::string(R"({"replies": {")") + kSetImage + R"(": {"data": {"profileImageUri": "p/3.jpg"}, "hold": true}}})");
  ASSERT_TRUE(Queue("QmRequest._SetProfileUrl",
                    QmRequestProfileImages::_SetProfileUrl(3, false, "3.jpg", "3_thumb.jpg", "/tmp/a", "/tmp/b")));
  // The request must have reached the server before the selection changes, or the test would not
  // show a change made during the wait.
  ASSERT_TRUE(Pump([&] { return !Bodies(kSetImage).empty(); }));
  CDPopupProfile::Get()->SetCurrentSlotIdx(1);  // the player picks another slot meanwhile
  server_.ReleaseHeld();
  ASSERT_TRUE(QueueIdle());
  Frames(3);
  auto sent = Bodies(kSetImage).back();
  EXPECT_EQ(Int64(sent, "profileIndex"), 3);
  EXPECT_EQ(Text(sent, "filename"), "3.jpg");
  EXPECT_EQ(Text(sent, "thumbFilename"), "3_thumb.jpg");
  EXPECT_FALSE(Flag(sent, "main"));
  // The slot is the 3 passed with the request although slot 1 is selected by now, and the address
  // is the one from the reply, not the uploaded file name.
  EXPECT_EQ(preview_->calls, std::vector<std::string>{"Slot:3:p/3.jpg"});
  EXPECT_EQ(upload_->cached, std::vector<std::string>{"p/3.jpg"});
  // A refused record leaves the slot as it was.
  Replies(std::string(R"({"replies": {")") + kSetImage + R"(": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(QmRequestProfileImages::_SetProfileUrl(2, true, "2.jpg", "2_thumb.jpg", "", "")));
  // Still the one call from the accepted photo: the refused request for slot 2 told the preview
  // nothing.
  EXPECT_EQ(preview_->calls.size(), 1u);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
}

TEST_F(ProfileImageRequestsTest, UploadAddressesAreKeptOnlyForTheExpectedImageHost) {
  // Only the first reply has https and the expected host in both addresses. The others fail on a
  // foreign host in one of the two, on plain http, on a relative path, on a host name placed
  // before an @ (the real host is what follows it), and on a refusal. One bad address drops the
  // pair.
  struct Case {
    const char* reply;
    bool kept;
  } cases[] = {
      {R"({"data": {"uploadUrl": "https://images.loopback.invalid/u/1.jpg", "uploadThumbUrl": "https://images.loopback.invalid/u/1_t.jpg"}})", true},
      {R"({"data": {"uploadUrl": "https://elsewhere.invalid/u/1.jpg", "uploadThumbUrl": "https://images.loopback.invalid/u/1_t.jpg"}})", false},
      {R"({"data": {"uploadUrl": "http://images.loopback.invalid/u/1.jpg", "uploadThumbUrl": "https://images.loopback.invalid/u/1_t.jpg"}})", false},
      {R"({"data": {"uploadUrl": "u/1.jpg", "uploadThumbUrl": "u/1_t.jpg"}})", false},
      {R"({"data": {"uploadUrl": "https://images.loopback.invalid@elsewhere.invalid/u", "uploadThumbUrl": "https://images.loopback.invalid/t"}})", false},
      {R"({"result": 600003})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // Emptied for each case, so the first entry below is the clearing made by this very request.
    upload_->urls.clear();
    Replies(std::string(R"({"replies": {"dovrel_game://v1/game/getImageUploadUrl": )") + c.reply + "}}");
    ASSERT_TRUE(RunBeside(QmRequestProfileImages::_GetImageUploadUrl("1.jpg", "1_t.jpg")));
    ASSERT_FALSE(upload_->urls.empty());
    EXPECT_EQ(upload_->urls.front(), (std::pair<std::string, std::string>{})) << "cleared first";
    // A kept pair gives two calls, the clearing and the new addresses. A rejected one gives the
    // clearing alone, so no address from an earlier request stays in use.
    EXPECT_EQ(upload_->urls.size(), c.kept ? 2u : 1u);
  }
  auto sent = Bodies("dovrel_game://v1/game/getImageUploadUrl").back();
  EXPECT_EQ(Text(sent, "requestedKey"), "1.jpg");
  EXPECT_EQ(Text(sent, "requestedThumbKey"), "1_t.jpg");
}

TEST_F(ProfileImageRequestsTest, MainDeleteAndMessengerPhotosReachThePopupOrTheProfile) {
  ASSERT_TRUE(RunBeside(QmRequestProfileImages::_SetMainProfileUrl(2)));
  // The two replies are used in turn: deleting slot 2 answers main index 1, then deleting slot 1
  // answers 0.
  Replies(R"({"replies": {"dovrel_game://v1/user/profile/deleteProfileImage": [{"data": {"mainProfileIndex": 1}}, {"data": {"mainProfileIndex": 0}}]}})");
  ASSERT_TRUE(RunBeside(QmRequestProfileImages::_DeleteProfileUrl(2)));
  ASSERT_TRUE(RunBeside(QmRequestProfileImages::_DeleteProfileUrl(1)));
  // A deletion passes on the main index from the reply, not the slot that was deleted, hence
  // Deleted:1 after deleting slot 2.
  EXPECT_EQ(preview_->calls, (std::vector<std::string>{"Main:profile/photo_1.jpg", "Deleted:1", "Deleted:0"}));
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/user/profile/changeMainProfileImage").back(), "profileIndex"), 2);
  EXPECT_EQ(Int64(Bodies("dovrel_game://v1/user/profile/deleteProfileImage").back(), "profileIndex"), 1);

  // Emptied so that the last check sees only what the messenger's photo causes.
  preview_->calls.clear();
  Replies(std::string(R"({"replies": {")") + kSetImage + R"(": {"data": {"profileImageUri": "p/4.jpg"}}}})");
  ASSERT_TRUE(RunBeside(QmRequestProfileImages::_SetTolloProfileUrl(4, false, "4.jpg", "4_t.jpg", "", "")));
  CDProfile* profile = ClientData::MyUser()->Profile.get();
  EXPECT_EQ(profile->MainProfileUrl().value_or(""), "p/4.jpg") << "the messenger's photo is the main one";
  // The edit mode holds a main address of its own, so both places must receive the new one or they
  // would show different photos.
  EXPECT_EQ(CDEditMode::Get()->MainProfileUrl().value_or(""), "p/4.jpg");
  EXPECT_EQ(Int64(Bodies(kSetImage).back(), "profileIndex"), 4);
  EXPECT_TRUE(preview_->calls.empty()) << "no window is refreshed";
}
