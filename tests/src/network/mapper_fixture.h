#pragma once
// Records of every member kind the mappers meet, for the rule tables.

#include <cstdint>

#include "network/json/json_date_time.h"
#include "network/messages/catalogue_pattern.h"

namespace mapper_fixture {

#define FIXTURE_COLOR_MEMBERS(X) X(Red, 0) X(Green, 1) X(Blue, 2)

struct Inner {
  QM_RECORD(Inner);
  int32_t a = 0;
  proto::String s;
};

struct Sample {
  QM_RECORD(Sample);
  RT_NESTED_ENUM(Color, int32_t, FIXTURE_COLOR_MEMBERS);
  int32_t i = 0;
  int64_t l = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  proto::String s;
  Color color = Color::Red;
  proto::List<int32_t> ints;
  proto::Map<int32_t, proto::Obj<Inner>> byInt;
  proto::Map<int64_t, int32_t> byLong;
  proto::Obj<Inner> inner;
  proto::JsonObject free;
  rt::DateTime when;
};

struct Node {
  QM_RECORD(Node);
  int32_t v = 0;
  proto::Obj<Node> child;
};

// Read-write properties beside a field, and a read-only one.
struct WithProperties {
  QM_RECORD(WithProperties);
  int64_t i() const { return i_; }
  void SetI(int64_t v) { i_ = v; }
  int64_t l() const { return l_; }
  void SetL(int64_t v) { l_ = v; }
  int32_t Total() const { return 99; }
  int32_t a = 0;

 private:
  int64_t i_ = 0;
  int64_t l_ = 0;
};

}  // namespace mapper_fixture
