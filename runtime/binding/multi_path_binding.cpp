/*
 * Binds several paths at once, giving each its own PathFollower and leading value and target
 * changes into the same OnChange. AddPath just stores an entry; Bind picks each entry's context
 * and starts following, while Unbind resets the followers and keeps the entries for the next Bind.
 */
#include "runtime/binding/multi_path_binding.h"

#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"

namespace rt::binding {

int MultiPathBinding::AddPath(std::string path, std::string contextTypeName,
                              DataContext* selected) {
  PathEntry e{std::move(path), std::move(contextTypeName), Ref<DataContext>(selected),
              std::make_unique<PathFollower>()};
  // Captures this and not the entry, because e is moved into paths_ below.
  auto changed = [this] {
    if (rt::IsAlive(this)) OnChange();
  };
  e.follower->SetHandlers(changed, changed);
  paths_.push_back(std::move(e));
  return PathCount() - 1;
}

std::vector<std::string> MultiPathBinding::ReferencedPaths() const {
  std::vector<std::string> out;
  for (const PathEntry& e : paths_) out.push_back(e.path);
  return out;
}

PropertyBase* MultiPathBinding::GetProperty(int index) const {
  if (index < 0 || index >= PathCount()) return nullptr;
  return paths_[static_cast<std::size_t>(index)].follower->Property();
}

std::optional<double> MultiPathBinding::ReadAsDouble(int index) const {
  PropertyBase* p = GetProperty(index);
  return p ? rt::binding::ReadAsDouble(*p) : std::nullopt;
}

void MultiPathBinding::Bind() {
  for (PathEntry& e : paths_) {
    e.follower->Follow(ContextFor(e.typeName, e.selected.Get()), e.path, PathTarget::Property);
  }
  // Follow calls no handler itself, so the first values are reported here, once, after the last
  // path was tried.
  OnChange();
}

void MultiPathBinding::Unbind() {
  for (PathEntry& e : paths_) e.follower->Reset();
}

}  // namespace rt::binding
