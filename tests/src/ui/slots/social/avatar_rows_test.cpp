// The writers' and posters' characters in the timeline and guest-book rows: the avatar card of a
// feed article, an entry's writer and its reply's host, and the pinned notice's writer each show
// a body through the row's character view (the one shape every row's model view has): the look
// the record names, under the view, clipped by the list; a pooled row refilled hands the body
// back and keeps none. The avatar card holds a still pose and lets it go before the body leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/items/animation_tables.h"
#include "gamedata/items/char_tables.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "sample_ui_atlas.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "ui/slots/social/qm_ui_layout_guest_book_notice_slot.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "src/ui/slots/counted_bodies.h"
#include "src/ui/slots/row_model_view.h"
#include "src/ui/slots/slot_sample_bodies.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

using slots_test::CountedBodies;
using slots_test::ExpectRowModelView;

QmObjectHandler* View(rt::Component* c) { return dynamic_cast<QmObjectHandler*>(c); }
QmSpine::SkeletonAnimation* Skeleton(QmObjectChar* body) {
  return body ? body->GetGameObject()->GetComponentInChildren<QmSpine::SkeletonAnimation>(true) : nullptr;
}

const char* kAvatar = R"({"CI":100,"EC":1,"HS":2,"HC":3,"CS":4,"BC":5,"FS":6})";
const char* kHostAvatar = R"({"CI":200,"EC":1,"HS":2,"HC":3,"CS":4,"BC":5,"FS":6})";

class AvatarRowsTest : public SocialRowsTest {
 protected:
  AvatarRowsTest() {
    // The looks read their parts and the bodies their animations; none is needed here.
    OpenTables(DBC_CreateTableSql(DBC_CharPartData::TableInfo()) + DBC_CreateTableSql(DBC_AnimationLists::TableInfo()));
    CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  }

  // The view shows the body of the look, under it, clipped by the list.
  void ExpectBody(rt::Component* c, eQmCharKind kind, int32_t id, QmObjectHandler::eDisplay display) {
    QmObjectHandler* view = View(c);
    ASSERT_TRUE(view);
    QmObjectChar* body = view->CharObj();
    ASSERT_TRUE(body) << "a body shows";
    ASSERT_TRUE(bodies->live.count(body));
    EXPECT_EQ(bodies->live[body].kind, kind);
    EXPECT_EQ(bodies->live[body].id, id);
    EXPECT_EQ(view->DisplayType, display);
    EXPECT_EQ(body->GetTransform()->Parent(), view->GetTransform());
    EXPECT_EQ(body->GetGameObject()->Layer(), rt::LayerMask::NameToLayer("UI"));
    h.Step();
    const auto& clips = body->GetClippingByNGUIs(false);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front()->FirstRect.Get(), list) << "clipped by the list";
    QmSpine::SkeletonAnimation* skeleton = Skeleton(body);
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->clipping) << "the skeleton writes the list's rectangle";
  }
  static void ExpectEmpty(rt::Component* c) {
    QmObjectHandler* view = View(c);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->CharObj(), nullptr);
    EXPECT_EQ(view->GetTransform()->ChildCount(), 0) << "nothing of the last record stays";
  }

  // Animated bodies: a pooled body must not go back frozen.
  std::shared_ptr<CountedBodies> bodies = std::make_shared<CountedBodies>(CountedBodies::Skeleton::Animated);
};

// ---- The timeline's avatar card

class TimelineAvatarTest : public AvatarRowsTest {
 protected:
  using Slot = QmUILayoutTimelineArticleSlot;
  TimelineAvatarTest() { tmpl = MakeList<Slot>("TimelineArticleSlot.template"); }
  static std::shared_ptr<Article> Post(const std::string& id, bool avatarCard) {
    auto a = std::make_shared<Article>();
    a->articleId = id;
    a->authorId = "you";
    a->nickname = "You";
    a->level = 7;
    a->content = "new look";
    a->regTime = kNowMs - 60 * 1000;
    a->type = avatarCard ? Article::Type::GAME_FEED : Article::Type::USER;
    if (avatarCard) {
      a->gameFeed = std::make_shared<GameFeed>();
      a->gameFeed->type = static_cast<int32_t>(Ref_GameFeed::AVATAR);
      a->gameFeed->value2 = std::string(kAvatar);
    }
    return a;
  }
  Slot* Show(const std::shared_ptr<Article>& a) {
    Fill<Slot>(std::vector<std::shared_ptr<Slot::ArticleSlotData>>{
        std::make_shared<Slot::ArticleSlotData>(a, list, eQmWindowType::TimeLine_main)});
    auto rows = Rows<Slot>();
    return rows.empty() ? nullptr : rows.front();
  }
  Slot* tmpl = nullptr;
};

TEST_F(TimelineAvatarTest, TheAvatarCardShowsThePostersLookStillAndClippedAndHandsItBackOnRefill) {
  ASSERT_TRUE(tmpl);
  ExpectRowModelView(tmpl->AvatarObjectHandler.Get(), QmObjectHandler::eDisplay::CustomCharWithID);
  Slot* row = Show(Post("a1", true));
  ASSERT_TRUE(row);
  ExpectBody(row->AvatarObjectHandler.Get(), eQmCharKind::Player, 100, QmObjectHandler::eDisplay::CustomCharWithID);
  QmObjectChar* body = View(row->AvatarObjectHandler.Get())->CharObj();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->StartAniState, "stand01");
  ASSERT_TRUE(Skeleton(body));
  EXPECT_EQ(Skeleton(body)->timeScale, 0) << "a still pose";

  // The same pooled row with a plain post: the body goes back moving again, none is left.
  Slot* again = Show(Post("a2", false));
  ASSERT_EQ(again, row) << "the same pooled row";
  EXPECT_EQ(bodies->returned, 1);
  ASSERT_EQ(bodies->returnedTimeScale.size(), 1u);
  EXPECT_EQ(bodies->returnedTimeScale[0], 1) << "a pooled body is not handed on frozen";
  ExpectEmpty(row->AvatarObjectHandler.Get());
}

// ---- The guest book

class GuestBookAvatarTest : public AvatarRowsTest {
 protected:
  using Slot = QmUILayoutGuestBookSlot;
  using Notice = QmUILayoutGuestBookNoticeSlot;
  static std::shared_ptr<GuestBook> Entry(const std::string& guest, const std::string& host,
                                          GuestBook::State state = GuestBook::State::NORMAL) {
    auto g = std::make_shared<GuestBook>();
    g->guestBookId = "g1";
    g->guestId = guest;
    g->hostId = host;
    g->nickname = "Guest";
    g->level = 9;
    g->state = state;
    g->regTime = kNowMs - 3600 * 1000;
    return g;
  }
  static GuestBookJson Body(const std::string& userId, const char* avatar) {
    GuestBookJson b;
    b.userId = userId;
    b.nickName = "Writer";
    b.level = 3;
    b.content = "hello";
    if (avatar) b.avatarJson = std::string(avatar);
    return b;
  }
};

TEST_F(GuestBookAvatarTest, AnEntryShowsItsWritersSavedLookAndItsHostsNpcAndADeletedEntryHandsBothBack) {
  Slot* tmpl = MakeList<Slot>("GuestBookSlot.template");
  ASSERT_TRUE(tmpl);
  ExpectRowModelView(tmpl->Handler_Avatar_Top.Get(), QmObjectHandler::eDisplay::CustomCharWithID);
  ExpectRowModelView(tmpl->Handler_Avatar_Bottom.Get(), QmObjectHandler::eDisplay::CustomCharWithID);
  auto show = [this](std::shared_ptr<GuestBook> g, GuestBookJson body, std::optional<GuestBookJson> reply) {
    Fill<Slot>(std::vector<std::shared_ptr<Slot::GuestBookSlotData>>{
        std::make_shared<Slot::GuestBookSlotData>(std::move(g), false, false, std::move(body), std::move(reply), list)});
    return Rows<Slot>().front();
  };
  // A player's entry answered by an NPC host: the writer's saved look on top, the NPC of the
  // server's host id below (not the look the reply's body carries).
  Slot* row = show(Entry("you", "npc.12"), Body("you", kAvatar), Body("npc.12", kHostAvatar));
  ASSERT_TRUE(row);
  ExpectBody(row->Handler_Avatar_Top.Get(), eQmCharKind::Player, 100, QmObjectHandler::eDisplay::CustomCharWithID);
  ExpectBody(row->Handler_Avatar_Bottom.Get(), eQmCharKind::Npc, 12, QmObjectHandler::eDisplay::Npc);
  EXPECT_EQ(View(row->Handler_Avatar_Bottom.Get())->DisplayNpcID, 12);
  EXPECT_EQ(View(row->Handler_Avatar_Bottom.Get())->CharObj()->StartAniState, "stand01");

  // An NPC's entry answered by a player: the top view turns to the NPC, the bottom to the look.
  const int before = bodies->returned;
  Slot* again = show(Entry("npc.4", "me"), Body("npc.4", kHostAvatar), Body("me", kHostAvatar));
  ASSERT_EQ(again, row) << "the same pooled row";
  EXPECT_EQ(bodies->returned, before + 2) << "both last bodies went back";
  ASSERT_EQ(bodies->kinds.size(), 4u);
  EXPECT_EQ(bodies->kinds[2], eQmCharKind::Npc);
  EXPECT_EQ(bodies->ids[2], 4);
  EXPECT_EQ(View(row->Handler_Avatar_Top.Get())->DisplayType, QmObjectHandler::eDisplay::Npc);
  EXPECT_EQ(bodies->kinds[3], eQmCharKind::Player);
  EXPECT_EQ(bodies->ids[3], 200);
  EXPECT_EQ(View(row->Handler_Avatar_Bottom.Get())->DisplayType, QmObjectHandler::eDisplay::CustomCharWithID);

  // Deleted: both bodies go back, none is left.
  show(Entry("you", "me", GuestBook::State::DELETED), Body("you", kAvatar), Body("me", kHostAvatar));
  EXPECT_EQ(bodies->returned, before + 4);
  ExpectEmpty(row->Handler_Avatar_Top.Get());
  ExpectEmpty(row->Handler_Avatar_Bottom.Get());
}

// An entry's bubble ends in a tail: a point hanging from the bubble's lower edge, drawn in the
// sample atlas, so beside its tip is what lies beside the bubble.
TEST_F(GuestBookAvatarTest, TheBubblesTailIsAPointHangingFromItsLowerEdge) {
  const test_support::SampleUiAtlas sample = test_support::LoadSampleUiAtlas();
  ASSERT_TRUE(sample.atlas) << sample.error;
  ASSERT_TRUE(MakeList<Slot>("GuestBookSlot.template"));
  Fill<Slot>(std::vector<std::shared_ptr<Slot::GuestBookSlotData>>{std::make_shared<Slot::GuestBookSlotData>(
      Entry("you", "me"), false, false, Body("you", kAvatar), std::nullopt, list)});
  auto rows = Rows<Slot>();
  ASSERT_EQ(rows.size(), 1u);
  Slot* row = rows.front();
  for (rt::ui::UISprite* sprite : row->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(true))
    sprite->SetAtlas(sample.atlas.get());
  h.Step(3);
  ASSERT_TRUE(row->BG_Top && row->BG_Tail_Top);
  ASSERT_TRUE(row->BG_Tail_Top->GetGameObject()->ActiveInHierarchy());
  // Rectangles in the root's points: left, bottom, right, top.
  rt::Transform* root = rootObject->GetTransform();
  auto box = [&](const rt::ui::UIWidget* w) {
    const auto c = w->worldCorners();
    const rt::Vector3 lo = root->InverseTransformPoint(c[0]), hi = root->InverseTransformPoint(c[2]);
    return std::array<float, 4>{lo.x, lo.y, hi.x, hi.y};
  };
  const auto bubble = box(row->BG_Top.Get());
  const auto tail = box(row->BG_Tail_Top.Get());
  EXPECT_NEAR(tail[3], bubble[1], 1.5f) << "it hangs from the bubble's lower edge";
  EXPECT_LT(tail[1], bubble[1] - 4) << "and points below it";
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  auto px = [&](float x, float y) { return shot->GetPixel32(640 + static_cast<int>(x), 360 + static_cast<int>(y)); };
  auto same = [](rt::Color32 a, rt::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12; };
  const float mid = (tail[0] + tail[2]) / 2, low = tail[1] + 1;
  const rt::Color32 beside = px(tail[0] - 12, low);
  const rt::Color32 drawn = px(mid, (tail[1] + tail[3]) / 2);
  EXPECT_TRUE(same(drawn, px(mid, bubble[1] + 2))) << "the tail is the bubble's colour";
  EXPECT_FALSE(same(drawn, beside));
  EXPECT_TRUE(same(px(tail[0] + 1, low), beside)) << "its lower corners are not drawn: a point, not a square";
  EXPECT_TRUE(same(px(tail[2] - 2, low), beside));
}

TEST_F(GuestBookAvatarTest, AnEntryWithoutASavedLookOrWithAnNpcIdNamingNoneShowsNoBody) {
  Slot* tmpl = MakeList<Slot>("GuestBookSlot.template");
  ASSERT_TRUE(tmpl);
  for (const char* guest : {"you", "npc.x"}) {
    SCOPED_TRACE(guest);
    Fill<Slot>(std::vector<std::shared_ptr<Slot::GuestBookSlotData>>{std::make_shared<Slot::GuestBookSlotData>(
        Entry(guest, "me"), false, false, Body(guest, guest[0] == 'n' ? kAvatar : nullptr), std::nullopt, list)});
    Slot* row = Rows<Slot>().front();
    EXPECT_TRUE(bodies->kinds.empty()) << "neither a look the body claims nor an empty one";
    ExpectEmpty(row->Handler_Avatar_Top.Get());
  }
}

TEST_F(GuestBookAvatarTest, TheNoticeShowsItsWriterAndADeletedNoticeHandsTheBodyBack) {
  Notice* tmpl = MakeList<Notice>("GuestBookNoticeSlot.template");
  ASSERT_TRUE(tmpl);
  ExpectRowModelView(tmpl->Handler_Avatar_Top.Get(), QmObjectHandler::eDisplay::CustomCharWithID);
  auto show = [this](const std::string& guest, GuestBook::State state) {
    Fill<Notice>(std::vector<std::shared_ptr<Notice::GuestBookNoticeData>>{
        std::make_shared<Notice::GuestBookNoticeData>(Entry(guest, "me", state), Body(guest, kAvatar), list)});
    return Rows<Notice>().front();
  };
  Notice* row = show("me", GuestBook::State::NORMAL);
  ExpectBody(row->Handler_Avatar_Top.Get(), eQmCharKind::Player, 100, QmObjectHandler::eDisplay::CustomCharWithID);
  ASSERT_EQ(show("npc.4", GuestBook::State::NORMAL), row);
  ExpectBody(row->Handler_Avatar_Top.Get(), eQmCharKind::Npc, 4, QmObjectHandler::eDisplay::Npc);
  EXPECT_EQ(bodies->returned, 1);
  ASSERT_EQ(show("me", GuestBook::State::DELETED), row);
  EXPECT_EQ(bodies->returned, 2);
  ExpectEmpty(row->Handler_Avatar_Top.Get());
}

// ---- A picture with drawn characters

class GuestBookPictureTest : public GuestBookAvatarTest {
 protected:
  GuestBookPictureTest() {
    OpenTables(DBC_CreateTableSql(DBC_CharPartData::TableInfo()) + DBC_CreateTableSql(DBC_AnimationLists::TableInfo()) +
               slots_test::kSampleStandRow);
    drawn = slots_test::LoadSampleBodies();
    if (drawn) CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(drawn));
  }
  // Screen pixels inside a widget's rectangle that differ from a colour.
  int PixelsUnlike(const rt::Texture2D& shot, const rt::ui::UIWidget* w, rt::Color32 colour) const {
    const auto c = w->worldCorners();
    const rt::Vector3 lo = rootObject->GetTransform()->InverseTransformPoint(c[0]);
    const rt::Vector3 hi = rootObject->GetTransform()->InverseTransformPoint(c[2]);
    int n = 0;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); y += 2)
      for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); x += 2) {
        const rt::Color32 p = shot.GetPixel32(640 + x, 360 + y);
        if (std::abs(p.r - colour.r) + std::abs(p.g - colour.g) + std::abs(p.b - colour.b) > 30) ++n;
      }
    return n;
  }

  std::shared_ptr<bench_support::SampleBodies> drawn;
};

// An entry answered by its NPC host above an NPC's own entry, each writer drawn standing in its
// part of the row over the part's background, no reply frame under the unanswered one (QM_GUEST_BOOK_AVATARS_PNG=FILE keeps the picture,
// docs/guest-book-avatars.png).
TEST_F(GuestBookPictureTest, TheWritersStandDrawnInTheirPartsOfTheRows) {
  ASSERT_TRUE(drawn);
  Slot* tmpl = MakeList<Slot>("GuestBookSlot.template");
  ASSERT_TRUE(tmpl);
  auto answered = Entry("you", "npc.12");
  answered->commentTime = kNowMs - 600 * 1000;
  Fill<Slot>(std::vector<std::shared_ptr<Slot::GuestBookSlotData>>{
      std::make_shared<Slot::GuestBookSlotData>(answered, false, false, Body("you", kAvatar), Body("npc.12", nullptr),
                                                list),
      std::make_shared<Slot::GuestBookSlotData>(Entry("npc.4", "me"), false, false, Body("npc.4", nullptr),
                                                std::nullopt, list)});
  h.Step(3);
  auto rows = Rows<Slot>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(drawn->spawned, 3) << "the writer, the host and the second writer";
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  for (Slot* row : rows) {
    for (rt::Component* c : {row->Handler_Avatar_Top.Get(), row->Handler_Avatar_Bottom.Get()}) {
      QmObjectHandler* view = View(c);
      ASSERT_TRUE(view);
      if (!view->CharObj()) continue;
      const auto* rect = static_cast<const rt::ui::UIWidget*>(view->TransformRect.Get());
      // Fitted: the posed body's picture fills the rectangle's taller side, centred in it.
      const auto b = slots_test::DrawnBounds(view->CharObj());
      ASSERT_TRUE(b);
      const auto rc = rect->worldCorners();
      const float side = std::max(rc[2].x - rc[0].x, rc[2].y - rc[0].y);
      EXPECT_NEAR(std::max(b->Size().x, b->Size().y) / side, 1.0f, 0.1f) << "fitted into its rectangle";
      EXPECT_NEAR(b->center.y, (rc[0].y + rc[2].y) / 2, side * 0.1f);
      // The part's background is white: the body covers part of its rectangle.
      EXPECT_GT(PixelsUnlike(*shot, rect, rt::Color32(255, 255, 255, 255)), 40) << "the body is drawn";
    }
  }
  // The entry without a reply shows no empty reply frame under it.
  for (Slot* row : rows) {
    const bool replied = View(row->Handler_Avatar_Bottom.Get())->CharObj() != nullptr;
    EXPECT_EQ(row->BG_Bottom->GetGameObject()->ActiveInHierarchy(), replied);
    EXPECT_EQ(row->BG_Tail_Bottom->GetGameObject()->ActiveInHierarchy(), replied);
    if (!replied) {
      EXPECT_FALSE(row->Btn_Setting_Bottom->ActiveInHierarchy());
    }
  }
  if (const char* keep = std::getenv("QM_GUEST_BOOK_AVATARS_PNG")) {
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep));
  }
}

// The avatar card with a drawn body: fitted into the card's picture rectangle over its tile, held
// still (QM_TIMELINE_AVATAR_PNG=FILE keeps the picture).
TEST_F(TimelineAvatarTest, TheAvatarCardDrawsThePostersBodyStillOnItsTile) {
  OpenTables(DBC_CreateTableSql(DBC_CharPartData::TableInfo()) + DBC_CreateTableSql(DBC_AnimationLists::TableInfo()) +
             slots_test::kSampleStandRow);
  auto drawn = slots_test::LoadSampleBodies();
  ASSERT_TRUE(drawn);
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(drawn));
  Slot* row = Show(Post("a1", true));
  ASSERT_TRUE(row);
  h.Step(3);
  QmObjectHandler* view = View(row->AvatarObjectHandler.Get());
  ASSERT_TRUE(view && view->CharObj());
  const auto b = slots_test::DrawnBounds(view->CharObj());
  ASSERT_TRUE(b);
  const auto rc = static_cast<rt::ui::UIWidget*>(view->TransformRect.Get())->worldCorners();
  const float side = std::max(rc[2].x - rc[0].x, rc[2].y - rc[0].y);
  EXPECT_NEAR(std::max(b->Size().x, b->Size().y) / side, 1.0f, 0.1f) << "fitted into the card's rectangle";
  EXPECT_NEAR(b->center.x, (rc[0].x + rc[2].x) / 2, side * 0.1f);
  rt::GameObject* body = view->CharObj()->GetGameObject();
  for (QmSpine::SkeletonAnimation* s : body->GetComponentsInChildren<QmSpine::SkeletonAnimation>(true))
    EXPECT_EQ(s->timeScale, 0) << "a still pose";
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  const rt::Vector3 mid = rootObject->GetTransform()->InverseTransformPoint(b->center);
  const rt::Color32 tile(219, 235, 250, 255);
  int unlike = 0;
  for (int dy = -20; dy <= 20; dy += 2) {
    const rt::Color32 p = shot->GetPixel32(640 + static_cast<int>(mid.x), 360 + static_cast<int>(mid.y) + dy);
    if (std::abs(p.r - tile.r) + std::abs(p.g - tile.g) + std::abs(p.b - tile.b) > 30) ++unlike;
  }
  EXPECT_GT(unlike, 3) << "the body is drawn over its tile";
  if (const char* keep = std::getenv("QM_TIMELINE_AVATAR_PNG")) {
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(keep));
  }
}

}  // namespace
}  // namespace social_rows_test
