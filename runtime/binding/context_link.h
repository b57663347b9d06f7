#pragma once
// Context links: a declaration on a component class naming the context class its object shows.
// A binding given a context type name finds its data-context holder through them: the nearest
// holder (on the binding's own object, then its parents) whose object carries a component of a
// class (or of a class derived from one) linked to a context class of that short name. A link
// marked only-child serves only bindings on the holder's own object.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/object.h"

namespace rt {
class Component;
class GameObject;
class TypeInfo;
}  // namespace rt

namespace rt::binding {

class DataContext;

struct ContextLink {
  const TypeInfo* target = nullptr;
  bool onlyChildLink = false;
};

// True when the component is of the linked class or derives from it.
using ComponentClassMatch = bool (*)(const Component*);

void RegisterContextLink(ComponentClassMatch isOfClass, ContextLink link);
// Every link that applies to c (declared on its class or on a base class), in declaration order.
std::vector<ContextLink> LinksOf(const Component& c);

// A binding's cache of holders found by type name.
class DataContextCache {
 public:
  DataContext* Find(std::string_view typeName) const;
  void Store(std::string_view typeName, DataContext* holder);
  void Clear() { holders_.clear(); }

 private:
  std::map<std::string, Ref<DataContext>, std::less<>> holders_;
};

// The holder for a context type name seen from object `own`; none for an empty name or "None",
// or when no holder on the way matches. A match is stored in the cache (when one is given), and a
// cached holder is the answer while it lives.
DataContext* FindDataContextByTypeName(const GameObject* own, std::string_view typeName,
                                       DataContextCache* cache);

}  // namespace rt::binding
