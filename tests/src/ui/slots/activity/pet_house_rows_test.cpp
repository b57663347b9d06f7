// The pet house rows and the pet buff rows: which group each kind of place shows, the selection
// that skips pets which cannot eat, the expedition marks and the untouchable row, the food cool
// time mark per frame, the put-away button, the main row's level clear of its star, the pet's body
// cut at the list's edge, and the buff counts (outlined to read on the slot) and names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "src/ui/slots/counted_bodies.h"
#include "ui_base/kit/qm_renderer_clipping.h"
#include "ui/slots/activity/qm_ui_layout_pet_buff_slot.h"
#include "ui/slots/activity/qm_ui_layout_pet_house_slot.h"

namespace slots_test {
namespace {

using House = QmUILayoutPetHouseSlot;
using Main = QmUILayoutPetHouseMainSlot;
using Buff = QmUILayoutPetBuffSlot;

const char* kRows = R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (21, 0, 'gem', 1, 'Shell', 'Shell', 'Shell'), (22, 0, 'coin', 1, 'Bell', 'Bell', 'Bell');
)";

bool Queued(const char* name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  return group && group->IsHaveSameRequestName(name);
}

class Tooltips : public QmUIDisplayNoFramework {
 public:
  void ShowStringTooltip(const std::string& text, rt::Transform* at) override {
    shown.push_back(text);
    target = at;
  }
  std::vector<std::string> shown;
  rt::Transform* target = nullptr;
};

struct PetSpec {
  const char* name;
  int64_t uid;
  bool equipped, locked, temp;
  int32_t step;
};

std::shared_ptr<CDPet> MakePet(const PetSpec& s) {
  auto pet = std::make_shared<CDPet>();
  pet->PetUid = s.uid;
  pet->PetId = 40 + static_cast<int32_t>(s.uid);
  pet->SetPetName(std::string(s.name));
  pet->SetIsEquip(s.equipped);
  pet->SetIsLocked(s.locked);
  pet->IsTemp = s.temp;
  pet->SetPetEvolutionStep(s.step);
  return pet;
}

class PetHouseRowsTest : public ActivityRowsTest {
 protected:
  PetHouseRowsTest() : ActivityRowsTest(700, 300) {
    OpenRows(kRows);
    UIDisplayFrameworkSeam().Install(tooltips);
  }
  std::shared_ptr<House::SlotData> Record(std::shared_ptr<CDPet> pet) {
    // The list's answer whether it is feeding, as the pet house hands it.
    return std::make_shared<House::SlotData>(std::move(pet), [this] { return feeding; });
  }
  bool feeding = false;
  std::shared_ptr<Tooltips> tooltips = std::make_shared<Tooltips>();
};

// What one place shows, group by group.
struct PlaceCase {
  const char* what;
  bool hasPet;
  PetSpec pet;
  bool together, inven, storage, empty;
  bool check, lock;       // the equipped group's check icon; the lock of the pet's group
  const char* evolution;  // the group's evolution label, or none when hidden
  bool spawned;           // the group's character view shows the pet
};

TEST_F(PetHouseRowsTest, EachKindOfPlaceShowsItsOwnGroupOnly) {
  const PlaceCase cases[] = {
      {"equipped, unlocked", true, {"Momo", 1, true, false, false, 2}, true, false, false, false, true, false, "+2", true},
      {"equipped, locked", true, {"Tofu", 2, true, true, false, 0}, true, false, false, false, false, true, nullptr, true},
      {"stored, locked", true, {"Pip", 3, false, true, false, 1}, false, true, false, false, false, true, "+1", true},
      {"caught, not put away", true, {"Bean", 4, false, false, true, 0}, false, false, true, false, false, false, nullptr, false},
      {"empty place", false, {}, false, false, false, true, false, false, nullptr, false},
  };
  Records records;
  for (const PlaceCase& c : cases) records.push_back(Record(c.hasPet ? MakePet(c.pet) : nullptr));
  List(LoadRow<House>("PetHouseSlot"), records, 5);
  h.Step();  // a group's title is laid out on the first frame the group shows
  for (size_t i = 0; i < std::size(cases); ++i) {
    const PlaceCase& c = cases[i];
    SCOPED_TRACE(c.what);
    House* row = Nth<House>(i);
    ASSERT_TRUE(row);
    EXPECT_EQ(Shown(row->m_togetherWidget.Get()), c.together);
    EXPECT_EQ(Shown(row->m_invenWidget.Get()), c.inven);
    EXPECT_EQ(Shown(row->m_storageWidget.Get()), c.storage);
    EXPECT_EQ(Shown(row->m_emptySlotWidget.Get()), c.empty);
    if (c.together) {
      EXPECT_EQ(row->m_togetherNameLabel->text(), c.pet.name);
      EXPECT_EQ(Shown(row->m_togetherCheckIcon.Get()), c.check);
      EXPECT_EQ(Shown(row->m_togetherLockIcon.Get()), c.lock);
      EXPECT_EQ(Shown(row->m_togetherEvolutionLabel.Get()), c.evolution != nullptr);
      if (c.evolution) {
        EXPECT_EQ(row->m_togetherEvolutionLabel->text(), c.evolution);
      }
    }
    if (c.inven) {
      EXPECT_EQ(row->m_invenNameLabel->text(), c.pet.name);
      EXPECT_EQ(Shown(row->m_invenLockIcon.Get()), c.lock);
      EXPECT_EQ(Shown(row->m_invenEvolutionLabel.Get()), c.evolution != nullptr);
      if (c.evolution) {
        EXPECT_EQ(row->m_invenEvolutionLabel->text(), c.evolution);
      }
    }
    // The shown group's title is laid out: the evolution label stands beside the name, not on it.
    if (c.evolution) {
      const auto* name = (c.together ? row->m_togetherNameLabel : row->m_invenNameLabel).Get();
      const auto* evolution = (c.together ? row->m_togetherEvolutionLabel : row->m_invenEvolutionLabel).Get();
      EXPECT_LT(name->GetTransform()->LocalPosition().x, evolution->GetTransform()->LocalPosition().x);
    }
    // Only an owned pet is put on its group's stage.
    const QmObjectHandler* stage = (c.together ? row->m_togetherPetObjHandler : row->m_invenPetObjHandler).Get();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->DisplayPetID == c.pet.uid + 40 && c.hasPet, c.spawned);
    EXPECT_FALSE(Shown(row->m_exploring.Get()));
    EXPECT_FALSE(Shown(row->m_completeExplore.Get()));
  }
}

TEST_F(PetHouseRowsTest, SelectingAllSkipsAPetWhoseFoodCoolTimeRunsAndAnEmptyPlace) {
  feeding = true;
  auto hungry = MakePet({"Momo", 1, false, false, false, 0});
  auto full = MakePet({"Pip", 2, false, false, false, 0});
  full->PetFoodTimer().InitTimer(120.0);
  const Records records = {Record(hungry), Record(full), Record(nullptr)};
  List(LoadRow<House>("PetHouseSlot"), records, 3);
  for (size_t i = 0; i < records.size(); ++i) {
    ASSERT_TRUE(Nth<House>(i));
    Nth<House>(i)->SetSelection(true);
  }
  House* first = Nth<House>(0);
  EXPECT_TRUE(first->IsSelectMode());
  EXPECT_TRUE(Shown(first->m_invenCheckBox.Get()));
  EXPECT_TRUE(Shown(first->m_invenCheckIcon.Get()));
  EXPECT_FALSE(std::static_pointer_cast<House::SlotData>(records[1])->IsSelect());
  EXPECT_FALSE(Shown(Nth<House>(1)->m_invenCheckIcon.Get()));
  EXPECT_FALSE(std::static_pointer_cast<House::SlotData>(records[2])->IsSelect());
  // A toggle answers the stored value; a pet that cannot eat stays unselected.
  EXPECT_FALSE(first->ToggleSelection());
  EXPECT_FALSE(Shown(first->m_invenCheckIcon.Get()));
  EXPECT_TRUE(first->ToggleSelection());
  EXPECT_FALSE(Nth<House>(1)->ToggleSelection());
  // The selection lives in the record: a rebuilt list keeps it.
  List(LoadRow<House>("PetHouseSlot"), records, 3);
  EXPECT_TRUE(Shown(Nth<House>(0)->m_invenCheckIcon.Get()));
  // Out of feeding the boxes go.
  Nth<House>(0)->SetIsSelectMode(false);
  EXPECT_FALSE(Shown(Nth<House>(0)->m_invenCheckBox.Get()));
}

TEST_F(PetHouseRowsTest, APetOnTheExpeditionShowsItsMarkAndTakesNoTouch) {
  auto clock = std::make_shared<rt::ManualClock>(rt::DateTime(2026, 3, 1, 12, 0, 0));
  rt::ScopedClock scoped(clock);
  QmNetwork::PacketRecvServerTime = clock->UtcNow();
  const auto at = [&](double seconds) {
    return (clock->UtcNow() + rt::TimeSpan::FromSeconds(seconds)).ToUnixTimeMilliseconds();
  };
  auto away = MakePet({"Momo", 1, false, false, false, 0});
  away->IsTakePareHE = true;
  auto expedition = std::make_shared<UserHabExpedition>();
  expedition->endTime = at(600);
  CDAirBalloon::Get()->SetHabExpedition(expedition);
  const Records records = {Record(away), Record(MakePet({"Pip", 2, false, false, false, 0}))};
  House* tpl = LoadRow<House>("PetHouseSlot");
  List(tpl, records, 2);
  House* row = Nth<House>(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->ExploreState(), House::eExploreState::Exploring);
  EXPECT_TRUE(Shown(row->m_exploring.Get()));
  EXPECT_FALSE(Shown(row->m_completeExplore.Get()));
  EXPECT_FALSE(row->GetGameObject()->GetComponent<rt::Collider>()->Enabled());
  EXPECT_TRUE(Nth<House>(1)->GetGameObject()->GetComponent<rt::Collider>()->Enabled());
  // It cannot be picked for feeding either.
  row->SetSelection(true);
  EXPECT_FALSE(std::static_pointer_cast<House::SlotData>(records[0])->IsSelect());

  // Back: the complete mark.
  auto back = std::make_shared<UserHabExpedition>();
  back->endTime = at(-60);
  CDAirBalloon::Get()->SetHabExpedition(back);
  row->SetPetInfo(away.get());
  EXPECT_EQ(row->ExploreState(), House::eExploreState::Complete);
  EXPECT_FALSE(Shown(row->m_exploring.Get()));
  EXPECT_TRUE(Shown(row->m_completeExplore.Get()));

  // The same pooled row refilled for a pet at home takes touches and shows no mark.
  List(tpl, {Record(MakePet({"Bean", 3, false, false, false, 0}))});
  House* again = Nth<House>(0);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->GetGameObject()->GetComponent<rt::Collider>()->Enabled());
  EXPECT_FALSE(Shown(again->m_completeExplore.Get()));
  EXPECT_EQ(again->ExploreState(), House::eExploreState::None);
}

TEST_F(PetHouseRowsTest, TheFoodCoolTimeMarkFollowsTheTimerEveryFrame) {
  auto pet = MakePet({"Momo", 1, true, false, false, 0});
  List(LoadRow<House>("PetHouseSlot"), {Record(pet)});
  House* row = Nth<House>(0);
  ASSERT_TRUE(row);
  EXPECT_FALSE(Shown(row->m_togetherCoolTimeFoodIcon.Get()));
  pet->PetFoodTimer().InitTimer(30.0);
  h.Step();
  EXPECT_TRUE(Shown(row->m_togetherCoolTimeFoodIcon.Get()));
  pet->PetFoodTimer().InitTimer(0.0);
  h.Step();
  EXPECT_FALSE(Shown(row->m_togetherCoolTimeFoodIcon.Get()));
}

TEST_F(PetHouseRowsTest, ThePutAwayButtonKeepsTheCaughtPetOnlyWhileThereIsOne) {
  auto caught = MakePet({"Bean", 77, false, false, true, 0});
  List(LoadRow<House>("PetHouseSlot"), {Record(caught)});
  House* row = Nth<House>(0);
  ASSERT_TRUE(row);
  rt::Transform* keepAt = row->GetTransform()->Find("Storage/Keep");
  ASSERT_TRUE(keepAt);
  const rt::Component* keep = keepAt->GetGameObject()->GetComponent<rt::ui::UISprite>();
  ASSERT_TRUE(keep);
  TapOn(keep);
  EXPECT_FALSE(Queued("QmRequest.SendToPetInventory"));  // the taming context holds no pet
  CDPetTaming::Get()->SetTempPet(caught);
  TapOn(keep);
  EXPECT_TRUE(Queued("QmRequest.SendToPetInventory"));
}

TEST_F(PetHouseRowsTest, TheMainRowAddsLevelAndFriendshipAndAPooledRowTakesTheNextPet) {
  auto happy = MakePet({"Momo", 1, false, false, false, 0});
  happy->SetPetLvText(std::string("4"));
  happy->SetPetGFPoint(40);
  happy->SetPetStatusType(Type_PetStatus::Good);
  happy->SetPetGFName(std::string("Happy"));
  happy->SetPetGFPointCur(30);
  happy->SetPetGFPointMax(120);
  auto grumpy = MakePet({"Pip", 2, false, false, false, 3});
  grumpy->SetIsMaxLv(true);
  grumpy->SetPetLvText(std::string("MAX"));
  grumpy->SetPetGFPoint(-1200);
  grumpy->SetPetStatusType(Type_PetStatus::Bad);
  grumpy->SetPetGFName(std::string("Grumpy"));
  grumpy->SetPetGFPointMax(0);  // an empty range

  Main* tpl = LoadRow<Main>("PetHouseMainSlot");
  List(tpl, {Record(happy)});
  Main* row = Nth<Main>(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->m_labelLevel->text(), "Lv4");
  EXPECT_EQ(row->m_labelLikeValue->text(), "40");
  EXPECT_TRUE(Shown(row->m_labelLikeState_Good.Get()));
  EXPECT_FALSE(Shown(row->m_labelLikeState_Bad.Get()));
  EXPECT_EQ(row->m_labelLikeState_Good->text(), "Happy");
  EXPECT_FLOAT_EQ(row->m_progressBarGFGage->value(), 0.25f);
  EXPECT_EQ(row->m_invenNameLabel->text(), "Momo");

  List(tpl, {Record(grumpy)});
  ASSERT_EQ(Nth<Main>(0), row);  // the same pooled row
  EXPECT_EQ(row->m_labelLevel->text(), "MAX");
  EXPECT_EQ(row->m_labelLikeValue->text(), "-1200");
  EXPECT_FALSE(Shown(row->m_labelLikeState_Good.Get()));
  EXPECT_TRUE(Shown(row->m_labelLikeState_Bad.Get()));
  EXPECT_EQ(row->m_labelLikeState_Bad->text(), "Grumpy");
  EXPECT_FLOAT_EQ(row->m_progressBarGFGage->value(), 0.0f);
  EXPECT_EQ(row->m_invenNameLabel->text(), "Pip");
  EXPECT_EQ(row->m_invenEvolutionLabel->text(), "+3");
  // A long friendship word stays on its line inside the row instead of running into the next.
  grumpy->SetPetGFName(std::string("Distant and rather shy"));
  row->SetPetInfo(grumpy.get());
  rt::ui::UILabel* word = row->m_labelLikeState_Bad.Get();
  const float left = row->GetTransform()->InverseTransformPoint(word->GetTransform()->Position()).x;
  const float edge = row->GetGameObject()->GetComponent<rt::ui::UIWidget>()->width() * 0.5f;
  EXPECT_LE(left + word->printedSize().x, edge) << "the word ends inside its row";
  EXPECT_LE(word->printedSize().y, word->fontSize() * 1.5f) << "one line";

  // After a pet changed the window puts it into the record and redraws the row.
  // A name is shown as the player wrote it, never read as markup.
  auto renamed = MakePet({"[ff0000]Pepper", 2, false, false, false, 3});
  std::static_pointer_cast<House::SlotData>(row->OwnerDrawData())->SetPet(renamed);
  row->SetPetInfo(renamed.get());
  EXPECT_EQ(row->m_invenNameLabel->text(), rt::ui::UIText::EscapeSymbols("[ff0000]Pepper"));
  EXPECT_NE(row->m_invenNameLabel->text(), "[ff0000]Pepper");
}

// The level stands clear of the grade star in the corner it shares with it, whatever it reads.
TEST_F(PetHouseRowsTest, TheMainRowsLevelStandsClearOfTheGradeStar) {
  // A rectangle below the row: its lower left and upper right corners.
  struct Rect {
    rt::Vector3 low, high;
  };
  Main* tpl = LoadRow<Main>("PetHouseMainSlot");
  for (const char* level : {"1", "10", "MAX"}) {
    SCOPED_TRACE(level);
    auto pet = MakePet({"Momo", 1, false, false, false, 0});
    pet->SetPetLvText(std::string(level));
    List(tpl, {Record(pet)});
    Main* row = Nth<Main>(0);
    ASSERT_TRUE(row && row->m_labelLevel);
    rt::Transform* at = row->GetTransform();
    rt::Transform* starAt = at->Find("Inven/Grade");
    ASSERT_TRUE(starAt);
    const auto* star = starAt->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    rt::ui::UILabel* label = row->m_labelLevel.Get();
    ASSERT_TRUE(star && Shown(star) && Shown(label));
    auto rect = [at](const rt::ui::UIWidget* w) {
      const auto c = w->worldCorners();
      return Rect{at->InverseTransformPoint(c[0]), at->InverseTransformPoint(c[2])};
    };
    // The printed text runs from the label's left edge, centred on its height (its pivot is Left).
    ASSERT_EQ(label->pivot(), rt::ui::UIWidget::Pivot::Left);
    const Rect box = rect(label);
    const rt::Vector2 printed = label->printedSize() * ((box.high.x - box.low.x) / static_cast<float>(label->width()));
    const float mid = (box.low.y + box.high.y) * 0.5f;
    const Rect text{{box.low.x, mid - printed.y * 0.5f, 0}, {box.low.x + printed.x, mid + printed.y * 0.5f, 0}};
    const Rect mark = rect(star);
    const bool apart = text.high.x <= mark.low.x || mark.high.x <= text.low.x || text.high.y <= mark.low.y ||
                       mark.high.y <= text.low.y;
    EXPECT_TRUE(apart) << "text " << text.low.x << ".." << text.high.x << " x " << text.low.y << ".." << text.high.y
                       << ", star " << mark.low.x << ".." << mark.high.x << " x " << mark.low.y << ".." << mark.high.y;
    EXPECT_GE(text.low.x, -0.5f * row->GetGameObject()->GetComponent<rt::ui::UIWidget>()->width()) << "inside the row";
  }
}

// The list scrolls its rows under its panel: in both row kinds the equipped and the stored pet's
// body is clipped by the list's panel, as the other rows' bodies are.
TEST_F(PetHouseRowsTest, APetsBodyIsClippedByTheList) {
  auto bodies = std::make_shared<CountedBodies>();
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  struct Case {
    bool main;  // the pet house's own row, else the catch window's
    bool equipped;
  };
  for (const Case& c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(std::string(c.main ? "PetHouseMainSlot" : "PetHouseSlot") + (c.equipped ? " equipped" : " stored"));
    const Records records = {Record(MakePet({"Momo", 1, c.equipped, false, false, 0}))};
    House* row = nullptr;
    if (c.main) {
      List(LoadRow<Main>("PetHouseMainSlot"), records);
      row = Nth<Main>(0);
    } else {
      List(LoadRow<House>("PetHouseSlot"), records);
      row = Nth<House>(0);
    }
    ASSERT_TRUE(row);
    QmObjectHandler* view = (c.equipped ? row->m_togetherPetObjHandler : row->m_invenPetObjHandler).Get();
    ASSERT_TRUE(view);
    QmObjectChar* body = view->CharObj();
    ASSERT_TRUE(body) << "the pet shows";
    EXPECT_EQ(view->ClippingRectFirst.Get(), list);
    h.Step();
    const auto& clips = body->GetClippingByNGUIs(false);
    ASSERT_FALSE(clips.empty());
    for (QmRendererClippingByNGUI* clip : clips) {
      EXPECT_TRUE(clip->Enabled());
      EXPECT_EQ(clip->FirstRect.Get(), list) << "clipped by the list";
    }
    auto* skeleton = body->GetGameObject()->GetComponentInChildren<QmSpine::SkeletonRenderer>(true);
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->clipping) << "the skeleton writes the list's rectangle";
    sv->ClearLayout(true);
    h.Step();
  }
}

TEST_F(PetHouseRowsTest, BuffRowsColourAddedCountsAndNameTheirItem) {
  Buff* tpl = LoadRow<Buff>("PetBuffSlot");
  const rt::Color added = tpl->AddCountColor;
  ASSERT_NE(added, rt::Color::White());
  // Pressing info before the row was ever bound does nothing.
  tpl->OnButton_Info();
  EXPECT_TRUE(tooltips->shown.empty());
  List(tpl, {std::make_shared<Buff::SlotData>(21, 3, 0, false), std::make_shared<Buff::SlotData>(22, 5, 2, true)}, 2);
  Buff* plain = Nth<Buff>(0);
  Buff* grown = Nth<Buff>(1);
  ASSERT_TRUE(plain && grown);
  EXPECT_EQ(plain->m_ItemSlotInfo->m_ItemCountLabel->color(), rt::Color::White());
  // The white count reads on the slot's light ground by a dark outline.
  const rt::ui::UILabel* count = plain->m_ItemSlotInfo->m_ItemCountLabel.Get();
  EXPECT_NE(count->effectStyle(), rt::ui::UILabel::Effect::None);
  const rt::Color edge = count->effectColor();
  EXPECT_LT(0.2126f * edge.r + 0.7152f * edge.g + 0.0722f * edge.b, 0.3f) << "a dark edge";
  EXPECT_EQ(grown->m_ItemSlotInfo->m_ItemCountLabel->color(), added);
  EXPECT_FALSE(Shown(plain->NewBadge.Get()));
  EXPECT_TRUE(Shown(grown->NewBadge.Get()));
  EXPECT_EQ(grown->MySlotData()->ItemAddCnt, 2);
  TapOn(grown);
  EXPECT_EQ(tooltips->shown, std::vector<std::string>{"Bell"});
  EXPECT_EQ(tooltips->target, grown->m_ItemSlotInfo->GetTransform());
  // A record of another type leaves the row unbound.
  struct Other : Buff::SlotData {
    using Buff::SlotData::SlotData;
  };
  List(tpl, {std::make_shared<Other>(21, 1, 0, false)});
  Buff* other = Nth<Buff>(0);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->MySlotData(), nullptr);
  EXPECT_EQ(other->ItemId(), -1);
  tooltips->shown.clear();
  other->OnButton_Info();
  EXPECT_TRUE(tooltips->shown.empty());
}

}  // namespace
}  // namespace slots_test
