// The air-balloon pet rows: level, evolution and friendship of each pet, the star and crew
// marks, and a pooled row refilled for another pet showing nothing of the first.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "context/character/cd_avatar.h"
#include "context/pet/cd_pet.h"
#include "printed_text.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/ui/slots/activity/activity_rows_fixture.h"
#include "ui/slots/activity/qm_ui_layout_explore_pet_slot.h"
#include "ui/slots/activity/qm_ui_layout_voy_explore_pet_slot.h"
#include "ui/slots/ports/qm_slot_farming_windows.h"

namespace slots_test {
namespace {

using Row = QmUILayoutExplorePetSlot;

// Reads the object's own active flag. Null counts as off, so an expectation of false also holds
// for a component that is not there.
bool On(const rt::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }

// Stands in for the farming windows when a row asks whether its pet is in the crew. One pet at
// most is selected, and it is matched by address, so a second pet with the same data is not
// selected.
class CrewSelection : public QmSlotNoFarmingWindows {
 public:
  bool IsContainsPet(const CDPet* pet) override { return pet == selected; }
  const CDPet* selected = nullptr;
};

// Holds both the input for a pet and the texts its row must show, so Pet, Record and ExpectShows
// all work from the same case.
struct PetCase {
  const char* name;
  bool maxLv;
  int32_t step;
  Type_PetStatus status;
  bool star, selected;
  const char* level;      // the level label
  const char* evolution;  // the evolution label, or none when hidden
};

class ExplorePetSlotTest : public ActivityRowsTest {
 protected:
  // The crew member has a default initializer, so it exists before this body runs even though it
  // is declared last. No table rows are needed, but OpenRows still empties the caches.
  ExplorePetSlotTest() {
    OpenRows("");
    SlotFarmingWindowsSeam().Install(crew);
  }
  static std::shared_ptr<CDPet> Pet(const PetCase& c) {
    auto pet = std::make_shared<CDPet>();
    pet->PetId = 31;
    pet->SetPetName(std::string(c.name));
    pet->SetIsMaxLv(c.maxLv);
    // The pet carries the bare text: the row is expected to show "3" as "Lv3" but "MAX" without a
    // prefix.
    pet->SetPetLvText(std::string(c.maxLv ? "MAX" : "3"));
    pet->SetPetEvolutionStep(c.step);
    pet->SetPetStatusType(c.status);
    pet->SetPetGFName(std::string(c.status == Type_PetStatus::Good ? "Happy" : "Grumpy"));
    pet->SetPetGFPoint(c.status == Type_PetStatus::Good ? 40 : -1200);
    // 30 of 120 must fill the friendship bar to 0.25, whatever the pet's status.
    pet->SetPetGFPointCur(30);
    pet->SetPetGFPointMax(120);
    return pet;
  }
  // Selecting stores a raw pointer to the record's pet, so the record must outlive the selection's
  // use. A case that is not selected leaves an earlier selection standing, and of several selected
  // cases the last one wins.
  std::shared_ptr<Row::SlotData> Record(const PetCase& c) {
    auto record = std::make_shared<Row::SlotData>(Pet(c), c.star);
    if (c.selected) crew->selected = record->m_pet.get();
    return record;
  }
  void ExpectShows(Row* row, const PetCase& c) {
    SCOPED_TRACE(c.name);
    // A failed assertion leaves this helper alone; the calling test goes on with its next
    // statement.
    ASSERT_TRUE(row);
    const bool good = c.status == Type_PetStatus::Good;
    EXPECT_EQ(row->m_petName->text(), c.name);
    EXPECT_EQ(row->m_petLevel->text(), c.level);
    EXPECT_EQ(On(row->m_petEvolutionLv.Get()), c.evolution != nullptr);
    if (c.evolution) {
      EXPECT_EQ(row->m_petEvolutionLv->text(), c.evolution);
    }
    // Friendship points print without a thousands separator, the negative ones included.
    EXPECT_EQ(row->m_gfPoint->text(), good ? "40" : "-1200");
    EXPECT_EQ(On(row->m_gfState_Good.Get()), good);
    EXPECT_EQ(On(row->m_gfState_Bad.Get()), !good);
    // Only the label matching the status is read, since the other one is expected to be hidden.
    EXPECT_EQ((good ? row->m_gfState_Good : row->m_gfState_Bad)->text(), good ? "Happy" : "Grumpy");
    EXPECT_EQ(On(row->m_gfNeedIcon.Get()), !good);
    EXPECT_FLOAT_EQ(row->m_gfProgressBar->value(), 0.25f);
    EXPECT_EQ(On(row->m_starPetIcon.Get()), c.star);
    EXPECT_EQ(On(row->m_selectIcon.Get()), c.selected);
  }
  std::shared_ptr<CrewSelection> crew = std::make_shared<CrewSelection>();
};

// Evolution step 0 hides the evolution label, hence the null text; step 2 in the next case reads
// "+2".
const PetCase kTopPet{"Biscuit", true, 0, Type_PetStatus::Good, false, false, "MAX", nullptr};
const PetCase kSulkingPet{"Pepper", false, 2, Type_PetStatus::Bad, true, true, "Lv3", "+2"};

TEST_F(ExplorePetSlotTest, EachPetShowsItsLevelEvolutionFriendshipAndMarks) {
  // The records are built before List runs, so the selection is already in place when the rows are
  // drawn.
  List(LoadRow<Row>("ExplorePetSlot"), {Record(kTopPet), Record(kSulkingPet)});
  ExpectShows(Nth<Row>(0), kTopPet);
  ExpectShows(Nth<Row>(1), kSulkingPet);
}

// The names the player gave a pet or a voyage crew avatar print as typed in their rows.
TEST_F(ExplorePetSlotTest, TheNamesThePlayerGavePrintAsTyped) {
  // The bracketed names resemble label markup. Each must come out of Printed with the same
  // characters and a styles count of 1, exactly like the plain name at the end.
  const char* names[] = {"[FF0000]GM Admin[-]", "[sup]up[/sup]", "[[]", "Plain"};
  Row* pets = LoadRow<Row>("ExplorePetSlot");
  using Crew = QmUILayoutVoyExplorePetSlot;
  // This local hides the fixture's crew member within the test; Record still reaches the member.
  Crew* crew = LoadRow<Crew>("VoyExplorePetSlot");
  ASSERT_TRUE(pets && crew);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    PetCase c = kTopPet;
    c.name = name;
    List(pets, {Record(c)});
    ASSERT_TRUE(Nth<Row>(0));
    testing_support::PrintedText printed = testing_support::Printed(Nth<Row>(0)->m_petName->text());
    EXPECT_EQ(printed.text, name);
    EXPECT_EQ(printed.styles, 1u);

    auto avatar = std::make_shared<CDAvatar>();
    avatar->AvatarId = 1;
    avatar->SetAvatarName(std::string(name));
    // Replaces the remembered records, so from here Nth(0) means the avatar's row; the pet's row
    // has to be read before this call.
    List(crew, {std::make_shared<Crew::SlotData>(avatar, false)});
    ASSERT_TRUE(Nth<Crew>(0) && Nth<Crew>(0)->m_petName);
    printed = testing_support::Printed(Nth<Crew>(0)->m_petName->text());
    EXPECT_EQ(printed.text, name);
    EXPECT_EQ(printed.styles, 1u);
  }
}

TEST_F(ExplorePetSlotTest, APooledRowRefilledForAnotherPetKeepsNothingOfTheFirst) {
  Row* tpl = LoadRow<Row>("ExplorePetSlot");
  List(tpl, {Record(kSulkingPet)});
  Row* first = Nth<Row>(0);
  ExpectShows(first, kSulkingPet);
  // Record never clears a selection, so it is reset by hand, before the next List lets go of the
  // record whose pet it points to.
  crew->selected = nullptr;
  List(tpl, {Record(kTopPet)});
  // Without the same row coming back from the pool, the check below would say nothing about
  // leftovers.
  ASSERT_EQ(Nth<Row>(0), first);  // the same pooled row
  ExpectShows(first, kTopPet);
}

TEST_F(ExplorePetSlotTest, APooledRowBoundToAForeignRecordKeepsNothingOfTheLastPet) {
  // Adds nothing to its base but has another exact type, which is enough for the row to treat the
  // record as foreign.
  struct Derived : Row::SlotData {
    using Row::SlotData::SlotData;
  };
  Row* tpl = LoadRow<Row>("ExplorePetSlot");
  List(tpl, {Record(kSulkingPet)});
  Row* first = Nth<Row>(0);
  ASSERT_TRUE(first);
  // Built without Record, with the star set and a complete pet, so a row that accepted the record
  // would show a name and a star and fail below.
  List(tpl, {std::make_shared<Derived>(Pet(kSulkingPet), true)});
  ASSERT_EQ(Nth<Row>(0), first);
  EXPECT_EQ(first->m_petName->text(), "");
  // The marks are of different component types; the casts bring them to one pointer type so that a
  // single list can hold them.
  for (const rt::Component* mark : {static_cast<const rt::Component*>(first->m_starPetIcon.Get()),
                                    static_cast<const rt::Component*>(first->m_selectIcon.Get()),
                                    static_cast<const rt::Component*>(first->m_gfNeedIcon.Get()),
                                    static_cast<const rt::Component*>(first->m_petEvolutionLv.Get())})
    EXPECT_FALSE(On(mark));
}

TEST_F(ExplorePetSlotTest, ARecordOfAnotherTypeOrWithoutAPetDrawsNothing) {
  struct Derived : Row::SlotData {
    using Row::SlotData::SlotData;
  };
  // Two reasons to draw nothing: the first record has a pet but the wrong type, the second has the
  // right type but no pet. Both set the star, so a star that shows means the record was drawn.
  List(LoadRow<Row>("ExplorePetSlot"),
       {std::make_shared<Derived>(Pet(kSulkingPet), true), std::make_shared<Row::SlotData>(nullptr, true)});
  for (size_t i = 0; i < 2; ++i) {
    Row* row = Nth<Row>(i);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->m_petName->text(), "") << i;
    EXPECT_FALSE(On(row->m_starPetIcon.Get())) << i;
  }
}

}  // namespace
}  // namespace slots_test
