#pragma once
// The colliders of one kind (3D or 2D) as taking part in triggers and queries: their world boxes
// and shapes in a cell grid, and the trigger pairs that overlap now. Internal to
// runtime/engine/physics.
//
// Keeping up costs one stamp comparison per collider: a collider whose transform stamp moved
// gets a new box and shape and is the only one whose pairs are examined again; the rest keep
// theirs. Colliders enabled, disabled, destroyed or changed are noted (Note) and taken in or
// out one by one. When a body comes or goes (Traits::Generation moves), everything is built
// again and every pair is examined.

#include <algorithm>
#include <any>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/physics/cell_grid.h"
#include "runtime/engine/transform.h"

namespace rt::physics_detail {

// Traits: using Collider; struct Shape; static uint64_t Generation() (moves when a body comes or
// goes);
// static void Measure(Collider*, Shape&, Vector3& lo, Vector3& hi);
// static bool Overlap(const Shape&, const Shape&); static const void* Body(Collider*);
// static float LargestSide(Vector3 lo, Vector3 hi).
template <class Traits>
class ColliderIndex {
 public:
  using C = typename Traits::Collider;
  using Shape = typename Traits::Shape;
  using Key = std::pair<int, int>;  // instance ids, lower first

  struct Entry {
    C* collider = nullptr;
    int id = 0;  // the collider's instance id: the order made
    Transform* transform = nullptr;
    uint64_t stamp = 0;
    Vector3 lo, hi;
    CellRange cells;
    const void* body = nullptr;
    bool trigger = false;
    bool moved = false;
    Shape shape;
    std::vector<int> partners;  // entries it has a trigger pair with
  };

  const std::vector<Entry>& Entries() const { return entries_; }
  const CellGrid& Grid() const { return grid_; }
  int BuildCount() const { return builds_; }

  // Rebuilds when the generation moved; otherwise takes the moves once per `frame` (or at once
  // when frame is -1).
  void Refresh(int frame) {
    if (builtGeneration_ != Traits::Generation()) {
      Rebuild();
    } else {
      TakeNoted();
      if (frame < 0 || frame != movesFrame_) TakeMoves();
    }
    movesFrame_ = frame < 0 ? movesFrame_ : frame;
  }

  // A collider came, went or changed (enabled, disabled, destroyed, trigger flag, shape); taken
  // in at the next Refresh.
  void Note(C* c) {
    noted_.push_back({c->GetInstanceID(), Ref<C>(c)});
  }

  struct Box {
    Vector3 lo, hi;
    int order;  // the collider's instance id: ties go to the one made first
  };
  // The entries' boxes, kept compact for the queries' first tests.
  const std::vector<Box>& Boxes() const { return boxes_; }

  // A fresh mark for one query (entries compare it to skip repeats).
  uint32_t NextMark() {
    if (++mark_ == 0) {
      std::fill(marks_.begin(), marks_.end(), 0u);
      mark_ = 1;
    }
    return mark_;
  }
  bool Visit(int id, uint32_t mark) {
    uint32_t& m = marks_[static_cast<size_t>(id)];
    if (m == mark) return false;
    m = mark;
    return true;
  }

  // Entries whose boxes meet [lo, hi], each once, in no particular order.
  template <class F>
  void ForBox(Vector3 lo, Vector3 hi, F f) {
    const uint32_t mark = NextMark();
    grid_.ForEachIn(grid_.RangeOf(lo, hi), [&](int id) {
      if (!Visit(id, mark)) return;
      const Box& e = boxes_[static_cast<size_t>(id)];
      if (e.lo.x <= hi.x && e.hi.x >= lo.x && e.lo.y <= hi.y && e.hi.y >= lo.y && e.lo.z <= hi.z && e.hi.z >= lo.z)
        f(id);
    });
  }

  // One trigger pass: examines the pairs of moved colliders (all pairs after a rebuild) and
  // sends `exit` for pairs that stopped overlapping, then `enter` for new ones, each in pair
  // order, to both objects with the other collider.
  void Step(const char* enter, const char* exit) {
    if (builtGeneration_ == Traits::Generation() && triggers_ == 0 && pairs_.empty() && noted_.empty() &&
        gone_.empty()) {
      // No trigger anywhere: nothing to pair, and the moves wait for the next query or trigger.
      return;
    }
    Refresh(-1);
    if (triggers_ == 0 && pairs_.empty() && gone_.empty()) {
      // Colliders came or moved, but with no trigger they pair with nothing and no pair ends.
      for (int m : moved_) entries_[static_cast<size_t>(m)].moved = false;
      moved_.clear();
      pairsStale_ = false;
      return;
    }
    std::vector<std::pair<Key, Pair>> left = std::move(gone_), entered;
    gone_.clear();
    if (pairsStale_) {
      std::map<Key, Pair> now;
      for (Entry& e : entries_) e.partners.clear();
      for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        if (!entries_[static_cast<size_t>(i)].trigger) continue;
        const Entry& a = entries_[static_cast<size_t>(i)];
        ForBox(a.lo, a.hi, [&](int j) {
          if (!Pairs(i, j)) return;
          const Key key = KeyOf(i, j);
          if (now.count(key)) return;
          now.emplace(key, MakePair(i, j));
          Link(i, j);
        });
      }
      for (auto& [key, p] : pairs_)
        if (!now.count(key)) left.emplace_back(key, p);
      for (auto& [key, p] : now)
        if (!pairs_.count(key)) entered.emplace_back(key, p);
      pairs_ = std::move(now);
      pairsStale_ = false;
    } else {
      std::vector<int> found;
      for (int m : moved_) {
        Entry& e = entries_[static_cast<size_t>(m)];
        e.moved = false;
        found.clear();
        ForBox(e.lo, e.hi, [&](int j) {
          if (Pairs(m, j)) found.push_back(j);
        });
        const std::vector<int> before = e.partners;
        for (int j : before) {
          if (std::find(found.begin(), found.end(), j) != found.end()) continue;
          const Key key = KeyOf(m, j);
          auto it = pairs_.find(key);
          if (it != pairs_.end()) {
            left.emplace_back(key, it->second);
            pairs_.erase(it);
          }
          Unlink(m, j);
        }
        for (int j : found) {
          if (std::find(before.begin(), before.end(), j) != before.end()) continue;
          const Key key = KeyOf(m, j);
          if (pairs_.count(key)) continue;
          Pair p = MakePair(m, j);
          pairs_.emplace(key, p);
          entered.emplace_back(key, p);
          Link(m, j);
        }
      }
    }
    for (int m : moved_) entries_[static_cast<size_t>(m)].moved = false;
    moved_.clear();
    auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(left.begin(), left.end(), byKey);
    std::stable_sort(entered.begin(), entered.end(), byKey);
    // A pair that left and came back within the step (a collider switched off and on) did not
    // change.
    if (!left.empty() && !entered.empty()) {
      std::set<Key> both;
      for (const auto& l : left)
        if (std::binary_search(entered.begin(), entered.end(), l, byKey)) both.insert(l.first);
      auto in = [&](const auto& p) { return both.count(p.first) > 0; };
      left.erase(std::remove_if(left.begin(), left.end(), in), left.end());
      entered.erase(std::remove_if(entered.begin(), entered.end(), in), entered.end());
    }
    for (auto& [key, p] : left) {
      Send(p.first, p.second, exit);
      Send(p.second, p.first, exit);
    }
    for (auto& [key, p] : entered) {
      Send(p.first, p.second, enter);
      Send(p.second, p.first, enter);
    }
  }

  bool HasPairs() const { return !pairs_.empty(); }
  // No trigger, no pair and nothing waiting to be taken or to end.
  bool Quiet() const { return triggers_ == 0 && pairs_.empty() && gone_.empty() && noted_.empty(); }
  // Forgets the pairs (and builds again at the next use).
  void Reset() {
    pairs_.clear();
    noted_.clear();
    gone_.clear();
    byId_.clear();
    entries_.clear();
    watch_.clear();
    boxes_.clear();
    marks_.clear();
    moved_.clear();
    builtGeneration_ = ~uint64_t{0};
    pairsStale_ = true;
  }

 private:
  using Pair = std::pair<Ref<C>, Ref<C>>;

  Key KeyOf(int i, int j) const {
    const int a = entries_[static_cast<size_t>(i)].collider->GetInstanceID();
    const int b = entries_[static_cast<size_t>(j)].collider->GetInstanceID();
    return a < b ? Key{a, b} : Key{b, a};
  }
  Pair MakePair(int i, int j) const {
    C* a = entries_[static_cast<size_t>(i)].collider;
    C* b = entries_[static_cast<size_t>(j)].collider;
    return a->GetInstanceID() < b->GetInstanceID() ? Pair(Ref<C>(a), Ref<C>(b)) : Pair(Ref<C>(b), Ref<C>(a));
  }
  // A trigger pair: one side a trigger, a body on one side and not the same body on both, and
  // the shapes overlap.
  bool Pairs(int i, int j) const {
    if (i == j) return false;
    const Entry& a = entries_[static_cast<size_t>(i)];
    const Entry& b = entries_[static_cast<size_t>(j)];
    if (!a.trigger && !b.trigger) return false;
    if (!a.body && !b.body) return false;
    if (a.body && a.body == b.body) return false;
    return Traits::Overlap(a.shape, b.shape);
  }
  void Link(int i, int j) {
    entries_[static_cast<size_t>(i)].partners.push_back(j);
    entries_[static_cast<size_t>(j)].partners.push_back(i);
  }
  void Unlink(int i, int j) {
    auto drop = [](std::vector<int>& v, int x) {
      auto it = std::find(v.begin(), v.end(), x);
      if (it != v.end()) v.erase(it);
    };
    drop(entries_[static_cast<size_t>(i)].partners, j);
    drop(entries_[static_cast<size_t>(j)].partners, i);
  }
  static void Send(const Ref<C>& to, const Ref<C>& other, const char* message) {
    C* t = to.Get();
    if (t && t->GetGameObject()) t->GetGameObject()->SendMessage(message, std::any(other.Get()));
  }

  void Measure(Entry& e) {
    Traits::Measure(e.collider, e.shape, e.lo, e.hi);
    e.body = Traits::Body(e.collider);
    e.trigger = e.collider->IsTrigger();
  }

  void Rebuild() {
    entries_.clear();
    for (C* c : KindRegistry<C>::Items()) {
      if (!c->IsAlive() || !c->GetGameObject() || !c->IsActiveAndEnabled()) continue;
      Entry e;
      e.collider = c;
      e.id = c->GetInstanceID();
      e.transform = c->GetTransform();
      e.stamp = e.transform->ChangeStamp();
      Measure(e);
      entries_.push_back(std::move(e));
    }
    watch_.clear();
    boxes_.clear();
    watch_.reserve(entries_.size());
    boxes_.reserve(entries_.size());
    byId_.clear();
    for (const Entry& e : entries_) {
      byId_[e.id] = static_cast<int>(watch_.size());
      watch_.push_back({e.transform, e.stamp});
      boxes_.push_back({e.lo, e.hi, e.id});
    }
    marks_.assign(entries_.size(), 0u);
    noted_.clear();  // the build saw every collider as it is
    std::vector<float> sides;
    sides.reserve(entries_.size());
    for (const Entry& e : entries_) sides.push_back(Traits::LargestSide(e.lo, e.hi));
    grid_.Reset(SuitableCellSize(std::move(sides)));
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
      Entry& e = entries_[static_cast<size_t>(i)];
      e.cells = grid_.RangeOf(e.lo, e.hi);
      grid_.Insert(i, e.cells);
    }
    moved_.clear();
    triggers_ = 0;
    for (const Entry& e : entries_) triggers_ += e.trigger ? 1 : 0;
    pairsStale_ = true;
    builtGeneration_ = Traits::Generation();
    ++builds_;
  }

  // Measures entry i again (its place, shape, body or trigger flag changed) and marks it moved.
  void Remeasure(int i) {
    Entry& e = entries_[static_cast<size_t>(i)];
    const bool wasTrigger = e.trigger;
    e.stamp = watch_[static_cast<size_t>(i)].stamp = e.transform->ChangeStamp();
    Measure(e);
    triggers_ += (e.trigger ? 1 : 0) - (wasTrigger ? 1 : 0);
    boxes_[static_cast<size_t>(i)] = {e.lo, e.hi, e.id};
    const CellRange cells = grid_.RangeOf(e.lo, e.hi);
    if (!(cells == e.cells)) {
      grid_.Erase(i, e.cells);
      grid_.Insert(i, cells);
      e.cells = cells;
    }
    if (!e.moved) {
      e.moved = true;
      moved_.push_back(i);
    }
  }

  void Add(C* c) {
    const int i = static_cast<int>(entries_.size());
    Entry e;
    e.collider = c;
    e.id = c->GetInstanceID();
    e.transform = c->GetTransform();
    entries_.push_back(std::move(e));
    watch_.push_back({entries_.back().transform, 0});
    boxes_.push_back({});
    marks_.push_back(0);
    byId_[entries_.back().id] = i;
    entries_.back().cells = CellRange{};
    entries_.back().cells.big = true;  // listed nowhere yet: Remeasure lists it
    entries_.back().trigger = false;
    grid_.Insert(i, entries_.back().cells);
    Remeasure(i);
  }

  // Takes entry i out (its collider may be gone already): its pairs leave at the next step, and
  // the last entry moves into its place.
  void Remove(int i) {
    Entry& e = entries_[static_cast<size_t>(i)];
    for (int j : e.partners) {
      const int a = e.id, b = entries_[static_cast<size_t>(j)].id;
      const Key key = a < b ? Key{a, b} : Key{b, a};
      auto it = pairs_.find(key);
      if (it != pairs_.end()) {
        gone_.emplace_back(key, it->second);
        pairs_.erase(it);
      }
      auto& back = entries_[static_cast<size_t>(j)].partners;
      auto at = std::find(back.begin(), back.end(), i);
      if (at != back.end()) back.erase(at);
    }
    grid_.Erase(i, e.cells);
    if (auto at = std::find(moved_.begin(), moved_.end(), i); at != moved_.end()) moved_.erase(at);
    triggers_ -= e.trigger ? 1 : 0;
    byId_.erase(e.id);
    const int last = static_cast<int>(entries_.size()) - 1;
    if (i != last) {
      Entry& l = entries_[static_cast<size_t>(last)];
      grid_.Erase(last, l.cells);
      grid_.Insert(i, l.cells);
      for (int j : l.partners) std::replace(entries_[static_cast<size_t>(j)].partners.begin(),
                                            entries_[static_cast<size_t>(j)].partners.end(), last, i);
      std::replace(moved_.begin(), moved_.end(), last, i);
      byId_[l.id] = i;
      entries_[static_cast<size_t>(i)] = std::move(l);
      watch_[static_cast<size_t>(i)] = watch_[static_cast<size_t>(last)];
      boxes_[static_cast<size_t>(i)] = boxes_[static_cast<size_t>(last)];
      marks_[static_cast<size_t>(i)] = marks_[static_cast<size_t>(last)];
    }
    entries_.pop_back();
    watch_.pop_back();
    boxes_.pop_back();
    marks_.pop_back();
  }

  void TakeNoted() {
    if (noted_.empty()) return;
    std::vector<Noted> noted = std::move(noted_);
    noted_.clear();
    for (const Noted& n : noted) {
      C* c = n.collider.Get();
      const bool takesPart = c && c->IsAlive() && c->GetGameObject() && c->IsActiveAndEnabled();
      auto it = byId_.find(n.id);
      if (it == byId_.end()) {
        if (takesPart) Add(c);
      } else if (takesPart) {
        Remeasure(it->second);
      } else {
        Remove(it->second);
      }
    }
  }

  void TakeMoves() {
    // The look runs over a compact list (transform and stamp), not the entries.
    const int n = static_cast<int>(watch_.size());
    for (int i = 0; i < n; ++i) {
      Watch& w = watch_[static_cast<size_t>(i)];
      const uint64_t stamp = w.transform->ChangeStamp();
      if (stamp == w.stamp) continue;
      w.stamp = stamp;
      Entry& e = entries_[static_cast<size_t>(i)];
      e.stamp = stamp;
      Measure(e);
      boxes_[static_cast<size_t>(i)] = {e.lo, e.hi, e.id};
      const CellRange cells = grid_.RangeOf(e.lo, e.hi);
      if (!(cells == e.cells)) {
        grid_.Erase(i, e.cells);
        grid_.Insert(i, cells);
        e.cells = cells;
      }
      if (!e.moved) {
        e.moved = true;
        moved_.push_back(i);
      }
    }
  }

  struct Watch {
    const Transform* transform;
    uint64_t stamp;
  };
  struct Noted {
    int id;
    Ref<C> collider;
  };
  std::vector<Entry> entries_;
  std::unordered_map<int, int> byId_;  // instance id to entry
  std::vector<Noted> noted_;
  std::vector<std::pair<Key, Pair>> gone_;  // pairs of removed entries, left at the next step
  std::vector<Watch> watch_;  // entries' transforms and the stamps they were measured at
  std::vector<Box> boxes_;
  std::vector<uint32_t> marks_;
  CellGrid grid_;
  std::vector<int> moved_;  // entries moved since the last trigger pass
  std::map<Key, Pair> pairs_;
  uint64_t builtGeneration_ = ~uint64_t{0};
  int movesFrame_ = -1;
  bool pairsStale_ = true;
  uint32_t mark_ = 0;
  int builds_ = 0;
  int triggers_ = 0;
};

}  // namespace rt::physics_detail
