/*
 * Runs bindings inside a small scene: a holder component carries a context, a binding on the same
 * object or below it finds that holder, follows a dotted path to a property and passes each value
 * to a target. Tests build the objects, call Step so that the bindings start, then change
 * properties and compare the recorded calls. Once bound, changes arrive at once, without another
 * Step. Receivers record every call in order, so a missing, repeated or late one shows up. The
 * later tests cover text, boolean, visibility, sprite, collection and multi-path bindings in the
 * same way.
 */
#include "runtime/binding/binding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine_harness.h"
#include "runtime/base/members.h"
#include "runtime/binding/collection_binding.h"
#include "runtime/binding/context_link.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/multi_path_binding.h"
#include "runtime/binding/text_binding.h"
#include "runtime/binding/value_binding.h"
#include "runtime/engine/game_object.h"
#include "test_contexts.h"

namespace {

using rt::GameObject;
using rt::binding::DataContext;
using rt::binding::RootContext;
using rt::binding::ValueBinding;
using namespace bindtest;

// A plain component with a setter, standing in for a widget.
struct Counter : rt::Component {
  // Every value received, in order, so that an extra call is as visible as a missing one.
  std::vector<int32_t> values;
  void SetCount(int32_t v) { values.push_back(v); }
};

// Components that declare links (registered once for the whole program).
struct UserWindow : rt::Component {};
// Has no link of its own; it is matched through its base class.
struct DerivedUserWindow : UserWindow {};
struct OnlyChildUserWindow : rt::Component {};
struct ProfileWindow : rt::Component {};
// The initializer runs the registrations once during static initialization, before any test. Each
// link pairs a test on the object with a context type. The flag true limits the link to bindings
// on that very object, so its children look further up.
const bool kLinks = [] {
  rt::binding::RegisterContextLink(&GameObject::Is<UserWindow>, {&rt::TypeOf<TestUser>(), false});
  rt::binding::RegisterContextLink(&GameObject::Is<OnlyChildUserWindow>,
                                   {&rt::TypeOf<TestUser>(), true});
  rt::binding::RegisterContextLink(&GameObject::Is<ProfileWindow>,
                                   {&rt::TypeOf<TestProfile>(), false});
  return true;
}();

class BindingTest : public ::testing::Test {
 protected:
  GameObject* Make(const char* name, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name);
    if (parent) g->SetParent(parent, false);
    return g;
  }
  // A value binding on `object` whose target is a Counter on the same object.
  ValueBinding* Bind(GameObject* object, std::string path, std::string typeName = {}) {
    // Several bindings on one object would share this Counter. Path, type name and target are all
    // set here because the binding reads them when it starts, at the next Step or when its object
    // is shown.
    Counter* counter = object->GetOrAddComponent<Counter>();
    auto* b = object->AddComponent<ValueBinding>();
    b->SetPath(std::move(path));
    b->SetContextTypeName(std::move(typeName));
    b->SetTarget(counter, &Counter::SetCount);
    return b;
  }
  // Each Step runs one frame of the engine.
  testing_support::EngineHarness h;
};

TEST_F(BindingTest, AppliesTheValueAtStartAndEveryChangeAfter) {
  auto root = std::make_shared<TestRoot>();
  GameObject* window = Make("window");
  RootContext::FindOrAdd(window)->SetContext(root);
  GameObject* label = Make("label", window);
  ValueBinding* b = Bind(label, "MyData.Profile.Gold");
  Counter* counter = label->GetComponent<Counter>();
  // Set before the first frame, so the 3 arrives as the starting value and not as a change.
  root->MyData()->Profile.SetGold(3);
  EXPECT_TRUE(counter->values.empty());  // binds at its first frame
  h.Step();
  EXPECT_TRUE(b->IsBound());
  EXPECT_EQ(counter->values, (std::vector<int32_t>{3}));
  // Writing an equal value is not a change and must not reach the counter; only the 9 does.
  root->MyData()->Profile.SetGold(3);
  root->MyData()->Profile.SetGold(9);
  EXPECT_EQ(counter->values, (std::vector<int32_t>{3, 9}));
  // FindOrAdd returns the existing holder and does not add a second one.
  EXPECT_EQ(RootContext::FindOrAdd(window), window->GetComponent<RootContext>());
}

TEST_F(BindingTest, FollowsTheValueWhenANestedContextOrTheHolderContextIsReplaced) {
  auto root = std::make_shared<TestRoot>();
  GameObject* window = Make("window");
  auto* holder = window->AddComponent<DataContext>();
  holder->SetContext(root);
  // The binding sits on the same object as its holder, which counts as the nearest.
  ValueBinding* b = Bind(window, "MyData.Level");
  Counter* counter = window->GetComponent<Counter>();
  h.Step();
  auto user = std::make_shared<TestUser>();
  user->LevelProperty().SetValue(12);
  // Replaces an object in the middle of the path. The binding must move to the new user and apply
  // its level, 12, at once.
  root->SetMyData(user);
  EXPECT_EQ(counter->values, (std::vector<int32_t>{0, 12}));

  auto other = std::make_shared<TestRoot>();
  other->MyData()->LevelProperty().SetValue(40);
  // Now the start of the path changes, so everything below it is resolved again and 40 is applied.
  holder->SetContext(other);
  EXPECT_EQ(counter->values, (std::vector<int32_t>{0, 12, 40}));
  user->LevelProperty().SetValue(13);  // the old root no longer reaches the binding
  EXPECT_EQ(counter->values.size(), 3u);
  // No subscription may stay behind on the old user, or it could still call the binding.
  EXPECT_EQ(user->LevelProperty().SubscriberCount(), 0);
  EXPECT_TRUE(b->LastApplied());
}

TEST_F(BindingTest, WithoutATypeNameTheNearestHolderIsUsed) {
  auto outer = std::make_shared<TestUser>();
  auto inner = std::make_shared<TestUser>();
  outer->LevelProperty().SetValue(1);
  inner->LevelProperty().SetValue(2);
  GameObject* top = Make("top");
  top->AddComponent<DataContext>()->SetContext(outer);
  GameObject* row = Make("row", top);
  row->AddComponent<DataContext>()->SetContext(inner);
  GameObject* label = Make("label", row);
  Bind(label, "Level");
  GameObject* side = Make("side", top);
  // The holder on row is not an ancestor of side, so this lookup goes straight up to top.
  Bind(side, "Level");
  h.Step();
  EXPECT_EQ(label->GetComponent<Counter>()->values, (std::vector<int32_t>{2}));
  EXPECT_EQ(side->GetComponent<Counter>()->values, (std::vector<int32_t>{1}));
}

TEST_F(BindingTest, TypeNameFindsTheNearestHolderWithALinkAndHonoursOnlyChildLinks) {
  auto farUser = std::make_shared<TestUser>();
  auto nearUser = std::make_shared<TestUser>();
  auto profile = std::make_shared<TestProfile>();
  farUser->LevelProperty().SetValue(1);
  nearUser->LevelProperty().SetValue(2);
  // top (holder, UserWindow) > mid (holder, DerivedUserWindow) > panel (holder, ProfileWindow)
  //   > leaf; only-child links on "solo" serve bindings on solo itself.
  GameObject* top = Make("top");
  top->AddComponent<DataContext>()->SetContext(farUser);
  top->AddComponent<UserWindow>();
  GameObject* mid = Make("mid", top);
  mid->AddComponent<DataContext>()->SetContext(nearUser);
  mid->AddComponent<DerivedUserWindow>();  // a link on the base class counts
  GameObject* panel = Make("panel", mid);
  panel->AddComponent<DataContext>()->SetContext(profile);
  panel->AddComponent<ProfileWindow>();
  GameObject* leaf = Make("leaf", panel);
  // Panel is nearer but is linked to TestProfile, so the search goes on to mid and reads 2.
  Bind(leaf, "Level", "TestUser");

  auto soloUser = std::make_shared<TestUser>();
  soloUser->LevelProperty().SetValue(3);
  GameObject* solo = Make("solo", top);
  solo->AddComponent<DataContext>()->SetContext(soloUser);
  solo->AddComponent<OnlyChildUserWindow>();
  GameObject* soloChild = Make("soloChild", solo);
  // The link on solo serves only solo itself, so this child passes it by and takes 1 from top,
  // while the binding on solo below takes 3.
  Bind(soloChild, "Level", "TestUser");
  Bind(solo, "Level", "TestUser");
  GameObject* none = Make("none", panel);
  Bind(none, "Level", "None");  // "None" is no type name: the nearest holder (a profile)

  h.Step();
  EXPECT_EQ(leaf->GetComponent<Counter>()->values, (std::vector<int32_t>{2}));
  EXPECT_EQ(soloChild->GetComponent<Counter>()->values, (std::vector<int32_t>{1}));
  EXPECT_EQ(solo->GetComponent<Counter>()->values, (std::vector<int32_t>{3}));
  EXPECT_TRUE(none->GetComponent<Counter>()->values.empty());  // a profile has no Level

  // Remembers the holder found for each type name, so that later lookups need not walk up again.
  rt::binding::DataContextCache cache;
  EXPECT_EQ(rt::binding::FindDataContextByTypeName(leaf, "TestProfile", &cache),
            panel->GetComponent<DataContext>());
  EXPECT_EQ(rt::binding::FindDataContextByTypeName(leaf, "Unknown", &cache), nullptr);
  EXPECT_EQ(cache.Find("Unknown"), nullptr);  // no match is not cached
  // The cache answers while its holder lives, even when a nearer one appears.
  leaf->AddComponent<DataContext>();
  // Gives leaf both a holder and a matching link, which makes it nearer than panel for
  // TestProfile.
  leaf->AddComponent<ProfileWindow>();
  EXPECT_EQ(rt::binding::FindDataContextByTypeName(leaf, "TestProfile", &cache),
            panel->GetComponent<DataContext>());
  // Without a cache the walk is done afresh and finds the nearer holder.
  EXPECT_EQ(rt::binding::FindDataContextByTypeName(leaf, "TestProfile", nullptr),
            leaf->GetComponent<DataContext>());
  // A cached holder that has been destroyed must not be returned; the lookup has to search again
  // and now finds leaf.
  rt::Object::DestroyImmediate(panel->GetComponent<DataContext>());
  EXPECT_EQ(rt::binding::FindDataContextByTypeName(leaf, "TestProfile", &cache),
            leaf->GetComponent<DataContext>());
}

TEST_F(BindingTest, ABindingWithNoMatchBindsNothing) {
  GameObject* top = Make("top");
  top->AddComponent<DataContext>()->SetContext(std::make_shared<TestUser>());
  // The object has a holder but no link to TestRoot. A type name without a match must not fall
  // back to the nearest holder.
  Bind(top, "Level", "TestRoot");
  GameObject* lone = Make("lone");
  ValueBinding* b = Bind(lone, "Level");
  h.Step();
  EXPECT_TRUE(top->GetComponent<Counter>()->values.empty());
  EXPECT_EQ(b->GetProperty(), nullptr);
}

// Shows an object in its Update, as a tap shows a window.
struct ShowInUpdate : rt::Component {
  GameObject* show = nullptr;
  void Update() override {
    // The pointer is cleared as it is used, so the object is shown once and later frames leave it
    // alone.
    if (show) std::exchange(show, nullptr)->SetActive(true);
  }
};

// An object shown during a frame is drawn at that frame's end, before its Starts: its bindings,
// made with their paths (as a template makes them), bind as it is shown; one bound where no
// holder was finds the holder that came since when it is shown again.
TEST_F(BindingTest, ABindingShownDuringAFrameBindsAsItIsShown) {
  auto root = std::make_shared<TestRoot>();
  root->MyData()->Profile.SetGold(3);
  GameObject* window = Make("window");
  RootContext::FindOrAdd(window)->SetContext(root);
  GameObject* label = Make("label", window);
  // Hidden before the binding is added, so nothing can bind until the tap shows it.
  label->SetActive(false);
  Bind(label, "MyData.Profile.Gold");
  // Sits on an object of its own that stays active, so its Update runs while the label is still
  // hidden.
  auto* shower = Make("tap")->AddComponent<ShowInUpdate>();
  shower->show = label;
  h.Step();
  EXPECT_EQ(label->GetComponent<Counter>()->values, (std::vector<int32_t>{3})) << "bound in the frame it was shown";

  GameObject* lone = Make("lone");
  ValueBinding* b = Bind(lone, "MyData.Profile.Gold");
  h.Step();
  // The binding has had its start and found no holder, so what follows tests a second attempt.
  ASSERT_EQ(b->GetProperty(), nullptr);
  lone->SetActive(false);
  // Moved under window while hidden: a holder is now above it, but the binding looks for it only
  // when shown again.
  lone->SetParent(window, false);
  shower->show = lone;
  h.Step();
  EXPECT_EQ(lone->GetComponent<Counter>()->values, (std::vector<int32_t>{3}));
}

TEST_F(BindingTest, ADestroyedBindingIsNeverCalledAndLetsGoOfItsProperty) {
  auto user = std::make_shared<TestUser>();
  GameObject* window = Make("window");
  window->AddComponent<DataContext>()->SetContext(user);
  GameObject* label = Make("label", window);
  Bind(label, "Level");
  GameObject* other = Make("other", window);
  Bind(other, "Level");
  h.Step();
  Counter* counter = other->GetComponent<Counter>();
  // Both bindings are subscribed, so the zero further down proves that each one let go.
  ASSERT_EQ(user->LevelProperty().SubscriberCount(), 2);

  rt::Object::Destroy(label);  // the whole object, at the end of the frame
  h.Step();
  // The object and its counter stay alive, so the counter can still show whether a late call came
  // in.
  rt::Object::Destroy(other->GetComponent<ValueBinding>());  // the binding alone
  h.Step();
  EXPECT_EQ(user->LevelProperty().SubscriberCount(), 0);
  user->LevelProperty().SetValue(5);
  // Only the starting level, 0; the 5 set after the binding was destroyed must not arrive.
  EXPECT_EQ(counter->values, (std::vector<int32_t>{0}));

  // Destroyed now, its memory kept to the frame's end: it lets go at once.
  GameObject* third = Make("third", window);
  Bind(third, "Level");
  h.Step();
  ASSERT_EQ(user->LevelProperty().SubscriberCount(), 1);
  rt::Object::DestroyImmediate(third->GetComponent<ValueBinding>());
  // Checked without a Step in between: the subscription ends at the destruction, not at the end of
  // the frame.
  EXPECT_EQ(user->LevelProperty().SubscriberCount(), 0);
  user->LevelProperty().SetValue(6);
  // The 5 is the level at the time this binding started; the 6 came after its destruction.
  EXPECT_EQ(third->GetComponent<Counter>()->values, (std::vector<int32_t>{5}));
}

TEST_F(BindingTest, ADestroyedTargetIsNotCalled) {
  auto user = std::make_shared<TestUser>();
  GameObject* window = Make("window");
  window->AddComponent<DataContext>()->SetContext(user);
  // The target lives on a different object, so it can be destroyed while the binding stays
  // subscribed.
  GameObject* target = Make("target");
  auto* counter = target->AddComponent<Counter>();
  auto* b = window->AddComponent<ValueBinding>();
  b->SetPath("Level");
  b->SetTarget(counter, &Counter::SetCount);
  h.Step();
  rt::Object::DestroyImmediate(target);
  user->LevelProperty().SetValue(8);  // would reach freed memory if the target were called
  // The change still reaches the binding, which finds its target gone and reports that nothing was
  // applied.
  EXPECT_FALSE(b->LastApplied());
}

TEST_F(BindingTest, ConvertHookAndSetterTypes) {
  auto user = std::make_shared<TestUser>();
  GameObject* window = Make("window");
  window->AddComponent<DataContext>()->SetContext(user);
  ValueBinding* b = Bind(window, "Level");
  // The converter runs before the setter, on the starting value too: 0 gives 0, and 4 gives 40.
  b->SetConverter([](const rt::Value& v) { return rt::Value(*v.AsInt32() * 10); });
  h.Step();
  user->LevelProperty().SetValue(4);
  EXPECT_EQ(window->GetComponent<Counter>()->values, (std::vector<int32_t>{0, 40}));
  // A converter set after binding is used from the next change on. Its text does not fit the int
  // setter, so nothing is recorded and LastApplied turns false.
  b->SetConverter([](const rt::Value&) { return rt::Value("text"); });  // an int setter refuses
  user->LevelProperty().SetValue(5);
  EXPECT_FALSE(b->LastApplied());
  EXPECT_EQ(window->GetComponent<Counter>()->values.size(), 2u);
}

// Receivers that record what the format and bool hooks produced.
struct RecordingText : rt::binding::TextBinding {
  std::vector<std::string> texts;
  // Gets the finished text, after the format has been applied.
  void ApplyNewValue(const std::string& text) override { texts.push_back(text); }
};
struct RecordingBool : rt::binding::BooleanBinding {
  std::vector<bool> values;
  void ApplyNewValue(bool value) override { values.push_back(value); }
};

TEST_F(BindingTest, TextAndBooleanHooks) {
  auto user = std::make_shared<TestUser>();
  user->Profile.SetGold(1234567);
  GameObject* window = Make("window");
  window->AddComponent<DataContext>()->SetContext(user);
  auto* gold = window->AddComponent<RecordingText>();
  gold->SetPath("Profile.Gold");
  // N0 groups the digits in threes and writes no decimals: 1234567 becomes 1,234,567.
  gold->SetFormat("{0:N0} G");
  auto* kind = window->AddComponent<RecordingText>();
  // With no format set, an enum value is shown by its name.
  kind->SetPath("Profile.Kind");
  auto* rich = window->AddComponent<RecordingBool>();
  rich->SetPath("Profile.Gold");
  // True while the gold is above 1,000,000: 1,234,567 passes and 0 does not.
  rich->SetReference(rt::Value(1000000), rt::binding::BooleanBinding::Comparison::Greater);
  auto* poor = window->AddComponent<RecordingBool>();
  poor->SetPath("Profile.Gold");
  // With no reference value the test is whether the number is not zero. Inverted, 1,234,567 gives
  // false and 0 gives true.
  poor->SetInvert(true);
  GameObject* badge = Make("badge", window);
  // Switches its own object on and off, so the badge is a child and the other receivers on window
  // are not hidden with it.
  auto* visible = badge->AddComponent<rt::binding::VisibilityBinding>();
  visible->SetPath("Profile.Gold");
  h.Step();
  user->Profile.KindProperty().SetValue(eKind::Cash);
  user->Profile.SetGold(0);
  EXPECT_EQ(gold->texts, (std::vector<std::string>{"1,234,567 G", "0 G"}));
  EXPECT_EQ(kind->texts, (std::vector<std::string>{"None", "Cash"}));
  EXPECT_EQ(rich->values, (std::vector<bool>{true, false}));
  EXPECT_EQ(poor->values, (std::vector<bool>{false, true}));
  EXPECT_FALSE(badge->ActiveSelf());
  user->Profile.SetGold(2);
  EXPECT_TRUE(badge->ActiveSelf());  // an inactive widget still follows its value
}

struct RecordingList : rt::binding::CollectionBinding {
  std::vector<std::string> events;
  // The list binding reports single steps, and a receiver that applies them in order holds the
  // same items as the collection.
  void OnItemInsert(int position, const std::shared_ptr<rt::binding::Context>& item) override {
    events.push_back("insert " + std::to_string(position) + " " +
                     std::static_pointer_cast<TestItem>(item)->NameProperty().GetValue());
  }
  void OnItemRemove(int position) override {
    events.push_back("remove " + std::to_string(position));
  }
  void OnItemsClear() override { events.push_back("clear"); }
  // -1 means that nothing is selected, -2 that there is no collection to ask.
  void OnSelectionChange() override {
    events.push_back("select " +
                     std::to_string(GetCollection() ? GetCollection()->SelectedIndex() : -2));
  }
};

TEST_F(BindingTest, CollectionBindingMirrorsTheCollectionAndFollowsItsContext) {
  auto root = std::make_shared<TestRoot>();
  // Refers to the collection of the first user, so it is used only until SetMyData replaces that
  // user.
  auto& items = root->MyData()->ItemCollection();
  items.Add(std::make_shared<TestItem>("a"));
  GameObject* window = Make("window");
  window->AddComponent<DataContext>()->SetContext(root);
  auto* list = window->AddComponent<RecordingList>();
  list->SetPath("MyData.ItemCollection");
  h.Step();
  items.Add(std::make_shared<TestItem>("b"));
  items.SelectItem(1);
  items.RemoveAt(0);
  auto user = std::make_shared<TestUser>();
  user->ItemCollection().Add(std::make_shared<TestItem>("c"));
  // The new user brings another collection: the old rows are cleared, then the new items are
  // inserted and the selection is reported again.
  root->SetMyData(user);
  rt::Object::DestroyImmediate(list);
  // The events are still readable because a destroyed component keeps its memory until the frame
  // ends, so no Step may come in between. Starting gives an insert for each item and then one
  // select; removing item 0 gives no select, and destroying the binding ends with a clear.
  EXPECT_EQ(list->events,
            (std::vector<std::string>{"insert 0 a", "select -1", "insert 1 b", "select 1",
                                      "remove 0", "clear", "insert 0 c", "select -1", "clear"}));
}

}  // namespace

namespace {

// Sum of two paths, each from its own holder, as a two-path numeric binding would show it.
struct SumOfTwo : rt::binding::MultiPathBinding {
  std::vector<double> sums;
  // Runs for a change on either path and reads both again. A sum is recorded only when both can be
  // read, so a half-bound state leaves no entry.
  void OnChange() override {
    auto a = ReadAsDouble(0);
    auto b = ReadAsDouble(1);
    if (a && b) sums.push_back(*a + *b);
  }
};

struct RecordingSprite : rt::binding::SpriteBinding {
  std::vector<std::string> names;
  void SetSpriteName(const std::string& name) override { names.push_back(name); }
};

TEST_F(BindingTest, MultiPathAndSpriteBindings) {
  auto user = std::make_shared<TestUser>();
  auto profile = std::make_shared<TestProfile>();
  user->LevelProperty().SetValue(2);
  profile->SetGold(40);
  GameObject* top = Make("top");
  top->AddComponent<DataContext>()->SetContext(profile);
  top->AddComponent<ProfileWindow>();
  GameObject* window = Make("window", top);
  window->AddComponent<DataContext>()->SetContext(user);
  auto* sum = window->AddComponent<SumOfTwo>();
  sum->AddPath("Level");
  // Level comes from the holder on window, Gold from the one on top, which the link through
  // ProfileWindow makes findable by type name.
  sum->AddPath("Gold", "TestProfile");
  // The paths can be listed before the first frame, and without their type names.
  EXPECT_EQ(sum->ReferencedPaths(), (std::vector<std::string>{"Level", "Gold"}));
  auto* icon = window->AddComponent<RecordingSprite>();
  icon->SetPath("Level");
  // D3 pads to three digits, so level 2 names icon_002.
  icon->SetFormat("icon_{0:D3}");
  h.Step();
  user->LevelProperty().SetValue(3);
  profile->SetGold(50);
  // 2 + 40 at the start, then 3 + 40 after the level changes and 3 + 50 after the gold does: one
  // entry for each change.
  EXPECT_EQ(sum->sums, (std::vector<double>{42, 43, 53}));
  EXPECT_EQ(icon->names, (std::vector<std::string>{"icon_002", "icon_003"}));
}

}  // namespace

namespace {

TEST_F(BindingTest, WhenItsHolderIsDestroyedABindingMovesToTheNextHolderUp) {
  auto outer = std::make_shared<TestUser>();
  auto inner = std::make_shared<TestUser>();
  outer->LevelProperty().SetValue(1);
  inner->LevelProperty().SetValue(2);
  GameObject* top = Make("top");
  top->AddComponent<DataContext>()->SetContext(outer);
  // Both top and row carry a link, so the search by type name has a second match once the nearer
  // holder is gone.
  top->AddComponent<UserWindow>();
  GameObject* row = Make("row", top);
  auto* rowHolder = row->AddComponent<DataContext>();
  rowHolder->SetContext(inner);
  row->AddComponent<UserWindow>();
  GameObject* nearest = Make("nearest", row);
  Bind(nearest, "Level");
  GameObject* byName = Make("byName", row);
  Bind(byName, "Level", "TestUser");
  h.Step();
  // Only the holder goes; row and its children stay, and their bindings must look further up at
  // once, without a Step.
  rt::Object::DestroyImmediate(rowHolder);
  outer->LevelProperty().SetValue(5);
  // 2 from the inner user, 1 from the outer one as the holder is destroyed, then 5 as an ordinary
  // change there.
  EXPECT_EQ(nearest->GetComponent<Counter>()->values, (std::vector<int32_t>{2, 1, 5}));
  EXPECT_EQ(byName->GetComponent<Counter>()->values, (std::vector<int32_t>{2, 1, 5}));
  // The inner user outlives its holder, so both bindings have to unsubscribe from it themselves
  // when they move.
  EXPECT_EQ(inner->LevelProperty().SubscriberCount(), 0);
}

}  // namespace
