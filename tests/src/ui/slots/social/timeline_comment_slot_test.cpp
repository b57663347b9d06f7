// The comment rows of the timeline's article window and of the guild board post in real lists,
// reached by touches: the menu, the author's picture and name and the lovers behind the count
// each reach their action; the love toggle looks loved exactly while the comment is loved; the
// write date of a comment and of an activity notice ends inside its row.

#include <gtest/gtest.h>

#include <algorithm>

#include "context/social/cd_friend.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_comment_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_player_notice_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

std::shared_ptr<Comment> MakeComment(const std::string& author, int64_t regTime) {
  auto c = std::make_shared<Comment>();
  c->articleId = "art-4";
  c->commentNo = 6;
  c->playerId = author;
  c->commenterId = author;
  c->nickname = "Ann";
  c->content = "nice";
  c->loveCount = 2;
  c->regTime = regTime;
  return c;
}

class CommentRowsTest : public SocialRowsTest {
 protected:
  CommentRowsTest() { OpenTables(""); }
  // One comment in a list of rows of `file`, its record given the article window's actions.
  template <class Row>
  Row* Show(const char* file, const std::shared_ptr<Comment>& c) {
    MakeList<Row>(file);
    auto rec = std::make_shared<typename Row::CommentSlotData>(
        c, list, [this](const std::shared_ptr<Comment>& com) { calls.push_back("Menu:" + std::to_string(com->commentNo)); });
    rec->openLovers = [this](const std::string& id, int32_t no) { calls.push_back("Lovers:" + id + ":" + std::to_string(no)); };
    rec->dropAuthor = [this](const std::string& id) { calls.push_back("Drop:" + id); };
    Fill<Row>(std::vector<std::shared_ptr<typename Row::CommentSlotData>>{rec});
    auto rows = Rows<Row>();
    return rows.empty() ? nullptr : rows.front();
  }
  void TapChild(rt::Component* row, const char* name) {
    rt::GameObject* go = row->GetGameObject()->FindChild(name);
    ASSERT_NE(go, nullptr) << name;
    TapOn(go->GetComponent<rt::ui::UIWidget>());
  }
  bool OwnProfileAsked() const {
    return std::count(screen->windows.begin(), screen->windows.end(), eQmWindowType::Profile_Main) > 0;
  }
  // The right and left ends of a widget and of the row's background, in the list's space.
  static float Right(const rt::ui::UIWidget* w) { return w->worldCorners()[2].x; }
  static float Left(const rt::ui::UIWidget* w) { return w->worldCorners()[0].x; }

  std::vector<std::string> calls;
};

TEST_F(CommentRowsTest, EveryButtonOfATimelineCommentReachesItsAction) {
  using Slot = QmUILayoutTimelineCommentSlot;
  struct Case {
    const char* button;
    const char* call;  // empty: the own profile opens
  };
  for (const Case& c : {Case{"Setting", "Menu:6"}, Case{"LikeCountBtn", "Lovers:art-4:6"}, Case{"ProfileBtn", ""},
                        Case{"NameBtn", ""}}) {
    SCOPED_TRACE(c.button);
    calls.clear();
    screen->windows.clear();
    auto comment = MakeComment("me", kNowMs - 60 * 1000);
    Slot* row = Show<Slot>("TimelineCommentSlot.template", comment);
    ASSERT_TRUE(row);
    TapChild(row, c.button);
    if (*c.call) {
      EXPECT_EQ(calls, (std::vector<std::string>{c.call}));
    } else {
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(OwnProfileAsked());
    }
    EXPECT_EQ(comment->loveCount, 2) << "no button but the toggle loves";
    rt::GameObject::DestroyImmediate(list->GetGameObject());
  }
}

TEST_F(CommentRowsTest, EveryButtonOfAGuildCommentReachesItsAction) {
  using Slot = QmUILayoutGuildTimelineCommentSlot;
  for (const char* button : {"Setting", "ProfileBtn", "NameBtn"}) {
    SCOPED_TRACE(button);
    calls.clear();
    screen->windows.clear();
    Slot* row = Show<Slot>("GuildTimelineCommentSlot.template", MakeComment("me", kNowMs - 60 * 1000));
    ASSERT_TRUE(row);
    TapChild(row, button);
    if (std::string(button) == "Setting") {
      EXPECT_EQ(calls, (std::vector<std::string>{"Menu:6"}));
    } else {
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(OwnProfileAsked());
    }
    rt::GameObject::DestroyImmediate(list->GetGameObject());
  }
}

// The toggle's own look follows the comment: loved, not loved, loved by a tap, and a tap refused
// for an author who blocked the player changes nothing.
TEST_F(CommentRowsTest, TheLoveToggleLooksLovedExactlyWhileTheCommentIsLoved) {
  using Slot = QmUILayoutTimelineCommentSlot;
  auto loved = MakeComment("you", kNowMs - 60 * 1000);
  loved->preferenceType = ReadingHistory::PreferenceType::LOVE;
  auto shownLoved = [&](Slot* row) {
    h.Step(30);  // the toggle's fade
    EXPECT_TRUE(row->ToggleLike->activeSprite) << "the toggle has a loved look";
    return row->ToggleLike->activeSprite && row->ToggleLike->activeSprite->alpha() > 0.5f;
  };
  Slot* row = Show<Slot>("TimelineCommentSlot.template", loved);
  ASSERT_TRUE(row);
  EXPECT_TRUE(shownLoved(row));
  rt::GameObject::DestroyImmediate(list->GetGameObject());

  auto plain = MakeComment("you", kNowMs - 60 * 1000);
  row = Show<Slot>("TimelineCommentSlot.template", plain);
  ASSERT_TRUE(row);
  EXPECT_FALSE(shownLoved(row));
  TapOn(row->ToggleLike.Get());
  EXPECT_EQ(plain->loveCount, 3);
  EXPECT_TRUE(shownLoved(row)) << "after the tap";

  CDFriend::Get()->BlockerOrvikPlayerIds.push_back("you");
  TapOn(row->ToggleLike.Get());
  EXPECT_EQ(screen->Ids(), (std::vector<int32_t>{7143}));
  EXPECT_EQ(plain->loveCount, 3);
  EXPECT_TRUE(shownLoved(row)) << "a refused tap leaves the look";
}

// A date a day old is written out in full; it ends inside the row's background wherever the
// row shows it.
TEST_F(CommentRowsTest, TheWriteDateEndsInsideTheRow) {
  strings[1015] = "\xE5\xB9\xB4";  // 年
  strings[1014] = "\xE6\x9C\x88";  // 月
  strings[1010] = "\xE6\x97\xA5";  // 日
  const int64_t old = kNowMs - 40LL * 24 * 3600 * 1000;
  auto check = [&](rt::Component* row, const rt::ui::UILabel* date) {
    ASSERT_TRUE(row && date);
    auto* bg = row->GetGameObject()->FindChild("Bg")->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(bg, nullptr);
    EXPECT_GT(date->width(), 100) << date->text();
    EXPECT_LE(Right(date), Right(bg)) << date->text();
    EXPECT_GE(Left(date), Left(bg)) << date->text();
  };
  {
    SCOPED_TRACE("timeline comment");
    auto* row = Show<QmUILayoutTimelineCommentSlot>("TimelineCommentSlot.template", MakeComment("you", old));
    check(row, row ? row->WriteDate.Get() : nullptr);
    rt::GameObject::DestroyImmediate(list->GetGameObject());
  }
  {
    SCOPED_TRACE("guild comment");
    auto* row = Show<QmUILayoutGuildTimelineCommentSlot>("GuildTimelineCommentSlot.template", MakeComment("you", old));
    check(row, row ? row->WriteDate.Get() : nullptr);
    rt::GameObject::DestroyImmediate(list->GetGameObject());
  }
  {
    SCOPED_TRACE("activity notice");
    using Notice = QmUILayoutTimelinePlayerNoticeSlot;
    MakeList<Notice>("TimelinePlayerNoticeSlot.template");
    auto n = std::make_shared<PlayerNotice>();
    n->noticeType = PlayerNotice::NoticeType::COMMENT;
    n->noticePlayerId = "you";
    n->modTime = old;
    Fill<Notice>(std::vector<std::shared_ptr<Notice::SlotData>>{std::make_shared<Notice::SlotData>(n)});
    auto rows = Rows<Notice>();
    ASSERT_FALSE(rows.empty());
    check(rows.front(), rows.front()->laTime.Get());
  }
}

}  // namespace
}  // namespace social_rows_test
