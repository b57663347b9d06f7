// A guest book of 50 entries (every other one with the owner's reply, texts of several lengths, so
// rows differ in height) laid out into a 620 x 700 list of the guest-book row template that has
// made no row yet, the visible rows made and filled (goal 3 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_guest_book.h"
#include "context/user/cd_user.h"
#include "network/messages/social_records.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"

namespace {

using Slot = QmUILayoutGuestBookSlot;

GuestBookJson Part(int i, const char* who) {
  GuestBookJson part;
  part.userId = std::string(who) + std::to_string(i);
  part.nickName = std::string(who) + " " + std::to_string(i);
  part.level = 1 + i % 60;
  std::string text = "Lovely home! ";
  for (int k = 0; k < i % 6; ++k) text += "The garden by the pond is the best part of the visit. ";
  part.content = text;
  return part;
}

class GuestBookList {
 public:
  explicit GuestBookList(int entries) {
    bench_support::OpenTables("");
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->Profile->SetUserID(std::string("me"));
    const bench_support::UiScene scene = bench_support::MakeUiScene();
    rt::ui::UISpriteData s;
    s.name = "white";
    s.width = s.height = 8;
    atlas_ = bench_support::MakeSolidAtlas("bench", 16, rt::Color32(240, 235, 230, 255), s);
    rt::GameObject* view = rt::GameObject::Create("List");
    view->SetParent(scene.root, false);
    list_ = view->AddComponent<rt::ui::UIPanel>();
    list_->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    list_->SetBaseClipRegion({0, 0, 620, 700});
    sv_ = view->AddComponent<QmUILayoutScrollView>();
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/GuestBookSlot.template");
    std::string error;
    template_ = rt::TemplateData::Compile("GuestBookSlot.template", text ? *text : std::string(), nullptr, &error);
    if (!template_) return;
    rt::GameObject* tpl = template_->Instantiate(scene.root);
    tpl->SetActive(false);
    for (auto* sp : tpl->GetComponentsInChildren<rt::ui::UISprite>(true)) sp->SetAtlas(atlas_.get());
    sv_->m_LayoutBasePrefab = {{tpl->GetComponent<Slot>(), 0, 0, 0}};
    sv_->InitBasePrefab(true);
    for (int i = 0; i < entries; ++i) {
      auto entry = std::make_shared<GuestBook>();
      entry->guestBookId = "g" + std::to_string(i);
      entry->hostId = std::string("me");
      entry->guestId = "guest" + std::to_string(i);
      entry->nickname = "guest " + std::to_string(i);
      entry->level = 1 + i % 60;
      entry->regTime = 1780272000000 - int64_t{i} * 61000;
      std::optional<GuestBookJson> reply;
      if (i % 2 == 0) {
        reply = Part(i, "me");
        entry->commentTime = entry->regTime + 30000;
      }
      records_.push_back(std::make_shared<Slot::GuestBookSlotData>(entry, false, false, Part(i, "guest"), reply, list_));
    }
    world_.Frame();
  }
  bool Ready() const { return template_ != nullptr; }

  void Build() {
    sv_->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv_->BeginVertical("rows");
    for (const auto& r : records_) sv_->AddItem(&typeid(Slot), r);
    sv_->EndVertical();
    sv_->EndLayoutScroll();
    sv_->RefreshScrollView(true, false);
    sv_->SetShowPosition({0, 0}, {}, true, false);
  }
  size_t ShownRows() { return sv_->FindDrawItems<Slot>(true, false).size(); }

 private:
  bench_support::World world_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  rt::ui::UIPanel* list_ = nullptr;
  QmUILayoutScrollView* sv_ = nullptr;
  std::shared_ptr<const rt::TemplateData> template_;
  std::vector<std::shared_ptr<Slot::GuestBookSlotData>> records_;
};

void BM_GuestBook50EntriesIntoANewList(benchmark::State& state) {
  double rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto list = std::make_unique<GuestBookList>(50);
    if (!list->Ready()) {
      state.SkipWithError("the guest-book row template did not compile");
      break;
    }
    state.ResumeTiming();
    list->Build();
    state.PauseTiming();
    rows = static_cast<double>(list->ShownRows());
    list.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_GuestBook50EntriesIntoANewList)->Unit(benchmark::kMillisecond);

}  // namespace
