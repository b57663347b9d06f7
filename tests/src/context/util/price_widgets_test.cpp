// A shop slot's price widgets as a player sees them: badges, price texts, icons and store prices.

#include <vector>

#include "context/util/qm_util_price.h"
#include "runtime/base/format.h"
#include "src/context/util/widget_support.h"

namespace util_test {
namespace {

using QmUtil::Ref_PriceType;
using QmUtil::Ref_RewardType;

// The gaps matter as much as the rows. HEART has no price row, CASH no reward row, EVENT no tag
// row, and colour 99 of the HOT tag does not exist; the tests use them to see what a widget keeps
// when its data is missing.
constexpr const char* kPriceRows = R"(
INSERT INTO PriceType (Value, Name_Jpn, AtlasType, SmallIcon, LargeIcon) VALUES
  (0, 'Gold', 1, 'icon_gold_s', 'icon_gold_l'), (1, 'Cash', 1, 'icon_cash_gone', ''),
  (98, 'Store', 1, 'icon_store_', '');
INSERT INTO RewardType (Value, AtlasType, SmallIcon, LargeIcon) VALUES (2, 2, 'gold_s', 'gold_l');
INSERT INTO IconTagType (Value, ColorId, Name_Jpn) VALUES (1, 5, 'NEW'), (2, 0, 'SALE'), (3, 99, 'HOT');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA) VALUES (5, 255, 0, 51, 255);
)";

// Adds the price rows and two small atlases to the widget fixture. The tests make their labels and
// sprites through Widget, hand them to a QmUtil setter and then read back text, sprite, atlas,
// colour and visibility.
class PriceWidgetTest : public WidgetTest {
 protected:
  // The base set-up has to run before the rows are opened and the atlases are filled.
  void SetUp() override {
    WidgetTest::SetUp();
    OpenFixture(kPriceRows);
    // Only these names can be found in the atlas. icon_cash_gone and icon_store_EUR are left out
    // so that the fallbacks run, and dummy_item_icon is the placeholder for one of them.
    Atlas(Type_AtlasType::ICONATLAS, {"icon_gold_s", "icon_store_USD", "dummy_item_icon"});
    Atlas(Type_AtlasType::INGAMEATLAS, {"gold_s", "gold_l"});
  }
};

TEST_F(PriceWidgetTest, TagAndSaleBadgesShowWhatTheSlotSells) {
  // One row per combination of tag, rate and given sale sprite, followed by what must be seen
  // after the call.
  struct Case {
    Ref_IconTagType tag;
    int32_t rate;
    bool saleSpriteGiven;
    bool saleShown;
    bool tagShown;
    const char* tagText;  // the tag label after the call (it starts as "-")
    rt::Color tagColor;
  } cases[] = {
      {Ref_IconTagType::SALE, 0, true, false, false, "-", rt::Color::White()},
      {Ref_IconTagType::NEW, 20, true, true, false, "-", rt::Color::White()},  // the badge wins
      {Ref_IconTagType::NEW, 20, false, false, true, "NEW", rt::Color(1, 0, 0.2f, 1)},
      {Ref_IconTagType::HOT, 0, true, false, true, "HOT", rt::Color::White()},  // no colour row
      {Ref_IconTagType::NONE, 0, true, false, false, "-", rt::Color::White()},
      {Ref_IconTagType::EVENT, 0, true, false, true, "-", rt::Color::White()},  // no tag row
  };
  for (const Case& c : cases) {
    // Each badge widget starts in the opposite state to the expected one, so a setter that leaves
    // it untouched fails the test.
    auto* tagSprite = Widget<rt::ui::UISprite>("tag", !c.tagShown);
    auto* tagLabel = Widget<rt::ui::UILabel>("tagText", !c.tagShown);
    // A marker that shows whether the name was written. It survives when the tag is hidden, and
    // also for EVENT, whose tag shows but has no row to take a name from.
    tagLabel->SetText("-");
    // A null sale sprite stands for a slot without a sale badge; the NEW tag then shows in spite
    // of the 20 % sale.
    auto* saleSprite = c.saleSpriteGiven ? Widget<rt::ui::UISprite>("sale", !c.saleShown) : nullptr;
    auto* saleLabel = Widget<rt::ui::UILabel>("saleText");
    QmUtil::SetShopTagInfo(c.tag, tagSprite, tagLabel, c.rate, saleSprite, saleLabel);
    const std::string what = std::to_string(static_cast<int>(c.tag)) + " at " + std::to_string(c.rate);
    // The rate text is written whether or not the badge shows, so a rate of 0 reads "0%".
    EXPECT_EQ(saleLabel->text(), std::to_string(c.rate) + "%") << what;
    if (saleSprite) {
      EXPECT_EQ(Shown(saleSprite), c.saleShown) << what;
    }
    EXPECT_EQ(Shown(tagSprite), c.tagShown) << what;
    EXPECT_EQ(Shown(tagLabel), c.tagShown) << what;
    EXPECT_EQ(tagLabel->text(), c.tagText) << what;
    // White is the colour the sprite starts with, so it means that no colour was applied. Colour
    // row 5 of (255, 0, 51, 255) becomes (1, 0, 0.2, 1).
    EXPECT_EQ(tagSprite->color(), c.tagColor) << what;
  }
}

TEST_F(PriceWidgetTest, SalePriceShownIsThePriceCharged) {
  // 0 and 100 are the edges: at 0 the full price stands alone, at 100 the charged price is 0. In
  // between, fractions round up: 7 at 33 % is 4.69, shown as 5.
  for (int32_t rate : {0, 1, 15, 33, 99, 100}) {
    // 16777217 is one more than a float can hold exactly, and 5000000000 needs more than 32 bits.
    // The vector type is spelled out because a bare list mixing int and a wider type does not
    // compile in a range-for.
    for (int64_t price : std::vector<int64_t>{1, 7, 999, 12500, 16777217, 5000000000}) {
      // Hidden as a sold-out row leaves it: the price comes back with its redraw.
      auto* priceLabel = Widget<rt::ui::UILabel>("price", false);
      auto* fullLabel = Widget<rt::ui::UILabel>("full", false);
      auto* saleLine = Widget<rt::ui::UISprite>("line", false);
      // The price goes in as a double, which holds whole numbers of this size exactly, so nothing
      // is lost before the rounding.
      QmUtil::SetShopPriceInfo(Ref_IconTagType::NONE, Ref_PriceType::GOLD, rate, priceLabel, nullptr,
                               nullptr, fullLabel, static_cast<double>(price), saleLine, nullptr);
      const std::string what = std::to_string(price) + " at " + std::to_string(rate);
      // Compared with the routine that computes the charge and not with fixed texts, so the label
      // and the charge cannot drift apart.
      EXPECT_EQ(priceLabel->text(), rt::Format("{0:#,0.##}", {QmUtil::GetPriceValue64(price, rate)}))
          << what;
      EXPECT_TRUE(Shown(priceLabel)) << what;
      EXPECT_EQ(Shown(saleLine), rate > 0) << what;
      EXPECT_EQ(Shown(fullLabel), rate > 0) << what;
      // Without a sale the full-price label is emptied as well as hidden, so no old price stays in
      // a reused slot.
      EXPECT_EQ(fullLabel->text(), rate > 0 ? rt::Format("{0:#,0.##}", {price}) : "") << what;
    }
  }
}

TEST_F(PriceWidgetTest, PriceIconComesFromTheKindsAtlasAndThePartsAreRealigned) {
  std::vector<rt::GameObject*> realigned;
  // Replaces the kit's realign hook with a recorder, which shows which object was realigned and
  // how often.
  kit_->reAlign = [&](rt::GameObject* align) { realigned.push_back(align); };
  rt::GameObject* align = rt::GameObject::Create("align");
  align->SetParent(slot_, false);

  auto* priceLabel = Widget<rt::ui::UILabel>("price");
  auto* icon = Widget<rt::ui::UISprite>("icon", false);
  // 12500 at 20 % off is 10000. The icon starts hidden, so the call has to show it as well as name
  // it.
  QmUtil::SetShopPriceInfo(Ref_IconTagType::NONE, Ref_PriceType::GOLD, 20, priceLabel, icon, align,
                           nullptr, 12500, nullptr, nullptr);
  EXPECT_EQ(priceLabel->text(), "10,000");
  EXPECT_TRUE(Shown(icon));
  EXPECT_EQ(icon->spriteName(), "icon_gold_s");
  // The atlas is chosen by the AtlasType of the GOLD row, not by the sprite's previous atlas.
  EXPECT_EQ(icon->atlas(), atlases_[Type_AtlasType::ICONATLAS].get());
  EXPECT_EQ(realigned, std::vector<rt::GameObject*>{align});

  // An icon the atlas lacks shows the placeholder.
  QmUtil::SetShopPriceInfo(Ref_IconTagType::NONE, Ref_PriceType::CASH, 0, priceLabel, icon, align,
                           nullptr, 300, nullptr, nullptr);
  EXPECT_EQ(priceLabel->text(), "300");
  EXPECT_EQ(icon->spriteName(), "dummy_item_icon");

  // A price kind without a row sets the texts only: the icon stays and nothing is realigned.
  realigned.clear();
  QmUtil::SetShopPriceInfo(Ref_IconTagType::NONE, Ref_PriceType::HEART, 0, priceLabel, icon, align,
                           nullptr, 40, nullptr, nullptr);
  EXPECT_EQ(priceLabel->text(), "40");
  EXPECT_EQ(icon->spriteName(), "dummy_item_icon");
  EXPECT_TRUE(realigned.empty());
}

TEST_F(PriceWidgetTest, StorePricesShowTheCurrencyIconOrTheStoresText) {
  const BillingPriceData dollar{"p2", "US$1.99 (store)", "USD", 1.99};
  const BillingPriceData euro{"p3", "1,99 EUR (store)", "EUR", 1.99};

  auto* sprite = Widget<rt::ui::UISprite>("currency", false);
  auto* label = Widget<rt::ui::UILabel>("price");
  QmUtil::SetBillingPriceInfo(sprite, label, &dollar);
  EXPECT_TRUE(Shown(sprite));
  // The name is the SmallIcon prefix of row 98, 'icon_store_', followed by the currency code.
  EXPECT_EQ(sprite->spriteName(), "icon_store_USD");
  EXPECT_EQ(label->text(), "$1.99");  // written for its own currency, not in yen

  // No icon for the currency: the store's own text and no icon.
  QmUtil::SetBillingPriceInfo(sprite, label, &euro);
  // Unlike a price icon that the atlas lacks, a missing currency icon gets no placeholder: the
  // sprite is hidden.
  EXPECT_FALSE(Shown(sprite));
  EXPECT_EQ(label->text(), "1,99 EUR (store)");

  // Without a store price nothing changes.
  QmUtil::SetBillingPriceInfo(sprite, label, nullptr);
  EXPECT_EQ(label->text(), "1,99 EUR (store)");

  // The shop slot of real-money goods shows the store's text and hides the price icon.
  auto* icon = Widget<rt::ui::UISprite>("icon");
  // The price of 199 is not used for real-money goods. The text comes from the billing record, and
  // it is the store's own even though the atlas has an icon for USD.
  QmUtil::SetShopPriceInfo(Ref_IconTagType::NONE, Ref_PriceType::REALCASH, 0, label, icon, nullptr,
                           nullptr, 199, nullptr, &dollar);
  EXPECT_EQ(label->text(), "US$1.99 (store)");
  EXPECT_FALSE(Shown(icon));
}

TEST_F(PriceWidgetTest, RewardIconBySize) {
  auto* sprite = Widget<rt::ui::UISprite>("reward");
  // The GOLD reward row has AtlasType 2, so this icon comes from the in-game atlas, unlike the
  // price icons above.
  QmUtil::SetRewardIcon(sprite, Ref_RewardType::GOLD, true);
  EXPECT_EQ(sprite->spriteName(), "gold_s");
  EXPECT_EQ(sprite->atlas(), atlases_[Type_AtlasType::INGAMEATLAS].get());
  QmUtil::SetRewardIcon(sprite, Ref_RewardType::GOLD, false);
  EXPECT_EQ(sprite->spriteName(), "gold_l");
  // A kind without a row leaves the icon as it was.
  QmUtil::SetRewardIcon(sprite, Ref_RewardType::CASH, true);
  EXPECT_EQ(sprite->spriteName(), "gold_l");
  // A null sprite is accepted. There is nothing to compare afterwards: the call passes by
  // returning.
  QmUtil::SetRewardIcon(nullptr, Ref_RewardType::GOLD, true);
}

}  // namespace
}  // namespace util_test
