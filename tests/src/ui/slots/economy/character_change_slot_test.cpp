// The dress room's character-edit part row: its icon, its tag (shown for a new part, never for
// a sale), the selection of the edited avatar's part, a tap applying the part and naming it, no
// touches during the tutorial, and a model view that brings no body of its own into the rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "field/grid/constants.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "ui/slots/economy/qm_ui_layout_character_change_slot.h"
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"
#include "src/ui/slots/row_model_view.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Row = QmUILayoutCharacterChangeSlot;

const char* kParts = R"(
INSERT INTO CharPartData (CharPartId, CharPartType, Name_Kor, Name_Eng, Name_Jpn, IconId, IconTagType) VALUES
  (601, 6, 'Tall', 'Tall', 'Tall', 'gem', 1), (602, 6, 'Small', 'Small', 'Small', 'coin', 2),
  (603, 6, 'Round', 'Round', 'Round', 'apple', 0);
INSERT INTO IconTagType (Value, ColorId, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 11, 'NEW', 'NEW', 'NEW'), (2, 12, 'SALE', 'SALE', 'SALE');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES
  (11, 220, 60, 60, 255, 0), (12, 40, 50, 120, 255, 0);
)";

// The shown dress room as its part rows ask and tell it.
struct RecordingDressRoom {
  int32_t selected = 0;
  std::vector<int32_t> picked;
  rt::ScopedConnection ask = QmUILayoutCharacterChangeSlot::OnAskPickedPart().Connect([this] { return selected; });
  rt::ScopedConnection pick = QmUILayoutCharacterChangeSlot::OnPartPicked().Connect(
      [this](const DBC_CharPartData* part) { picked.push_back(part->CharPartId()); });
};

class RecordingTooltips : public kit_test::ListedWindowsFramework {
 public:
  using ListedWindowsFramework::ListedWindowsFramework;
  std::vector<std::string> texts;
  void ShowStringTooltip(const std::string& text, rt::Transform*) override { texts.push_back(text); }
};

class CharacterChangeSlotTest : public SlotListTest {
 protected:
  CharacterChangeSlotTest() {
    OpenFixture(DBC_CreateTableSql(DBC_CharPartData::TableInfo()) + DBC_CreateTableSql(DBC_IconTagType::TableInfo()) +
                kParts);
    UIDisplayFrameworkSeam().Install(tooltips);
    row = LoadRow<Row>("CharacterChangeSlot");
  }
  ~CharacterChangeSlotTest() override { Constants::IsStartTutorial = false; }
  void ShowParts() {
    Show(row, {std::make_shared<Row::ItemSlotData>(601), std::make_shared<Row::ItemSlotData>(602),
               std::make_shared<Row::ItemSlotData>(603)},
         3);
  }
  Row* row = nullptr;
  std::shared_ptr<RecordingDressRoom> dress = std::make_shared<RecordingDressRoom>();
  std::shared_ptr<RecordingTooltips> tooltips = std::make_shared<RecordingTooltips>(&shownWindows);
};

TEST_F(CharacterChangeSlotTest, ANewPartShowsItsTagASalePartNoneAndTheEditedPartIsSelected) {
  dress->selected = 602;
  ShowParts();
  Row* tall = RowAt<Row>(0);
  Row* small = RowAt<Row>(1);
  Row* round = RowAt<Row>(2);
  ASSERT_TRUE(tall && small && round);
  EXPECT_EQ(tall->m_ItemIconSprite->spriteName(), "gem");
  EXPECT_TRUE(Shown(tall->m_ItemTagSprite.Get()));
  EXPECT_EQ(tall->m_Tag->text(), "NEW");
  EXPECT_EQ(tall->m_ItemTagSprite->color().ToColor32(), rt::Color32(220, 60, 60, 255));
  EXPECT_FALSE(Shown(small->m_ItemTagSprite.Get()));
  EXPECT_FALSE(Shown(round->m_ItemTagSprite.Get()));
  EXPECT_FALSE(tall->m_Toggle->value());
  EXPECT_TRUE(small->m_Toggle->value());
}

TEST_F(CharacterChangeSlotTest, ATapAppliesThePartAndNamesItButTheTutorialTakesNoTouches) {
  ShowParts();
  TapOn(RowAt<Row>(2));
  EXPECT_EQ(dress->picked, std::vector<int32_t>{603});
  EXPECT_EQ(tooltips->texts, std::vector<std::string>{"Round"});
  Constants::IsStartTutorial = true;
  ShowParts();
  EXPECT_FALSE(RowAt<Row>(0)->GetGameObject()->GetComponent<rt::Collider>()->Enabled());
  TapOn(RowAt<Row>(0));
  EXPECT_EQ(dress->picked.size(), 1u);
}

// Bodies counted, none made: a request is what the test looks for.
struct AskedBodies : IQmCharacterBodies {
  QmObjectChar* SpawnCharacter(const ICharLook&, bool) override {
    ++asked;
    return nullptr;
  }
  void DespawnCharacter(QmObjectChar*) override {}
  int asked = 0;
};

TEST_F(CharacterChangeSlotTest, ThePartRowCarriesTheModelViewButAsksForNoBodyAndShowsItsIcon) {
  // The player's own look is known, so a view of the player's kind would show the player here.
  CDUser* me = ClientData::MyUser();
  ASSERT_TRUE(me);
  me->IsInit = true;
  me->Char = std::make_shared<CDChar>();
  me->Char->SetChar_ID(21);
  auto bodies = std::make_shared<AskedBodies>();
  CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
  ASSERT_NO_FATAL_FAILURE(ExpectRowModelView(row->m_ObjectHandler.Get(), QmObjectHandler::eDisplay::CustomCharWithID,
                                             row->m_ItemIconSprite.Get()));
  // The rows show their parts' icons; the view shows nothing the rows did not give it.
  ShowParts();
  h.Step(2);
  for (int i = 0; i < 3; ++i) {
    Row* part = RowAt<Row>(i);
    ASSERT_TRUE(part);
    auto* shown = dynamic_cast<QmObjectHandler*>(part->m_ObjectHandler.Get());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->CharObj(), nullptr);
    EXPECT_EQ(shown->GetTransform()->ChildCount(), 0);
    EXPECT_TRUE(Shown(part->m_ItemIconSprite.Get()));
  }
  EXPECT_EQ(RowAt<Row>(0)->m_ItemIconSprite->spriteName(), "gem");
  EXPECT_EQ(bodies->asked, 0);
}

}  // namespace
}  // namespace slots_test
