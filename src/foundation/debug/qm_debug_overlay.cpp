#include "foundation/debug/qm_debug_overlay.h"

#include <algorithm>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

RT_ROOT_RECORD(QmDebugOverlay, RT_FIELD(StartX), RT_FIELD(StartY), RT_FIELD(fontSize))
RT_COMPONENT(QmDebugOverlay)

using Kind = QmDebugMgr::eShowKind;

namespace {

const char* KindName(Kind k) {
  static const char* const kNames[] = {"None",      "Component",   "Object",        "Texture",
                                       "TextAsset", "Assetbundle", "CashingObject", "PlacementObject"};
  return kNames[static_cast<int>(k)];
}

const rt::Color kYellow{1, 0.92f, 0.016f, 1};

// The switch as it stands until the skeleton library's is installed.
class KeptLateUpdateLimit final : public IQmLateUpdateLimit {
 public:
  bool UseLateUpdateLimit() override { return use_; }
  void SetUseLateUpdateLimit(bool use) override { use_ = use; }

 private:
  bool use_ = true;
};

// The asset-bundle manager's bundles by their create counts, with the holders of those open.
std::vector<QmDebugOverlayLine> AssetbundleLines() {
  std::vector<QmDebugOverlayLine> out;
  int number = 0;
  for (const auto& [name, created] : QmAssetBundlesMgr::CreateCounts()) {
    std::string line = rt::Format("{0} : {1} CreateCount = {2}", {number++, name, created});
    if (const int holders = QmAssetBundlesMgr::ReferencedCount(name); holders > 0)
      line += rt::Format(" ReferencedCount = {0}", {holders});
    out.push_back({std::move(line)});
  }
  return out;
}

// The loader's cache, bundle by bundle.
std::vector<QmDebugOverlayLine> CashingObjectLines() {
  std::vector<QmDebugOverlayLine> out;
  for (const auto& [bundle, assets] : QmLoadAsset::CachedAssets()) {
    if (assets.empty()) continue;
    out.push_back({rt::Format("[ {0}={1} ]", {bundle, static_cast<int>(assets.size())}), rt::Color::Red()});
    int number = 0;
    for (const QmLoadAsset::CachedAsset& asset : assets)
      out.push_back({rt::Format(asset.alive ? "{0}.{1}" : "{0}.{1} = null", {number++, asset.name})});
  }
  return out;
}

}  // namespace

rt::Seam<IQmLateUpdateLimit>& LateUpdateLimitSeam() {
  static rt::Seam<IQmLateUpdateLimit> seam("IQmLateUpdateLimit", "", [] {
    return std::shared_ptr<IQmLateUpdateLimit>(std::make_shared<KeptLateUpdateLimit>());
  });
  return seam;
}
RT_SEAM_AT_START(LateUpdateLimitSeam);

int QmDebugOverlayPages::DeleteErrorTextures() {
  int destroyed = 0;
  for (rt::Object* object : ObjectsInMemorySeam().Get()()) {
    auto* texture = dynamic_cast<rt::Texture*>(object);
    if (!texture || (texture->Width() <= 4096 && texture->Height() <= 4096)) continue;
    rt::Object::Destroy(texture);
    ++destroyed;
  }
  return destroyed;
}

std::vector<QmDebugOverlayLine> QmDebugOverlayPages::AllLines(Kind kind) {
  std::vector<QmDebugOverlayLine> out;
  const DOInfo& info = QmDebugMgr::Info;
  switch (kind) {
    case Kind::Component:
      for (const DOData& d : info.ComponentList) out.push_back({d.OutputString});
      break;
    case Kind::Object:
      for (const DOData& d : info.ObjectList) out.push_back({d.OutputString});
      break;
    case Kind::Texture:
      for (const DOTex& t : info.TexList) out.push_back({t.OutputString});
      break;
    case Kind::TextAsset:
      for (const DOTextAsset& t : info.TextAssetList) out.push_back({t.OutputString});
      break;
    case Kind::Assetbundle:
      out = AssetbundleLines();
      break;
    case Kind::CashingObject:
      out = CashingObjectLines();
      break;
    case Kind::PlacementObject:
      for (const auto& [key, byFlags] : QmDebugMgr::PlacementObjectDic)
        for (const auto& [flags, count] : byFlags)
          out.push_back({rt::Format("{0}.{1} = {2}", {key, QmDebugMgr::GetHideFlagsString(flags), count})});
      break;
    case Kind::None:
      break;
  }
  return out;
}

std::string QmDebugOverlayPages::Header(Kind kind, int total) {
  int& page = PageNum[static_cast<int>(kind)];
  page = std::min(page, LastPage(total));
  return rt::Format("ShowKind = {0} [Page = {1} / {2}] [Count = {3}]", {KindName(kind), page, LastPage(total), total});
}

std::vector<QmDebugOverlayLine> QmDebugOverlayPages::PageLines(Kind kind) {
  std::vector<QmDebugOverlayLine> all = AllLines(kind);
  const int total = static_cast<int>(all.size());
  int& page = PageNum[static_cast<int>(kind)];
  page = std::min(page, LastPage(total));
  const int first = std::min(total, QmDebugMgr::LineCount * page);
  const int last = std::min(total, first + QmDebugMgr::LineCount);
  return {all.begin() + first, all.begin() + last};
}

void QmDebugOverlayPages::Step(Kind kind, int delta) {
  const int last = LastPage(static_cast<int>(AllLines(kind).size()));
  int& page = PageNum[static_cast<int>(kind)];
  page += delta;
  if (page < 0) page = last;
  else if (page > last) page = 0;
}

void QmDebugOverlayPages::ToggleShowKind() {
  const int next = (static_cast<int>(QmDebugMgr::ShowKind) + 1) % 8;
  QmDebugMgr::ShowKind = static_cast<Kind>(next);
}

static int DetailLastPage() { return QmDebugMgr::DetailTotalCount / QmDebugMgr::DetailLineCount + 1; }

std::string QmDebugOverlayPages::DetailHeader() const {
  const std::string type = QmDebugMgr::DetailType.empty() ? "null" : QmDebugMgr::DetailType;
  return rt::Format("DetailKindNum = {0}, DetailType = {1}, DetailPage = {2} / {3}",
                    {DetailKindNum, type, DetailPageNum, DetailLastPage()});
}

void QmDebugOverlayPages::StepDetailKind(int delta) {
  DetailKindNum += delta;
  if (DetailKindNum < 0) DetailKindNum = QmDebugMgr::LineCount - 1;
  else if (DetailKindNum >= QmDebugMgr::LineCount) DetailKindNum = 0;
}

void QmDebugOverlayPages::StepDetailPage(int delta) {
  DetailPageNum += delta;
  if (DetailPageNum < 0) DetailPageNum = DetailLastPage();
  else if (DetailPageNum > DetailLastPage()) DetailPageNum = 0;
}

std::vector<QmDebugOverlayLine> QmDebugOverlayPages::DetailLines(const std::vector<std::string>& visibleTypes) {
  std::vector<QmDebugOverlayLine> out;
  if (DetailKindNum < 0 || DetailKindNum >= static_cast<int>(visibleTypes.size())) {
    if (!QmDebugMgr::DetailNameDic.empty() || !QmDebugMgr::DetailType.empty()) {
      QmDebugMgr::DetailType.clear();
      QmDebugMgr::DetailNameDic.clear();
    }
    return out;
  }
  if (QmDebugMgr::DetailType != visibleTypes[DetailKindNum]) {
    QmDebugMgr::DetailType = visibleTypes[DetailKindNum];
    QmDebugMgr::CollectObjectDetails();
  }
  const int first = DetailPageNum * QmDebugMgr::DetailLineCount;
  const int last = first + QmDebugMgr::DetailLineCount;
  int n = 0;
  for (const auto& [flags, names] : QmDebugMgr::DetailNameDic) {
    bool headed = false;
    for (const std::string& name : names) {
      if (n >= first && n < last) {
        if (!headed) {
          out.push_back({"    " + QmDebugMgr::GetHideFlagsString(flags)});
          headed = true;
        }
        out.push_back({rt::Format("      [{0}]{1}", {n, name})});
      }
      ++n;
    }
  }
  return out;
}

// ---- widgets ----

rt::ui::UILabel* QmDebugOverlay::Text(const std::string& text, rt::Color color, float x, float y) {
  rt::GameObject* go = rt::GameObject::Create("Line");
  go->SetParent(GetGameObject(), false);
  auto* label = go->AddComponent<rt::ui::UILabel>();
  label->SetPivot(rt::ui::UIWidget::Pivot::TopLeft);  // before placing: a pivot change keeps the rect
  go->GetTransform()->SetLocalPosition({x, -y, 0});
  label->SetOverflowMethod(rt::ui::UILabel::Overflow::ResizeFreely);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  // Black first, the colour one pixel up and to the left: readable over any scene.
  label->SetEffectStyle(rt::ui::UILabel::Effect::Shadow);
  label->SetEffectColor(rt::Color::Black());
  label->SetEffectDistance({1, 1});
  label->SetDepth(2);
  label->SetText(text);
  return label;
}

void QmDebugOverlay::Button(const std::string& text, float x, float y, float w, float h,
                            std::function<void()> action) {
  rt::GameObject* go = rt::GameObject::Create("Button");
  go->SetParent(GetGameObject(), false);
  go->GetTransform()->SetLocalPosition({x + w / 2, -(y + h / 2), 0});
  auto* face = go->AddComponent<rt::ui::UIWidget>();
  face->SetDimensions(static_cast<int>(w), static_cast<int>(h));
  rt::ui::UIWidget::AddWidgetCollider(face);
  auto* button = go->AddComponent<rt::ui::UIButton>();
  auto run = [this, action] {
    action();
    Redraw();
  };
  button->onClick.emplace_back(rt::ui::EventDelegate(run));
  mButtons.emplace_back(text, std::move(run));
  rt::ui::UILabel* label = Text(text, rt::Color::White(), x + 8, y + 12);
  label->GetGameObject()->SetParent(go, true);
}

void QmDebugOverlay::Redraw() {
  // Hidden now and destroyed at the frame's end: a button may be redrawing from its own click.
  for (rt::GameObject* child : GetGameObject()->Children()) {
    child->SetActive(false);
    rt::Object::Destroy(child);
  }
  mButtons.clear();
  if (!GetComponent<rt::ui::UIPanel>()) GetGameObject()->AddComponent<rt::ui::UIPanel>();
  float y = StartY;
  float x = StartX;
  Button("CollectObjectInfos", x, y, LargeBtnWidth, LargeBtnHeight, [] { QmDebugMgr::CollectObjectInfos(); });
  x += LargeBtnWidth + XGap;
  Button("Toggle ShowKind", x, y, LargeBtnWidth, LargeBtnHeight, [] { QmDebugOverlayPages::ToggleShowKind(); });
  x += LargeBtnWidth + XGap;
  Button("Delete ErrorTex", x, y, LargeBtnWidth, LargeBtnHeight, [] {
    QmDebugOverlayPages::DeleteErrorTextures();
  });
  y += LargeBtnHeight + YGap;
  IQmLateUpdateLimit& limit = LateUpdateLimitSeam().Get();
  Button(limit.UseLateUpdateLimit() ? "UseLateUpdateLimit => false" : "UseLateUpdateLimit => true",
         StartX, y, LargeBtnWidth, LargeBtnHeight,
         [] {
           IQmLateUpdateLimit& now = LateUpdateLimitSeam().Get();
           now.SetUseLateUpdateLimit(!now.UseLateUpdateLimit());
         });
  y += LargeBtnHeight + YGap;

  const Kind kind = QmDebugMgr::ShowKind;
  if (kind == Kind::None) return;
  const int total = static_cast<int>(QmDebugOverlayPages::AllLines(kind).size());
  Text(pages.Header(kind, total), kYellow, StartX, y);
  y += LargeTextHeight;
  x = StartX;
  const std::pair<const char*, int> steps[] = {{"Reset", 0}, {"-1", -1}, {"+1", 1}, {"-10", -10}, {"+10", 10}};
  for (const auto& [name, delta] : steps) {
    const int d = delta;
    Button(name, x, y, SmallButtonW, SmallButtonH, [this, kind, d] {
      if (d == 0) pages.ResetPage(kind);
      else pages.Step(kind, d);
    });
    x += SmallButtonW + XGap;
  }
  y += SmallButtonH + YGap;
  if (kind == Kind::Object) {
    Text(pages.DetailHeader(), kYellow, StartX, y);
    y += LargeTextHeight;
    x = StartX;
    const std::pair<const char*, int> detail[] = {{"Reset", 0}, {"Kind-1", -1}, {"Kind+1", 1}, {"Page-1", -2}, {"Page+1", 2}};
    for (const auto& [name, what] : detail) {
      const int w = what;
      Button(name, x, y, SmallButtonW, SmallButtonH, [this, w] {
        if (w == 0) pages.DetailKindNum = -1;
        else if (w == -1 || w == 1) pages.StepDetailKind(w);
        else pages.StepDetailPage(w / 2);
      });
      x += SmallButtonW + XGap;
    }
    y += SmallButtonH + YGap;
  }
  // The visible rows' types, for the object detail.
  const int first = QmDebugMgr::LineCount * pages.PageNum[static_cast<int>(kind)];
  std::vector<std::string> visibleTypes;
  if (kind == Kind::Object)
    for (int i = first; i < static_cast<int>(QmDebugMgr::Info.ObjectList.size()) && i < first + QmDebugMgr::LineCount; ++i)
      visibleTypes.push_back(QmDebugMgr::Info.ObjectList[i].objTypeName);
  const std::vector<QmDebugOverlayLine> detail = kind == Kind::Object ? pages.DetailLines(visibleTypes)
                                                                       : std::vector<QmDebugOverlayLine>{};
  int row = 0;
  for (const QmDebugOverlayLine& line : pages.PageLines(kind)) {
    Text(line.text, line.color, StartX, y);
    y += LargeTextHeight;
    if (kind == Kind::Object && row++ == pages.DetailKindNum)
      for (const QmDebugOverlayLine& d : detail) {
        Text(d.text, d.color, StartX, y);
        y += LargeTextHeight;
      }
  }
}

std::vector<std::string> QmDebugOverlay::DrawnTexts() const {
  std::vector<std::pair<float, std::string>> found;
  for (rt::ui::UILabel* l : GetGameObject()->GetComponentsInChildren<rt::ui::UILabel>(false))
    found.emplace_back(-l->GetTransform()->Position().y, l->text());
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& [y, t] : found) out.push_back(t);
  return out;
}

bool QmDebugOverlay::Press(const std::string& buttonText) {
  for (const auto& [text, run] : mButtons)
    if (text == buttonText) {
      auto action = run;
      action();
      return true;
    }
  return false;
}
