// The timeline list: 1 000 articles of measured height (plain posts and game-feed cards of
// several kinds, so rows differ in height) in a 620 x 700 list of the timeline row template.
// Built with the visible rows filled; one frame of scrolling with rows entering and leaving the
// clip; one pooled row refilled for another article.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "network/messages/social_records.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"

#include "bench_row_list.h"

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

class TimelineList : public bench_support::RowList<Slot> {
 public:
  explicit TimelineList(int articles = 1000)
      : RowList("social/TimelineArticleSlot.template",
                "INSERT INTO ItemData (ItemId, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES "
                "(1, 'row', 1, 'Apple', 'Apple', 'Apple'), (2, 'row', 1, 'Pear', 'Pear', 'Pear');") {
    for (int i = 0; i < articles; ++i) {
      articles_.push_back(MakeArticle(i));
      Add(std::make_shared<Slot::ArticleSlotData>(articles_.back(), Panel(), eQmWindowType::TimeLine_main));
    }
    Settle();
  }
  // One frame further down (and back up at the end): rows enter and leave the clip.
  void ScrollFrame() {
    y_ += 37;
    if (y_ > 200000) y_ = 0;
    View()->SetShowPosition({0, y_}, {}, true, false);
  }
  Slot* AnyRow() {
    auto rows = View()->FindDrawItems<Slot>(true, false);
    return rows.empty() ? nullptr : rows.front();
  }
  std::shared_ptr<Article> ArticleOf(int i) const { return articles_[static_cast<size_t>(i)]; }

 private:
  std::vector<std::shared_ptr<Article>> articles_;
  float y_ = 0;
};

void BM_Timeline1000ArticlesBuiltAndVisibleRowsFilled(benchmark::State& state) {
  TimelineList list;
  for (auto _ : state) list.Build();
  state.counters["rows"] = static_cast<double>(list.ShownRows());
}
BENCHMARK(BM_Timeline1000ArticlesBuiltAndVisibleRowsFilled)->Unit(benchmark::kMillisecond);

// The feed's first page: 50 cards laid out in a list that has made no row yet, the visible rows
// made from the template and filled (goal 3 ms).
void BM_TimelineFirst50CardsIntoANewList(benchmark::State& state) {
  bench_support::TimeBuildIntoANewList(state, [] { return std::make_unique<TimelineList>(50); });
}
BENCHMARK(BM_TimelineFirst50CardsIntoANewList)->Unit(benchmark::kMillisecond);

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
