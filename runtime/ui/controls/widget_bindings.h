#pragma once
// Data-binding receivers of the widgets: a label showing the formatted value, a sprite named by
// it, a texture loaded by the name it gives, a widget shown or hidden by it, a widget tinted by a
// colour value, and a grid or table whose rows follow a collection (one row per item, made from
// a template, in the collection's order; adds, removes and moves of items add, remove and
// reorder rows).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/binding/collection_binding.h"
#include "runtime/binding/text_binding.h"

namespace rt {
class Texture2D;
}

namespace rt::ui {

class UILayoutGroup;

class UILabelTextBinding : public rt::binding::TextBinding {
 public:
  RT_DESCRIBED(UILabelTextBinding);

 protected:
  void ApplyNewValue(const std::string& text) override;
};

class UISpriteNameBinding : public rt::binding::SpriteBinding {
 public:
  RT_DESCRIBED(UISpriteNameBinding);

 protected:
  void SetSpriteName(const std::string& name) override;
};

// The formatted value names a texture: loaded through `loader` (by default an image file among
// the built-in resources, decoded once while any widget still shows it); an empty name, or one
// that loads nothing, leaves the texture empty.
class UITextureBinding : public rt::binding::TextBinding {
 public:
  RT_DESCRIBED(UITextureBinding);
  using Loader = std::function<std::shared_ptr<rt::Texture2D>(const std::string& name)>;

  bool pixelPerfect = false;
  // Replaces the default loader; an empty function puts it back.
  static void SetLoader(Loader loader);
  static std::shared_ptr<rt::Texture2D> Load(const std::string& name);

 protected:
  void ApplyNewValue(const std::string& text) override;
};

// Unlike the package's visibility binding, which switches its object off, this one keeps the
// object (and whatever else runs on it) alive and only stops the widget drawing and taking
// touches. Showing it again turns back on only what hiding turned off, so a collider that a
// disabled button switched off stays off.
class UIWidgetVisibilityBinding : public rt::binding::BooleanBinding {
 public:
  RT_DESCRIBED(UIWidgetVisibilityBinding);

 protected:
  void ApplyNewValue(bool value) override;

 private:
  std::vector<rt::Ref<rt::Component>> mHidden;
};

// The widget on this object takes the bound colour; a value that is no colour changes nothing.
// With changesOnly the value is applied only when it changes, not when the binding binds, so a
// colour the widget's owner paints after binding stays until the value changes.
class UIWidgetColorBinding : public rt::binding::PropertyBinding {
 public:
  RT_DESCRIBED(UIWidgetColorBinding);

  bool changesOnly = false;

 protected:
  void Bind() override;
  void OnChange() override;

 private:
  bool binding_ = false;
};

// On a grid or table: each item of the bound collection gets a copy of `itemTemplate` below the
// layout, with the item as the context of a data-context holder on the copy (added when the
// template has none), made before the copy wakes so its own bindings find it. The layout orders
// the rows as the collection does (its sorting becomes Custom; other children come after the
// rows) and lays them out once in the next frame after any change.
class UICollectionRowsBinding : public rt::binding::CollectionBinding {
 public:
  RT_DESCRIBED(UICollectionRowsBinding);

  rt::Ref<rt::GameObject> itemTemplate;
  // Found on this object when not set.
  rt::Ref<UILayoutGroup> layout;

  // The rows, in the collection's order.
  std::vector<rt::GameObject*> Rows() const;

 protected:
  void OnItemInsert(int position, const std::shared_ptr<rt::binding::Context>& item) override;
  void OnItemRemove(int position) override;
  void OnItemsClear() override;

 private:
  UILayoutGroup* Layout();
  void Relayout();
  static void DropRow(rt::GameObject* row);
  std::vector<rt::Ref<rt::GameObject>> mRows;
};

}  // namespace rt::ui
