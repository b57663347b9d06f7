// The depth sort's registry of drawables: the walk sees exactly the registered ones in id order,
// whatever mix of arrivals, departures and returns came before, as an ordered map would.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "field/depth/qm_drawable_registry.h"

namespace {

struct Item {
  int id;
};

std::vector<std::pair<int, Item*>> Walk(const QmDrawableRegistry<Item>& registry) {
  std::vector<std::pair<int, Item*>> out;
  for (const auto& e : registry.Entries()) {
    if (e.item) out.emplace_back(e.id, e.item);
  }
  return out;
}

std::vector<std::pair<int, Item*>> Walk(const std::map<int, Item*>& reference) {
  return {reference.begin(), reference.end()};
}

TEST(DrawableRegistryTest, AnswersAndWalksAsAnOrderedMapDoes) {
  // Ids mostly rising as new objects come, with old ones switched off and on again among them.
  struct Mix {
    unsigned seed;
    int ids;
    int removeOneIn;
  };
  for (const Mix mix : {Mix{1, 40, 2}, Mix{2, 300, 3}, Mix{3, 300, 1}, Mix{4, 2000, 4}}) {
    SCOPED_TRACE(mix.seed);
    std::vector<Item> items(static_cast<size_t>(mix.ids));
    for (int i = 0; i < mix.ids; ++i) items[static_cast<size_t>(i)].id = i;
    QmDrawableRegistry<Item> registry;
    std::map<int, Item*> reference;
    std::mt19937 rng(mix.seed);
    int next = 0;
    for (int step = 0; step < mix.ids * 6; ++step) {
      const int roll = static_cast<int>(rng() % 6);
      int id;
      if (roll == 0 && next < mix.ids) {
        id = next++;  // a new object
      } else {
        id = static_cast<int>(rng() % static_cast<unsigned>(std::max(next, 1)));
      }
      Item* item = &items[static_cast<size_t>(id)];
      if (roll < 3 || static_cast<int>(rng() % static_cast<unsigned>(mix.removeOneIn)) != 0) {
        const bool added = reference.emplace(id, item).second;
        ASSERT_EQ(registry.Add(id, item), added) << "add " << id << " at step " << step;
      } else {
        const bool removed = reference.erase(id) == 1;
        ASSERT_EQ(registry.Remove(id), removed) << "remove " << id << " at step " << step;
      }
      ASSERT_EQ(registry.Count(), reference.size());
      if (step % 17 == 0) {
        ASSERT_EQ(Walk(registry), Walk(reference)) << "at step " << step;
      }
    }
    EXPECT_EQ(Walk(registry), Walk(reference));
    // The holes never outnumber the live entries by more than the one that triggers the sweep.
    EXPECT_LE(registry.Entries().size(), 2 * registry.Count() + 1);
  }
}

TEST(DrawableRegistryTest, ADrawableComingBackTakesItsPlaceAndAnEmptiedRegistryHoldsNothing) {
  Item a{1}, b{2}, c{3};
  QmDrawableRegistry<Item> registry;
  ASSERT_TRUE(registry.Add(1, &a));
  ASSERT_TRUE(registry.Add(3, &c));
  ASSERT_TRUE(registry.Add(2, &b));  // an older id arrives late: it goes between
  EXPECT_FALSE(registry.Add(2, &b));
  ASSERT_TRUE(registry.Remove(2));
  EXPECT_FALSE(registry.Remove(2));
  ASSERT_TRUE(registry.Add(2, &b));
  EXPECT_EQ(Walk(registry), (std::vector<std::pair<int, Item*>>{{1, &a}, {2, &b}, {3, &c}}));
  for (int id : {3, 1, 2}) ASSERT_TRUE(registry.Remove(id));
  EXPECT_EQ(registry.Count(), 0u);
  EXPECT_TRUE(Walk(registry).empty());
  EXPECT_FALSE(registry.Remove(1));
  registry.Clear();
  EXPECT_TRUE(registry.Entries().empty());
}

}  // namespace
