/*
 * Walks a dotted path from a root context through described members and collection rows to a
 * property or collection, and keeps the result current. ResolvePath does one walk, recording what
 * it depended on in watches and what must stay alive in keep. PathFollower subscribes to those
 * watches and to the property found; when a watch fires, it walks the whole path again from root_
 * and reports a changed target. It holds the root itself, because keep does not.
 */
#include "runtime/binding/property_path.h"

#include <charconv>

#include "runtime/base/members.h"
#include "runtime/binding/collection.h"
#include "runtime/binding/context.h"
#include "runtime/binding/property.h"

namespace rt::binding {

namespace {

template <class T>
T* As(TypedRef r) {
  if (!r || !r.type->IsRecord()) return nullptr;
  const TypeInfo& t = T::StaticTypeInfo();
  if (!r.type->DerivesFrom(t)) return nullptr;
  return static_cast<T*>(r.type->UpcastTo(r.ptr, t));
}

bool ParseIndex(std::string_view s, int& out) {
  if (s.empty()) return false;
  // Digits are checked first because from_chars would accept a minus sign. A number too large for
  // int, such as 99999999999, fails through ec below.
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// The object member m of obj holds: a record held by value, or a pointer's target as its own
// class. Pointers are copied into `keep` so the target outlives a later replacement.
TypedRef FollowMember(TypedRef obj, const MemberInfo& m, ResolvedPath& out) {
  const TypeInfo& type = m.Type();
  if (type.Kind() == TypeKind::Record) {
    return m.IsField() ? FieldRef(obj, m) : TypedRef{};  // a record read by value would be a copy
  }
  if (type.Kind() != TypeKind::Pointer) return {};
  const PointerOps& ops = *type.Pointer();
  if (m.IsField()) {
    TypedRef field = FieldRef(obj, m);
    if (!field) return {};
    TypedRef target = ops.dynamicTarget(field.ptr);
    if (target) out.keep.push_back(ops.share(field.ptr));
    return target;
  }
  // A read accessor returns its pointer by value: read it into a pointer of our own.
  std::shared_ptr<void> copy = type.New();
  if (!GetMember(obj, m, TypedRef{copy.get(), &type})) return {};
  TypedRef target = ops.dynamicTarget(copy.get());
  // The local copy ends with this call, so the share in keep is what holds the target from here
  // on.
  if (target) out.keep.push_back(ops.share(copy.get()));
  return target;
}

}  // namespace

ResolvedPath ResolvePath(TypedRef root, std::string_view path, PathTarget target) {
  ResolvedPath out;
  if (!root || path.empty()) return out;
  out.watches.reserve(4);
  out.keep.reserve(4);
  // A path that stops short keeps its watches: the missing part may appear later.
  auto fail = [&out] {
    out.property = nullptr;
    out.collection = nullptr;
    return std::move(out);
  };
  TypedRef current = root;
  Collection* currentList = nullptr;
  std::string name;
  while (true) {
    std::size_t dot = path.find('.');
    std::string_view segment = path.substr(0, dot);
    bool last = dot == std::string_view::npos;
    if (segment.empty()) return fail();

    if (currentList) {
      // Recorded before the index is tried: with two rows, Items.3.Name stops at the missing row,
      // yet the next insertion makes the follower try again.
      out.watches.push_back({nullptr, {}, currentList});
      int index = 0;
      if (!ParseIndex(segment, index)) return fail();
      std::shared_ptr<Context> row = currentList->GetItem(index);
      if (!row) return fail();
      current = RefOf(*row);
      out.keep.push_back(std::move(row));
      currentList = nullptr;
      if (last) return fail();  // a path ends on a member, not on a row
      path.remove_prefix(dot + 1);
      continue;
    }

    if (last && target == PathTarget::Property) {
      // Name is looked up as NameProperty. This step adds no watch, since a property object is not
      // replaced during its context's life.
      name.assign(segment);
      name += "Property";
      const MemberInfo* m = current.type->FindMember(name);
      if (!m || !m->IsField()) return fail();
      out.property = AsProperty(FieldRef(current, *m));
      if (!out.property) return fail();
      return out;
    }

    const MemberInfo* m = current.type->FindMember(segment);
    if (!m) return fail();
    // Watched before the member is followed, so a path stopped by a null pointer can go on once
    // MemberReplaced reports a new one.
    if (Context* owner = As<Context>(current)) {
      out.watches.push_back({owner, std::string(segment), nullptr});
    }
    TypedRef next = FollowMember(current, *m, out);
    if (!next) return fail();
    if (Collection* list = As<Collection>(next)) {
      if (last) {
        out.collection = list;
        return out;
      }
      currentList = list;
    } else {
      // Being at the last segment here means a collection was asked for and something else was
      // found.
      if (last || !As<Context>(next)) return fail();
      current = next;
    }
    path.remove_prefix(dot + 1);
  }
}

ResolvedPath ResolvePath(const std::shared_ptr<Context>& root, std::string_view path,
                         PathTarget target) {
  if (!root) return {};
  ResolvedPath out = ResolvePath(RefOf(*root), path, target);
  return out;
}

// ---- PathFollower -------------------------------------------------------------------------

void PathFollower::SetHandlers(std::function<void()> onValue, std::function<void()> onTarget) {
  onValue_ = std::move(onValue);
  onTarget_ = std::move(onTarget);
}

void PathFollower::Follow(std::shared_ptr<Context> root, std::string path, PathTarget target) {
  // Drops the old subscriptions and target even when the new root is null, in which case the
  // follower stays idle.
  Reset();
  root_ = std::move(root);
  path_ = std::move(path);
  target_ = target;
  // Neither handler runs here; the caller reads the first value itself.
  if (root_) Resolve();
}

void PathFollower::Reset() {
  watchConnections_.clear();
  valueConnection_.Disconnect();
  resolved_ = ResolvedPath{};
  root_.reset();
}

void PathFollower::Resolve() {
  watchConnections_.clear();
  valueConnection_.Disconnect();
  resolved_ = ResolvePath(root_, path_, target_);
  for (const ResolvedPath::Watch& w : resolved_.watches) {
    if (w.context) {
      // The handler owns its copy of the name, because the watches are replaced at the next
      // resolve.
      std::string member = w.member;
      watchConnections_.emplace_back(
          w.context->MemberReplaced().Connect([this, member](std::string_view replaced) {
            if (replaced == member) OnPathChanged();
          }));
    } else if (w.collection) {
      Collection* list = w.collection;
      watchConnections_.emplace_back(
          list->ItemInserted().Connect([this](int, const auto&) { OnPathChanged(); }));
      watchConnections_.emplace_back(
          list->ItemRemoved().Connect([this](int, const auto&) { OnPathChanged(); }));
      watchConnections_.emplace_back(list->ItemsCleared().Connect([this] { OnPathChanged(); }));
    }
  }
  if (resolved_.property) {
    valueConnection_ = resolved_.property->Subscribe([this] {
      if (onValue_) onValue_();
    });
  }
}

void PathFollower::OnPathChanged() {
  // The old target stays alive until the new one is resolved (it is kept by resolved_).
  ResolvedPath old = std::move(resolved_);
  Resolve();
  // The old target is still alive, so a new object cannot sit at its address and equal pointers
  // mean the same target. With row 1 picked, adding a row at the end reports nothing, while
  // inserting one at 0 shifts another row into place and calls onTarget.
  if (old.property != resolved_.property || old.collection != resolved_.collection) {
    std::function<void()> onTarget = onTarget_;  // the callback may re-follow
    if (onTarget) onTarget();
  }
}

}  // namespace rt::binding
