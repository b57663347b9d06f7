// The commit of a home edit over the loopback server: one field-edit request carrying every
// change (new objects on new and on saved parents, moves, put-aways, sales, skins absent when
// none), its success updating home and wallet, its failure leaving the home as it was saved,
// a second press sending nothing more, and the packet wait let go on every way out.

#include <gtest/gtest.h>

#include "../../../integration_fixture.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "home_edit_fixture.h"

namespace home_edit_test {
namespace {

// The tests' reply scripts spell this same address out in their JSON, so a change here has to be
// made there as well.
constexpr const char* kFieldEdit = "dovrel_game://v1/field/edit";

// Tests edit the working copies, press complete and pump until the commit has ended. They then
// compare the body the server received with the change made, and the saved home and wallet with
// the reply.
class RoomEditCommitTest : public IntegrationTest, public HomeEditStage {
 protected:
  // The order matters: the reply files are in place before the sign-in that needs them, and the
  // stage is built on the signed-in state.
  void SetUp() override {
    IntegrationTest::SetUp();
    ReplyFile("login_chain.json");
    ReplyFile("flow_replies.json");
    SignInAsGuestToVersionCheck();
    Build();
    Quenmar::GameData::QmGameDataMgr::m_IsDBCLoadComplete = true;
  }
  // The stage goes first, while the integration environment it was built on still stands.
  void TearDown() override {
    Destroy();
    IntegrationTest::TearDown();
  }

  // The edit: a lamp on the saved sofa, a new rug with a lamp on it, chair 13 moved to
  // 2,6, chair 14 put away, one lamp sold from the inventory.
  struct Planned {
    // Client keys given by AddFieldObject, used later to find the matching entries in the request.
    // Note that chairOnRug is an object of item 103, the same item as lampOnSofa.
    int64_t lampOnSofa = 0, rug = 0, chairOnRug = 0;
  };
  // Call it only after BeginEdit, since it changes the working copies. It gives three new objects,
  // one move, one put-away and one inventory sale, each of which ends in a different part of the
  // request.
  Planned MakeChanges() {
    Planned p;
    CDEditModeField& field = *Edit().EditField;
    // Inside the edit a parent is always given by client key, even a saved one like the sofa; the
    // request is what turns it into the server's id 11.
    p.lampOnSofa = field.AddFieldObject(103, Working(11)->FieldObject_ClientKey, false, 0, 0)->FieldObject_ClientKey;
    p.rug = field.AddFieldObject(102, 0, false, 0, 6)->FieldObject_ClientKey;
    // The rug has to be added first, because its new client key is the parent given here.
    p.chairOnRug = field.AddFieldObject(103, p.rug, false, 1, 1)->FieldObject_ClientKey;
    // The coordinates are written straight to the working chair. The saved chair keeps X 1, which
    // the refusal test relies on.
    Working(13)->baseTileCoord_X = 2;
    Working(13)->baseTileCoord_Y = 6;
    EXPECT_TRUE(bar_->OnEdit_FieldObjectToInven(Working(14)->FieldObject_ClientKey, false));
    EXPECT_TRUE(bar_->OnEdit_InvenSell(StackKey(103), 1));
    return p;
  }
  // The network kind is set before the press because it decides which commit runs. Orvik is the
  // one that sends the request; the session tests use Client for the one that saves nothing.
  void Finish() {
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    Click(RoomEditButtonType::EditComplete);
  }
  // Both conditions are needed: the flag is also down before a commit starts, and the mode alone
  // does not tell that the commit's work is over. A false result means the pumping gave up.
  bool WaitForTheEnd() {
    return Pump([&] {
      return !QmUIWindowRoomBottomEdit::IsDoing_OnEditComplete && QmUIMode::Current() != eQmUIMode::RoomEdit;
    });
  }
  // Accepts a null body. A null result means the key is absent, which differs from a key present
  // with a null value.
  static const OVValue* At(const OVDictionaryPtr& body, const char* key) { return body ? body->Find(key) : nullptr; }
  // A missing key and an empty list both give an empty vector, so a test that cares about the
  // difference has to ask At as well.
  static std::vector<OVDictionaryPtr> Entries(const OVDictionaryPtr& body, const char* key) {
    std::vector<OVDictionaryPtr> out;
    const OVValue* value = At(body, key);
    if (OVListPtr list = value ? value->AsList() : nullptr)
      for (const OVValue& entry : *list) out.push_back(entry.AsDictionary());
    return out;
  }
  // Entries may arrive as 64-bit or 32-bit integers and are widened to one type, so the lists can
  // be compared directly.
  static std::vector<int64_t> Keys(const OVDictionaryPtr& body, const char* key) {
    std::vector<int64_t> out;
    const OVValue* value = At(body, key);
    if (OVListPtr list = value ? value->AsList() : nullptr)
      for (const OVValue& entry : *list) out.push_back(entry.AsInt64() ? *entry.AsInt64() : *entry.AsInt32());
    return out;
  }
  // Useful for new objects only: saved ones are sent with client key 0 and cannot be told apart by
  // it.
  static OVDictionaryPtr EntryOf(const std::vector<OVDictionaryPtr>& entries, int64_t clientKey) {
    for (const auto& e : entries)
      if (Int64(e, "clientKey") == clientKey) return e;
    return nullptr;
  }
  // Gives -1 for a missing or non-integer value, so an expectation of 0 also proves that the key
  // was sent.
  static int64_t Int64(const OVDictionaryPtr& body, const char* key) {
    const OVValue* value = At(body, key);
    if (!value) return -1;
    if (const int64_t* wide = value->AsInt64()) return *wide;
    if (const int32_t* narrow = value->AsInt32()) return *narrow;
    return -1;
  }
  // Passes null on for a missing entry or object, and Int64 then turns it into -1, so a lookup
  // through both fails the expectation instead of crashing.
  static OVDictionaryPtr Object(const OVDictionaryPtr& entry) {
    const OVValue* value = At(entry, "fieldObject");
    return value ? value->AsDictionary() : nullptr;
  }
};

// The reply's numbers are what the closing checks look for: gold goes from 1000 to 1010, chair 13
// stands at 2,6 and object 14 is gone.
TEST_F(RoomEditCommitTest, OneRequestCarriesEveryChangeAndItsAnswerUpdatesHomeAndWallet) {
  Replies(R"({"replies": {"dovrel_game://v1/field/edit": {"data": {"fieldSeq": 1,
    "money": {"gold": 1010, "heart": 5, "cashFree": 0, "cashPay": 0, "mPoint": 0, "dBadge": 0},
    "stackItemInventory": {"updated": {}, "removed": []},
    "fieldObjects": {"updated": {"13": {"id": 13, "itemId": 100, "zoneSeq": 16, "posX": 2, "posY": 6}}, "removed": [14]}}}}})");
  BeginEdit(harness_);
  const Planned p = MakeChanges();
  Finish();
  ASSERT_TRUE(WaitForTheEnd());
  // The extra steps give an unwanted second request time to show up in the count below.
  harness_.Step(3);

  const std::vector<OVDictionaryPtr> sent = Bodies(kFieldEdit);
  ASSERT_EQ(sent.size(), 1u);
  const OVDictionaryPtr& body = sent[0];
  EXPECT_EQ(Int64(body, "fieldSeq"), 1);
  const auto deployed = Entries(body, "deployNewFieldObjects");
  ASSERT_EQ(deployed.size(), 3u);
  // On a saved parent: named by its server key.
  OVDictionaryPtr lamp = EntryOf(deployed, p.lampOnSofa);
  ASSERT_TRUE(lamp);
  EXPECT_EQ(Int64(lamp, "clientParentKey"), 0);
  EXPECT_EQ(Int64(Object(lamp), "parentId"), 11);
  // On a new parent: named by the parent's client key.
  OVDictionaryPtr chair = EntryOf(deployed, p.chairOnRug);
  ASSERT_TRUE(chair);
  // The rug has no server id yet, so its client key is the only name the server can use to link
  // the two new objects.
  EXPECT_EQ(Int64(chair, "clientParentKey"), p.rug);
  const auto moved = Entries(body, "moveFieldObjects");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(Int64(moved[0], "clientKey"), 0) << "a saved object needs no client key";
  EXPECT_EQ(Int64(Object(moved[0]), "id"), 13);
  EXPECT_EQ(Int64(Object(moved[0]), "posY"), 6);
  EXPECT_EQ(Keys(body, "storeFieldObjectIds"), std::vector<int64_t>{14});
  // The lamp was sold from the inventory, not off the field, so it appears among the stack sales
  // below and not here.
  EXPECT_TRUE(Keys(body, "sellFieldObjectIds").empty());
  ASSERT_NE(At(body, "sellFieldObjectIds"), nullptr) << "the lists are sent even when empty";
  const OVValue* sales = At(body, "sellInventoryStackItems");
  ASSERT_TRUE(sales && sales->AsDictionary());
  // Stack sales are a dictionary from the item id, written as text, to the number sold.
  ASSERT_NE(sales->AsDictionary()->Find("103"), nullptr);
  EXPECT_EQ(Int64(sales->AsDictionary(), "103"), 1);
  for (const char* absent : {"changeSkin", "storeSkin", "sellSkin"}) {
    const OVValue* skin = At(body, absent);
    EXPECT_TRUE(!skin || skin->IsNull()) << absent;
  }

  // The answer: wallet and home from the server, the edit over, nothing left locked.
  EXPECT_EQ(user_->Profile->Gold(), 1010);
  EXPECT_FALSE(Saved(14));
  EXPECT_EQ(Saved(13)->baseTileCoord_Y, 6);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Room_Edit));
  EXPECT_FALSE(QmUiServices::IsInputLocked());
}

// The reply holds a result and no data, so nothing in it could update the home. Every value
// checked below is the one from before the edit.
TEST_F(RoomEditCommitTest, ARefusedEditLeavesTheHomeAsSavedAndEndsWithNothingLocked) {
  Replies(R"({"replies": {"dovrel_game://v1/field/edit": {"result": 600003}}})");
  BeginEdit(harness_);
  MakeChanges();
  Finish();
  ASSERT_TRUE(WaitForTheEnd());
  harness_.Step(3);
  EXPECT_EQ(Bodies(kFieldEdit).size(), 1u);
  EXPECT_TRUE(Saved(14));
  EXPECT_EQ(Saved(13)->baseTileCoord_X, 1);
  EXPECT_EQ(user_->Profile->Gold(), 1000);
  EXPECT_EQ(user_->Inventory->GetStackItemCount(103), 3);
  // The working field had grown to 4 + 3 new - 1 put away = 6 objects; the saved one must still
  // have its 4.
  EXPECT_EQ(user_->Home->CurrentField()->FieldObjectDic.Count(), 4);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Room_Edit));
  EXPECT_FALSE(QmUiServices::IsInputLocked());
}

// The held reply keeps the commit in flight for as long as the test needs, so the second press
// surely falls inside it.
TEST_F(RoomEditCommitTest, ASecondPressWhileTheCommitRunsSendsNothingMore) {
  Replies(R"({"replies": {"dovrel_game://v1/field/edit": {"hold": true, "data": {"fieldSeq": 1}}}})");
  BeginEdit(harness_);
  MakeChanges();
  Finish();
  ASSERT_TRUE(Pump([&] { return Bodies(kFieldEdit).size() == 1; }));
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_Room_Edit)) << "touches wait for the answer";
  // Called directly, not clicked, so that the commit's own guard is tested and not the touch lock.
  // It returns true although it starts nothing.
  EXPECT_TRUE(bar_->OnEdit_Complete_Orvik());
  server_.ReleaseHeld();
  ASSERT_TRUE(WaitForTheEnd());
  harness_.Step(3);
  // Counted after the release, so a press merely put off until the answer would show here too.
  EXPECT_EQ(Bodies(kFieldEdit).size(), 1u);
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Room_Edit));
}

// The two replies give different gold, 1000 for the edit and 1010 for the sale, so the wallet
// tells which answer has been applied.
TEST_F(RoomEditCommitTest, AUniquePieceSoldOffTheFieldGoesOutInASaleOfItsOwnOnceTheEditIsSaved) {
  Replies(R"({"replies": {"dovrel_game://v1/field/edit": {"data": {"fieldSeq": 1,
    "money": {"gold": 1000, "heart": 5, "cashFree": 0, "cashPay": 0, "mPoint": 0, "dBadge": 0}}},
    "dovrel_game://v1/shop/sell/item": {"data": {"sellUniqItems": [555],
    "money": {"gold": 1010, "heart": 5, "cashFree": 0, "cashPay": 0, "mPoint": 0, "dBadge": 0}}}}})");
  user_->Inventory->AddCDInventoryUniqItem(555, 103);
  BeginEdit(harness_);
  // A unique lamp taken out and sold in the same edit: it has no field key for the edit to name.
  auto lamp = Edit().EditField->AddFieldObject(103, 0, false, 8, 8);
  lamp->Item_UniqueKey = 555;
  ASSERT_TRUE(bar_->OnEdit_FieldObjectSell(lamp->FieldObject_ClientKey));
  Finish();
  ASSERT_TRUE(WaitForTheEnd());
  // The sale follows the edit, so the end of the edit does not yet mean that it has been sent.
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_game://v1/shop/sell/item").empty(); }));
  ASSERT_TRUE(Pump([&] { return user_->Profile->Gold() == 1010; }));
  const auto edit = Bodies(kFieldEdit);
  ASSERT_EQ(edit.size(), 1u);
  EXPECT_TRUE(Keys(edit[0], "sellFieldObjectIds").empty());
  EXPECT_EQ(Keys(Bodies("dovrel_game://v1/shop/sell/item")[0], "sellUniqItems"), std::vector<int64_t>{555});
  EXPECT_FALSE(user_->Inventory->GetUniqItemByUniqueKey(555)) << "the sold piece left the bag";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Room_Edit));
}

// No reply is scripted, because the commit must stop at the question before anything is sent.
TEST_F(RoomEditCommitTest, MisplacedObjectsAskFirstAndAnyAnswerButOkFocusesTheLastOne) {
  BeginEdit(harness_);
  // Chair 13 stands off the floor.
  QmPlacementObject* chair = Placed(13);
  ASSERT_NE(chair, nullptr);
  chair->SetMyCoord({12, 3});
  Finish();
  harness_.Step(2);
  ASSERT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomBottomEdit::kRoom_Edit_Pos_Failed_Deco});
  Answer(QmMsgBoxAnswer::Cancel);
  harness_.Step(2);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::RoomEdit);
  EXPECT_NE(registry_->attachObject(), nullptr) << "the misplaced object is in hand again";
  EXPECT_TRUE(Bodies(kFieldEdit).empty());
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_Room_Edit));
}

}  // namespace
}  // namespace home_edit_test
