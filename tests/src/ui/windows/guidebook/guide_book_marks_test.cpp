// The guide book's new marks against the loopback server: building the NPC list sends "true"
// for each met NPC whose mark is still "false", and nothing for an NPC not met or one already
// seen.

#include <memory>
#include <string>
#include <vector>

#include "../../../gamedata_support.h"
#include "../../../network_loopback_fixture.h"
#include "context/affinity/cd_gf_info.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/home_records.h"
#include "network/qm_network_etc_data.h"
#include "runtime/engine/game_object.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"

namespace {

// Checks one refresh of the guide book from stored marks to request body. The fixture fills the
// game tables with three book NPCs and makes a current user who has met two of them. The test then
// stores a mark for each NPC, so that 32 alone is both met and "false", refreshes the window and
// counts the requests sent.
constexpr const char* kSetDatum = "dovrel_game://v1/user/setEtcDatum";

class GuideBookMarksTest : public NetworkLoopbackTest {
 protected:
  void SetUp() override {
    NetworkLoopbackTest::SetUp();
    using namespace Quenmar::GameData;
    gamedata_test::UseTextImage(
        {DBC_CreateTableSql(DBC_NpcData::TableInfo()), DBC_CreateTableSql(DBC_BookData::TableInfo()),
         "INSERT INTO NpcData (NpcId, NpcName_Jpn, NpcObjName, NpcOpenType, IsGFTable) VALUES"
         " (31, 'Baker', 'npc_baker', 1, 1), (32, 'Smith', 'npc_smith', 1, 1), (33, 'Fisher', 'npc_fisher', 1, 1);"
         "INSERT INTO BookData (BookId, BookType, NpcId, SortIndex, IsShow) VALUES"
         " (1, 0, 31, 1, 1), (2, 0, 32, 2, 1), (3, 0, 33, 3, 1);"});
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // NPC 31 has a book row but no entry here, which makes it the unmet case.
    for (int32_t npc : {32, 33}) {
      auto met = std::make_shared<UserGFInfo>();
      met->npcId = npc;
      met->haveGotten = true;
      ClientData::MyUser()->GFInfo->UserGFInfoDic[npc] = met;
    }
  }
  void TearDown() override {
    // The store outlives a test unless destroyed, and its marks would carry over; the check skips
    // this when no instance exists.
    if (QmNetworkEtcData::IsInstancing()) rt::Object::DestroyImmediate(QmNetworkEtcData::Get()->GetGameObject());
    ClientData::SetCurrent(nullptr);
    NetworkLoopbackTest::TearDown();
  }
};

TEST_F(GuideBookMarksTest, AMetNpcStillMarkedNewIsMarkedSeenOnce) {
  Replies(R"({"replies": {"dovrel_game://v1/user/setEtcDatum": {"data": {}}}})");
  QmNetworkEtcData* store = QmNetworkEtcData::Get();
  // 31 and 32 share the same mark, so only having been met can tell them apart.
  for (const char* npc : {"31", "32"}) ASSERT_TRUE(store->SetValue("NPCBookTagInfo", npc, std::string("false"), "test"));
  ASSERT_TRUE(store->SetValue("NPCBookTagInfo", "33", std::string("true"), "test"));

  rt::GameObject* object = rt::GameObject::Create("Book_Main");
  auto* book = object->AddComponent<QmUIWindowGuideBookMain>();
  book->Refresh();
  ASSERT_TRUE(PumpUntil([&] { return store->GetValue("NPCBookTagInfo", "32") == "true"; }));
  // Extra frames give a wrongly sent second request time to appear before the bodies are counted.
  harness_.Step(3, 0.0);
  const auto bodies = Bodies(kSetDatum);
  ASSERT_EQ(bodies.size(), 1u);
  // Write returns JSON text, so the inner quotes prove the id went as a string, not as the number
  // 32.
  EXPECT_EQ(OVJson::Write(*bodies[0]->Find("key2")), R"("32")");
  EXPECT_EQ(OVJson::Write(*bodies[0]->Find("val")), R"("true")");
  EXPECT_EQ(store->GetValue("NPCBookTagInfo", "31"), "false") << "not met yet";
  rt::Object::DestroyImmediate(object);
}

}  // namespace
