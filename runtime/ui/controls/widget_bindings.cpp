/*
 * Applies bound values to the widgets on the same object, and keeps a list of row objects in step
 * with a bound collection. The simple receivers look their widget up on every change and do
 * nothing when it is missing. Textures go through one replaceable loader with a shared cache of
 * decoded images. The row binding keeps `mRows` parallel to the collection: each insert or remove
 * edits that list at the same index, and Relayout makes the layout sort by it.
 */
#include "runtime/ui/controls/widget_bindings.h"

#include <climits>
#include <map>

#include "runtime/base/members_value.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_layout_group.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

namespace rt::ui {

void UILabelTextBinding::ApplyNewValue(const std::string& text) {
  if (UILabel* label = GetComponent<UILabel>()) label->SetText(text);
}

void UISpriteNameBinding::SetSpriteName(const std::string& name) {
  UISprite* sprite = GetComponent<UISprite>();
  if (!sprite) return;
  sprite->SetSpriteName(name);
  if (PixelPerfect()) sprite->MakePixelPerfect();
}

namespace {
// One loader serves all texture bindings; while it is empty, Load falls back to the resources.
UITextureBinding::Loader& CustomLoader() {
  static UITextureBinding::Loader loader;
  return loader;
}
// Decoded images by name, shared while some widget holds them.
std::map<std::string, std::weak_ptr<rt::Texture2D>, std::less<>>& Decoded() {
  // Weak pointers let a texture go when its last holder drops it; the entry stays behind and is
  // refilled by the next load of that name.
  static std::map<std::string, std::weak_ptr<rt::Texture2D>, std::less<>> cache;
  return cache;
}
std::shared_ptr<rt::Texture2D> LoadFromResources(const std::string& name) {
  auto& cache = Decoded();
  if (auto it = cache.find(name); it != cache.end()) {
    if (auto t = it->second.lock()) return t;
  }
  // The image is read as the raw bytes of a text asset, so a resource of another type yields null.
  auto text = std::dynamic_pointer_cast<rt::TextAsset>(rt::Resources::Load(name));
  if (!text) return nullptr;
  std::shared_ptr<rt::Texture2D> t = rt::Texture2D::FromImage(text->Bytes());
  // Failed decodes are not remembered, so the same name is tried again next time.
  if (t) cache[name] = t;
  return t;
}
}  // namespace

void UITextureBinding::SetLoader(Loader loader) { CustomLoader() = std::move(loader); }

std::shared_ptr<rt::Texture2D> UITextureBinding::Load(const std::string& name) {
  if (name.empty()) return nullptr;
  // Results of a custom loader bypass the cache here; any sharing is up to that loader.
  if (const Loader& l = CustomLoader()) return l(name);
  return LoadFromResources(name);
}

void UITextureBinding::ApplyNewValue(const std::string& text) {
  UITexture* tex = GetComponent<UITexture>();
  if (!tex) return;
  tex->SetMainTexture(Load(text));
  // Pixel-perfect sizing needs a texture to take its size from, so it is skipped when the load
  // gave none.
  if (pixelPerfect && tex->mainTexture()) tex->MakePixelPerfect();
}

// `mHidden` records exactly what this binding disabled. Its references are checked when showing,
// since a component may have been destroyed in the meantime.
void UIWidgetVisibilityBinding::ApplyNewValue(bool value) {
  if (value) {
    for (const auto& c : mHidden)
      if (rt::Component* comp = c.Get()) comp->SetEnabled(true);
    mHidden.clear();
    return;
  }
  rt::GameObject* go = GetGameObject();
  auto hide = [this](rt::Component* c) {
    // Skipping disabled components also makes a repeated hide harmless: the second call finds them
    // off and adds no duplicates, while the first call's records remain.
    if (!c->Enabled()) return;
    c->SetEnabled(false);
    mHidden.emplace_back(c);
  };
  for (UIWidget* w : go->GetComponents<UIWidget>()) hide(w);
  for (rt::Collider* c : go->GetComponents<rt::Collider>()) hide(c);
}

// The flag is up only during the base Bind, so OnChange can tell a call made while binding from a
// later change of the value.
void UIWidgetColorBinding::Bind() {
  binding_ = true;
  PropertyBinding::Bind();
  binding_ = false;
}

void UIWidgetColorBinding::OnChange() {
  if (binding_ && changesOnly) return;
  rt::binding::PropertyBase* property = GetProperty();
  UIWidget* widget = GetComponent<UIWidget>();
  if (!property || !widget) return;
  // The property's value is written into a local colour through the type descriptions; the widget
  // is touched only if that write succeeds.
  rt::Color colour;
  if (rt::WriteValue(rt::TypedRef{&colour, &rt::TypeOf<rt::Color>()}, property->GetValueToObject()))
    widget->SetColor(colour);
}

// The lookup is repeated for as long as no layout is found, so one added to the object later is
// still picked up.
UILayoutGroup* UICollectionRowsBinding::Layout() {
  if (!layout.Get()) layout = GetComponent<UILayoutGroup>();
  return layout.Get();
}

// Rows destroyed elsewhere are left out, so an index into this result can differ from the item's
// position in the collection.
std::vector<rt::GameObject*> UICollectionRowsBinding::Rows() const {
  std::vector<rt::GameObject*> rows;
  for (const auto& r : mRows)
    if (rt::GameObject* go = r.Get()) rows.push_back(go);
  return rows;
}

// Installs the collection-order sort if needed and asks for a layout in the next frame, so several
// changes in one frame share it.
void UICollectionRowsBinding::Relayout() {
  UILayoutGroup* group = Layout();
  if (!group) return;
  // A custom sort already in place is kept, whether it was installed here earlier or set by other
  // code.
  if (group->sorting != UILayoutGroup::Sorting::Custom || !group->onCustomSort) {
    group->sorting = UILayoutGroup::Sorting::Custom;
    // The layout may outlive this binding, so the sorter holds a checked reference. Once the
    // binding is gone it answers false for every pair, treating all children as equal.
    rt::Ref<UICollectionRowsBinding> self(this);
    group->onCustomSort = [self](rt::Transform* a, rt::Transform* b) {
      const UICollectionRowsBinding* binding = self.Get();
      if (!binding) return false;
      // Rank is the index in `mRows`, read at sort time so later inserts and removes count without
      // reinstalling the sorter. With rows A and B, A ranks 0, B ranks 1 and any other child
      // INT_MAX, which puts it last.
      auto rank = [binding](rt::Transform* t) {
        for (size_t i = 0; i < binding->mRows.size(); ++i)
          if (binding->mRows[i].Get() == t->GetGameObject()) return static_cast<int>(i);
        return INT_MAX;
      };
      return rank(a) < rank(b);
    };
  }
  group->RepositionNextFrame();
}

// A position equal to the row count appends; anything beyond it, or a missing template, is
// ignored. The row goes below the layout's object, or below this one when there is no layout.
void UICollectionRowsBinding::OnItemInsert(int position, const std::shared_ptr<rt::binding::Context>& item) {
  rt::GameObject* tmpl = itemTemplate.Get();
  if (!tmpl || position < 0 || position > static_cast<int>(mRows.size())) return;
  rt::GameObject* parent = Layout() ? Layout()->GetGameObject() : GetGameObject();
  rt::GameObject* row = rt::GameObject::Instantiate(tmpl, parent);
  if (!row) return;
  row->SetActive(false);
  // The context is in place before the row wakes, so its bindings bind to it at once.
  row->GetOrAddComponent<rt::binding::DataContext>()->SetContext(item);
  mRows.insert(mRows.begin() + position, rt::Ref<rt::GameObject>(row));
  row->SetActive(true);
  Relayout();
}

void UICollectionRowsBinding::DropRow(rt::GameObject* row) {
  if (!row) return;
  // Out of the layout at once; the object itself goes at the end of the frame.
  row->SetActive(false);
  // Destruction is deferred, so the row is detached now to keep it from being counted among the
  // layout's children until then.
  row->SetParent(nullptr, false);
  rt::Object::Destroy(row);
}

// The entry is erased even if its row object is already gone, which keeps later indices matching
// the collection.
void UICollectionRowsBinding::OnItemRemove(int position) {
  if (position < 0 || position >= static_cast<int>(mRows.size())) return;
  DropRow(mRows[position].Get());
  mRows.erase(mRows.begin() + position);
  Relayout();
}

// Drops all rows with a single layout request at the end; an empty list requests none.
void UICollectionRowsBinding::OnItemsClear() {
  if (mRows.empty()) return;
  for (auto& r : mRows) DropRow(r.Get());
  mRows.clear();
  Relayout();
}

RT_ROOT_RECORD(UILabelTextBinding, RT_PROPERTY(Path, SetPath), RT_PROPERTY(ContextTypeName, SetContextTypeName),
               RT_PROPERTY(Format, SetFormat))
RT_COMPONENT(UILabelTextBinding)
RT_ROOT_RECORD(UISpriteNameBinding, RT_PROPERTY(Path, SetPath), RT_PROPERTY(ContextTypeName, SetContextTypeName),
               RT_PROPERTY(Format, SetFormat), RT_PROPERTY(PixelPerfect, SetPixelPerfect))
RT_COMPONENT(UISpriteNameBinding)
RT_ROOT_RECORD(UITextureBinding, RT_PROPERTY(Path, SetPath), RT_PROPERTY(ContextTypeName, SetContextTypeName),
               RT_PROPERTY(Format, SetFormat), RT_FIELD(pixelPerfect))
RT_COMPONENT(UITextureBinding)
RT_ROOT_RECORD(UIWidgetVisibilityBinding, RT_PROPERTY(Path, SetPath),
               RT_PROPERTY(ContextTypeName, SetContextTypeName), RT_PROPERTY(Invert, SetInvert))
RT_COMPONENT(UIWidgetVisibilityBinding)
RT_ROOT_RECORD(UIWidgetColorBinding, RT_PROPERTY(Path, SetPath),
               RT_PROPERTY(ContextTypeName, SetContextTypeName), RT_FIELD(changesOnly))
RT_COMPONENT(UIWidgetColorBinding)
RT_ROOT_RECORD(UICollectionRowsBinding, RT_PROPERTY(Path, SetPath),
               RT_PROPERTY(ContextTypeName, SetContextTypeName), RT_FIELD(itemTemplate), RT_FIELD(layout))
RT_COMPONENT(UICollectionRowsBinding)

// Referenced from the controls' descriptions, so these receivers link with them.
void LinkUIWidgetBindingTypes() {}

}  // namespace rt::ui
