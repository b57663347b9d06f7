// Pictures put to the image server over the wire: the profile pipeline scales, encodes and
// uploads a picture and its thumbnail and records them in the slot; a failed status stops it;
// the file pipeline uploads what is in the documents folder; keys and content type say JPEG.

#include <memory>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_resources.h"
#include "requests/qm_aws_mgr.h"
#include "requests/qm_request_profile_images.h"
#include "runtime/base/file_io.h"
#include "runtime/base/text.h"
#include "runtime/engine/render/texture.h"

namespace {

// The first uri asks where to upload; the other two record the finished picture, one for a profile
// slot and one for the guild.
constexpr const char* kAddressUri = "dovrel_game://v1/game/getImageUploadUrl";
constexpr const char* kSetImage = "dovrel_game://v1/user/profile/setProfileImage";
constexpr const char* kSetMark = "dovrel_game://v1/guild/info/setMarkImage";

std::shared_ptr<rt::Texture2D> Picture(int w, int h) {
  auto tex = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, false);
  // The count is widened before the multiplication, so large sides do not overflow int. All pixels
  // are opaque and equal, because the tests look at sizes and not at content.
  tex->SetPixels32(std::vector<rt::Color32>(static_cast<size_t>(w) * h, rt::Color32{40, 160, 90, 255}));
  return tex;
}

// Written by the installed cache and read by the tests, in the order the pictures arrive.
struct Cached {
  std::vector<std::pair<std::string, std::pair<int, int>>> entries;  // address, picture size
};

}  // namespace

// A run asks for two addresses, puts the picture and then the thumbnail there, and queues a
// request that records the result. The fixture answers each of these steps from the loopback
// server, so a test can fail any one of them alone.
class ImageUploadTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    // The upload addresses handed out below point at the loopback server, so its host has to be on
    // the list.
    QmImageUrlSettings::SetAllowedHosts({"127.0.0.1"});
    // The callback captures a copy of the shared pointer instead of the fixture, so the record
    // lives as long as the installed cache does.
    auto cached = cached_;
    UploadedImageCacheSeam().Install(
        QmUploadedImageCache([cached](const std::string& url, std::shared_ptr<rt::Texture2D> tex) {
          cached->entries.push_back({url, {tex->Width(), tex->Height()}});
        }));
    // By default everything succeeds; a test overrides only the path or reply it wants to fail.
    Addresses("/up/image.jpg", "/up/thumb.jpg");
    Store("/up/image.jpg", 200);
    Store("/up/thumb.jpg", 200);
  }

  void Addresses(const std::string& image, const std::string& thumb) {
    // Builds one scripted reply whose data holds uploadUrl and uploadThumbUrl, each the server's
    // own address followed by the given path.
    Replies(std::string(R"({"replies": {")") + kAddressUri + R"(": {"data": {"uploadUrl": ")" + server_.HttpUrl() +
            image + R"(", "uploadThumbUrl": ")" + server_.HttpUrl() + thumb + R"("}}}})");
  }
  void Store(const std::string& path, int status) {
    loopback::HttpAnswer answer;
    // The answer is tied to the method and path together, so storing a new status for one picture
    // leaves the other's alone.
    answer.status = status;
    answer.body = "{}";
    server_.SetHttpAnswer("PUT " + path, answer);
  }
  // The list covers the whole test so far, not the last run, so tests count on from earlier runs
  // or compare with a number taken before.
  std::vector<loopback::HttpRequest> Puts() const {
    std::vector<loopback::HttpRequest> puts;
    for (const auto& request : server_.HttpRequests())
      if (request.method == "PUT") puts.push_back(request);
    return puts;
  }
  // Runs a profile run to its end and lets the queued picture request finish.
  bool Profile(int w, int h, int32_t slot, bool main = false) {
    // The result says only that the run and the queue came to an end, which a failed upload does
    // too. Whether the upload worked is read from IsCurrentProcessSuccess. The queue is waited for
    // because recording the picture is a separate queued request.
    QmAWSMgr* mgr = QmAWSMgr::Get();
    if (!RunBeside(mgr->PostProfileImageHttpPut(Picture(w, h), slot, main))) return false;
    return QueueIdle();
  }
  static std::pair<int, int> JpegSize(const std::string& body) {
    std::optional<rt::PixelImage> image = rt::DecodeImage(rt::AsBytes(body));
    // A body that cannot be decoded, or that has an alpha channel, gives 0 by 0, so comparing with
    // the expected size checks the encoding as well.
    return image && !image->hasAlpha ? std::pair<int, int>{image->width, image->height} : std::pair<int, int>{};
  }
  static bool Flag(const OVDictionaryPtr& body, const char* key) {
    const OVValue* value = body ? body->Find(key) : nullptr;
    // A missing body, a missing key and a value that is not a bool all count as false.
    return value && value->AsBool() && *value->AsBool();
  }
  bool NoHoldLeft() {
    return !QmUiServices::IsPacketWaitHeld(eQmLock::PostProfileImageHttpPut) &&
           !QmUiServices::IsPacketWaitHeld(eQmLock::HttpPutImage) && !QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce);
  }

  std::shared_ptr<Cached> cached_ = std::make_shared<Cached>();
};

// The longer side is brought to the limit and the other follows: 2000x1000 at 512 gives 1000 * 512
// / 2000 = 256. The result is rounded, not cut: 300x200 at 64 gives 42.67, hence 43. A picture
// within the limit reports no change.
TEST_F(ImageUploadTest, TheSizeRuleKeepsTheAspectAndBothSizesComeFromTheSource) {
  struct Case {
    int w, h, max;
    int x, y;
    bool changed;
  } cases[] = {
      {1024, 768, 512, 512, 384, true}, {768, 1024, 512, 384, 512, true}, {400, 300, 512, 400, 300, false},
      {2000, 1000, 512, 512, 256, true}, {2000, 1000, 64, 64, 32, true},  {300, 200, 512, 300, 200, false},
      {300, 200, 64, 64, 43, true},      {1080, 1920, 512, 288, 512, true}, {1080, 1920, 64, 36, 64, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " max " << c.max);
    // Starting from zero shows that the sizes are written even when nothing is changed, as for
    // 400x300 at 512.
    int x = 0, y = 0;
    EXPECT_EQ(QmAWSMgr::GetResizeValue(c.w, c.h, c.max, c.max, x, y), c.changed);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y));
  }
}

TEST_F(ImageUploadTest, AProfilePictureIsPutAsJpegTwiceThenRecordedInItsSlotAndCached) {
  Replies(std::string(R"({"replies": {")") + kSetImage + R"(": {"data": {"profileImageUri": "p/new.jpg"}}}})");
  // The counter belongs to this thread, so an unchanged value after the run means that no encoding
  // took place here.
  const int encodes = rt::JpegEncodesOnThisThread();
  ASSERT_TRUE(Profile(2000, 1000, 3, true));
  QmAWSMgr* mgr = QmAWSMgr::Get();
  EXPECT_TRUE(mgr->IsCurrentProcessSuccess);
  EXPECT_EQ(rt::JpegEncodesOnThisThread(), encodes) << "both JPEGs are encoded on the resize worker";

  // The keys: the id's hash, a GUID, and the encoding's own extension.
  auto asked = Bodies(kAddressUri).back();
  const std::string key = Text(asked, "requestedKey");
  const std::string base = std::to_string(rt::StringHash32(kOwnId));
  EXPECT_EQ(key.rfind(base, 0), 0u) << key;
  // A GUID in text form has 36 characters, hyphens included, and ".jpg" adds 4.
  EXPECT_EQ(key.size(), base.size() + 36 + 4) << key;
  EXPECT_TRUE(key.ends_with(".jpg")) << key;
  // Both keys share one GUID: the last four characters are dropped and the suffix added, so x.jpg
  // becomes x_thumb.jpg.
  EXPECT_EQ(Text(asked, "requestedThumbKey"), key.substr(0, key.size() - 4) + "_thumb.jpg");

  auto puts = Puts();
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(puts.size(), 2u);
  EXPECT_EQ(puts[0].Path(), "/up/image.jpg");
  EXPECT_EQ(puts[1].Path(), "/up/thumb.jpg");
  EXPECT_EQ(puts[0].Header("content-type"), "image/jpeg");
  EXPECT_EQ(JpegSize(puts[0].body), std::make_pair(512, 256));
  EXPECT_EQ(JpegSize(puts[1].body), std::make_pair(64, 32));

  auto recorded = Bodies(kSetImage);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(Int64(recorded[0], "profileIndex"), 3);
  // The request names the upload key, while the cache entries below use the address the reply
  // gives back, p/new.jpg.
  EXPECT_EQ(Text(recorded[0], "filename"), key);
  EXPECT_TRUE(Flag(recorded[0], "main"));
  // The stored picture and its thumbnail reach the image cache under their full addresses.
  const std::string domain = mgr->Domain();
  ASSERT_EQ(cached_->entries.size(), 2u);
  EXPECT_EQ(cached_->entries[0].first, domain + "p/new.jpg");
  EXPECT_EQ(cached_->entries[0].second, std::make_pair(512, 256));
  EXPECT_EQ(cached_->entries[1].first, domain + "p/new_thumb.jpg");
  EXPECT_EQ(cached_->entries[1].second, std::make_pair(64, 32));
  EXPECT_TRUE(NoHoldLeft());

  // A small picture is sent as it is, its thumbnail scaled; slot 6 is the guild's picture.
  Replies(std::string(R"({"replies": {")") + kSetMark + R"(": {"data": {"imageUri": "g/mark.jpg"}}}})");
  ASSERT_TRUE(Profile(300, 200, QmAWSMgr::kGuildProfileIdx));
  puts = Puts();
  // Two puts from the first run plus two from this one, so the new ones stand at indexes 2 and 3.
  ASSERT_EQ(puts.size(), 4u);
  EXPECT_EQ(JpegSize(puts[2].body), std::make_pair(300, 200));
  EXPECT_EQ(JpegSize(puts[3].body), std::make_pair(64, 43));
  EXPECT_EQ(Bodies(kSetMark).size(), 1u);
  // Still the one from the first run: the guild's picture is recorded through its own uri and not
  // as a profile slot.
  EXPECT_EQ(Bodies(kSetImage).size(), 1u);
}

TEST_F(ImageUploadTest, AFailedStepStopsTheRunBeforeAnythingIsRecorded) {
  struct Case {
    const char* name;
    int imageStatus;
    int thumbStatus;
    bool addressesRefused;
    // How many puts this case adds: the thumbnail is not tried after a refused image, and without
    // addresses nothing is sent.
    size_t puts;
  } cases[] = {
      {"image refused by the image server", 500, 200, false, 1},
      {"thumbnail refused", 200, 403, false, 2},
      {"no upload addresses", 200, 200, true, 0},
  };
  // A successful run first, so a failure cannot pass on what it left.
  ASSERT_TRUE(Profile(100, 100, 2));
  ASSERT_TRUE(QmAWSMgr::Get()->IsCurrentProcessSuccess);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t putsBefore = Puts().size();
    const size_t recordsBefore = Bodies(kSetImage).size();
    // Both answers are set again in each round, so the 500 of the first case does not carry over
    // into the second.
    Store("/up/image.jpg", c.imageStatus);
    Store("/up/thumb.jpg", c.thumbStatus);
    // Nothing in the loop restores the addresses afterwards, so this case has to stay last.
    if (c.addressesRefused)
      Replies(std::string(R"({"replies": {")") + kAddressUri + R"(": {"result": 600003}}})");
    ASSERT_TRUE(Profile(100, 100, 2));
    EXPECT_FALSE(QmAWSMgr::Get()->IsCurrentProcessSuccess);
    EXPECT_EQ(Puts().size() - putsBefore, c.puts);
    EXPECT_EQ(Bodies(kSetImage).size(), recordsBefore) << "no picture request queued";
    EXPECT_TRUE(NoHoldLeft());
  }
}

TEST_F(ImageUploadTest, TheFilePipelineUploadsTheDocumentsFilesAndStopsAtAFailedImage) {
  // The zero byte inside shows that the body is sent by its length and not cut at a null. The
  // bytes need not form a real picture, since this pipeline sends the file as it is.
  const std::vector<uint8_t> image = {0xff, 0xd8, 1, 2, 3, 0, 4};
  const std::vector<uint8_t> thumb = {0xff, 0xd8, 9};
  // The write returns something that tests false when it succeeded.
  ASSERT_FALSE(rt::WriteAllBytes(QmUtil::pathForDocumentsFile("post.jpg"), image.data(), image.size()));
  ASSERT_FALSE(rt::WriteAllBytes(QmUtil::pathForDocumentsFile("post_thumb.jpg"), thumb.data(), thumb.size()));
  QmAWSMgr* mgr = QmAWSMgr::Get();
  ASSERT_TRUE(RunBeside(mgr->Co_PostImage("post.jpg", "post_thumb.jpg")));
  EXPECT_TRUE(mgr->IsCurrentProcessSuccess);
  auto asked = Bodies(kAddressUri).back();
  // Here the keys are the file names as given, with no hash or GUID.
  EXPECT_EQ(Text(asked, "requestedKey"), "post.jpg");
  EXPECT_EQ(Text(asked, "requestedThumbKey"), "post_thumb.jpg");
  auto puts = Puts();
  ASSERT_EQ(puts.size(), 2u);
  EXPECT_EQ(puts[0].body, std::string(image.begin(), image.end()));
  EXPECT_EQ(puts[1].body, std::string(thumb.begin(), thumb.end()));
  EXPECT_TRUE(rt::FileExists(QmUtil::pathForDocumentsFile("post.jpg"))) << "the files stay";

  Store("/up/image.jpg", 503);
  ASSERT_TRUE(RunBeside(mgr->Co_PostImage("post.jpg", "post_thumb.jpg")));
  EXPECT_FALSE(mgr->IsCurrentProcessSuccess);
  // Two from the first run plus the refused image.
  EXPECT_EQ(Puts().size(), 3u) << "no thumbnail after a failed image";
  EXPECT_TRUE(NoHoldLeft());
}

TEST_F(ImageUploadTest, ReferencesAreCompletedOnTheLiveNetworkOnlyAndTheThumbnailNamesTheFinalExtension) {
  QmAWSMgr* mgr = QmAWSMgr::Get();
  EXPECT_EQ(mgr->FullUrl("https://cdn.example/p/a.jpg"), "https://cdn.example/p/a.jpg");
  // Read before the reset below, while the network kind is still the live one.
  const std::string live = mgr->Domain();
  EXPECT_EQ(mgr->FullUrl("p/a.jpg"), live + "p/a.jpg");
  // The instance is fetched again after the reset, so that the changed network kind is what the
  // next one answers for.
  QmAWSMgr::ResetForTests();
  QmNetwork::Kind = eQmNetworkKind::Client;
  EXPECT_EQ(QmAWSMgr::Get()->Domain(), "");

  // The thumbnail address changes only the path's final extension.
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  mgr = QmAWSMgr::Get();
  // The pictures are set by hand, so the hand-over to the cache is tested without an upload.
  mgr->m_CurrentProfile = Picture(4, 4);
  mgr->m_CurrentProfile_thumb = Picture(2, 2);
  // The address holds ".jpg" twice, once in a folder name. Replacing the first match would give
  // a_thumb.jpg.d/p.jpg instead of a.jpg.d/p_thumb.jpg.
  mgr->SaveTextureToImageLoader("https://cdn.example/a.jpg.d/p.jpg");
  ASSERT_EQ(cached_->entries.size(), 2u);
  EXPECT_EQ(cached_->entries[1].first, "https://cdn.example/a.jpg.d/p_thumb.jpg");
  EXPECT_FALSE(mgr->m_CurrentProfile) << "handed over once";
}
