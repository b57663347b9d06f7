// The share sheet's request, the message panel's show, close and link action, and Range.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine_harness.h"
#include "../../temp_dir.h"
#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_resources.h"
#include "integration/qm_sns_share.h"
#include "integration/qm_value_records.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_message_controller.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/transform.h"
#include "runtime/sdk/share_sheet.h"

using Quenmar::GameData::Ref_GameFeed;

// Global state is reset on both sides of a test, so nothing leaks in or out. The application root
// lies in a temporary directory, and the members are destroyed only after TearDown, so that
// directory outlives the resets.
class DeviceHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ResetGlobalState();
    rt::Application::SetRoot(dir_.File("app"));
    // Follows the new root, so that a documents path worked out for an earlier one isn't used
    // again.
    QmUtil::ResetDocumentsPath();
  }
  void TearDown() override {
    rt::ResetGlobalState();
    rt::Application::Reset();
    QmUtil::ResetDocumentsPath();
  }
  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
};

TEST_F(DeviceHelpersTest, AShareAttachesTheFileThenThePictureAndWritesItsLines) {
  const std::string file = dir_.File("shot.jpg");
  // The write returns something that tests true on failure, hence the inverted check.
  ASSERT_FALSE(rt::WriteAllText(file, "jpeg"));
  QmSNSShare::SNSShareInfo info;
  info.filePath = file;
  // Width and height differ, so the decoded picture's width of 4 can't be mistaken for its height.
  info.texture = std::make_shared<rt::Texture2D>(4, 2);
  info.refGameFeed = Ref_GameFeed::LEVELUP;
  info.url = "https://quenmar.example/u";
  info.title = "ignored with an event kind";
  // An event kind supplies title, subject and first text line, and overrides the title set above.
  QmSNSShare::Share_Common(info, true);

  QmSNSShare::SNSShareInfo plain;
  // This file is never written, so the share must open with no attachment instead of failing.
  plain.filePath = dir_.File("missing.jpg");
  plain.title = "T";
  plain.subject = "S";
  plain.text = "not read";
  // With no event kind the title and subject are taken as given, but the text stays out and the
  // sheet gets an empty one.
  QmSNSShare::Share_Common(plain, false);

  auto opened = rt::sdk::ShareSheet::Opened();
  ASSERT_EQ(opened.size(), 2u);
  const std::string picture = QmUtil::pathForDocumentsFile("temp.png");
  // The order matters: the given file first, then the texture saved as temp.png in the documents
  // folder.
  EXPECT_EQ(opened[0].files, (std::vector<std::string>{file, picture}));
  std::optional<std::vector<uint8_t>> png = rt::ReadAllBytes(picture);
  ASSERT_TRUE(png);
  std::optional<rt::PixelImage> decoded = rt::DecodeImage(*png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 4);
  EXPECT_EQ(opened[0].title, "LEVELUP Title");
  EXPECT_EQ(opened[0].subject, "LEVELUP Subject");
  EXPECT_EQ(opened[0].text, std::string("LEVELUP Text\nhttps://quenmar.example/u\n") + QmSNSShare::kHashTagLine + "\n");
  EXPECT_TRUE(opened[1].files.empty());
  EXPECT_EQ(opened[1].title, "T");
  EXPECT_EQ(opened[1].subject, "S");
  EXPECT_EQ(opened[1].text, "");
  EXPECT_EQ(QmClipboard::GetClipboardText(), "");
}

TEST_F(DeviceHelpersTest, APanelShownAgainBeforeItsDelayedDestructionStays) {
  rt::GameObject* parent = rt::GameObject::Create("panels");
  rt::GameObject* sibling = rt::GameObject::Create("other");
  rt::GameObject* go = rt::GameObject::Create("message");
  // The panel is attached first and so starts at index 0. Only if Show moves it to the end does it
  // reach index 1.
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  sibling->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* panel = go->AddComponent<MessageController>();
  panel->DestroyAfterClose = true;
  panel->Show();
  EXPECT_EQ(go->GetTransform()->GetSiblingIndex(), 1) << "drawn above its siblings";
  EXPECT_EQ(go->GetTransform()->Parent(), parent->GetTransform());

  // Turns false once the object is destroyed, which the raw pointer can't show. After the last
  // wait go must not be used.
  rt::Ref<rt::GameObject> kept(go);
  panel->Close();
  EXPECT_FALSE(go->ActiveSelf());
  harness_.Step(6, 1.0 / 60);  // 0.1 s
  panel->Show();
  // A full second more, well past the moment the first Close would have destroyed the panel, so
  // Show must have called that off.
  harness_.Step(60, 1.0 / 60);
  ASSERT_TRUE(kept) << "shown again within the delay: not destroyed";
  EXPECT_TRUE(go->ActiveSelf());

  panel->Close();
  // Forty frames are about 0.67 s, enough for the delayed destruction to happen.
  harness_.Step(40, 1.0 / 60);
  EXPECT_FALSE(kept) << "closed for good: destroyed after the delay";
}

TEST_F(DeviceHelpersTest, APanelLinkGoesThroughTheLinkGateOrTheStrictLinkParser) {
  auto* panel = rt::GameObject::Create("message")->AddComponent<MessageController>();
  // Only this host may be opened, so each refused web link differs from the accepted one in scheme
  // or host.
  QmOpenUrlGate::SetAllowedHosts({"quenmar.example"});
  EXPECT_TRUE(panel->tolink("https://quenmar.example/event"));
  EXPECT_FALSE(panel->tolink("http://quenmar.example/event")) << "plain http is refused by the gate";
  EXPECT_FALSE(panel->tolink("httpx://quenmar.example/event"));
  EXPECT_FALSE(panel->tolink("https://elsewhere.example/event"));
  EXPECT_FALSE(panel->tolink("dovrellink://shopopen.1")) << "in-game links are parsed strictly";
  EXPECT_FALSE(panel->tolink("abc"));
}

TEST(RangeTest, BothEndsAreIncludedAndAnUpsideDownRangeHoldsNothing) {
  const Range range(3, 5);
  for (int n : {3, 4, 5}) EXPECT_TRUE(range.IsIncluded(n)) << n;
  for (int n : {2, 6}) EXPECT_FALSE(range.IsIncluded(n)) << n;
  // A number would have to be at least 5 and at most 3; the ends are not swapped.
  const Range upside(5, 3);
  for (int n : {3, 4, 5}) EXPECT_FALSE(upside.IsIncluded(n)) << n;
  const Pair<std::string, int64_t> pair("gold", 5);
  EXPECT_EQ(pair.Clone().Second, 5);
}
