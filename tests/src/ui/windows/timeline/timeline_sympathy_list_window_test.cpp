// The reader list made from its template over the loopback server: the first page of lovers
// or sharers with their titles, blocked players left out but counted, and a reopening that
// asks from the start again.

#include <gtest/gtest.h>

#include <map>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../windows_stage.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ui_string.h"
#include "build_paths.h"
#include "sample_ui_atlas.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "foundation/util/qm_util_friends.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_ui_layout_timeline_sympth_user_slot.h"
#include "ui/windows/timeline/qm_ui_window_timeline_sympathy_list.h"

namespace {

using namespace Quenmar::GameData;
using List = QmUIWindowTimelineSympathyList;

// Opens the reader list for lovers or for sharers and checks the request, the rows and the title
// texts, then the row pictures and the drawn heart. Rows are counted on the window, while the
// totals and titles are read from the shared CDTimeline, which the list fills. The window is
// awaited after each opening, since it does not have to show at once. The heart test goes as far
// as captured pixels, because an active sprite alone does not prove what is drawn.
constexpr const char* kLovers = "dovrel_social://v1/timeline/article/getLoveReaders";
constexpr const char* kSharers = "dovrel_social://v1/timeline/article/getSharingReaders";

class TimelineSympathyListTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    // Unlike an empty table, this one needs rows, because the title texts are compared. Only the
    // third name column holds the expected words; 'k' and 'e' would show that another column had
    // been read.
    std::string script = DBC_CreateTableSql(DBC_UIString::TableInfo()) + DBC_CreateTableSql(DBC_MessageBox::TableInfo());
    script +=
        "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1183, 'k', 'e', 'Loved by'), "
        "(1147, 'k', 'e', 'people'), (1193, 'k', 'e', 'Shared by'), (1015, 'k', 'e', 'times');";
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    // The database is in place before the window is made, so the text look-ups have their tables
    // from the start.
    stage_ = std::make_unique<windows_test::WindowStage>();
    list_ = stage_->Make<List>("UI/TimeLine_SympathyList");
    ASSERT_NE(list_, nullptr);
    Frames(2);
  }
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  std::unique_ptr<windows_test::WindowStage> stage_;
  List* list_ = nullptr;
};

TEST_F(TimelineSympathyListTest, LoversFillTheListButBlockedPlayersGetNoRow) {
  // The two players stand in different lists, p-2 in the block list and p-3 in the blocker list,
  // so the test covers each reason for leaving a row out.
  CDFriend::Get()->SetBlockOrvikPlayerIds(std::vector<proto::String>{std::string("p-2")});
  CDFriend::Get()->SetBlockerOrvikPlayerIds(std::vector<proto::String>{std::string("p-3")});
  Replies(std::string(R"({"replies": {")") + kLovers + R"(": {"data": {"players": [
    {"playerId": "p-1", "nickname": "Juno", "level": 7}, {"playerId": "p-2", "nickname": "Kai", "level": 3},
    {"playerId": "p-3", "nickname": "Lin", "level": 5}], "loveCount": 3}}}})");
  list_->Open("art-1");
  ASSERT_TRUE(Pump([&] { return list_->IsShowWindow(); }));
  ASSERT_TRUE(QueueIdle());
  const auto sent = Bodies(kLovers).back();
  // The request carries the id under the key articeId, so the look-up has to use that same
  // spelling.
  EXPECT_EQ(Text(sent, "articeId"), "art-1");
  EXPECT_EQ(Int64(sent, "offset"), 0);
  // Three players less the two from the block lists. The total below comes from the reply's
  // loveCount and stays 3.
  EXPECT_EQ(list_->RowCount(), 1u);
  CDTimeline& timeline = *CDTimeline::Get();
  EXPECT_EQ(timeline.LoveUserCount(), 3) << "the blocked still count";
  EXPECT_TRUE(timeline.IsSympathyIcon());
  EXPECT_EQ(timeline.Sympathy_title(), std::optional<std::string>("Loved by"));
  EXPECT_EQ(timeline.Sympathy_ea(), std::optional<std::string>("people"));

  // Closed and opened for the sharers: from the start again, with the share texts.
  QmUIWindow::ForceCloseWindow(list_);
  Frames(3);
  // Closing has to clear both the rows and the count; otherwise the sharers' page would be added
  // to the lovers'.
  EXPECT_EQ(list_->RowCount(), 0u);
  EXPECT_EQ(timeline.LoveUserCount(), 0);
  // The sharers' total arrives under sharingCount, not loveCount, and the reply is scripted for
  // the other address only.
  Replies(std::string(R"({"replies": {")") + kSharers +
          R"(": {"data": {"players": [{"playerId": "p-4", "nickname": "Mo", "level": 9}], "sharingCount": 1}}}})");
  list_->OpenShare("art-1");
  ASSERT_TRUE(Pump([&] { return list_->IsShowWindow(); }));
  ASSERT_TRUE(QueueIdle());
  // The new opening starts at 0 and does not go on from where the lovers' list had got to.
  EXPECT_EQ(Int64(Bodies(kSharers).back(), "offset"), 0);
  EXPECT_EQ(list_->RowCount(), 1u);
  EXPECT_FALSE(timeline.IsSympathyIcon());
  EXPECT_EQ(timeline.Sympathy_title(), std::optional<std::string>("Shared by"));
  EXPECT_EQ(timeline.Sympathy_ea(), std::optional<std::string>("times"));
}

// Each lover's row shows the default picture, and loads her picture's thumbnail when she has one
// (the default shows until it arrives).
TEST_F(TimelineSympathyListTest, EachLoversRowShowsTheDefaultPictureAndAsksForHers) {
  // The picture path in the reply is relative, so the image domain and its allowed host are set
  // before the list opens.
  QmImageUrlSettings::SetImageDomain("https://img.test/");
  QmImageUrlSettings::SetAllowedHosts({"img.test"});
  Replies(std::string(R"({"replies": {")") + kLovers + R"(": {"data": {"players": [
    {"playerId": "p-1", "nickname": "Juno", "level": 7},
    {"playerId": "p-2", "nickname": "Kai", "level": 3, "profileUrl": "p2/face.png"}], "loveCount": 2}}}})");
  list_->Open("art-1");
  ASSERT_TRUE(Pump([&] { return list_->IsShowWindow(); }));
  ASSERT_TRUE(QueueIdle());
  Frames(2);
  std::map<std::string, QmUILayoutTimelineSympthUserSlot*> rows;
  // Rows are keyed by the nickname they show, so the checks don't depend on their order. Only
  // active rows are taken; two rows with the same name would fall into one entry and fail the size
  // check.
  for (auto* row : list_->GetGameObject()->GetComponentsInChildren<QmUILayoutTimelineSympthUserSlot>(false))
    if (row->nickname) rows[row->nickname->text()] = row;
  ASSERT_EQ(rows.size(), 2u);
  struct Case {
    const char* name;
    const char* loading;  // the thumbnail asked for, if any
  };
  // Juno has no picture and must ask for nothing. Kai's p2/face.png must be asked for as
  // p2/face_thumb.png, with the suffix before the extension.
  for (const Case& c : {Case{"Juno", ""}, Case{"Kai", "p2/face_thumb.png"}}) {
    SCOPED_TRACE(c.name);
    QmUIUrlImageLoader* photo = rows[c.name]->photo.Get();
    ASSERT_TRUE(photo);
    rt::GameObject* fallback = photo->m_DefaultDrawGroup.Get();
    ASSERT_TRUE(fallback) << "the row has a default picture";
    // Expected for both rows: Juno has nothing to load, and Kai's thumbnail has not arrived yet.
    EXPECT_TRUE(fallback->ActiveInHierarchy());
    auto* sprite = fallback->GetComponent<rt::ui::UISprite>();
    EXPECT_TRUE(sprite && !sprite->spriteName().empty());
    const std::string url = photo->ProfileImageURL();
    // The empty case needs a comparison of its own, because searching for an empty string finds a
    // match in any address.
    if (*c.loading)
      EXPECT_NE(url.find(c.loading), std::string::npos) << url;
    else
      EXPECT_EQ(url, "");
  }
}

// The lovers' title shows a heart drawn with the UI atlas: a heart shape, so the corners of its
// square are the window's own background, as beside it.
TEST_F(TimelineSympathyListTest, TheLoversTitleShowsAHeartNotASquare) {
  // The sprites below get a bare pointer to this atlas, so the sample that owns it has to stay in
  // scope while they are drawn.
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  const std::shared_ptr<rt::ui::UIAtlas>& atlas = sample.atlas;
  Replies(std::string(R"({"replies": {")") + kLovers +
          R"(": {"data": {"players": [{"playerId": "p-1", "nickname": "Juno", "level": 7}], "loveCount": 1}}}})");
  list_->Open("art-1");
  ASSERT_TRUE(Pump([&] { return list_->IsShowWindow(); }));
  ASSERT_TRUE(QueueIdle());
  // Inactive sprites get the atlas as well, so one that is switched on later can draw too. The
  // frames that follow let the change reach the screen.
  for (rt::ui::UISprite* sprite : list_->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(true))
    sprite->SetAtlas(atlas.get());
  Frames(3);
  rt::GameObject* heart = list_->GetGameObject()->FindChild("Heart");
  ASSERT_TRUE(heart && heart->ActiveInHierarchy());
  auto* sprite = heart->GetComponent<rt::ui::UISprite>();
  ASSERT_TRUE(sprite && sprite->IsActiveAndEnabled());
  // Virtual points: the world below the stage's root.
  rt::Transform* root = stage_->root->GetTransform();
  const rt::Vector3 at = root->InverseTransformPoint(heart->GetTransform()->Position());
  const std::array<rt::Vector3, 4> c = sprite->worldCorners();
  // Half the width of the heart's square, from two opposite corners: with x at -20 and 20 it is
  // 20. The sampling below takes the heart's position as the middle of that square.
  const float half = (root->InverseTransformPoint(c[2]).x - root->InverseTransformPoint(c[0]).x) / 2;
  // A square this small would put the samples 2 points inside its corners too close to the heart
  // itself.
  ASSERT_GT(half, 8);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Point (0, 0) falls on pixel (640, 360), the middle of a 1280 by 720 picture at one pixel a
  // point. Fractions are cut off by the cast.
  auto px = [&](float dx, float dy) { return pic->GetPixel32(640 + static_cast<int>(at.x + dx), 360 + static_cast<int>(at.y + dy)); };
  // The differences of the three channels are added up: 3 in each gives 9 and counts as the same,
  // 4 in each gives 12 and does not.
  auto same = [](rt::Color32 a, rt::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12; };
  // Taken 12 points to the left of the square and at the height of the lower corner samples, so a
  // background that changes from top to bottom does not upset the comparison.
  const rt::Color32 beside = px(-half - 12, -half + 2);
  EXPECT_FALSE(same(px(0, 0), beside)) << "the heart is drawn";
  // A heart narrows towards the bottom, so these corners are empty. A sprite drawn as a filled
  // square would pass the check of the middle but fail here.
  EXPECT_TRUE(same(px(-half + 2, -half + 2), beside)) << "the lower corners are background";
  EXPECT_TRUE(same(px(half - 2, -half + 2), beside));
}

}  // namespace
