#pragma once
// A binding to a collection at Path() (the last segment names the collection member). Binding
// subscribes to the collection's notifications, reports every row already in it as inserted (in
// order) and then the selection; unbinding, or the path leading to another collection, reports a
// clear first. The hooks are the derived list's.

#include <memory>

#include "runtime/binding/binding.h"

namespace rt::binding {

class Collection;

class CollectionBinding : public Binding {
 public:
  Collection* GetCollection() const { return follower_.GetCollection(); }

 protected:
  CollectionBinding();
  void Bind() override;
  void Unbind() override;

  virtual void OnItemInsert(int position, const std::shared_ptr<Context>& item) {
    (void)position;
    (void)item;
  }
  virtual void OnItemRemove(int position) { (void)position; }
  virtual void OnItemsClear() {}
  virtual void OnSelectionChange() {}

 private:
  void Hook();
  void Unhook();

  PathFollower follower_;
  Collection* hooked_ = nullptr;
  std::vector<ScopedConnection> connections_;
};

}  // namespace rt::binding
