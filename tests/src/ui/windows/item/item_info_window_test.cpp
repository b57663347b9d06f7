// The item info window: what each entry point shows and keeps, the refused ids, the buttons of
// each kind reset between showings, and the buttons' actions (use, sell, buy, favourite).

#include "../item_info_fixture.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <optional>

#include "bench/bench_placed_blocks.h"
#include "characters/handler/qm_object_handler.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/object_pool_manager.h"
#include "network/messages/shop_messages.h"
#include "network/qm_command_function.h"
#include "context/home/cd_invite_npc.h"
#include "context/itemslot/cd_out_game_item_slot.h"
#include "context/util/qm_util_look.h"
#include "context/shop/cd_shop.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/qm_network_etc_data.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/controls/widget_bindings.h"
#include "ui/slots/economy/qm_ui_layout_dye_color_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/item/qm_item_info_neighbours.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/shared/qm_ui_sub_state.h"

namespace items_test {
namespace {

TEST_F(ItemInfoWindowTest, AnUnknownIdIsRefusedAndEachShowStartsFromFreshButtons) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  w->SetShowItemInfo(999, 0, false, true, 1, 0, 0, 0, false, true, true, false);
  Settle();
  EXPECT_TRUE(w->LastShowRefused());
  EXPECT_FALSE(Shown()) << "nothing is shown for an id without an item row";

  // A use item of the player's own: use and small sell buttons.
  w->ShowItemInfo(Stack(2, 4), nullptr, nullptr, false);
  Settle();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Info().IsShowButtonUsing());
  EXPECT_TRUE(Info().IsShowButtonSmallSell());
  EXPECT_EQ(Info().TopItemInfo->ItemName(), "apple");

  // A money kind has no button rules: it must not keep the use item's buttons.
  w->SetShowItemInfo(7, 0, false, true, 1, 0, 0, 0, false, true, true, false);
  Settle();
  EXPECT_FALSE(w->LastShowRefused());
  EXPECT_FALSE(Info().IsShowButtonUsing());
  EXPECT_FALSE(Info().IsShowButtonSmallSell());
  EXPECT_FALSE(Info().IsShowButtonCenterSell());
  EXPECT_EQ(Info().TopItemInfo->ItemName(), "coins");

  // Refused again while shown: the shown item stays as it was.
  w->SetShowItemInfo(0, 0, false, true, 1, 0, 0, 0, false, true, true, false);
  EXPECT_EQ(Info().TopItemInfo->ItemName(), "coins");
}

// A furniture piece with a model shows the model in the item's square, not its icon, though the
// window sets the picture as it opens (a model view makes no model while hidden, so a bookshelf
// showed the furniture icon); a plain item then shows its icon and the model goes.
TEST_F(ItemInfoWindowTest, AFurnitureShowsItsModelAndAPlainItemItsIcon) {
  QmPlacementTemplates::Register("info_shelf", [] {
    return bench_support::BlockTemplate("info_shelf", rt::Color32(40, 90, 200, 255), 0.9f);
  });
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  auto* handler = dynamic_cast<QmObjectHandler*>(w->m_ObjectHandler.Get());
  ASSERT_NE(handler, nullptr) << "the window has no model view";
  ASSERT_NE(w->m_ItemIconSprite.Get(), nullptr);
  w->ShowItemInfo(Stack(909, 1), nullptr, nullptr, true);
  Settle();
  ASSERT_TRUE(Shown());
  EXPECT_NE(handler->FieldObj(), nullptr) << "no model of the bookshelf";
  EXPECT_FALSE(w->m_ItemIconSprite->GetGameObject()->ActiveSelf()) << "the model stands for the icon";

  w->ShowItemInfo(Stack(2, 1), nullptr, nullptr, true);
  Settle();
  EXPECT_EQ(handler->FieldObj(), nullptr) << "the bookshelf's model is released";
  EXPECT_TRUE(w->m_ItemIconSprite->GetGameObject()->ActiveSelf()) << "a plain item shows its icon";
  QmPlacementTemplates::Unregister("info_shelf");
}

// A dye whose colours include a multi-colour one and a shirt dyed in it show that colour's bands
// below the description, each window's swatch only for its own item; a plain item shows neither.
// (This stage loads no atlas: what the bands draw is the row tests'.)
TEST_F(ItemInfoWindowTest, AMultiColourDyeAndAGarmentDyedInItShowTheirColoursBands) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  auto shirt = User().Inventory->AddCDInventoryUniqItem(78, 6);
  ASSERT_NE(shirt, nullptr);
  shirt->SetSkinColorIdA(8842);
  struct Case {
    const char* name;
    std::function<void()> show;
    QmUICustomColorInfo* swatch;  // the swatch that shows, none for neither
  };
  const Case cases[] = {
      {"dye", [&] { w->ShowItemInfo(Stack(8801, 1), nullptr, nullptr, true); }, w->m_DyeCustomColor.Get()},
      {"dyed shirt", [&] { w->ShowItemInfo(shirt, true); }, w->m_ClothCustomColor.Get()},
      {"apple", [&] { w->ShowItemInfo(Stack(2, 1), nullptr, nullptr, true); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    Settle();
    ASSERT_TRUE(Shown());
    for (QmUICustomColorInfo* s : {w->m_DyeCustomColor.Get(), w->m_ClothCustomColor.Get()}) {
      ASSERT_NE(s, nullptr) << "the window has no swatch";
      EXPECT_EQ(s->GetGameObject()->ActiveInHierarchy(), s == c.swatch);
    }
    if (!c.swatch) continue;
    const std::pair<const std::vector<rt::Ref<rt::ui::UISprite>>*, rt::Color> bands[] = {
        {&c.swatch->ApplyColorAList, rt::Color(1, 0, 0, 1)}, {&c.swatch->ApplyColorBList, rt::Color(0, 1, 0, 1)}};
    for (const auto& [list, colour] : bands) {
      int shown = 0;
      for (const auto& band : *list)
        if (band && band->GetGameObject()->ActiveInHierarchy()) {
          ++shown;
          EXPECT_TRUE(band->color() == colour);
        }
      EXPECT_EQ(shown, 1);
    }
  }
}

bool Near(const rt::Color& x, const rt::Color& y) {
  auto near = [](float p, float q) { return std::fabs(p - q) < 1e-3f; };
  return near(x.r, y.r) && near(x.g, y.g) && near(x.b, y.b) && near(x.a, y.a);
}

// Drawn: its object shows and no binding has switched the sprite off.
bool Drawn(const rt::ui::UISprite* s) { return s && s->GetGameObject()->ActiveInHierarchy() && s->Enabled(); }

rt::ui::UISprite* SpriteAt(QmUIWindowItemInfo* w, const char* path) {
  rt::GameObject* go = w->GetGameObject()->FindChild(path);
  return go ? go->GetComponent<rt::ui::UISprite>() : nullptr;
}

// One dyed dress, every icon path: the dye layers its dress-room row draws (the widget form rows
// call), the item info's top slot values and the top icon's drawn layers agree, colour for
// colour. The top icon drew no layers, so a dress in the two-colour dye was red in its row and
// undyed in the item info.
TEST_F(ItemInfoWindowTest, ADyedDressShowsTheSameDyeLayersInItsRowAndInTheItemInfo) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  rt::ui::UISprite* infoA = SpriteAt(w, "Top/IconA");
  rt::ui::UISprite* infoB = SpriteAt(w, "Top/IconB");
  ASSERT_NE(infoA, nullptr) << "the item info's icon has no dye layer A";
  ASSERT_NE(infoB, nullptr) << "the item info's icon has no dye layer B";
  rt::GameObject* rowA = rt::GameObject::Create("RowLayerA");
  rt::GameObject* rowB = rt::GameObject::Create("RowLayerB");
  auto* layerA = rowA->AddComponent<rt::ui::UISprite>();
  auto* layerB = rowB->AddComponent<rt::ui::UISprite>();

  const rt::Color own(200.f / 255, 100.f / 255, 50.f / 255, 1), red(1, 0, 0, 1), blue(0, 0, 1, 1),
      white = rt::Color::White();
  struct Case {
    const char* name;
    int32_t dyeA, dyeB;  // 0: as bought
    bool showA;
    rt::Color colourA;
    bool showB;
    rt::Color colourB;
  };
  const Case cases[] = {
      {"as bought", 0, 0, true, own, false, white},
      // The two-colour dye on A: its first colour on A; B shows untinted over the dress.
      {"two-colour dye", 8842, 0, true, red, true, white},
      {"plain A and B", 8841, 8843, true, own, true, blue},
  };
  int64_t key = 900;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dress = User().Inventory->AddCDInventoryUniqItem(++key, 8861);
    ASSERT_NE(dress, nullptr);
    if (c.dyeA != 0) dress->SetSkinColorIdA(c.dyeA);
    if (c.dyeB != 0) dress->SetSkinColorIdB(c.dyeB);
    w->ShowItemInfo(dress, true);
    Settle();
    ASSERT_TRUE(Shown());
    QmUtil::SetIconSkinColorBGLayer(DBC_ItemData::GetData(8861), layerA, layerB, dress->SkinColorIdA(),
                                    dress->SkinColorIdB());
    const CDOutGameItemSlot& top = *Info().TopItemInfo;
    const struct {
      const char* path;
      bool rowShown, topShown, infoShown;
      rt::Color rowColour, topColour, infoColour;
      bool wanted;
      rt::Color colour;
      const char* sprite;
    } layers[] = {
        {"A", Drawn(layerA), top.ItemSkinA_IsShow(), Drawn(infoA), layerA->color(), top.ItemSkinColorA(),
         infoA->color(), c.showA, c.colourA, "dress_a"},
        {"B", Drawn(layerB), top.ItemSkinB_IsShow(), Drawn(infoB), layerB->color(), top.ItemSkinColorB(),
         infoB->color(), c.showB, c.colourB, "dress_b"},
    };
    for (const auto& l : layers) {
      SCOPED_TRACE(l.path);
      EXPECT_EQ(l.rowShown, l.wanted) << "the row";
      EXPECT_EQ(l.topShown, l.wanted) << "the top slot";
      EXPECT_EQ(l.infoShown, l.wanted) << "the item info's icon";
      if (!l.wanted) continue;
      EXPECT_TRUE(Near(l.rowColour, l.colour)) << "the row";
      EXPECT_TRUE(Near(l.topColour, l.colour)) << "the top slot";
      EXPECT_TRUE(Near(l.infoColour, l.colour)) << "the item info's icon";
    }
    EXPECT_EQ(infoA->spriteName(), "dress_a");
    EXPECT_EQ(infoB->spriteName(), "dress_b");
  }
  // A plain item after the dress: no layer of the dress stays over its icon.
  w->ShowItemInfo(Stack(2, 1), nullptr, nullptr, true);
  Settle();
  EXPECT_FALSE(Drawn(infoA));
  EXPECT_FALSE(Drawn(infoB));
  rt::GameObject::DestroyImmediate(rowA);
  rt::GameObject::DestroyImmediate(rowB);
}

// The item info's plain colours: a dye of plain colours lists each colour (the list was not in
// the window), and a garment of plain colours shows its swatches A and B in their colours; a
// multi-colour A leaves only the bands, and with a plain A a multi-colour B moves A's colour to
// swatch B. Other items show neither the list nor the swatches.
TEST_F(ItemInfoWindowTest, PlainColoursShowAsAListForADyeAndAsSwatchesForAGarment) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->ColorListLayout.Get(), nullptr) << "the window has no colour list";
  rt::ui::UISprite* swatchA = SpriteAt(w, "Top/SkinColor/A");
  rt::ui::UISprite* swatchB = SpriteAt(w, "Top/SkinColor/B");
  ASSERT_NE(swatchA, nullptr) << "the window has no colour swatch A";
  ASSERT_NE(swatchB, nullptr) << "the window has no colour swatch B";

  const rt::Color own(200.f / 255, 100.f / 255, 50.f / 255, 1), blue(0, 0, 1, 1);
  auto colours = [&] {
    std::vector<rt::Color> out;
    for (QmUILayoutItemInfoDyeColorSlot* row :
         w->ColorListLayout->FindDrawItems<QmUILayoutItemInfoDyeColorSlot>(true, false))
      if (row->m_ColorSprite && Drawn(row->m_ColorSprite.Get()) && row->GetGameObject()->ActiveInHierarchy())
        out.push_back(row->m_ColorSprite->color());
    return out;
  };
  auto dress = [&](int32_t a, int32_t b) {
    static int64_t key = 950;
    auto d = User().Inventory->AddCDInventoryUniqItem(++key, 8861);
    d->SetSkinColorIdA(a);
    d->SetSkinColorIdB(b);
    return d;
  };
  struct Case {
    const char* name;
    std::function<void()> show;
    std::vector<rt::Color> list;
    std::optional<rt::Color> a, b;  // none: the swatch is not drawn
  };
  const Case cases[] = {
      {"plain dye", [&] { w->ShowItemInfo(Stack(8803, 1), nullptr, nullptr, true); }, {own, blue}, {}, {}},
      {"dress in plain A and B", [&] { w->ShowItemInfo(dress(8841, 8843), true); }, {}, own, blue},
      {"dress in plain A", [&] { w->ShowItemInfo(dress(8843, 0), true); }, {}, blue, {}},
      {"dress in a multi-colour A", [&] { w->ShowItemInfo(dress(8842, 0), true); }, {}, {}, {}},
      {"dress in a multi-colour B", [&] { w->ShowItemInfo(dress(8843, 8842), true); }, {}, {}, blue},
      {"apple", [&] { w->ShowItemInfo(Stack(2, 1), nullptr, nullptr, true); }, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    Settle();
    ASSERT_TRUE(Shown());
    const std::vector<rt::Color> listed = colours();
    ASSERT_EQ(listed.size(), c.list.size());
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_TRUE(Near(listed[i], c.list[i])) << "row " << i;
    EXPECT_EQ(w->ColorListLayout->GetGameObject()->ActiveInHierarchy(), !c.list.empty());
    const std::pair<rt::ui::UISprite*, std::optional<rt::Color>> swatches[] = {{swatchA, c.a}, {swatchB, c.b}};
    for (const auto& [swatch, colour] : swatches) {
      EXPECT_EQ(Drawn(swatch), colour.has_value()) << swatch->GetGameObject()->Name();
      if (colour && Drawn(swatch)) {
        EXPECT_TRUE(Near(swatch->color(), *colour)) << swatch->GetGameObject()->Name();
      }
    }
  }
}

TEST_F(ItemInfoWindowTest, EntryPointsKeepOneThingAndClearTheOthers) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  auto stack = Stack(1, 3);
  w->ShowItemInfo(stack, nullptr, nullptr, true);
  EXPECT_EQ(w->CurrentStackItem(), stack);
  auto uniq = User().Inventory->AddCDInventoryUniqItem(77, 6);
  ASSERT_NE(uniq, nullptr);
  w->ShowItemInfo(uniq, false);
  EXPECT_EQ(w->CurrentUniqItem(), uniq);
  EXPECT_EQ(Info().ShownUniqItem, uniq) << "the context reads the piece the window shows";
  EXPECT_EQ(w->CurrentStackItem(), nullptr);
  EXPECT_FALSE(Info().IsShowButtonWidget()) << "not the player's own";
  // The post box: the centre sell button with its own caption, the window marked as post.
  bool posted = false;
  w->ShowItemInfo(2, static_cast<int32_t>(Ref_UIString::Btn_Item_Get), [&](int64_t key) { posted = key == 0; });
  EXPECT_EQ(w->CurrentUniqItem(), nullptr);
  EXPECT_EQ(Info().ShownUniqItem, nullptr);
  EXPECT_EQ(w->ItemState, eItemState_IsPost);
  EXPECT_FALSE(Info().IsShowButtonWidget()) << "a post item is not the player's own yet";
  w->OnButton_ItemSell();
  EXPECT_TRUE(posted) << "the post box's callback gets key 0";
  Settle();
  w->CloseItemInfoWindow();
  Settle();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(w->ItemState, eItemState_None) << "hiding forgets the post state";
}

TEST_F(ItemInfoWindowTest, GoodsArePricedWithTheShopDiscountRoundedUpBesideTheirCurrencysIcon) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  CDShop::Get()->SetDisCountInfos({{20, 15}});
  auto priceIcon = [w] {
    auto* sprite = w->GetGameObject()->FindChild("Buying/PriceIcon")->GetComponent<rt::ui::UISprite>();
    return sprite ? sprite->spriteName() : std::string("no sprite");
  };
  w->SetShowItemInfo(20, 0, false, false, 3, 0, 501, 0, false, true, true, false);
  Settle();
  EXPECT_TRUE(Info().IsShowBuyingWidget());
  EXPECT_EQ(Info().PriceValue(), 255);
  EXPECT_EQ(priceIcon(), "gold_s");
  w->SetShowItemInfo(21, 0, false, false, 1, 0, 502, 0, false, true, true, false);
  Settle();
  EXPECT_EQ(priceIcon(), "cash_s");
}

// The top slot shows the stack's count above 1, and the player's owned total only in the NPC
// shop.
TEST_F(ItemInfoWindowTest, TheTopSlotShowsTheCountAndInTheNpcShopTheOwnedTotal) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  auto label = [w](const char* path) -> rt::ui::UILabel* {
    rt::GameObject* go = w->GetGameObject()->FindChild(path);
    return go ? go->GetComponent<rt::ui::UILabel>() : nullptr;
  };
  rt::ui::UILabel* count = label("Top/Count");
  rt::ui::UILabel* total = label("Top/TotalHave");
  ASSERT_NE(count, nullptr);
  ASSERT_NE(total, nullptr);
  auto shown = [](rt::ui::UILabel* l) { return l->GetGameObject()->ActiveInHierarchy(); };
  auto wood = Stack(1, 5);
  auto apple = Stack(2, 1);
  w->ShowItemInfo(wood, nullptr, nullptr, false);
  Settle();
  EXPECT_TRUE(shown(count));
  EXPECT_EQ(count->text(), "5");
  EXPECT_FALSE(shown(total)) << "outside the NPC shop";
  w->ShowItemInfo(apple, nullptr, nullptr, false);
  Settle();
  EXPECT_FALSE(shown(count)) << "a count of 1 is not shown";

  // In the NPC shop a goods row shows the player's owned total.
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Shop_NPC, 0));
  Settle();
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Shop_NPC);
  w->SetShowItemInfo(1, 0, false, false, 1, 0, 501, 0, false, true, true, false);
  Settle();
  EXPECT_TRUE(shown(total));
  EXPECT_EQ(total->text(), "5");
  EXPECT_FALSE(shown(count));
}

TEST_F(ItemInfoWindowTest, UseActsByKindOnlyAtHome) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    FieldType field;
    int32_t item;
    std::vector<std::string> boxes;
    bool stillShown;
  };
  const Case cases[] = {
      {"eat at home asks first", FieldType::Dovrel, 2, {"Use it?"}, true},
      {"a use item in a room is refused", FieldType::Room, 2, {"Not in a room."}, true},
      {"pet food without the pet", FieldType::Dovrel, 3, {"No pet here."}, true},
      {"a material asks first", FieldType::Dovrel, 1, {"Use it?"}, true},
      {"nothing away from home", FieldType::FriendHome, 2, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    objects_->SetCurFieldType(c.field);
    w->ShowItemInfo(Stack(c.item, 2), nullptr, nullptr, false);
    Settle();
    w->OnButton_ItemUse();
    Settle();
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(Shown(), c.stillShown);
    while (!Common()->GetMsgBox().empty()) Answer(false);
  }
  // Confirming a plain use tells the player nothing was done (no live request for it).
  objects_->SetCurFieldType(FieldType::Dovrel);
  w->ShowItemInfo(Stack(2, 2), nullptr, nullptr, false);
  w->OnButton_ItemUse();
  Settle();
  Answer(true);
  Settle();
  EXPECT_EQ(Boxes().size(), 1u) << "the outcome is shown, not swallowed";

  // A caller's use callback gets the stack's key and the window closes.
  while (!Common()->GetMsgBox().empty()) Answer(false);
  auto stack = Stack(5, 1);
  int64_t used = 0;
  w->ShowItemInfo(stack, nullptr, [&](int64_t key) { used = key; }, false);
  Settle();
  w->OnButton_ItemUse();
  Settle();
  EXPECT_EQ(used, stack->Item_ClientKey);
  EXPECT_FALSE(Shown());
}

TEST_F(ItemInfoWindowTest, BuyingChecksTheWalletAndAsksOnlyForCash) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    int32_t item;
    int64_t gold;
    int32_t cash;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"gold covered goes at once", 20, 100, 0, {}},
      {"gold short", 20, 99, 0, {"Not enough."}},
      {"cash covered asks", 21, 0, 100, {"Pay 100 cash?"}},
      {"cash short", 21, 0, 99, {"Not enough."}},
  };
  HoldRequestQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetWallet(c.gold, c.cash);
    w->SetShowItemInfo(c.item, 0, false, false, 1, 0, 501, 0, false, true, true, false);
    Settle();
    w->OnButton_ItemBuying();
    h.Step(2);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(Requested("QmRequest._Item_Buying"), c.boxes.empty()) << "only a covered gold price goes at once";
    while (!Common()->GetMsgBox().empty()) Answer(false);
    EXPECT_EQ(Requested("QmRequest._Item_Buying"), c.boxes.empty()) << "a declined question sends nothing";
    *release_ = true;
    Settle();
    *release_ = false;
    HoldRequestQueue();
  }
  // Confirming the cash question buys.
  SetWallet(0, 100);
  w->SetShowItemInfo(21, 0, false, false, 1, 0, 501, 0, false, true, true, false);
  Settle();
  w->OnButton_ItemBuying();
  h.Step(2);
  Answer(true);
  EXPECT_TRUE(Requested("QmRequest._Item_Buying"));
}

TEST_F(ItemInfoWindowTest, ASaleKeepsTheWindowWhileTheStackLastsAndThenHidesIt) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  SetWallet(50, 0);
  auto stack = Stack(1, 5);
  w->ShowItemInfo(stack, nullptr, nullptr, false);
  Settle();
  auto sold = [](int32_t count, int64_t gold) {
    SellItemRes res;
    res.money = std::make_shared<UserMoney>();
    res.money->gold = gold;
    res.sellStackItems.emplace();
    (*res.sellStackItems)[1] = count;
    return res;
  };
  SellItemRes two = sold(2, 70);
  EXPECT_EQ(QmUIWindowItemInfo::Res_ItemSell_Orvik(Ref_CmdResult::SUCCESS, two), eCommonResponse::PassThrough);
  Settle();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Info().TopItemInfo->ItemCount(), 3);
  EXPECT_EQ(User().Profile->Gold(), 70);
  SellItemRes rest = sold(3, 100);
  QmUIWindowItemInfo::Res_ItemSell_Orvik(Ref_CmdResult::SUCCESS, rest);
  Settle();
  EXPECT_FALSE(Shown()) << "the stack is gone";
  EXPECT_EQ(User().Inventory->GetStackItemCount(1), 0);

  // Lost connections are taken without effect; other failures go to the common handling.
  SellItemRes ignored = sold(1, 0);
  EXPECT_EQ(QmUIWindowItemInfo::Res_ItemSell_Orvik(Ref_CmdResult::SERVER_TIMEOUT, ignored),
            eCommonResponse::PassThrough);
  EXPECT_EQ(QmUIWindowItemInfo::Res_ItemSell_Orvik(Ref_CmdResult::ORVIK_INTERNALERROR, ignored),
            eCommonResponse::NextExecute);
  EXPECT_EQ(User().Profile->Gold(), 100);
}

TEST_F(ItemInfoWindowTest, TheFavouriteShowsWhatWasKept) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(QmNetworkEtcData::Get(), nullptr);
  w->ShowItemInfo(Stack(1, 1), nullptr, nullptr, true);
  Settle();
  EXPECT_FALSE(w->FavoriteShown());
  w->OnButton_SetFavorite();
  Settle();
  EXPECT_TRUE(QmNetworkEtcData::Get()->HasLoadedValue(eEtcDataType::FavoriteItem, "1"));
  EXPECT_TRUE(w->FavoriteShown());
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Favourite set."});
  Answer(true);
  w->OnButton_SetFavorite();
  Settle();
  EXPECT_FALSE(QmNetworkEtcData::Get()->HasLoadedValue(eEtcDataType::FavoriteItem, "1"));
  EXPECT_FALSE(w->FavoriteShown());
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Favourite removed."});
}

}  // namespace
}  // namespace items_test

#include "context/home/cd_field_object.h"
#include "requests/qm_request_food_password.h"
#include "context/home/cd_plates.h"
#include "context/shop/cd_shop_updates.h"
#include "context/itemslot/cd_item_info.h"
#include "ui/slots/activity/qm_ui_layout_invite_npc_slot.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

namespace items_test {
namespace {

// What the rows, displays and requests ask reaches the window through the client's wiring.
TEST_F(ItemInfoWindowTest, TheWiredSeamsShowAndCloseTheWindow) {
  EXPECT_FALSE(ItemInfoShownSeam().Get()()) << "asking does not make the window";
  EXPECT_FALSE(Mgr()->IsHaveWindow(eQmWindowType::invenroty_popup_info));

  QmUIItemInfoRequest asked;
  asked.Item_ID = 1;
  asked.Item_Count = 2;
  CDItemInfo::ShowAsk().Raise(asked);
  Settle();
  EXPECT_TRUE(Shown()) << "a row's ask makes the window and shows it";
  EXPECT_EQ(Info().TopItemInfo->ItemName(), "wood");
  EXPECT_TRUE(ItemInfoShownSeam().Get()());
  CDShopUpdates::CloseItemInfo();
  Settle();
  EXPECT_FALSE(Shown()) << "a purchase answer closes it";

  QmUIItemInfoRequest request;
  request.Item_ID = 5;
  CDItemInfo::ShowAsk().Raise(request);
  Settle();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Info().TopItemInfo->ItemName(), "chair");
  asked.Item_ID = 2;
  CDItemInfo::ShowAsk().Raise(asked);
  EXPECT_EQ(Info().TopItemInfo->ItemName(), "apple") << "asked again while shown: the window follows at once";
  Window()->CloseItemInfoWindow();
  Settle();
  EXPECT_FALSE(Shown());

  // A plate's food info shows it as the player's own, with its eaters.
  auto plate = std::make_shared<CDFieldObject>();
  plate->Item_ID = 2;
  plate->RemainCount = 3;
  plate->EatingUserSlotList.push_back(CDFoodEaterSlot{"p1", "", "Mia", false, false});
  CDPlates::Get()->ShowFoodInfo(plate);
  Settle();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Window()->CurrentFieldObject(), plate);
  EXPECT_TRUE(Window()->IsFieldObject);
}

// The invitation's cool-down tells the window, while it shows, to choose its sub-state again.
TEST_F(ItemInfoWindowTest, TheInvitationsCoolDownReachesTheWindowWhileItShowsAndNotOnceHidden) {
  Window()->ShowItemInfo(Stack(1, 2), nullptr, nullptr, true);
  Settle();
  ASSERT_TRUE(Shown());
  QmUIWindowItemInfo* w = Window();
  ASSERT_TRUE(w->m_SubState);
  const std::string chosen = w->m_SubState->LastSubStateName();
  ASSERT_TRUE(w->m_SubState->SetState(eQmUISubState::NPC_List_Open, true));
  const std::string other = w->m_SubState->LastSubStateName();
  ASSERT_NE(other, chosen);
  CDInviteNPC& invite = *CDInviteNPC::Get();
  invite.SetByCoolTimeReset(nullptr);
  EXPECT_EQ(w->m_SubState->LastSubStateName(), chosen) << "a reply's change: chosen again at once";
  ASSERT_TRUE(w->m_SubState->SetState(eQmUISubState::NPC_List_Open, true));
  invite.InitTimer(0);
  EXPECT_EQ(w->m_SubState->LastSubStateName(), chosen) << "the end of the cool-down: chosen again at once";

  Window()->CloseItemInfoWindow();
  Settle();
  ASSERT_FALSE(Shown());
  EXPECT_FALSE(w->IsListeningWhileShown());
  ASSERT_TRUE(w->m_SubState->SetState(eQmUISubState::NPC_List_Open, true));
  invite.SetByCoolTimeReset(nullptr);
  invite.InitTimer(0);
  EXPECT_EQ(w->m_SubState->LastSubStateName(), other) << "a hidden window hears nothing";
}

// An NPC row of the invitation list reaches the window while it shows, and nothing once hidden.
TEST_F(ItemInfoWindowTest, AnInvitationRowReachesTheWindowWhileItShowsAndNotOnceHidden) {
  rt::GameObject* go = rt::GameObject::Create("InviteRow");
  auto* row = go->AddComponent<QmUILayoutInviteNpcSlot>();
  row->m_NpcSlot = std::make_shared<CDInviteNPCSlot>();
  row->m_NpcSlot->SetNpcId(12);
  Window()->ShowItemInfo(Stack(1, 2), nullptr, nullptr, true);
  Settle();
  row->OnClickInviteNPC();
  Settle();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Invite them?"}) << "the shown window asks to invite";
  Answer(false);
  Window()->CloseItemInfoWindow();
  Settle();
  row->OnClickInviteNPC();
  Settle();
  EXPECT_TRUE(Boxes().empty()) << "a hidden window hears nothing";
  rt::Object::DestroyImmediate(go);
}

// What a tap does: the window opened inside a frame's updates.
class OpenInUpdate : public rt::Component {
 public:
  std::function<void()> open;

 protected:
  void Update() override {
    if (auto f = std::exchange(open, nullptr)) f();
  }
};

// The texts of the window's shown bound labels, by the label's object name.
std::map<std::string, std::string> BoundLabelTexts(QmUIWindow* w) {
  std::map<std::string, std::string> out;
  for (auto* b : w->GetGameObject()->GetComponentsInChildren<rt::ui::UILabelTextBinding>(true))
    if (auto* label = b->GetGameObject()->GetComponent<rt::ui::UILabel>(); label && b->GetGameObject()->ActiveInHierarchy())
      out[b->GetGameObject()->Name()] = label->text();
  return out;
}

// The frame in which a tap opens the window draws the item's name and count and only the labels
// its item shows, on the first opening as on later ones: not the template's empty texts and
// every label until the bindings bound at their Start, a frame later.
TEST_F(ItemInfoWindowTest, TheFirstFrameOfAnOpeningDrawsTheBoundTexts) {
  QmUIWindowItemInfo* w = Window();
  ASSERT_NE(w, nullptr);
  Settle();
  auto* tapper = rt::GameObject::Create("Tapper")->AddComponent<OpenInUpdate>();
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    tapper->open = [&] { w->ShowItemInfo(Stack(2, 4), nullptr, nullptr, false); };
    for (int frame = 0; frame < 10 && !w->GetGameObject()->ActiveInHierarchy(); ++frame) h.Step();
    ASSERT_TRUE(w->GetGameObject()->ActiveInHierarchy());
    const std::map<std::string, std::string> first = BoundLabelTexts(w);
    Settle();
    const std::map<std::string, std::string> later = BoundLabelTexts(w);
    EXPECT_EQ(first, later);
    EXPECT_EQ(later.count("Title") ? later.at("Title") : "", "apple");
    w->CloseItemInfoWindow();
    Settle();
  }
  rt::Object::DestroyImmediate(tapper->GetGameObject());
}

}  // namespace
}  // namespace items_test
