/*
 * Finds a data-context holder by context type name through one table of links shared by the whole
 * program. Registration appends to the table; a search climbs from the binding's object through
 * its parents and tests the components beside each live holder against it. The first match wins
 * and goes into the caller's cache, which is asked first next time.
 */
#include "runtime/binding/context_link.h"

#include <vector>

#include "runtime/base/members.h"
#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/game_object.h"

namespace rt::binding {

namespace {

struct LinkEntry {
  ComponentClassMatch isOfClass;
  ContextLink link;
};

std::vector<LinkEntry>& Links() {
  // Built at the first call, so registrations from static initializers work in any order.
  static std::vector<LinkEntry> links;
  return links;
}

bool Honoured(const Component& c, std::string_view typeName, const GameObject* holderObject,
              const GameObject* own) {
  for (const LinkEntry& e : Links()) {
    if (!e.link.target || ShortClassName(e.link.target->Name()) != typeName) continue;
    if (!e.isOfClass(&c)) continue;
    // An only-child link that fails here does not end the loop; a later entry may still match the
    // component.
    if (!e.link.onlyChildLink || holderObject == own) return true;
  }
  return false;
}

}  // namespace

void RegisterContextLink(ComponentClassMatch isOfClass, ContextLink link) {
  if (!isOfClass || !link.target) return;
  Links().push_back({isOfClass, link});
}

std::vector<ContextLink> LinksOf(const Component& c) {
  std::vector<ContextLink> out;
  for (const LinkEntry& e : Links()) {
    if (e.isOfClass(&c)) out.push_back(e.link);
  }
  return out;
}

DataContext* DataContextCache::Find(std::string_view typeName) const {
  auto it = holders_.find(typeName);
  return it == holders_.end() ? nullptr : it->second.Get();
}

void DataContextCache::Store(std::string_view typeName, DataContext* holder) {
  holders_.insert_or_assign(std::string(typeName), Ref<DataContext>(holder));
}

DataContext* FindDataContextByTypeName(const GameObject* own, std::string_view typeName,
                                       DataContextCache* cache) {
  if (!IsAlive(own) || typeName.empty() || typeName == "None") return nullptr;
  if (cache) {
    DataContext* hit = cache->Find(typeName);
    // A released holder counts as a miss, and a new match overwrites its entry.
    if (hit && !hit->IsReleased()) return hit;
  }
  for (const GameObject* o = own; o; o = o->Parent()) {
    for (DataContext* holder : o->GetComponents<DataContext>()) {
      if (!IsAlive(holder) || holder->IsReleased()) continue;
      // The linked component need not be the holder itself; both only have to sit on the same
      // object.
      for (const auto& c : o->Components()) {
        if (!IsAlive(c.get()) || !Honoured(*c, typeName, o, own)) continue;
        if (cache) cache->Store(typeName, holder);
        return holder;
      }
    }
  }
  return nullptr;
}

}  // namespace rt::binding
