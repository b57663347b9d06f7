/*
 * Passes a collection's notifications on to the derived list's hooks. The follower resolves the
 * path, Hook subscribes and replays the rows already present, and Unhook disconnects and reports a
 * clear. Hook does not drop earlier connections itself, so Unhook has to run before a second Hook.
 */
#include "runtime/binding/collection_binding.h"

#include "runtime/binding/collection.h"
#include "runtime/binding/context.h"

namespace rt::binding {

CollectionBinding::CollectionBinding() {
  follower_.SetHandlers(nullptr, [this] {
    if (!rt::IsAlive(this)) return;
    Unhook();
    Hook();
  });
}

void CollectionBinding::Bind() {
  follower_.Follow(ContextFor(ContextTypeName(), SelectedDataContext()), Path(),
                   PathTarget::Collection);
  Hook();
}

void CollectionBinding::Unbind() {
  Unhook();
  follower_.Reset();
}

void CollectionBinding::Hook() {
  Collection* list = follower_.GetCollection();
  if (!list) return;
  hooked_ = list;
  auto alive = [this] { return rt::IsAlive(this); };
  connections_.emplace_back(
      list->ItemInserted().Connect([this, alive](int position, const auto& item) {
        if (alive()) OnItemInsert(position, item);
      }));
  connections_.emplace_back(list->ItemRemoved().Connect([this, alive](int position, const auto&) {
    if (alive()) OnItemRemove(position);
  }));
  connections_.emplace_back(list->ItemsCleared().Connect([this, alive] {
    if (alive()) OnItemsClear();
  }));
  connections_.emplace_back(list->SelectionChanged().Connect([this, alive] {
    if (alive()) OnSelectionChange();
  }));
  for (int i = 0; i < list->ItemsCount(); ++i) OnItemInsert(i, list->GetItem(i));
  OnSelectionChange();
}

void CollectionBinding::Unhook() {
  connections_.clear();
  if (hooked_) {
    // Nulled before the call, so a nested Unhook reports no second clear; where the path found no
    // collection, none is reported at all.
    hooked_ = nullptr;
    OnItemsClear();
  }
}

}  // namespace rt::binding
