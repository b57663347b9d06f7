/*
 * Spreads a bound collection of condition contexts over a fixed set of child line views. An
 * insert, a removal, a clear, a bind or an unbind all end in the same full pass, which gives line
 * i the collection's item i and hides the lines left over. Each line settles its item picture from
 * the context it receives, then hands that context to the base class.
 */
#include "ui_base/kit/displays/qm_ui_open_condition.h"

#include "context/condition/context_utills.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/members.h"
#include "runtime/binding/collection.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

RT_ROOT_RECORD(QmUIOpenConditionRoot, RT_FIELD(OpenConditionItemAlign))
RT_COMPONENT(QmUIOpenConditionRoot)
RT_ROOT_RECORD(QmUIOpenConditionItem, RT_FIELD(IconSprite), RT_FIELD(ObjectHandler))
RT_COMPONENT(QmUIOpenConditionItem)

void QmUIOpenConditionRoot::Awake() {
  Items.clear();
  for (QmUIOpenConditionItem* item : GetComponentsInChildren<QmUIOpenConditionItem>(true)) Items.push_back(item);
  // An align that is already set is kept. Otherwise it is looked up from the first line; with no
  // lines it stays null and the realign is skipped.
  if (!OpenConditionItemAlign && !Items.empty() && Items.front())
    OpenConditionItemAlign = Items.front()->GetComponentInParent<QmUIChildWidgetAlign>(true);
  rt::binding::CollectionBinding::Awake();
}

void QmUIOpenConditionRoot::Bind() {
  rt::binding::CollectionBinding::Bind();
  OnItemChanged();
}

void QmUIOpenConditionRoot::Unbind() {
  rt::binding::CollectionBinding::Unbind();
  OnItemChanged();
}

void QmUIOpenConditionRoot::OnItemChanged() {
  rt::binding::Collection* collection = GetCollection();
  if (!collection) return;
  const int count = collection->ItemsCount();
  for (size_t i = 0; i < Items.size(); ++i) {
    QmUIOpenConditionItem* line = Items[i].Get();
    if (!line) continue;
    if (static_cast<int>(i) < count) {
      // Switched on first, so the line's own object is active when its context arrives.
      line->GetGameObject()->SetActive(true);
      line->SetContext(collection->GetItem(static_cast<int>(i)));
    } else {
      line->SetContext(nullptr);
      line->GetGameObject()->SetActive(false);
    }
  }
  if (OpenConditionItemAlign) OpenConditionItemAlign->ReAlign();
}

void QmUIOpenConditionRoot::OnItemInsert(int, const std::shared_ptr<rt::binding::Context>&) { OnItemChanged(); }
void QmUIOpenConditionRoot::OnItemRemove(int) { OnItemChanged(); }
void QmUIOpenConditionRoot::OnItemsClear() { OnItemChanged(); }

void QmUIOpenConditionItem::SetContext(std::shared_ptr<rt::binding::Context> context) {
  // A condition without an item only releases a model and keeps the icon frame.
  if (auto* condition = dynamic_cast<CDUIOpenConditionItem*>(context.get())) {
    // An id below 1 means no item. The null still goes to the sprite helper, whose result becomes
    // the context's icon flag before the base class takes the context over.
    const Quenmar::GameData::DBC_ItemData* item =
        condition->Item_ID() >= 1 ? Quenmar::GameData::DBC_ItemData::GetData(condition->Item_ID(), false) : nullptr;
    condition->SetIsShowIconSprite(
        QmUIDisplayUtil::SetTk2dSprite(IQmUIObjectHandler::Of(ObjectHandler.Get()), item, IconSprite.Get()));
  }
  rt::binding::DataContext::SetContext(std::move(context));
}
