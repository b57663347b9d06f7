/*
 * Feeds values from a view model into labels, sprites, textures, visibility and lists of rows,
 * then checks what the widgets show. The fixture puts one ShopContext on the panel, and bindings
 * on objects below it look up their paths there when the first Step starts them. From then on a
 * changed property reaches its widget at once, without a step, while changes to a collection are
 * checked after further steps, which gather several of them into one layout. In the rows tests
 * each item gets its own copy of an inactive template, and the copy's binding reads from that item
 * instead of the shop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/base/members.h"
#include "runtime/binding/collection.h"
#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_table.h"
#include "runtime/ui/controls/widget_bindings.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

namespace ui_test {

// The context of a single row: the template's "Name" path is resolved against an object of this
// type, not against the shop.
class RowContext : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(RowContext);
  explicit RowContext(std::string n = "") { name.SetValue(std::move(n)); }
  rt::binding::Property<std::string> name;
};

// The context behind the whole panel. Its open flag starts as true, so a widget bound to it stays
// visible until a test sets it to false.
class ShopContext : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(ShopContext);
  rt::binding::Property<std::string> title;
  rt::binding::Property<int32_t> coins{0};
  rt::binding::Property<std::string> icon;
  rt::binding::Property<std::string> picture;
  rt::binding::Property<bool> open{true};
  rt::binding::Collection goods;
};

// The registered names are what a binding path is matched with. A property is registered with the
// suffix "Property" and bound without it, so the path "Name" finds "NameProperty"; the collection
// is registered and bound under the plain name "Goods".
RT_RECORD(RowContext, rt::binding::Context, RT_FIELD_AS("NameProperty", name))
RT_RECORD(ShopContext, rt::binding::Context, RT_FIELD_AS("TitleProperty", title),
          RT_FIELD_AS("CoinsProperty", coins), RT_FIELD_AS("IconProperty", icon),
          RT_FIELD_AS("PictureProperty", picture), RT_FIELD_AS("OpenProperty", open),
          RT_FIELD_AS("Goods", goods))

namespace {

using rt::ui::UICollectionRowsBinding;

// A drawn widget that may be copied, as rows made from a template need.
class CopyableQuad : public rt::Cloneable<CopyableQuad, QuadWidget> {};

class WidgetBindingTest : public ControlTest {
 protected:
  // The member initializer of shop has run before this body, so the context is already there when
  // the panel gets it.
  WidgetBindingTest() { rt::binding::RootContext::FindOrAdd(panel->GetGameObject())->SetContext(shop); }
  // The loader is static and outlives a test, while the one set below captures locals of the test
  // body by reference. Clearing it here keeps a later test from calling into variables that are
  // gone.
  ~WidgetBindingTest() override { rt::ui::UITextureBinding::SetLoader(nullptr); }
  template <class B>
  B* BindTo(rt::GameObject* go, const char* path) {
    auto* b = go->AddComponent<B>();
    // The path has to be in place before the first Step, because the binding is resolved when the
    // component starts.
    b->SetPath(path);
    return b;
  }
  std::shared_ptr<ShopContext> shop = std::make_shared<ShopContext>();
};

TEST_F(WidgetBindingTest, LabelSpriteTextureAndVisibilityFollowTheContext) {
  rt::GameObject* lo = Child(panel->GetGameObject(), "title");
  auto* label = lo->AddComponent<rt::ui::UILabel>();
  BindTo<rt::ui::UILabelTextBinding>(lo, "Title");
  rt::GameObject* co = Child(panel->GetGameObject(), "coins");
  auto* coins = co->AddComponent<rt::ui::UILabel>();
  // N0 groups the digits and drops decimals, so 12500 becomes "12,500 G" and 3 becomes "3 G".
  BindTo<rt::ui::UILabelTextBinding>(co, "Coins")->SetFormat("{0:N0} G");

  auto atlas = rt::ui::UIAtlas::Create("icons");
  rt::ui::UISpriteData big;
  big.name = "icon_big";
  big.width = 64;
  big.height = 32;
  atlas->SetSpriteList({big});
  rt::GameObject* so = Child(panel->GetGameObject(), "icon");
  auto* sprite = so->AddComponent<rt::ui::UISprite>();
  sprite->SetAtlas(atlas.get());
  // A size unlike the atlas entry's 64 x 32, so that the later width of 64 can only come from the
  // pixel-perfect resize.
  sprite->SetDimensions(10, 10);
  auto* sb = BindTo<rt::ui::UISpriteNameBinding>(so, "Icon");
  // The format builds the sprite name from the value: "big" becomes "icon_big", the one entry in
  // the atlas.
  sb->SetFormat("icon_{0}");
  sb->SetPixelPerfect(true);

  std::vector<std::string> loaded;
  auto pic = std::make_shared<rt::Texture2D>(8, 4);
  // Records each requested name, so the test can tell a texture that was cleared from one that was
  // looked up and not found.
  rt::ui::UITextureBinding::SetLoader([&](const std::string& name) {
    loaded.push_back(name);
    return name == "shop/front" ? pic : nullptr;
  });
  rt::GameObject* to = Child(panel->GetGameObject(), "picture");
  auto* texture = to->AddComponent<rt::ui::UITexture>();
  BindTo<rt::ui::UITextureBinding>(to, "Picture")->pixelPerfect = true;

  QuadWidget* door = Hit("door", 0, 0);
  BindTo<rt::ui::UIWidgetVisibilityBinding>(door->GetGameObject(), "Open");

  // These values are set before the bindings have started, so the checks after the Step cover the
  // initial read, not a change notification.
  shop->title.SetValue("Market");
  shop->coins.SetValue(12500);
  shop->icon.SetValue("big");
  shop->picture.SetValue("shop/front");
  h.Step();  // bindings bind at their start
  EXPECT_EQ(label->text(), "Market");
  EXPECT_EQ(coins->text(), "12,500 G");
  EXPECT_EQ(sprite->spriteName(), "icon_big");
  EXPECT_EQ(sprite->width(), 64);  // pixel perfect: the sprite's own size
  EXPECT_EQ(texture->mainTexture(), pic);
  EXPECT_EQ(texture->width(), 8);
  EXPECT_TRUE(door->Enabled());

  // No Step follows these changes: the checks below pass only if each binding writes to its widget
  // during SetValue.
  shop->title.SetValue("Closed");
  shop->coins.SetValue(3);
  shop->picture.SetValue("");
  shop->open.SetValue(false);
  EXPECT_EQ(label->text(), "Closed");
  EXPECT_EQ(coins->text(), "3 G");
  EXPECT_EQ(texture->mainTexture(), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"shop/front"}));  // an empty name loads nothing
  // Hidden, the widget neither draws nor takes touches, but its object stays on.
  EXPECT_FALSE(door->Enabled());
  EXPECT_FALSE(door->GetGameObject()->GetComponent<rt::Collider>()->Enabled());
  EXPECT_TRUE(door->GetGameObject()->ActiveInHierarchy());
  int presses = 0;
  door->GetGameObject()->AddComponent<rt::ui::UIEventListener>()->onPress = [&](rt::GameObject*, bool) { ++presses; };
  Tap(0, 0);
  EXPECT_EQ(presses, 0);
  shop->open.SetValue(true);
  Tap(0, 0);
  // One tap calls onPress twice, once for down and once for up. The tap made while the door was
  // hidden added nothing, so the total is 2.
  EXPECT_EQ(presses, 2);
  // What was off before hiding (a disabled button's collider) stays off when shown again.
  rt::Collider* collider = door->GetGameObject()->GetComponent<rt::Collider>();
  collider->SetEnabled(false);
  shop->open.SetValue(false);
  shop->open.SetValue(true);
  EXPECT_TRUE(door->Enabled());
  EXPECT_FALSE(collider->Enabled());

  // A new context: everything follows it.
  auto other = std::make_shared<ShopContext>();
  other->title.SetValue("Bakery");
  // The same root context component gets the new object, and the bindings below it must let go of
  // the old shop and read again without a Step.
  rt::binding::RootContext::FindOrAdd(panel->GetGameObject())->SetContext(other);
  EXPECT_EQ(label->text(), "Bakery");
}

// A grid of rows made from a label template, each showing its item's name.
class RowsBindingTest : public WidgetBindingTest {
 protected:
  // Builds the grid, the template and the rows binding, all before the first Step. The template
  // sits beside the grid and not in it, so the grid's child list holds nothing but rows, and it is
  // inactive so that it is not shown itself.
  RowsBindingTest() {
    rt::GameObject* go = Child(panel->GetGameObject(), "grid");
    grid = go->AddComponent<rt::ui::UIGrid>();
    grid->cellHeight = 40;
    grid->arrangement = rt::ui::UIGrid::Arrangement::Vertical;
    // Counts finished layouts, which lets the tests check that a batch of collection changes costs
    // a single one.
    grid->onReposition.emplace_back([this] { ++layouts; });
    tmpl = Child(panel->GetGameObject(), "rowTemplate");
    tmpl->AddComponent<rt::ui::UILabel>();
    BindTo<rt::ui::UILabelTextBinding>(tmpl, "Name");
    tmpl->SetActive(false);
    rows = BindTo<UICollectionRowsBinding>(go, "Goods");
    rows->itemTemplate = tmpl;
  }
  // The names the rows show, top to bottom by where the grid put them.
  std::vector<std::string> Shown() {
    std::vector<std::pair<float, std::string>> placed;
    // Rows lower down have a smaller y, so the negated y sorts the top row first: rows at 0 and
    // -40 get the keys 0 and 40. Sorting by position tests the layout itself and not just the
    // order in Rows().
    for (rt::GameObject* r : rows->Rows())
      placed.emplace_back(-r->GetTransform()->LocalPosition().y, r->GetComponent<rt::ui::UILabel>()->text());
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> names;
    for (auto& [y, n] : placed) names.push_back(n);
    return names;
  }
  rt::ui::UIGrid* grid = nullptr;
  rt::GameObject* tmpl = nullptr;
  UICollectionRowsBinding* rows = nullptr;
  int layouts = 0;
};

TEST_F(RowsBindingTest, RowsFollowAddsRemovesAndMovesOfTheCollection) {
  // Both items are in the collection before the binding starts, so these rows come from its
  // initial fill.
  shop->goods.Add(std::make_shared<RowContext>("apple"));
  shop->goods.Add(std::make_shared<RowContext>("bread"));
  h.Step(3);
  ASSERT_EQ(rows->Rows().size(), 2u);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"apple", "bread"}));
  EXPECT_EQ(layouts, 2);  // the grid's own first layout, then once for both rows
  EXPECT_FALSE(tmpl->ActiveSelf());  // the template itself stays out

  // Insert in the middle, remove the first, and move the last to the top (remove + insert).
  shop->goods.Insert(1, std::make_shared<RowContext>("cheese"));
  // The list goes from apple, cheese, bread to cheese, bread. The shared pointer taken next keeps
  // bread alive while it is out of the collection, and putting it in at 0 gives bread, cheese.
  shop->goods.RemoveAt(0);
  auto bread = shop->goods.GetItem(1);
  shop->goods.RemoveAt(1);
  shop->goods.Insert(0, bread);
  h.Step(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"bread", "cheese"}));
  // Four changes to the collection before the steps add just one layout, from 2 to 3.
  EXPECT_EQ(layouts, 3);
  // Rows' own bindings follow their item.
  std::static_pointer_cast<RowContext>(bread)->name.SetValue("rye");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"rye", "cheese"}));
  // Cells sit one under the other, 40 apart, in the collection's order.
  std::vector<rt::GameObject*> r = rows->Rows();
  EXPECT_FLOAT_EQ(r[1]->GetTransform()->LocalPosition().y - r[0]->GetTransform()->LocalPosition().y, -40);

  shop->goods.Clear();
  h.Step(2);
  EXPECT_TRUE(rows->Rows().empty());
  // The grid must be free of the old rows as well, not only the binding's own list; emptying it
  // counts as one more layout.
  EXPECT_EQ(grid->GetChildList().size(), 0u);
  EXPECT_EQ(layouts, 4);

  // Another context with its own goods: the rows are made again for it.
  auto other = std::make_shared<ShopContext>();
  other->goods.Add(std::make_shared<RowContext>("fish"));
  rt::binding::RootContext::FindOrAdd(panel->GetGameObject())->SetContext(other);
  h.Step(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"fish"}));
}

TEST_F(RowsBindingTest, ATableKeepsTheCollectionsOrderToo) {
  rt::GameObject* go = Child(panel->GetGameObject(), "table");
  auto* table = go->AddComponent<rt::ui::UITable>();
  table->columns = 1;
  auto* b = BindTo<UICollectionRowsBinding>(go, "Goods");
  rt::GameObject* cell = Child(panel->GetGameObject(), "cell");
  auto* q = cell->AddComponent<CopyableQuad>();
  q->SetDimensions(100, 30);
  BindTo<rt::ui::UILabelTextBinding>(cell, "Name");
  cell->SetActive(false);
  b->itemTemplate = cell;
  // The names are out of alphabetical order on purpose: a table sorting by name would put "a"
  // first, and the checks below would fail.
  for (const char* n : {"c", "a", "b"}) shop->goods.Add(std::make_shared<RowContext>(n));
  h.Step(3);
  // The fixture's grid is bound to the same goods and makes rows of its own, so the rows are taken
  // from this binding.
  std::vector<rt::GameObject*> r = b->Rows();
  ASSERT_EQ(r.size(), 3u);
  // Down the table in the collection's order, not by name.
  EXPECT_GT(r[0]->GetTransform()->LocalPosition().y, r[1]->GetTransform()->LocalPosition().y);
  EXPECT_GT(r[1]->GetTransform()->LocalPosition().y, r[2]->GetTransform()->LocalPosition().y);
  EXPECT_EQ(table->GetChildList().front()->GetGameObject(), r[0]);
}

}  // namespace
}  // namespace ui_test
