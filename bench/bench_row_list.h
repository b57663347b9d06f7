#pragma once
// A 620 x 700 soft-clipped list of one row template (data/ui/slots/<file>), its sprites on a
// solid atlas, over a running engine with an empty player "me" and the given table rows: the
// scaffold of the row-list benchmarks. Records are added, then Build lays them all out and fills
// the visible rows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "build_paths.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"

namespace bench_support {

template <class Slot>
class RowList {
 public:
  RowList(const std::string& templateFile, const std::string& tableRows) {
    OpenTables(tableRows);
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->Profile->SetUserID(std::string("me"));
    const UiScene scene = MakeUiScene();
    rt::ui::UISpriteData s;
    s.name = "white";
    s.width = s.height = 8;
    atlas_ = MakeSolidAtlas("bench", 16, rt::Color32(240, 235, 230, 255), s);
    rt::GameObject* view = rt::GameObject::Create("List");
    view->SetParent(scene.root, false);
    panel_ = view->AddComponent<rt::ui::UIPanel>();
    panel_->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    panel_->SetBaseClipRegion({0, 0, 620, 700});
    sv_ = view->AddComponent<QmUILayoutScrollView>();
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/" + templateFile);
    std::string error;
    template_ = rt::TemplateData::Compile(templateFile, text ? *text : std::string(), nullptr, &error);
    if (!template_) return;
    rt::GameObject* tpl = template_->Instantiate(scene.root);
    tpl->SetActive(false);
    for (auto* sp : tpl->GetComponentsInChildren<rt::ui::UISprite>(true)) sp->SetAtlas(atlas_.get());
    sv_->m_LayoutBasePrefab = {{tpl->GetComponent<Slot>(), 0, 0, 0}};
    sv_->InitBasePrefab(true);
  }
  bool Ready() const { return template_ != nullptr; }
  rt::ui::UIPanel* Panel() const { return panel_; }
  QmUILayoutScrollView* View() const { return sv_; }
  void Add(std::shared_ptr<QmUILayoutItem::DrawData> record) { records_.push_back(std::move(record)); }
  // One frame, so the list has its first layout before anything is timed.
  void Settle() { world_.Frame(); }
  World& GetWorld() { return world_; }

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
  World world_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  rt::ui::UIPanel* panel_ = nullptr;
  QmUILayoutScrollView* sv_ = nullptr;
  std::shared_ptr<const rt::TemplateData> template_;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> records_;
};

// Times Build alone, each time on a list `make` gives that has made no row yet (its making and
// its end are not timed); counter: the rows shown.
template <class Make>
void TimeBuildIntoANewList(benchmark::State& state, Make make) {
  double rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto list = make();
    if (!list->Ready()) {
      state.SkipWithError("the row template did not compile");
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

}  // namespace bench_support
