#pragma once
// Small contexts for the binding tests: a root with a replaceable user, a user with a nested
// profile (held by value), a list of item rows, and an enum property.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/base/enum_names.h"
#include "runtime/binding/collection.h"
#include "runtime/binding/context.h"
#include "runtime/binding/property.h"

namespace bindtest {

#define BINDTEST_KIND_MEMBERS(X) X(None, 0) X(Gold) X(Cash, 5)
RT_ENUM(eKind, int32_t, BINDTEST_KIND_MEMBERS);

using IntProperty = rt::binding::Property<int32_t>;
using TextProperty = rt::binding::Property<std::string>;
using EnumKindProperty = rt::binding::Property<eKind>;

class TestProfile : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(TestProfile);
  IntProperty& GoldProperty() { return gold_; }
  int32_t Gold() const { return gold_.GetValue(); }
  void SetGold(int32_t v) { gold_.SetValue(v); }
  EnumKindProperty& KindProperty() { return kind_; }
  // Bound as "Atlas" while the accessor is named otherwise.
  IntProperty& AtlasKindProperty() { return atlas_; }

 private:
  IntProperty gold_;
  EnumKindProperty kind_;
  IntProperty atlas_;
};

class TestItem : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(TestItem);
  TestItem() = default;
  explicit TestItem(std::string name) : name_(std::move(name)) {}
  TextProperty& NameProperty() { return name_; }

 private:
  TextProperty name_;
};

class TestUser : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(TestUser);
  TestProfile Profile;  // a nested context held by value
  rt::binding::Collection& ItemCollection() { return items_; }
  IntProperty& LevelProperty() { return level_; }

 private:
  rt::binding::Collection items_;
  IntProperty level_;
};

// A derived user: its own property, and the base's members found through it.
class TestGuestUser : public TestUser {
 public:
  RT_DESCRIBED_VIRTUAL(TestGuestUser);
  IntProperty& VisitsProperty() { return visits_; }

 private:
  IntProperty visits_;
};

class TestRoot : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(TestRoot);
  TestRoot() : myData_(std::make_shared<TestUser>()) {}
  // Read accessor of a nested context; replacing it tells the bindings.
  std::shared_ptr<TestUser> MyData() const { return myData_; }
  void SetMyData(std::shared_ptr<TestUser> user) {
    myData_ = std::move(user);
    NotifyPropertyChanged("MyData");
  }
  // A nested context in a public field.
  std::shared_ptr<TestProfile> Friend = std::make_shared<TestProfile>();

 private:
  std::shared_ptr<TestUser> myData_;
};

}  // namespace bindtest
