#include <gtest/gtest.h>

#include <memory>

#include "runtime/engine/kind_registry.h"

namespace engine_test {
namespace {

// A kind with a family: members of both classes are listed under the base.
struct Widget : rt::Listed<Widget> {
  explicit Widget(int id) : id(id) {}
  virtual ~Widget() = default;
  int id;
};
struct Label : Widget {
  using Widget::Widget;
};

std::vector<int> Ids() {
  std::vector<int> out;
  for (Widget* w : rt::KindRegistry<Widget>::Items()) out.push_back(w->id);
  return out;
}

TEST(KindRegistryTest, ListsMembersInOrderThroughRemovalsAndCopies) {
  ASSERT_EQ(rt::KindRegistry<Widget>::Count(), 0u);
  auto a = std::make_unique<Widget>(1);
  auto b = std::make_unique<Label>(2);
  auto c = std::make_unique<Label>(3);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
  uint64_t version = rt::KindRegistry<Widget>::Version();
  b.reset();
  EXPECT_NE(rt::KindRegistry<Widget>::Version(), version) << "caches see the change";
  EXPECT_EQ(Ids(), (std::vector<int>{1, 3})) << "order kept across a removal";
  Label copy(*c);
  copy.id = 4;
  EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 4})) << "a copy is a new member";
  a.reset();
  auto d = std::make_unique<Widget>(5);
  EXPECT_EQ(Ids(), (std::vector<int>{3, 4, 5}));
  std::vector<Widget*> snapshot = rt::KindRegistry<Widget>::Snapshot();
  c.reset();
  EXPECT_EQ(snapshot.size(), 3u) << "a snapshot is not changed by later removals";
  EXPECT_EQ(rt::KindRegistry<Widget>::Count(), 2u);
}

}  // namespace
}  // namespace engine_test
