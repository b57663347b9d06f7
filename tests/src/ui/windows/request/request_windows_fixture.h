/*
 * Sets up the process-wide state that the request windows read, and takes it down after each case.
 * The constructor installs client data, network kind, field and tables before a case opens a
 * window. A case then shapes that state through the helpers, which give the user gold and items
 * and put player or NPC records on the board. What a window did is read back from the request
 * queue and the message boxes. A derived fixture that needs more rows loads the tables again in
 * its own constructor.
 */
#pragma once
// The request board windows made by the window manager from the packed UI bundle (rows nested
// from their own templates) and wired as the client wires them, over a field world whose type
// each case sets, with small item, request and text tables.

#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_request.h"
#include "context/trade/cd_request_windows.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/request_data.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "runtime/base/clock.h"
#include "ui_base/framework/common/qm_ui_message_box.h"

namespace framework_test {

// Items 1 apple, 2 gem, 3 chair (sell price 35), 4 a lamp limited to 5, 5 a floor lamp (furniture, sell price 400); NPC requests 1 (3 apples for 500 gold, 2 gems)
// and 2 (2 gems for 120 gold and 4 affinity), 3 (a floor lamp for 900 gold); request row 9 is missing.
inline const char* kRequestTables =
    "INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, SellPriceValue, SortIndex, IsShow, IsTrade, Name_Kor,"
    " Name_Eng, Name_Jpn) VALUES (1, 0, 'apple', 1, 10, 3, 1, 1, 'Apple', 'Apple', 'Apple'),"
    " (2, 0, 'gem', 1, 20, 2, 1, 1, 'Gem', 'Gem', 'Gem'), (3, 0, 'chair', 1, 35, 1, 1, 1, 'Chair', 'Chair', 'Chair');"
    "INSERT INTO ItemData (ItemId, ItemType, SellPriceValue, IsLimit, LimitCntLevel, LimitCnt, Name_Jpn)"
    " VALUES (4, 0, 10, 1, '1', '5', 'Lamp');"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, SellPriceValue, Name_Jpn)"
    " VALUES (5, 2, 0, 'icon_lamp_on', 1, 400, 'Floor lamp');"
    "INSERT INTO PriceType (Value, Name_Jpn) VALUES (0, 'Gold'), (1, 'Gems');"
    "INSERT INTO NpcData (NpcId, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES (5, 'Mia', 'Mia', 'Mia'), (6, 'Ole', 'Ole', 'Ole');"
    "INSERT INTO RequestData (RequestId, NpcId, RequestItemId, RequestItemValue, AnimName, NpcScript_Jpn,"
    " NpcThankScript_Jpn, ThankAnimName, RewType1, RewStatusValue1, RewItemId1, RewItemCnt1, RewGfValue1,"
    " RewType2, RewStatusValue2, RewItemId2, RewItemCnt2, RewGfValue2,"
    " RewType3, RewStatusValue3, RewItemId3, RewItemCnt3, RewGfValue3) VALUES"
    " (1, 5, 1, 3, 'stand01|talk01', 'Three apples, please', 'Thank you!', 'happy01', 2, 500, 0, 0, 0,"
    "  5, 0, 2, 2, 0, 0, 0, 0, 0, 0),"
    " (2, 6, 2, 2, 'stand01', 'Two gems?', 'Lovely', 'happy01', 2, 120, 0, 0, 0, 6, 0, 0, 0, 4, 0, 0, 0, 0, 0),"
    " (3, 6, 5, 1, 'stand01', 'A lamp?', 'Bright', 'happy01', 2, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
    "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, Name_Jpn,"
    " TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES"
    " (7373, 3, 0, 0, 'k', 'e', 'Give up every request?', '', '', ''),"
    " (7374, 1, 0, 0, 'k', 'e', 'Nothing to give up.', '', '', ''),"
    " (7130, 3, 0, 0, 'k', 'e', 'Post for {0} {1}?', '', '', ''),"
    " (7008, 3, 0, 0, 'k', 'e', 'Not enough gold.', '', '', ''),"
    " (7055, 3, 0, 0, 'k', 'e', 'Cancel for a fee of {0} {1}?', '', '', ''),"
    " (7056, 3, 0, 0, 'k', 'e', 'Give this request up?', '', '', ''),"
    " (7054, 1, 0, 0, 'k', 'e', 'Sent to the post box.', '', '', ''),"
    " (7175, 1, 0, 0, 'k', 'e', 'Already shared today.', '', '', ''),"
    " (7308, 3, 0, 0, 'k', 'e', 'No price. Again?', '', '', '');"
    "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES"
    " (1215, 'k', 'e', 'Gold x{0}', 0), (1216, 'k', 'e', 'Affinity x{0}', 0), (1217, 'k', 'e', 'Wait -{0}%', 0),"
    " (1218, 'k', 'e', 'Exp x{0}', 0), (1219, 'k', 'e', 'Count -{0}%', 0),"
    " (1074, 'k', 'e', 'Type a name', 0), (1075, 'k', 'e', 'No such item', 0);";

// A loaded field of the type the case sets.
class RequestTestField : public QmNoFieldWorld {
 public:
  // The answers below derive from the one type field, so the home and square checks cannot
  // contradict the current type. A case changes the type through the fixture's shared pointer, and
  // the next query sees it.
  bool HasObjectManager() const override { return true; }
  bool IsFriendHome() const override { return type == FieldType::FriendHome; }
  bool IsSquare() const override { return type == FieldType::Square; }
  FieldType CurFieldType() const override { return type; }
  FieldType type = FieldType::Dovrel;
};

// GoogleTest makes a new fixture object for each case, so gold, items and records set by one case
// are not carried in the object to the next; what lives in globals is undone by the destructor.
class RequestWindowsTest : public FrameworkTest {
 protected:
  // The members are initialized before this body runs, so the field is ready to be installed and
  // the manual clock is already in force. Failures here are reported with EXPECT, as a constructor
  // cannot use a fatal assertion; the case still runs.
  RequestWindowsTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    QmNetwork::Kind = eQmNetworkKind::Orvik;
    QmWireWindowsRequest();
    FieldWorldSeam().Install(field);
    // A default for the cases; a derived fixture may set another limit, as its constructor runs
    // later.
    QmServerConstants::Get()->SetREQUEST_MY_LIMIT_COUNT(3);
    UseTables("");
    EXPECT_TRUE(UseSampleBundleFiles());
  }
  // The tables above with more rows.
  static void UseTables(const std::string& extraSql) {
    // The order matters: every table is created before the base rows go in, and the extra rows
    // come last. Each call passes the full list, so extra rows join the base rows and must not
    // reuse their keys.
    std::vector<std::string> sql;
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_GameString::TableInfo(), &DBC_ItemData::TableInfo(),
                             &DBC_PriceType::TableInfo(), &DBC_NpcData::TableInfo(), &DBC_RequestData::TableInfo()})
      sql.push_back(DBC_CreateTableSql(*info));
    sql.emplace_back(kRequestTables);
    if (!extraSql.empty()) sql.push_back(extraSql);
    gamedata_test::UseTextImage(sql);
  }
  // Runs after a derived fixture's destructor. The windows and the shared message boxes are reset
  // first, while the client data they work on is still current; that is dropped last.
  ~RequestWindowsTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    QmNetwork::Kind = eQmNetworkKind::None;
    ClientData::SetCurrent(nullptr);
  }

  CDUser& User() { return *ClientData::MyUser(); }
  CDRequest& Board() { return *CDRequest::Get(); }
  // Adds a new stack on each call and does not merge, so two calls for one item leave two entries.
  void Hold(int32_t itemId, int32_t count) {
    User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }
  // Sends a fresh money record with only the gold filled in, so the amount is set, not added:
  // Gold(100) followed by Gold(1000) means 1000.
  void Gold(int64_t gold) {
    UserMoney money;
    money.gold = gold;
    User().Profile->SetByDB(&money);
  }

  // Server states: 0 open, 2 waiting, 3 filled by someone else.
  static std::shared_ptr<UserPlayerRequest> PlayerRecord(const std::string& id, int32_t item, int32_t count,
                                                         int32_t state = 0, const std::string& requester = "p1") {
    auto r = std::make_shared<UserPlayerRequest>();
    r->id = id;
    r->requester = requester;
    r->itemId = item;
    r->itemCount = count;
    // Price and fee are fixed: a record of 2 items is worth 2 x 30 = 60 gold, with the fee of 12
    // held apart.
    r->unitPrice = 30;
    r->fee = 12;
    r->state = state;
    r->modTime = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
    return r;
  }
  // The board builds the entry from the record itself, whereas Friend below constructs the entry
  // and files it directly.
  std::shared_ptr<CDRequestItem> Own(const std::string& id, int32_t item = 3, int32_t count = 2) {
    return Board().AddOrvikMyRequest(PlayerRecord(id, item, count));
  }
  std::shared_ptr<CDRequestItem> Friend(const std::string& id, int32_t item, int32_t count, int32_t state = 0,
                                        eRequestPlaceType place = eRequestPlaceType::Room,
                                        const std::string& requester = "p1") {
    auto entry = std::make_shared<CDRequestItem>(PlayerRecord(id, item, count, state, requester), eRequestType::Friend,
                                                 place, nullptr);
    // The friend list is optional and may not exist yet. It is created only when absent, so a
    // second call keeps the entries added before.
    if (!Board().OrvikFriendRequests) Board().OrvikFriendRequests.emplace();
    Board().OrvikFriendRequests->Add(id, entry);
    return entry;
  }
  // The id names this record, while row picks the line in the request table; a row such as 9,
  // which the table lacks, gives a request without data.
  std::shared_ptr<CDRequestItem> Npc(int64_t id, int32_t row, int32_t state = 0) {
    auto r = std::make_shared<UserNpcRequest>();
    r->id = id;
    r->requestDataId = row;
    r->state = state;
    r->modTime = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
    return Board().AddOrvikNpcRequest(r);
  }

  // Also false when there is no task object or no group, so a negative check proves something only
  // where a queue exists.
  static bool Queued(const char* name) {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return group && group->IsHaveSameRequestName(name);
  }
  // Drops what opening a window has queued, so that a later check sees only requests made after
  // this call.
  static void ClearQueue() {
    if (QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr) group->Clear();
  }
  // Copies the texts in the order of the box list, so the result stays valid after the boxes
  // close.
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : Common()->GetMsgBox()) texts.push_back(box->MessageText());
    return texts;
  }

  std::shared_ptr<RequestTestField> field = std::make_shared<RequestTestField>();
  std::shared_ptr<rt::ManualClock> manual =
      std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000));
  // Must stay declared after the manual clock: members are initialized in order of declaration,
  // and this one takes that pointer. It is also destroyed first, ending the scope before the
  // fixture lets go of the clock.
  rt::ScopedClock clock_{manual};
};

}  // namespace framework_test
