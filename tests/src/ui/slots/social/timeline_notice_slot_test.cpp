// The activity notices and the operator banners of the timeline windows.

#include <gtest/gtest.h>

#include "context/timeline/cd_timeline.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_open_url_gate.h"
#include "runtime/engine/application.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/slots/social/qm_ui_layout_timeline_admin_banner_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_player_notice_slot.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "src/ui/slots/social/social_rows_fixture.h"
#include "../../../sample_ui_atlas.h"

namespace social_rows_test {
namespace {

// Looks a request up by name in the task group, and answers false as well when there is no QmTask
// or no group. It tells only whether the name is present, not how often, so a check that a request
// is absent has to come before the step that queues it.
bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}

using Notice = QmUILayoutTimelinePlayerNoticeSlot;
using Type = PlayerNotice::NoticeType;
using Group = PlayerNotice::NoticeGroup;

// The notice state stays at its default here, so a test that needs an unread notice sets NEW
// itself. The player id "you" and the content id "a9" differ so that a test can tell which of the
// two an action passed on.
std::shared_ptr<PlayerNotice> Make(Group g, Type t, int32_t combined = 0) {
  auto n = std::make_shared<PlayerNotice>();
  n->noticeSeq = 77;
  n->noticeGroup = g;
  n->noticeType = t;
  n->combinedCount = combined;
  n->noticePlayerId = "you";
  n->noticePlayerNickname = "Ann";
  n->noticePlayerLevel = 4;
  n->contentId = "a9";
  n->modTime = SocialRowsTest::kNowMs - 5000;
  return n;
}

class TimelineNoticeTest : public SocialRowsTest {
 protected:
  TimelineNoticeTest() {
    // Each string carries its own id and both placeholders, so a finished text shows which string
    // was picked and what filled it: 1048 with "Ann" and 3 reads "1048:Ann:3".
    for (int id : {1047, 1048, 1051, 1052, 1053, 1054, 1220, 1221, 1222, 1223, 1224, 1225})
      strings[id] = std::to_string(id) + ":{0}:{1}";
    MakeList<Notice>("TimelinePlayerNoticeSlot.template");
  }
  // Builds the record from the notice alone, so the row has no follower handler. The record shares
  // the notice with the caller, which lets a test read the state a click leaves behind. front()
  // needs the fill to have produced a row.
  Notice* Show(const std::shared_ptr<PlayerNotice>& n) {
    Fill<Notice>(std::vector<std::shared_ptr<Notice::SlotData>>{std::make_shared<Notice::SlotData>(n)});
    return Rows<Notice>().front();
  }
};

TEST_F(TimelineNoticeTest, TheMessageFollowsGroupKindAndCount) {
  struct Case {
    Group group;
    Type type;
    int32_t combined;
    const char* text;
  };
  // A count of 0 picks 1047 for a loved article and 3 picks 1048, while the same comment notice
  // reads 1052 in the timeline and 1053 in the guest book. Pairs without a message give an empty
  // text. The kickout text comes back with its placeholders unfilled, unlike the level-up text,
  // which takes the name and the count.
  const Case cases[] = {
      {Group::TIMELINE, Type::LOVE_ARTICLE, 0, "1047:Ann:0"}, {Group::TIMELINE, Type::LOVE_ARTICLE, 3, "1048:Ann:3"},
      {Group::TIMELINE, Type::COMMENT, 2, "1052:Ann:2"},      {Group::GUEST_BOOK, Type::COMMENT, 2, "1053:Ann:2"},
      {Group::GUEST_BOOK, Type::LOVE_ARTICLE, 0, ""},         {Group::TIMELINE, Type::GUEST_BOOK, 0, ""},
      {Group::GUEST_BOOK, Type::GUEST_BOOK, 0, ""},           {Group::TIMELINE, Type::GUILD_KICKOUT, 0, "1222:{0}:{1}"},
      {Group::TIMELINE, Type::GUILD_LEVEL_UP, 0, "1225:Ann:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Notice::GetNoticeMessage(*Make(c.group, c.type, c.combined)), c.text);
  }
}

TEST_F(TimelineNoticeTest, AnUnreadNoticeTurnsReadAtOnceWithOneReadRequest) {
  auto n = Make(Group::TIMELINE, Type::COMMENT);
  // Set before the row is filled, because the first check expects the unread background from the
  // fill itself.
  n->noticeState = PlayerNotice::NoticeState::NEW;
  Notice* row = Show(n);
  EXPECT_EQ(row->Bg->color(), row->NewBgColor);
  EXPECT_EQ(row->laTime->text(), "5s ago");
  // No frame is stepped and no reply is awaited after the click, so the state, the colour and the
  // selected content id must all change within the call.
  row->OnClick();
  EXPECT_EQ(n->noticeState, PlayerNotice::NoticeState::READ);
  EXPECT_EQ(row->Bg->color(), row->DefaultBgColor);
  EXPECT_EQ(CDTimeline::Get()->SelectNoticeContentId, "a9");
  EXPECT_TRUE(Queued("_Timeline_ReadPlayerNotice"));
}

// A new follower's notice in the guest book goes where the window listing it sends the player,
// after the read request; a row no window gave that handler only reads it.
TEST_F(TimelineNoticeTest, ANewFollowersNoticeGoesWhereItsWindowSends) {
  // The handler holds this vector by reference, so the row may be clicked only while the test body
  // runs.
  std::vector<std::string> followers;
  auto n = Make(Group::GUEST_BOOK, Type::ADD_FOLLOWER);
  Fill<Notice>(std::vector<std::shared_ptr<Notice::SlotData>>{std::make_shared<Notice::SlotData>(
      n, [&followers](const std::string& id) { followers.push_back(id); })});
  Rows<Notice>().front()->OnClick();
  EXPECT_EQ(followers, (std::vector<std::string>{"you"}));
  EXPECT_TRUE(Queued("_Guestbook_ReadPlayerNotice"));
  EXPECT_EQ(n->noticeState, PlayerNotice::NoticeState::READ);
  // Neither of these rows has a handler, so the count stays at the one call made above.
  Show(Make(Group::GUEST_BOOK, Type::ADD_FOLLOWER))->OnClick();
  Show(Make(Group::GUEST_BOOK, Type::COMMENT))->OnClick();
  EXPECT_EQ(followers.size(), 1u);
}

TEST_F(TimelineNoticeTest, GuildNoticesOfferNoProfile) {
  Notice* row = Show(Make(Group::TIMELINE, Type::GUILD_ALLOW_JOIN));
  ASSERT_TRUE(row->m_thumnailButton);
  EXPECT_FALSE(row->m_thumnailButton->isEnabled());
  // Called directly, past the disabled button, so the method itself has to refuse a guild notice.
  // This comes before the follower's row, whose click queues the very request that must be absent
  // here.
  row->OnClickProfile();
  EXPECT_FALSE(Queued("_GetUserProfile"));
  row = Show(Make(Group::TIMELINE, Type::ADD_FOLLOWER));
  EXPECT_TRUE(row->m_thumnailButton->isEnabled());
  row->OnClickProfile();
  EXPECT_TRUE(Queued("_GetUserProfile"));
}

// A notice whose player has no photo (as every sample player) still shows a picture under its
// profile button; a photo's texture, once given, takes the placeholder's place.
TEST_F(TimelineNoticeTest, APlayerWithoutAPhotoShowsThePlaceholderUnderTheProfileButton) {
  std::string error;
  auto sampleAtlas = testing_support::LoadSampleUIAtlas(&error);
  ASSERT_TRUE(sampleAtlas) << error;
  for (Group group : {Group::GUEST_BOOK, Group::TIMELINE}) {
    SCOPED_TRACE(static_cast<int>(group));
    Notice* row = Show(Make(group, Type::COMMENT));
    ASSERT_TRUE(row->photo);
    QmUIUrlImageLoader* photo = row->photo.Get();
    rt::GameObject* placeholder = photo->m_DefaultDrawGroup.Get();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->ActiveSelf() && photo->GetGameObject()->ActiveSelf());
    auto* sprite = placeholder->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->Enabled());
    // An enabled sprite whose name the atlas lacks would have no picture to draw, so the name is
    // looked up in the sample atlas too.
    EXPECT_NE(sampleAtlas->GetSprite(sprite->spriteName()), nullptr) << sprite->spriteName();
    EXPECT_GT(sprite->color().a, 0.5f);
    ASSERT_TRUE(photo->m_UITexture);
    EXPECT_FALSE(photo->m_UITexture->Enabled());
    EXPECT_EQ(photo->m_UITexture->GetGameObject()->Parent(), photo->GetGameObject());
    // The loader and the button must share one local position, or the picture would not lie under
    // the area that takes the tap.
    EXPECT_EQ(photo->GetGameObject()->GetTransform()->LocalPosition(),
              row->m_thumnailButton->GetGameObject()->GetTransform()->LocalPosition());
    photo->SetProfileTexture(std::make_shared<rt::Texture2D>(4, 4), false);
    EXPECT_FALSE(placeholder->ActiveSelf());
    EXPECT_TRUE(photo->m_UITexture->Enabled());
    // The next pass starts by expecting the placeholder on and the texture off, so the given
    // texture is released first.
    photo->ReleaseLoadedTexture();
  }
}

class AdminBannerTest : public SocialRowsTest {
 protected:
  using Banner = QmUILayoutTimelineAdminBannerSlot;
  // The allowed hosts and the opened addresses are reached through static calls, not through the
  // fixture, so both are set afresh for a test that compares the whole list of opened addresses.
  AdminBannerTest() {
    MakeList<Banner>("TimelineAdminBannerSlot.template");
    QmOpenUrlGate::SetAllowedHosts({"news.example.org"});
    rt::Application::ClearOpenedURLs();
  }
  Banner* Show(const std::string& link, eQmWindowType window) {
    auto a = std::make_shared<Article>();
    a->articleId = "ban";
    a->type = Article::Type::ADMIN_IMAGE;
    a->linkUrl = link;
    Fill<Banner>(std::vector<std::shared_ptr<Banner::AdminBannerSlot>>{std::make_shared<Banner::AdminBannerSlot>(a, window, timeline->Owner())});
    return Rows<Banner>().front();
  }
};

// The clicks add up in one list, which is compared as a whole: five links are tried and only the
// first may appear. The second differs from it by scheme alone, and "httpx" would slip past a
// check for a leading "http".
TEST_F(AdminBannerTest, LinksLeaveOnlyThroughTheGateAndWithoutALinkOnlyTheMainWindowOpensTheArticle) {
  Show("https://news.example.org/event", eQmWindowType::TimeLine_main)->OnClick();
  Show("http://news.example.org/event", eQmWindowType::TimeLine_main)->OnClick();   // plain http
  Show("httpx://news.example.org/", eQmWindowType::TimeLine_main)->OnClick();       // not a web address
  Show("https://evil.example.com/", eQmWindowType::TimeLine_main)->OnClick();       // host not allowed
  Show("nonsense://buy?id=1", eQmWindowType::TimeLine_main)->OnClick();            // no known deep link
  EXPECT_EQ(rt::Application::OpenedURLs(), (std::vector<std::string>{"https://news.example.org/event"}));
  EXPECT_TRUE(timeline->calls.empty()) << "a banner with a link never opens the article";
  // The hashtag window comes first, while the call list is still empty; after the main window's
  // click an unwanted call could not be seen by a check for emptiness.
  Show("", eQmWindowType::TimeLine_HashTagResult)->OnClick();
  EXPECT_TRUE(timeline->calls.empty());
  Show("", eQmWindowType::TimeLine_main)->OnClick();
  EXPECT_EQ(timeline->calls, (std::vector<std::string>{"OpenPost:ban"}));
}

}  // namespace
}  // namespace social_rows_test
