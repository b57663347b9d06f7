// The dress room's character edit: the price (the sale discount only on sale, never below 0),
// the part lists and their tags, the shown tab's list and the picked row's mark, another body's defaults and the own body's look restored, the
// confirm against the wallet with the price it names, and the answer's body rule.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "dress_room_fixture.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui/slots/economy/qm_ui_layout_character_change_slot.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"

namespace framework_test {
namespace dress_room_test {
namespace {

using PartType = Type_CharPartType;

// The six part ids equal the CharData defaults of body 200, the body the base fixture gives the
// player. Body 201's defaults are 11 to 16, so moving to it changes the body and all six parts.
// The ids are set before a test opens the window, so that the edit copy starts from them.
class CharacterEditTest : public DressRoomWindowTest {
 protected:
  CharacterEditTest() {
    CDChar& look = *User().Char;
    look.SetEyeColorDataID(1);
    look.SetHairSkinDataID(2);
    look.SetHairColorDataID(3);
    look.SetClothSkinDataID(4);
    look.SetBodyColorDataID(5);
    look.SetFaceSkinDataID(6);
  }
  QmUIWindowDressRoom* OpenEdit() {
    QmUIWindowDressRoom* w = Open();
    if (w) w->SetScene(Scene::CHARACTER_EDIT);
    return w;
  }
  // Taps at an object of the shown window.
  void TapOn(QmUIWindowDressRoom* w, rt::GameObject* go) {
    // Tap is given window-local coordinates, so the object's world position is first turned into
    // the window's space. The two frames afterwards let the tap be handled before the caller reads
    // the result.
    const rt::Vector3 p = w->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
    Tap(p.x, p.y);
    h.Step(2);
  }
  // The dress room, then its Body button: the edit panel as the player opens it.
  QmUIWindowDressRoom* OpenEditByButton() {
    QmUIWindowDressRoom* w = Open();
    rt::GameObject* body = w ? w->GetGameObject()->FindChild("Buttons/Btn_Edit") : nullptr;
    // A gtest ASSERT cannot be used in a function that returns a value, so a missing button is
    // reported by EXPECT and the null is returned by hand. Without that return TapOn would
    // dereference null.
    EXPECT_NE(body, nullptr);
    if (!body) return nullptr;
    TapOn(w, body);
    EXPECT_EQ(w->CurSceneType, Scene::CHARACTER_EDIT);
    return w;
  }
  void SetGold(int64_t gold) {
    UserMoney money;
    money.gold = gold;
    User().Profile->SetByDB(&money);
  }
};

TEST_F(CharacterEditTest, ThePriceTakesTheDiscountOnlyOnSaleAndNeverGoesBelowZero) {
  QmUIWindowDressRoom* w = OpenEdit();
  ASSERT_NE(w, nullptr);
  // The table's row: 50 gold, 15 % off, on sale.
  EXPECT_TRUE(Edit().IsSale());
  // The discount is the percentage of the full price with the fraction dropped: 15 % of 50 is 7.5,
  // kept as 7, so the change costs 50 - 7 = 43.
  EXPECT_EQ(Edit().ChangeBuyPriceValue(), 50);
  EXPECT_EQ(Edit().ChangeSalePriceValue(), 7);
  EXPECT_EQ(Edit().ChangeSaleValue(), 15);
  EXPECT_EQ(QmUIWindowDressRoom::CharacterEditPrice(Edit()), 43);
  struct Case {
    int32_t buy, discount;
    bool sale;
    int32_t price;
  } cases[] = {{7, 3, true, 4}, {50, 7, false, 50}, {50, 60, true, 0}, {0, 0, true, 0}};
  // The setters overwrite the table's numbers in the edit copy. 7 less 3 is 4; with the sale flag
  // off the discount of 7 is ignored and 50 stays; 50 less 60 would be -10 and is held at 0; a
  // free change stays at 0.
  for (const Case& c : cases) {
    Edit().SetChangeBuyPriceValue(c.buy);
    Edit().SetChangeSalePriceValue(c.discount);
    Edit().SetIsSale(c.sale);
    EXPECT_EQ(QmUIWindowDressRoom::CharacterEditPrice(Edit()), c.price) << c.buy << " " << c.discount << " " << c.sale;
  }
}

TEST_F(CharacterEditTest, PartListsFollowTheBodyAndATaggedTabStaysMarkedUntilOpened) {
  QmUIWindowDressRoom* w = OpenEdit();
  ASSERT_NE(w, nullptr);
  // Body 201 has sort index 1 and body 200 has 2, so 201 leads. Both rows require body 0, which
  // lists them whatever the player's body is. Colour and face rows name a body, so colour 15, made
  // for body 201, is left out here.
  EXPECT_EQ(w->CharPartBodyTypeList, (std::vector<int32_t>{201, 200})) << "by sort index, every body";
  EXPECT_EQ(w->CharPartBodyColorList, (std::vector<int32_t>{5, 7}));
  EXPECT_EQ(w->CharPartFaceSkinList, std::vector<int32_t>{6}) << "part 8 is not for the dress room";
  EXPECT_EQ(w->CurListCharPartType, PartType::BODYTYPE);
  EXPECT_EQ(w->nSelectCharPartId, 200);
  // Part 7 is the one row of the table with a non-zero tag type, and it is a colour for the
  // current body. It marks the colour tab and, through it, the edit button.
  EXPECT_TRUE(Edit().IsTagEditSkin());
  EXPECT_TRUE(Edit().IsTagCharEditBt());
  w->OnClickItemPartBodyColor();
  EXPECT_EQ(w->nSelectCharPartId, 5);
  EXPECT_FALSE(Edit().IsTagEditSkin());
  EXPECT_FALSE(Edit().IsTagCharEditBt());
  // The rebuild meets part 7's tag in the table again, so the window has to remember that the tab
  // was opened, or the mark would return here.
  w->UpdateCharEditItemList();
  EXPECT_FALSE(Edit().IsTagEditSkin()) << "opened once: the tag does not come back";
}

TEST_F(CharacterEditTest, AnotherBodyTakesItsDefaultsAndTheOwnBodyRestoresTheLook) {
  // The coat is what tells a restored look from a body's defaults: eye colour 1 is both the
  // player's own and the default of body 200, but defaults bring no clothes.
  Own(1, 10, 0, eEquip::Clothes);
  QmUIWindowDressRoom* w = OpenEdit();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Edit().IsEnabledConfirm());
  w->SelectPartItem(DBC_CharPartData::GetData(201, false));
  EXPECT_EQ(Edit().Char_ID(), 201);
  EXPECT_EQ(Edit().EyeColorDataID(), 11);
  EXPECT_EQ(Edit().FaceSkinDataID(), 16);
  EXPECT_EQ(Edit().GetSkinEquipItem(eEquip::Clothes), nullptr) << "another body wears nothing";
  EXPECT_TRUE(Edit().IsEnabledConfirm());
  EXPECT_EQ(w->CharPartBodyColorList, std::vector<int32_t>{15});
  EXPECT_EQ(Edit().ChangeGuide(), std::optional<std::string>("New body"));
  // The set holds the body, 200 to 201, and the six parts its defaults replaced, from the eye
  // colour 1 to 11 up to the face 6 to 16: seven entries.
  const auto changes = QmUIWindowDressRoom::CharPartChanges(*User().Char, Edit());
  EXPECT_EQ(changes.size(), 7u) << "every part that differs, not only the body";
  EXPECT_EQ(changes.at(PartType::BODYTYPE), 201);
  EXPECT_EQ(changes.at(PartType::HAIRCOLOR), 13);

  w->SelectPartItem(DBC_CharPartData::GetData(200, false));
  EXPECT_EQ(Edit().Char_ID(), 200);
  EXPECT_EQ(Edit().EyeColorDataID(), 1);
  EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), 1) << "the own look comes back with its clothes";
  EXPECT_FALSE(Edit().IsEnabledConfirm());
  EXPECT_EQ(Edit().ChangeGuide(), std::optional<std::string>("Same body"));
  EXPECT_TRUE(QmUIWindowDressRoom::CharPartChanges(*User().Char, Edit()).empty());

  // Colour 7 requires body 200, so this step has to follow the return to the own body. The colour
  // alone then differs, 5 against 7.
  w->SelectPartItem(DBC_CharPartData::GetData(7, false));
  EXPECT_EQ(Edit().BodyColorDataID(), 7);
  EXPECT_TRUE(Edit().IsEnabledConfirm());
  EXPECT_EQ(QmUIWindowDressRoom::CharPartChanges(*User().Char, Edit()).size(), 1u);
}

// The Body button opens the body list under the Body tab, and only the picked part's row is
// marked: a tap on a shown row moves the mark there, in the body list and in the colours'.
TEST_F(CharacterEditTest, ATapMovesTheMarkToThePickedRow) {
  QmUIWindowDressRoom* w = OpenEditByButton();
  ASSERT_NE(w, nullptr);
  using Marks = std::map<int32_t, bool>;
  // Maps a part's id to the row drawn for it, skipping items that have no drawn row or no part
  // data. It is run anew for each look at the list, because switching lists changes which parts
  // the rows stand for.
  auto rows = [&] {
    std::map<int32_t, QmUILayoutCharacterChangeSlot*> out;
    for (const auto& item : w->m_DressItemDatas) {
      auto* row = item ? item->GetDrawItem<QmUILayoutCharacterChangeSlot>() : nullptr;
      auto data = item ? item->GetDrawData<QmUILayoutCharacterChangeSlot::ItemSlotData>() : nullptr;
      if (row && data && data->CharPartData()) out[data->CharPartData()->CharPartId()] = row;
    }
    return out;
  };
  // Whole maps are compared, so a missing row, an extra row or a second mark fails the test as
  // well as a mark on the wrong row.
  auto marks = [&] {
    Marks out;
    for (const auto& [id, row] : rows()) out[id] = row->m_Toggle && row->m_Toggle->value();
    return out;
  };
  struct Case {
    bool colours;  // the colour list, else the body list
    int32_t tap;
    Marks before, after;
  };
  // The cases run in sequence on one window. The second starts where the first ended and returns
  // to body 200, so that the third finds the colours 5 and 7 and not body 201's single colour 15.
  const Case cases[] = {
      {false, 201, {{200, true}, {201, false}}, {{200, false}, {201, true}}},
      {false, 200, {{200, false}, {201, true}}, {{200, true}, {201, false}}},
      {true, 7, {{5, true}, {7, false}}, {{5, false}, {7, true}}},
  };
  for (const Case& c : cases) {
    if (c.colours) w->OnClickItemPartBodyColor();
    h.Step(2);
    EXPECT_EQ(marks(), c.before) << c.tap;
    // The row is fetched after the list has switched and been laid out. For an id without a row
    // the map's index operator adds a null entry, which the assert catches before the tap.
    QmUILayoutCharacterChangeSlot* row = rows()[c.tap];
    ASSERT_NE(row, nullptr) << c.tap;
    TapOn(w, row->GetGameObject());
    EXPECT_EQ(marks(), c.after) << c.tap;
  }
}

// The name a tapped part shows stands over the list, not over the tabs above it, which the player
// reads to change lists.
TEST_F(CharacterEditTest, TheTappedPartsNameLeavesTheTabsInSight) {
  QmUIWindowDressRoom* w = OpenEditByButton();
  ASSERT_NE(w, nullptr);
  QmUILayoutCharacterChangeSlot* first = nullptr;
  for (const auto& item : w->m_DressItemDatas)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutCharacterChangeSlot>() : nullptr; row && !first) first = row;
  ASSERT_NE(first, nullptr);
  TapOn(w, first->GetGameObject());
  h.Step(5);
  QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString();
  ASSERT_TRUE(tip && tip->IsShowWindow() && tip->m_Board) << "the part's name";
  // What the tooltip draws: its board and the arrow pointing at the row.
  float tipLeft = 1e9f, tipRight = -1e9f, tipLow = 1e9f, tipHigh = -1e9f;
  std::vector<rt::ui::UIWidget*> drawn = tip->m_Board->GetComponentsInChildren<rt::ui::UIWidget>();
  if (tip->m_DownArrow)
    for (auto* arrow : tip->m_DownArrow->GetComponentsInChildren<rt::ui::UIWidget>()) drawn.push_back(arrow);
  for (rt::ui::UIWidget* widget : drawn) {
    // Hidden widgets would widen the box without being seen, so they are left out. The box starts
    // inverted, from 1e9 to -1e9, and grows over corner 0 (low) and corner 2 (high). If nothing is
    // visible it stays inverted and the assert after the loop fails, instead of the overlap checks
    // passing on an empty box.
    if (!widget->GetGameObject()->ActiveInHierarchy()) continue;
    const auto c = widget->worldCorners();
    tipLeft = std::min(tipLeft, c[0].x), tipRight = std::max(tipRight, c[2].x);
    tipLow = std::min(tipLow, c[0].y), tipHigh = std::max(tipHigh, c[2].y);
  }
  ASSERT_LT(tipLeft, tipRight);
  for (const char* tab : {"Body", "Colour", "Face"}) {
    rt::GameObject* go = w->GetGameObject()->FindChild(std::string("EditPanel/Tabs/") + tab);
    ASSERT_NE(go, nullptr) << tab;
    const auto c = go->GetComponent<rt::ui::UISprite>()->worldCorners();
    // Two boxes overlap when they cross on both axes. Both are in world coordinates, so no
    // conversion is needed, and the strict comparisons let the name touch a tab's edge.
    const bool overlaps = tipLeft < c[2].x && tipRight > c[0].x && tipLow < c[2].y && tipHigh > c[0].y;
    EXPECT_FALSE(overlaps) << "the name covers the " << tab << " tab";
  }
}

// The edit panel's guide, bound through the edit mode, says whether the body changes.
TEST_F(CharacterEditTest, TheGuideReadsWhetherTheBodyChanges) {
  QmUIWindowDressRoom* w = OpenEditByButton();
  ASSERT_NE(w, nullptr);
  rt::GameObject* guide = w->GetGameObject()->FindChild("EditPanel/Guide");
  ASSERT_NE(guide, nullptr);
  auto* label = guide->GetComponent<rt::ui::UILabel>();
  ASSERT_NE(label, nullptr);
  // The other body comes first, so that "Same body" in the second round is a text the label
  // changed back to and not one left from the opening.
  for (const auto& [body, text] : {std::pair{201, "New body"}, std::pair{200, "Same body"}}) {
    w->SelectPartItem(DBC_CharPartData::GetData(body, false));
    h.Step(2);
    EXPECT_EQ(label->text(), text) << body;
  }
}

// The edit panel shows the change's price before Save: the currency's icon and the full price,
// and the discount only while the change is on sale.
TEST_F(CharacterEditTest, TheEditPanelShowsThePriceAndTheDiscountOnSale) {
  QmUIWindowDressRoom* w = OpenEditByButton();
  ASSERT_NE(w, nullptr);
  rt::GameObject* root = w->GetGameObject();
  rt::GameObject* price = root->FindChild("EditPanel/Price");
  rt::GameObject* sale = root->FindChild("EditPanel/Price/Sale");
  ASSERT_TRUE(price && sale);
  auto* icon = root->FindChild("EditPanel/Price/Icon")->GetComponent<rt::ui::UISprite>();
  auto text = [&](const char* path) { return root->FindChild(path)->GetComponent<rt::ui::UILabel>()->text(); };
  ASSERT_NE(icon, nullptr);
  h.Step(2);
  EXPECT_TRUE(price->ActiveInHierarchy());
  EXPECT_EQ(icon->spriteName(), "icon_gold_s");
  EXPECT_EQ(text("EditPanel/Price/Value"), "50");
  ASSERT_TRUE(sale->ActiveInHierarchy()) << "the table's row is on sale";
  EXPECT_EQ(text("EditPanel/Price/Sale/Discount"), "-7");
  EXPECT_EQ(text("EditPanel/Price/Sale/Percent"), "15% off");
  struct Case {
    bool sale;
    int32_t buy, type;
    const char* value;
    const char* icon;
  } cases[] = {{false, 1200, 1, "1,200", "icon_cash_s"}, {true, 300, 2, "300", "icon_heart_s"}};
  // The value label shows the full price, so the discount stays in its own node. The first case
  // hides that node and checks the separator in 1,200; the second turns the sale on again, so the
  // node has to come back, now with another currency's icon.
  for (const Case& c : cases) {
    Edit().SetIsSale(c.sale);
    Edit().SetChangeBuyPriceValue(c.buy);
    Edit().SetChangePriceIcon(DBC_PriceType::GetData(static_cast<Ref_PriceType>(c.type), false)->SmallIcon());
    h.Step(2);
    EXPECT_EQ(sale->ActiveInHierarchy(), c.sale) << c.buy;
    EXPECT_EQ(text("EditPanel/Price/Value"), c.value);
    EXPECT_EQ(icon->spriteName(), c.icon);
  }
  // The clothes hide it with the rest of the edit panel.
  w->RollBackDressRoom();
  h.Step(2);
  EXPECT_FALSE(price->ActiveInHierarchy());
}

TEST_F(CharacterEditTest, TheConfirmChecksTheWalletAndNamesThePriceItWillSend) {
  QmUIWindowDressRoom* w = OpenEdit();
  ASSERT_NE(w, nullptr);
  w->SelectPartItem(DBC_CharPartData::GetData(7, false));
  SetGold(40);
  w->OnCharPreviewItemEquip();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{static_cast<int32_t>(Ref_MessageBox::NotEnough_Gold)});
  // Exactly 43 is enough, which shows that the wallet is held against the discounted price:
  // against the full 50 this would be refused like the 40 above.
  SetGold(43);
  w->OnCharPreviewItemEquip();
  ASSERT_EQ(presenter->boxes.size(), 2u);
  EXPECT_EQ(presenter->boxes[1]->Spec().textId, QmUIWindowDressRoom::kMsgConfirmPrice);
  EXPECT_EQ(presenter->boxes[1]->Spec().inserts, (std::vector<std::string>{"43", "Gold"}));
  presenter->boxes[1]->Close(QmMsgBoxAnswer::OkYes);
  RunBatches();
  h.Step(5);
  EXPECT_FALSE(QmUiServices::IsPacketWaitShown()) << "the local path's wait ends";
  EXPECT_EQ(User().Profile->Gold(), 43) << "only the server's answer changes the wallet";
}

TEST_F(CharacterEditTest, AConfirmedBodySendsTheClothesToStorageAColourKeepsThem) {
  struct Case {
    PartType part;
    int32_t id;
    bool keepsClothes;
  } cases[] = {{PartType::BODYCOLOR, 7, true}, {PartType::BODYTYPE, 201, false}};
  for (const Case& c : cases) {
    // The player outlives the round, so the inventory and the worn look are emptied before the
    // coat is made again; otherwise the second round would hold two items with key 1.
    User().Inventory->UniqueItemList.clear();
    User().Char->ClearEquip();
    CDInventoryUniqItemPtr coat = Own(1, 10, 0, eEquip::Clothes);
    QmUIWindowDressRoom* w = Open();
    ASSERT_NE(w, nullptr);
    CharChangePartRes res;
    res.charPartChangeInfos.emplace();
    (*res.charPartChangeInfos)[static_cast<int32_t>(c.part)] = c.id;
    res.money = std::make_shared<UserMoney>();
    res.money->gold = 7;
    // The same answer is handed over twice, first with a failure code. The look must still hold
    // body 200 or colour 5 afterwards, which proves that the later change comes from the success
    // alone.
    EXPECT_EQ(QmUIWindowDressRoom::Res_CharacterEditChangeBuy_Orvik(Ref_CmdResult::ORVIK_CONFLICTDATA, res),
              eCommonResponse::NextExecute);
    EXPECT_EQ(User().Char->GetCharPartID(c.part), c.part == PartType::BODYTYPE ? 200 : 5) << "a failure changes nothing";
    EXPECT_EQ(QmUIWindowDressRoom::Res_CharacterEditChangeBuy_Orvik(Ref_CmdResult::SUCCESS, res),
              eCommonResponse::PassThrough);
    EXPECT_EQ(User().Char->GetCharPartID(c.part), c.id);
    EXPECT_EQ(c.part == PartType::BODYTYPE ? User().Avatar->CharacterId() : User().Avatar->BodyColorId(), c.id);
    // AvatarId 1 means the coat is worn by the player's avatar, 0 that it lies in storage. The
    // inventory item and the worn look are separate records, so both are checked to agree.
    EXPECT_EQ(coat->AvatarId, c.keepsClothes ? 1 : 0) << static_cast<int>(c.part);
    EXPECT_EQ(KeyIn(*User().Char, eEquip::Clothes), c.keepsClothes ? 1 : 0);
    EXPECT_EQ(User().Profile->Gold(), 7);
    EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 7);
    const std::vector<int32_t> shown = presenter->Ids();
    ASSERT_GE(shown.size(), 2u);
    // The presenter keeps the boxes of both rounds, so the two newest are counted from the end.
    EXPECT_EQ(shown[shown.size() - 2], QmUIWindowDressRoom::kMsgCharEditDone);
    EXPECT_EQ(shown.back(), QmUIWindowDressRoom::kMsgOfferNickname);
    QmUIMode::End(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
    RunBatches();
  }
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
