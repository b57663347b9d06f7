#pragma once
// Records described for the member-description tests: a polymorphic family with every member
// kind, a base without a vtable under a derived class with one, a multiple-inheritance class
// whose described base sits at an offset, and a self-referencing node.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"

namespace fixture {

#define PET_KIND_MEMBERS(X) X(None, 0) X(Cat, 1) X(Dog, 2)
RT_ENUM(PetKind, int16_t, PET_KIND_MEMBERS);

#define SHADE_MEMBERS(X) X(Light) X(Dark)
RT_ENUM(Shade, uint8_t, SHADE_MEMBERS);

// An opaque value type: copied and compared whole.
struct Stamp {
  int64_t ms = 0;
  bool operator==(const Stamp&) const = default;
};
const ::rt::TypeInfo& RtTypeInfo(const Stamp*);

struct Item {
  RT_DESCRIBED(Item);
  int32_t id = 0;
  std::string name;
};

struct BaseRes {
  RT_DESCRIBED_VIRTUAL(BaseRes);
  virtual ~BaseRes() = default;
  int32_t result = 0;
  int64_t serverTime = 0;
};

struct LoginRes : BaseRes {
  RT_DESCRIBED_VIRTUAL(LoginRes);
  int32_t userId = 0;
  std::string Nick;
  PetKind pet = PetKind::None;
  float rate = 0;
  double ratio = 0;
  bool flag = false;
  uint8_t small = 0;
  uint64_t big = 0;
  char16_t letter = 0;
  std::vector<int32_t> ids;
  std::vector<bool> bits;
  std::vector<std::shared_ptr<Item>> items;
  std::map<int64_t, Item> byKey;
  std::optional<int32_t> maybe;
  std::shared_ptr<Item> main;
  Item inlineItem;
  Stamp stamp;

  int32_t Level() const { return level_; }
  void SetLevel(int32_t v) {
    level_ = v;
    levelSets++;
  }
  int32_t Total() const { return userId + level_; }
  int levelSets = 0;  // not described

 private:
  int32_t level_ = 1;
};

// Declares only RT_DESCRIBED under a polymorphic family: reads as itself, not as its base.
struct QuietRes : BaseRes {
  RT_DESCRIBED(QuietRes);
  int32_t quiet = 0;
};

// Another class with some of the same member names, for copies by name.
struct Profile {
  RT_DESCRIBED(Profile);
  int32_t userId = 0;  // same name and type as LoginRes::userId
  int64_t result = 0;  // same name, other type than BaseRes::result
  std::shared_ptr<Item> main;
  std::string Nick() const { return nick_; }
  void SetNick(const std::string& v) {
    nick_ = v;
    nickSets++;
  }
  int32_t Level() const { return level_; }
  void SetLevel(int32_t v) { level_ = v; }
  int32_t Total = 0;  // a field receiving LoginRes's read-only property Total
  int nickSets = 0;

 private:
  std::string nick_;
  int32_t level_ = 0;
};

struct PlainBase {
  RT_DESCRIBED(PlainBase);
  int64_t a = 0;
};

struct PolyDerived : PlainBase {
  RT_DESCRIBED_VIRTUAL(PolyDerived);
  virtual ~PolyDerived() = default;
  int32_t b = 0;
};

struct Padding {
  virtual ~Padding() = default;
  int64_t pad[3] = {7, 7, 7};
};

struct Multi : Padding, PlainBase {
  RT_DESCRIBED(Multi);
  int32_t c = 0;
};

// A class that describes members it inherits from an undescribed base at an offset.
struct Mixin {
  int32_t z = 0;
  int32_t Z2() const { return z * 2; }
  void SetZ2(int32_t v) { z = v / 2; }
};

struct Flat : Padding, Mixin {
  RT_DESCRIBED(Flat);
  int32_t own = 0;
};

// Reaches a record through a getter that makes a new one on every call.
struct Holder {
  RT_DESCRIBED(Holder);
  LoginRes res;
  std::shared_ptr<BaseRes> base;
  std::shared_ptr<Item> Fresh() const { return std::make_shared<Item>(Item{99, "fresh"}); }
};

// Records without members of their own.
struct Marker {
  RT_DESCRIBED(Marker);
};
struct NamedItem : Item {
  RT_DESCRIBED(NamedItem);
};

struct Node {
  RT_DESCRIBED(Node);
  int32_t value = 0;
  std::shared_ptr<Node> next;
};

}  // namespace fixture
