#pragma once
// An ordered list of scene objects (a parent's children, a scene's roots) with removal in
// constant time: a removed entry leaves a hole, and the list closes its holes the next time it
// is read. Each object is in one list at a time and remembers its place in it.

#include <cstddef>
#include <vector>

namespace rt {

class GameObject;

class ObjectList {
 public:
  void Add(GameObject* g);
  void Remove(GameObject* g);
  int IndexOf(const GameObject* g) const;  // -1 when not here

  const std::vector<GameObject*>& Items() const {
    if (holes_) Compact();
    return items_;
  }
  size_t Size() const { return count_; }
  bool Empty() const { return count_ == 0; }
  auto begin() const { return Items().begin(); }
  auto end() const { return Items().end(); }
  GameObject* operator[](size_t i) const { return Items()[i]; }

 private:
  void Compact() const;

  mutable std::vector<GameObject*> items_;
  mutable bool holes_ = false;
  size_t count_ = 0;
};

}  // namespace rt
