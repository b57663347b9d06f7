// The pieces every list row shares: exact and derived record tests, the indicator option
// protocol, the tutorial tap gate, the item picture and the handle that callbacks keep.

#include <gtest/gtest.h>

#include "field/grid/constants.h"
#include "gamedata/items/item_data.h"
#include "ui/slots/common/qm_slot_handle.h"
#include "ui/slots/common/qm_slot_indicator.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/slots/common/qm_slot_tutorial.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;

// Carries its own position and reports it through RealIndex. The tests number the records from 0
// in list order, so RowAt can be asked for the same numbers.
struct BaseRecord : QmUILayoutItem::DrawData {
  explicit BaseRecord(int i) : index(i) {}
  int RealIndex() const override { return index; }
  int index;
};
// Same data and constructor as its base, so the two record tests can differ on nothing but the
// dynamic type.
struct DerivedRecord : BaseRecord {
  using BaseRecord::BaseRecord;
};

// A row that keeps its spawn generation, as every row with late callbacks does.
class CountingRow : public rt::Cloneable<CountingRow, QmUILayoutDrawItem> {
 public:
  // Moves on at spawn and again at despawn, so a generation noted under one binding is out of date
  // as soon as the row is given back, and stays so when the row is bound to another record.
  QmSlotGeneration SlotGeneration;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override {
    // The base class binds the row first and its result is passed on unchanged; the generation is
    // only an addition to the normal spawn.
    const auto r = QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
    SlotGeneration.Next();
    return r;
  }
  void OnDespawnedDrawItem() override {
    QmUILayoutDrawItem::OnDespawnedDrawItem();
    // Without this step a handle taken while the row was shown would still match during the time
    // the row lies unused in the pool.
    SlotGeneration.Next();
  }
};

// Items 2, 6 and 7 share ItemType 2 and differ in PlaceType (1, 0 and 2), so the picture test
// proves that the type alone does not decide for a model. The shirt names colours 11 and 12 as its
// own, and 13 is left over as a dye.
const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, IsUnique,
  UseSlot, IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, Name_Kor, Name_Eng, Name_Jpn, Desc_Kor,
  Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 'Apple', 'Apple', 'Apple', '', '', ''),
  (2, 2, 1, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 'Wallpaper', 'Wallpaper', 'Wallpaper', '', '', ''),
  (3, 3, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 1, 1, 11, 1, 12, 'Shirt', 'Shirt', 'Shirt', '', '', ''),
  (6, 2, 0, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 'Chair', 'Chair', 'Chair', '', '', ''),
  (7, 2, 2, 'coin', '', '', 1, 0, 1, 0, 0, 0, 0, 'Oven', 'Oven', 'Oven', '', '', '');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES
  (11, 220, 60, 60, 255, 0), (12, 40, 50, 120, 255, 0), (13, 60, 170, 90, 255, 0);
)";

class SlotCommonTest : public SlotListTest {};

TEST_F(SlotCommonTest, AnExactRecordTestRefusesADerivedRecordThatTheDerivedTestTakes) {
  auto* tpl = MakeRow<CountingRow>("Row", 400, 50);
  // One record of each type goes into the same list, so both tests can be asked about both rows.
  // The exact test must tell them apart in both directions, while the derived test accepts the
  // subclass.
  Show(tpl, {std::make_shared<BaseRecord>(0), std::make_shared<DerivedRecord>(1)});
  CountingRow* base = RowAt<CountingRow>(0);
  CountingRow* derived = RowAt<CountingRow>(1);
  ASSERT_TRUE(base && derived);
  EXPECT_TRUE(QmSlotRecord::Exact<BaseRecord>(*base));
  EXPECT_FALSE(QmSlotRecord::Exact<BaseRecord>(*derived));
  EXPECT_TRUE(QmSlotRecord::Derived<BaseRecord>(*derived));
  EXPECT_TRUE(QmSlotRecord::Exact<DerivedRecord>(*derived));
  EXPECT_FALSE(QmSlotRecord::Exact<DerivedRecord>(*base));
}

TEST_F(SlotCommonTest, AnIndicatorShowsWhileTheOptionIsSetAndAOneShotOptionIsGivenUpOnceShown) {
  ASSERT_TRUE(indicators);
  auto* target = W<rt::ui::UISprite>("target");
  target->SetDimensions(40, 40);
  // asked is the expected return value and also whether the target then has an indicator; left is
  // what must remain in the option after the call.
  struct Case {
    eQmIndicatorOption option;
    bool asked;
    eQmIndicatorOption left;
  };
  // The order matters because the cases share one target: the final None case must also take away
  // the indicator that the case before it put there.
  const Case cases[] = {
      {eQmIndicatorOption::Normal, true, eQmIndicatorOption::Normal},
      {eQmIndicatorOption::Normal | eQmIndicatorOption::DespawnByTouch, true, eQmIndicatorOption::None},
      {eQmIndicatorOption::DespawnByTargetInActive, true, eQmIndicatorOption::DespawnByTargetInActive},
      {eQmIndicatorOption::None, false, eQmIndicatorOption::None},
  };
  for (const Case& c : cases) {
    // Show takes the option by reference and may rewrite it, so each case works on a copy and the
    // table keeps its input for the messages.
    eQmIndicatorOption option = c.option;
    EXPECT_EQ(QmSlotIndicator::Show(target, option), c.asked) << static_cast<int>(c.option);
    EXPECT_EQ(option, c.left) << static_cast<int>(c.option);
    EXPECT_EQ(HasIndicator(target), c.asked) << static_cast<int>(c.option);
    EXPECT_EQ(QmSlotIndicator::IsShown(target), c.asked);
  }
  eQmIndicatorOption again = eQmIndicatorOption::Normal;
  QmSlotIndicator::Show(target, again);
  QmSlotIndicator::Clear(target);
  EXPECT_FALSE(HasIndicator(target));
  EXPECT_EQ(again, eQmIndicatorOption::Normal);  // clearing leaves the record's option alone
}

// A row follows its record: the record's option shows, no record or option 0 takes an old
// indicator away, and a row without the widget leaves the record's one-shot option alone.
TEST_F(SlotCommonTest, ARowFollowsItsRecordsIndicatorOption) {
  ASSERT_TRUE(indicators);
  auto* target = W<rt::ui::UISprite>("target");
  target->SetDimensions(40, 40);
  eQmIndicatorOption shown = eQmIndicatorOption::Normal;
  EXPECT_TRUE(QmSlotIndicator::Follow(target, &shown));
  EXPECT_TRUE(HasIndicator(target));
  eQmIndicatorOption none = eQmIndicatorOption::None;
  EXPECT_FALSE(QmSlotIndicator::Follow(target, &none));
  EXPECT_FALSE(HasIndicator(target));
  // The option was not a one-shot, so it is still set after the first Follow and can bring the
  // indicator back without being assigned again.
  EXPECT_TRUE(QmSlotIndicator::Follow(target, &shown));
  EXPECT_FALSE(QmSlotIndicator::Follow(target, nullptr));
  EXPECT_FALSE(HasIndicator(target));
  // A one-shot option is used up by being shown. With no widget nothing is shown, so it must stay
  // whole, or the hint would be lost before the player saw it.
  eQmIndicatorOption oneShot = eQmIndicatorOption::Normal | eQmIndicatorOption::DespawnByTouch;
  EXPECT_FALSE(QmSlotIndicator::Follow(nullptr, &oneShot));
  EXPECT_EQ(oneShot, eQmIndicatorOption::Normal | eQmIndicatorOption::DespawnByTouch);
}

// A tutorial whose lock the test can switch and which remembers the last dropped id. Zero means
// that nothing was reported, so the test drops non-zero ids.
class LockingTutorial : public QmSlotNoTutorial {
 public:
  bool lock = false;
  int32_t dropped = 0;
  bool Lock_UI_Open() override { return lock; }
  void SetDrop_TargetId(int32_t id) override { dropped = id; }
};

TEST_F(SlotCommonTest, TheTutorialGateLetsATapThroughOnlyOnAShownIndicatorAndWithoutTheOpenLock) {
  auto tutorial = std::make_shared<LockingTutorial>();
  SlotTutorialSeam().Install(tutorial);
  struct Case {
    bool tutorialRuns, lockUiOpen, shownIndicator, checksLock, passes;
  };
  // The first case passes with the lock on and no indicator because no tutorial runs. The fifth
  // passes under the lock because the caller does not check it, and the last fails even so, since
  // the indicator is missing.
  const Case cases[] = {
      {false, true, false, true, true},   {true, false, true, true, true},   {true, false, false, true, false},
      {true, true, true, true, false},    {true, true, true, false, true},   {true, true, false, false, false},
  };
  for (const Case& c : cases) {
    Constants::IsStartTutorial = c.tutorialRuns;
    tutorial->lock = c.lockUiOpen;
    EXPECT_EQ(QmSlotTapGate::Passes(c.shownIndicator, c.checksLock), c.passes)
        << c.tutorialRuns << c.lockUiOpen << c.shownIndicator << c.checksLock;
  }
  // A drop is reported only while the tutorial runs.
  Constants::IsStartTutorial = false;
  // The two drops use different ids, so a late report of this 5 could not be mistaken for the 6
  // that is expected below.
  QmSlotTapGate::ReportDrop(5);
  EXPECT_EQ(tutorial->dropped, 0);
  Constants::IsStartTutorial = true;
  QmSlotTapGate::ReportDrop(6);
  EXPECT_EQ(tutorial->dropped, 6);
}

TEST_F(SlotCommonTest, FurnitureAndProducersShowAsModelsEveryOtherItemAsItsDyedIcon) {
  OpenFixture(kItems);
  auto* icon = W<rt::ui::UISprite>("icon");
  auto* layerA = W<rt::ui::UISprite>("a", false);
  auto* layerB = W<rt::ui::UISprite>("b", false);
  auto* handler = Add<kit_test::FakeObjectHandler>(panel->GetGameObject(), "handler");
  // The same widgets serve every item below, so each Show must also undo what the item before it
  // left behind.
  const QmSlotItemPictureWidgets w{handler, icon, layerA, layerB, list, nullptr};

  struct Case {
    int32_t itemId;
    bool model;
  };
  // The two models come first, so the wallpaper that follows the oven must both remove a model and
  // bring the icon back.
  for (const Case c : {Case{6, true}, Case{7, true}, Case{2, false}, Case{1, false}}) {
    const DBC_ItemData* item = DBC_ItemData::GetData(c.itemId, false);
    ASSERT_TRUE(item);
    // Show returns true when the icon is used and false when a model was made, hence the negation.
    EXPECT_EQ(QmSlotItemPicture::Show(w, item), !c.model) << c.itemId;
    EXPECT_EQ(handler->HasFieldObject(), c.model) << c.itemId;
    EXPECT_EQ(Shown(icon), !c.model) << c.itemId;
    if (c.model) {
      EXPECT_EQ(handler->fieldObject, c.itemId);
      EXPECT_EQ(handler->clip, list);
    } else {
      EXPECT_EQ(icon->spriteName(), item->IconId());
    }
  }
  // A shirt in its own colours, then dyed: both layers show in the colours asked for.
  const DBC_ItemData* shirt = DBC_ItemData::GetData(3, false);
  EXPECT_TRUE(QmSlotItemPicture::Show(w, shirt));
  ASSERT_TRUE(Shown(layerA) && Shown(layerB));
  EXPECT_EQ(layerA->color().ToColor32(), rt::Color32(220, 60, 60, 255));
  // The first layer takes dye 13, which is (60, 170, 90). The 0 asks for no dye on the second
  // layer, so that one keeps the shirt's own colour 12, which is (40, 50, 120).
  QmSlotItemPicture::Show(w, shirt, 13, 0);
  EXPECT_EQ(layerA->color().ToColor32(), rt::Color32(60, 170, 90, 255));
  EXPECT_EQ(layerB->color().ToColor32(), rt::Color32(40, 50, 120, 255));
  // A model hides the layers an icon showed before.
  QmSlotItemPicture::Show(w, DBC_ItemData::GetData(6, false));
  EXPECT_FALSE(Shown(layerA));
  EXPECT_FALSE(Shown(layerB));
  QmSlotItemPicture::Remove(handler);
  EXPECT_FALSE(handler->HasFieldObject());
}

TEST_F(SlotCommonTest, AHandleReachesItsRowOnlyWhileTheRowShowsTheSameBindingAndLives) {
  auto* tpl = MakeRow<CountingRow>("Row", 400, 50);
  Records records;
  // Forty rows of height 50 make about 2000 units, so the scroll to 1000 passes some twenty of
  // them and the first row has to leave the view and be used for another record.
  for (int i = 0; i < 40; ++i) records.push_back(std::make_shared<BaseRecord>(i));
  Show(tpl, records);
  CountingRow* row = RowAt<CountingRow>(0);
  ASSERT_TRUE(row);
  QmSlotHandle<CountingRow> handle(row);
  EXPECT_EQ(handle.Get(), row);
  // Scrolled far down the pooled row is bound to another record: the handle no longer reaches it.
  ScrollTo(1000);
  EXPECT_EQ(RowAt<CountingRow>(0), nullptr);
  EXPECT_EQ(handle.Get(), nullptr);
  // A fresh handle on a row that is then destroyed reads none.
  CountingRow* shown = Rows<CountingRow>().front();
  QmSlotHandle<CountingRow> second(shown);
  ASSERT_TRUE(second);
  // The object goes at once and no frame is stepped, so the handle must notice the loss when it is
  // read, not at some later update.
  rt::Object::DestroyImmediate(shown->GetGameObject());
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace slots_test
