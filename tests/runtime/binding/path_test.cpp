/*
 * Checks how a dotted path leads from a root context to a property or collection, and how a
 * PathFollower keeps its target current while objects along the path are replaced. ResolvePath
 * answers for the moment of the call, whereas the follower subscribes and reports value changes
 * and target changes through two separate handlers. Targets are compared by address, so an equal
 * value in another object does not pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/binding/collection.h"
#include "runtime/binding/property.h"
#include "runtime/binding/property_path.h"
#include "test_contexts.h"

namespace {

using rt::binding::PathFollower;
using rt::binding::PathTarget;
using rt::binding::PropertyBase;
using rt::binding::ResolvePath;
using namespace bindtest;

class PathTest : public ::testing::Test {
 protected:
  PathTest() : root(std::make_shared<TestRoot>()) {
    // MyData() returns a temporary pointer, but the root holds the same user, so the reference
    // stays valid after this statement.
    auto& items = root->MyData()->ItemCollection();
    items.Add(std::make_shared<TestItem>("hat"));
    items.Add(std::make_shared<TestItem>("shoe"));
  }
  // Returns a bare pointer into the contexts, usable only while something still owns them, and
  // null when the path ends at no property.
  PropertyBase* Find(const std::string& path) {
    return ResolvePath(root, path, PathTarget::Property).property;
  }
  std::shared_ptr<TestRoot> root;
};

TEST_F(PathTest, SegmentsGoThroughNestedContextsRowsAndAccessors) {
  TestUser& user = *root->MyData();
  EXPECT_EQ(Find("MyData.Profile.Gold"), &user.Profile.GoldProperty());  // accessor, by value
  EXPECT_EQ(Find("MyData.Level"), &user.LevelProperty());
  EXPECT_EQ(Find("Friend.Gold"), &root->Friend->GoldProperty());  // public pointer field
  // A number after a collection is a zero-based row index, so 1 is the "shoe" row.
  EXPECT_EQ(Find("MyData.ItemCollection.1.Name"),
            &user.ItemCollection().GetItemAs<TestItem>(1)->NameProperty());
  EXPECT_EQ(Find("MyData.Profile.Kind"), &user.Profile.KindProperty());
  // The declaration names the value as it is bound, whatever the accessor is called.
  EXPECT_EQ(Find("MyData.Profile.Atlas"), &user.Profile.AtlasKindProperty());
  EXPECT_EQ(ResolvePath(root, "MyData.ItemCollection", PathTarget::Collection).collection,
            &user.ItemCollection());
}

TEST_F(PathTest, PathsThatLeadToNoPropertyResolveToNothing) {
  // The list covers paths that end on a context or a row, unknown names, a step beyond a property,
  // index 2 with two rows, indexes that are no valid number, empty segments, and member names that
  // differ from the bound ones.
  for (const char* path :
       {"", "MyData", "MyData.Profile", "MyData.Nope", "MyData.Profile.Gold.Deeper",
        "MyData.ItemCollection.2.Name", "MyData.ItemCollection.x.Name",
        "MyData.ItemCollection.-1.Name", "MyData.ItemCollection.1", "MyData..Level",
        "MyData.Profile.GoldProperty", "MyData.Profile.AtlasKind", ".MyData.Level",
        "MyData.Level."}) {
    EXPECT_EQ(Find(path), nullptr) << path;
  }
  // The path is valid but ends at a property, so asking for a collection yields null. An empty
  // root gives a result that tests false.
  EXPECT_EQ(ResolvePath(root, "MyData.Level", PathTarget::Collection).collection, nullptr);
  EXPECT_FALSE(
      ResolvePath(std::shared_ptr<rt::binding::Context>(), "MyData.Level", PathTarget::Property));
}

TEST_F(PathTest, NoneNestedContextOnTheWayResolvesToNothing) {
  // Resetting the field notifies nobody; the lookup still sees it because each call walks the path
  // afresh.
  root->Friend.reset();
  EXPECT_EQ(Find("Friend.Gold"), nullptr);
  root->SetMyData(nullptr);
  EXPECT_EQ(Find("MyData.Level"), nullptr);
}

TEST_F(PathTest, DerivedContextsExposeTheirOwnAndInheritedMembers) {
  auto guest = std::make_shared<TestGuestUser>();
  root->SetMyData(guest);
  EXPECT_EQ(Find("MyData.Visits"), &guest->VisitsProperty());
  EXPECT_EQ(Find("MyData.Profile.Gold"), &guest->Profile.GoldProperty());
}

TEST_F(PathTest, FollowerFollowsTheValueWhenANestedContextIsReplaced) {
  PathFollower follower;
  int values = 0;
  int targets = 0;
  follower.SetHandlers([&] { ++values; }, [&] { ++targets; });
  follower.Follow(root, "MyData.Profile.Gold", PathTarget::Property);
  // Holding the first user keeps it alive after it is replaced, so the test can still write to it
  // and later put it back.
  std::shared_ptr<TestUser> first = root->MyData();
  ASSERT_EQ(follower.Property(), &first->Profile.GoldProperty());
  first->Profile.SetGold(5);
  EXPECT_EQ(values, 1);

  auto second = std::make_shared<TestUser>();
  // Replacing the user raises the target handler alone: values is still 1 below, although the
  // follower now reads another property.
  root->SetMyData(second);
  EXPECT_EQ(targets, 1);
  EXPECT_EQ(follower.Property(), &second->Profile.GoldProperty());
  first->Profile.SetGold(6);  // the old context no longer reaches the follower
  EXPECT_EQ(values, 1);
  second->Profile.SetGold(7);
  EXPECT_EQ(values, 2);

  root->SetMyData(nullptr);
  EXPECT_EQ(targets, 2);
  EXPECT_EQ(follower.Property(), nullptr);
  root->SetMyData(first);
  EXPECT_EQ(follower.Property(), &first->Profile.GoldProperty());
  // One subscriber after going away and coming back shows that the follower neither leaves old
  // subscriptions behind nor doubles them.
  EXPECT_EQ(first->Profile.GoldProperty().SubscriberCount(), 1);
  EXPECT_EQ(second->Profile.GoldProperty().SubscriberCount(), 0);
}

TEST_F(PathTest, FollowerFollowsTheRowAtItsIndex) {
  PathFollower follower;
  int targets = 0;
  follower.SetHandlers(nullptr, [&] { ++targets; });
  follower.Follow(root, "MyData.ItemCollection.0.Name", PathTarget::Property);
  auto& items = root->MyData()->ItemCollection();
  std::shared_ptr<TestItem> hat = items.GetItemAs<TestItem>(0);
  ASSERT_EQ(follower.Property(), &hat->NameProperty());
  // "shoe" slides from index 1 to 0, so the same path now means another row and counts as a new
  // target.
  items.RemoveAt(0);
  EXPECT_EQ(targets, 1);
  EXPECT_EQ(follower.Property(), &items.GetItemAs<TestItem>(0)->NameProperty());  // "shoe"
  items.Add(std::make_shared<TestItem>("cap"));  // row 0 unchanged: no new target
  EXPECT_EQ(targets, 1);
  items.Clear();
  EXPECT_EQ(follower.Property(), nullptr);
  EXPECT_EQ(targets, 2);
  auto hatAgain = std::make_shared<TestItem>("hat");
  items.Add(hatAgain);  // a row appears at the index again
  EXPECT_EQ(follower.Property(), &hatAgain->NameProperty());
  EXPECT_EQ(targets, 3);
}

TEST_F(PathTest, ANestedContextStaysAliveWhileAPathGoesThroughIt) {
  PathFollower follower;
  follower.SetHandlers(nullptr, nullptr);
  follower.Follow(root, "Friend.Gold", PathTarget::Property);
  // A weak pointer watches the old profile without keeping it alive, so until Reset only the
  // follower can be holding it.
  std::weak_ptr<TestProfile> old = root->Friend;
  root->Friend = std::make_shared<TestProfile>();  // replaced without telling anyone
  ASSERT_FALSE(old.expired());
  EXPECT_EQ(follower.Property(), &old.lock()->GoldProperty());  // still a live object
  follower.Reset();
  EXPECT_TRUE(old.expired());
}

TEST_F(PathTest, TypedViews) {
  PropertyBase* level = Find("MyData.Level");
  EXPECT_EQ(rt::binding::PropertyAs<int32_t>(level), &root->MyData()->LevelProperty());
  // A typed view of the wrong value type is null rather than a reinterpreted property, so callers
  // can test for the type this way.
  EXPECT_EQ(rt::binding::PropertyAs<bool>(level), nullptr);
  EXPECT_NE(rt::binding::PropertyAs<eKind>(Find("MyData.Profile.Kind")), nullptr);
}

TEST_F(PathTest, ResetEndsEverySubscription) {
  PathFollower follower;
  int values = 0;
  follower.SetHandlers([&] { ++values; }, nullptr);
  follower.Follow(root, "MyData.Level", PathTarget::Property);
  follower.Reset();
  root->MyData()->LevelProperty().SetValue(3);
  EXPECT_EQ(values, 0);
  // The count shows that the subscription itself is gone, not merely that the handler was
  // silenced.
  EXPECT_EQ(root->MyData()->LevelProperty().SubscriberCount(), 0);
}

}  // namespace
