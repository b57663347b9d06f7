#pragma once
// Binding paths: a dotted sequence of member names resolved through the member descriptions of
// the contexts on the way.
//
// Every segment but the last names a member of the current context (a nested context held by
// value, a field or read accessor holding a std::shared_ptr to one, or a collection); on a
// collection a numeric segment picks the row at that index. For a property the last segment `X`
// is found as the member `XProperty`, which must be a property object; for a collection it
// names the collection member itself (`ItemCollection`). Anything else resolves to nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"

namespace rt::binding {

class Collection;
class Context;
class PropertyBase;

enum class PathTarget { Property, Collection };

struct ResolvedPath {
  PropertyBase* property = nullptr;
  Collection* collection = nullptr;
  // What the target depends on (also when the path stopped short of it): a context whose member (by
  // name) was followed, or a collection whose row was picked.
  struct Watch {
    Context* context = nullptr;
    std::string member;
    Collection* collection = nullptr;
  };
  std::vector<Watch> watches;
  // Contexts reached through pointers, kept alive while the result is used.
  std::vector<std::shared_ptr<void>> keep;
  explicit operator bool() const { return property != nullptr || collection != nullptr; }
};

ResolvedPath ResolvePath(TypedRef root, std::string_view path, PathTarget target);
ResolvedPath ResolvePath(const std::shared_ptr<Context>& root, std::string_view path,
                         PathTarget target);

// Keeps a path resolved: re-resolves when any context or collection on the way replaces what
// the path went through, and reports the value's changes and the target's replacement.
class PathFollower {
 public:
  PathFollower() = default;
  PathFollower(const PathFollower&) = delete;
  PathFollower& operator=(const PathFollower&) = delete;
  ~PathFollower() = default;

  // onValue runs after each change of the bound property; onTarget after the target was
  // resolved again and is another object (or none now). Set once, before following.
  void SetHandlers(std::function<void()> onValue, std::function<void()> onTarget);
  void Follow(std::shared_ptr<Context> root, std::string path, PathTarget target);
  void Reset();

  PropertyBase* Property() const { return resolved_.property; }
  Collection* GetCollection() const { return resolved_.collection; }
  bool IsFollowing() const { return root_ != nullptr; }

 private:
  void Resolve();
  void OnPathChanged();

  std::shared_ptr<Context> root_;
  std::string path_;
  PathTarget target_ = PathTarget::Property;
  std::function<void()> onValue_;
  std::function<void()> onTarget_;
  ResolvedPath resolved_;
  std::vector<ScopedConnection> watchConnections_;
  ScopedConnection valueConnection_;
};

}  // namespace rt::binding
