#pragma once
// The list of conditions that unlock a locked feature: a fixed set of line views bound to a
// collection of condition contexts (more conditions than lines show only as many as there are
// lines), and the line view, which adds the item's icon or model to the bound texts and ticks.

#include <memory>
#include <vector>

#include "runtime/binding/collection_binding.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/object.h"

namespace rt::ui {
class UISprite;
}
class QmUIChildWidgetAlign;
class QmUIOpenConditionItem;

class QmUIOpenConditionRoot : public rt::binding::CollectionBinding {
 public:
  RT_DESCRIBED(QmUIOpenConditionRoot);
  rt::Ref<QmUIChildWidgetAlign> OpenConditionItemAlign;
  std::vector<rt::Ref<QmUIOpenConditionItem>> Items;

  virtual void OnItemChanged();
  void OnItemInsert(int position, const std::shared_ptr<rt::binding::Context>& itemContext) override;
  void OnItemRemove(int position) override;
  void OnItemsClear() override;
  void OnItemClear() { OnItemChanged(); }

 protected:
  void Awake() override;
  void Bind() override;
  void Unbind() override;
};

class QmUIOpenConditionItem : public rt::binding::DataContext {
 public:
  RT_DESCRIBED(QmUIOpenConditionItem);
  rt::Ref<rt::ui::UISprite> IconSprite;
  rt::Ref<rt::Component> ObjectHandler;
  void SetContext(std::shared_ptr<rt::binding::Context> context) override;
};
