// The timeline list: 1 000 articles of measured height (plain posts and game-feed cards of
// several kinds, so rows differ in height) in a 620 x 700 list of the timeline row template.
// Built with the visible rows filled; one frame of scrolling with rows entering and leaving the
// clip; one pooled row refilled for another article.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "network/messages/social_records.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"

namespace {

using Slot = QmUILayoutTimelineArticleSlot;

std::shared_ptr<Article> MakeArticle(int i) {
  auto a = std::make_shared<Article>();
  a->articleId = "a" + std::to_string(i);
  a->authorId = "p" + std::to_string(i % 37);
  a->nickname = "Player " + std::to_string(i % 37);
  a->level = 1 + i % 60;
  a->content = "A note of the day number " + std::to_string(i);
  a->regTime = 1780272000000 - int64_t{i} * 61000;
  a->canComment = a->canLove = i % 5 != 0;
  a->loveCount = i % 13;
  if (i % 3 != 0) {
    a->type = Article::Type::GAME_FEED;
    a->gameFeed = std::make_shared<GameFeed>();
    a->gameFeed->type = i % 3 == 1 ? 7 : 1;  // market cards and level-ups
    a->gameFeed->value1 = std::to_string(1 + i % 50);
    a->gameFeed->value2 = i % 3 == 1 ? std::string(R"({"ItemID":1,"ItemPrictValue":1500,"ItemCount":2})")
                                     : std::string(R"({"ContentInfoList":[{"ID":1,"Type":0},{"ID":2,"Type":0}]})");
  }
  return a;
}

class TimelineList {
 public:
  TimelineList() {
    bench_support::OpenTables(
        "INSERT INTO ItemData (ItemId, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES "
        "(1, 'row', 1, 'Apple', 'Apple', 'Apple'), (2, 'row', 1, 'Pear', 'Pear', 'Pear');");
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->Profile->SetUserID(std::string("me"));
    const bench_support::UiScene scene = bench_support::MakeUiScene();
    rt::ui::UISpriteData s;
    s.name = "white";
    s.width = s.height = 8;
    atlas_ = bench_support::MakeSolidAtlas("bench", 16, rt::Color32(240, 235, 230, 255), s);
    rt::GameObject* view = rt::GameObject::Create("List");
    view->SetParent(scene.root, false);
    view->AddComponent<rt::ui::UIPanel>();
    list_ = view->GetComponent<rt::ui::UIPanel>();
    list_->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    list_->SetBaseClipRegion({0, 0, 620, 700});
    sv_ = view->AddComponent<QmUILayoutScrollView>();
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/TimelineArticleSlot.template");
    std::string error;
    template_ = rt::TemplateData::Compile("TimelineArticleSlot.template", text ? *text : std::string(), nullptr, &error);
    rt::GameObject* tpl = template_->Instantiate(scene.root);
    tpl->SetActive(false);
    for (auto* sp : tpl->GetComponentsInChildren<rt::ui::UISprite>(true)) sp->SetAtlas(atlas_.get());
    sv_->m_LayoutBasePrefab = {{tpl->GetComponent<Slot>(), 0, 0, 0}};
    sv_->InitBasePrefab(true);
    for (int i = 0; i < 1000; ++i)
      records_.push_back(std::make_shared<Slot::ArticleSlotData>(MakeArticle(i), list_, eQmWindowType::TimeLine_main));
    world_.Frame();
  }

  void Build() {
    sv_->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv_->BeginVertical("rows");
    for (const auto& r : records_) sv_->AddItem(&typeid(Slot), r);
    sv_->EndVertical();
    sv_->EndLayoutScroll();
    sv_->RefreshScrollView(true, false);
    sv_->SetShowPosition({0, 0}, {}, true, false);
  }
  // One frame further down (and back up at the end): rows enter and leave the clip.
  void ScrollFrame() {
    y_ += 37;
    if (y_ > 200000) y_ = 0;
    sv_->SetShowPosition({0, y_}, {}, true, false);
  }
  Slot* AnyRow() {
    auto rows = sv_->FindDrawItems<Slot>(true, false);
    return rows.empty() ? nullptr : rows.front();
  }
  std::shared_ptr<Article> ArticleOf(int i) const { return records_[static_cast<size_t>(i)]->mArticle; }
  size_t ShownRows() { return sv_->FindDrawItems<Slot>(true, false).size(); }
  bench_support::World& World() { return world_; }

 private:
  bench_support::World world_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  rt::ui::UIPanel* list_ = nullptr;
  QmUILayoutScrollView* sv_ = nullptr;
  std::shared_ptr<const rt::TemplateData> template_;
  std::vector<std::shared_ptr<Slot::ArticleSlotData>> records_;
  float y_ = 0;
};

void BM_Timeline1000ArticlesBuiltAndVisibleRowsFilled(benchmark::State& state) {
  TimelineList list;
  for (auto _ : state) list.Build();
  state.counters["rows"] = static_cast<double>(list.ShownRows());
}
BENCHMARK(BM_Timeline1000ArticlesBuiltAndVisibleRowsFilled)->Unit(benchmark::kMillisecond);

void BM_TimelineScrollFrame(benchmark::State& state) {
  TimelineList list;
  list.Build();
  for (auto _ : state) list.ScrollFrame();
}
BENCHMARK(BM_TimelineScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_TimelinePooledRowRefilled(benchmark::State& state) {
  TimelineList list;
  list.Build();
  Slot* row = list.AnyRow();
  int i = 0;
  for (auto _ : state) {
    row->UpdateArtice(list.ArticleOf(i));
    i = (i + 1) % 1000;
  }
}
BENCHMARK(BM_TimelinePooledRowRefilled)->Unit(benchmark::kMicrosecond);

}  // namespace
