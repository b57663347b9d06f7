// The mail row: senders and texts by mail kind, the attachment, the expiry countdown driven by
// frames, and the receive button's checks before a claim.

#include <gtest/gtest.h>

#include "build_paths.h"
#include "context/profile/cd_profile.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/framework/qm_language.h"
#include "network/qm_server_constants.h"
#include "platform/ov_json.h"
#include "ui/slots/social/qm_ui_layout_post_slot.h"
#include "src/ui/slots/social/social_rows_fixture.h"

namespace social_rows_test {
namespace {

using Slot = QmUILayoutPostSlot;

// Rows the mail cases lean on. Mail kinds 7 and 9 name NPC 12, the Baker, while 10 and 11 name
// none. Kind 9 has an empty text, so its words must come from the mail itself. Item 3 has a color
// for its first layer only (ColorId 11), which is why the attachment test expects layer A shown
// and layer B hidden. Changing a name or number here changes the expected strings below.
const char* kTables = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, SkinColorAId,
  Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 0, 'apple', '', '', 1, 0, 'Apple', 'Apple', 'Apple'),
  (3, 3, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 11, 'Shirt', 'Shirt', 'Shirt'),
  (102, 102, 0, 'coin', '', '', 1, 0, 'Hearts', 'Hearts', 'Hearts'),
  (50, 5, 0, 'coin', '', '', 1, 0, 'Bundle', 'Bundle', 'Bundle');
INSERT INTO NpcData (NpcId, NpcIcon, AtlasType, NpcName_Kor, NpcName_Eng, NpcName_Jpn) VALUES
  (3, 'gem', 1, 'Postman', 'Postman', 'Postman'), (12, 'coin', 1, 'Baker', 'Baker', 'Baker');
INSERT INTO MailBox (Value, Name_Kor, Name_Eng, Name_Jpn, NpcId) VALUES
  (7, 'Day {0}', 'Day {0}', 'Day {0}', 12), (9, '', '', '', 12),
  (10, '{0} sent {1}', '{0} sent {1}', '{0} sent {1}', 0), (11, 'Bonus', 'Bonus', 'Bonus', 0);
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA) VALUES (11, 220, 60, 60, 255);
)";

// Malformed JSON is reported with its text through EXPECT, because ASSERT cannot be used in a
// function that returns a value.
OVMessage Mail(const std::string& json) {
  OVDictionaryPtr d = OVJson::JsonToDictionary(json);
  EXPECT_TRUE(d) << json;
  return OVMessage(d);
}

// Every test here draws mails through one pooled list of the mail row and reads the widgets back.
// What a row reports goes out through events shared by the whole slot class, so the fixture
// listens to them for the length of a test, and claims are noticed by the request they queue.
class PostSlotTest : public SocialRowsTest {
 protected:
  PostSlotTest() {
    OpenTables(kTables);
    MakeList<Slot>("PostSlot.template");
  }
  // The language is a global setting that one test switches to English. Putting it back here keeps
  // that choice from leaking into later tests, even when an assertion ends the test early.
  ~PostSlotTest() override { QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn; }
  // Replaces the list's content with this one mail. The row is pooled, so a second call can hand
  // back the same object with new content, and pointers from an earlier call then show the newer
  // mail. Null means that no row was made.
  Slot* Show(const OVMessage& m) {
    Fill<Slot>(std::vector<std::shared_ptr<Slot::ItemSlotData>>{std::make_shared<Slot::ItemSlotData>(m)});
    auto rows = Rows<Slot>();
    return rows.empty() ? nullptr : rows.front();
  }
  static std::string Text(const rt::Ref<rt::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
  template <class T>
  static bool On(const rt::Ref<T>& r) {
    // A game object answers for itself, while a component has to be asked through the object it
    // sits on. An empty reference counts as not shown.
    if constexpr (std::is_same_v<T, rt::GameObject>)
      return r && r->ActiveSelf();
    else
      return r && r->GetGameObject()->ActiveSelf();
  }
  // Looks for the claim request by name in the task group. Without a task manager or group nothing
  // can be queued, so the answer is false.
  static bool Claimed() {
    QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return group && group->IsHaveSameRequestName("_GetAttachedBenefitReq");
  }
  // What the rows tell the post box, as the shown box hears it.
  struct RecordingPosts {
    std::vector<int32_t> items;
    std::vector<std::string> deleted;
    // The callbacks write into the vectors through this object's address. Declaring the
    // connections after the vectors means they are destroyed first, so the vectors outlive the
    // listening.
    rt::ScopedConnection item = Slot::OnShowItemInfo().Connect([this](int32_t id) { items.push_back(id); });
    rt::ScopedConnection gone = Slot::OnMessageDeleted().Connect([this](const std::string& id) { deleted.push_back(id); });
  };
  std::shared_ptr<RecordingPosts> posts = std::make_shared<RecordingPosts>();
};

// All the mails pass through the same list. The two mails after the one with a photo expect none,
// so they also check that a reused row drops the old picture.
TEST_F(PostSlotTest, SendersAndTextsFollowTheBoxAndTheMailKind) {
  struct Case {
    const char* name;
    std::string json;
    const char* text;
    const char* sender;
    bool photo;
  };
  // The texts come from the MailBox patterns: kind 7 with dailyLoopCount 3 gives "Day 3", and kind
  // 10 puts the nickname and the item's name into "{0} sent {1}", giving "Ann sent Apple". With an
  // empty nickname and no item only " sent " remains. In the first case the color code inside the
  // body is escaped, so it appears as plain text, while the leading one belongs to the row.
  const Case cases[] = {
      {"system mail without a kind speaks as NPC 3",
       R"({"messageId":"m1","messageBoxId":"systemMailBox","body":"Hi [ff0000]you","resourceMap":{}})",
       "[603930]Hi [[]ff0000]you", "Postman", false},
      {"system daily reward with its NPC", R"({"messageId":"m2","messageBoxId":"systemMailBox","resourceMap":{"mailboxSendingType":7,"dailyLoopCount":"3"}})",
       "Day 3", "Baker", false},
      {"d-day text without the language's entry",
       R"({"messageId":"m3","messageBoxId":"systemMailBox","resourceMap":{"mailboxSendingType":9,"mailText":{"eng":"x"}}})", "",
       "Baker", false},
      {"operator present with a photo",
       R"({"messageId":"m4","messageBoxId":"adminMailBox","items":[{"itemCode":"1","quantity":1}],"resourceMap":{"mailboxSendingType":10,"senderNickname":"Ann","senderProfile":"ann/1.png"}})",
       "Ann sent Apple", "Ann", true},
      {"operator present without a photo speaks as NPC 3",
       R"({"messageId":"m5","messageBoxId":"adminMailBox","resourceMap":{"mailboxSendingType":10,"senderNickname":""}})",
       " sent ", "Postman", false},
      // A sender id alone does not make an operator's mail.
      {"forged operator sender", R"({"messageId":"m6","messageBoxId":"systemMailBox","senderId":"admin","resourceMap":{"mailboxSendingType":11}})",
       "Bonus", "", false},
  };
  // The photo in the operator's mail is a relative path, so the image domain and its allowed host
  // are set before the first row is drawn.
  QmImageUrlSettings::SetImageDomain("https://img.test/");
  QmImageUrlSettings::SetAllowedHosts({"img.test"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slot* row = Show(Mail(c.json));
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->m_SenderMsg), c.text);
    EXPECT_EQ(Text(row->m_SenderName), c.sender);
    EXPECT_EQ(row->UserPhoto && row->UserPhoto->GetGameObject()->ActiveSelf(), c.photo);
  }
}

TEST_F(PostSlotTest, TheMailTextFollowsTheClientsLanguage) {
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
  const std::string both =
      R"({"messageId":"m","messageBoxId":"systemMailBox","resourceMap":{"mailboxSendingType":9,"mailText":{"kor":"K","eng":"E"}}})";
  EXPECT_EQ(Text(Show(Mail(both))->m_SenderMsg), "E");
  // With no English entry the Korean text is used. The reverse does not hold: the earlier case
  // with only an "eng" entry expects an empty text.
  const std::string korOnly =
      R"({"messageId":"m","messageBoxId":"systemMailBox","resourceMap":{"mailboxSendingType":9,"mailText":{"kor":"K"}}})";
  EXPECT_EQ(Text(Show(Mail(korOnly))->m_SenderMsg), "K");
}

// A long text stays on its line and ends before the receive button, shrunk to fit.
TEST_F(PostSlotTest, ALongMailTextEndsBeforeTheReceiveButton) {
  Slot* row = Show(Mail(R"({"messageId":"m","messageBoxId":"adminMailBox","body":"Welcome to the village! The plaza festival starts this weekend, with music and games for everyone.","resourceMap":{}})"));
  ASSERT_TRUE(row && row->m_SenderMsg);
  rt::ui::UILabel* text = row->m_SenderMsg.Get();
  rt::GameObject* receive = row->GetGameObject()->FindChild("Receive");
  ASSERT_TRUE(receive);
  text->MarkAsChanged();
  rt::Transform* at = row->GetTransform();
  // Both edges are measured in the row's own space, so the scale of the window around it does not
  // matter. The text's position is taken as its left edge, the button's as its center, hence the
  // half width taken off.
  const float textLeft = at->InverseTransformPoint(text->GetTransform()->Position()).x;
  const float receiveLeft = at->InverseTransformPoint(receive->GetTransform()->Position()).x -
                            receive->GetComponent<rt::ui::UIWidget>()->width() / 2.0f;
  // A wrapped text could also end before the button, so the single line is checked separately from
  // the edge.
  EXPECT_EQ(text->lineCount(), 1);
  EXPECT_LT(textLeft + text->printedSize().x, receiveLeft) << "the text runs under the button";
}

// Three mails go through one row: a colored item with a count of 5, a plain single item, and no
// item at all. Each step checks that something the previous mail switched on is off again.
TEST_F(PostSlotTest, TheAttachmentShowsItsIconLayersAndCountAndAReusedRowForgetsIt) {
  Slot* row = Show(Mail(R"({"messageId":"a","messageBoxId":"systemMailBox","items":[{"itemCode":"3","quantity":5}]})"));
  EXPECT_TRUE(On(row->m_BgItem));
  EXPECT_FALSE(On(row->m_BgNPc));
  EXPECT_EQ(row->m_ItemIconSprite->spriteName(), "shirt");
  EXPECT_TRUE(On(row->m_SkinColorBGLayerA));
  EXPECT_FALSE(On(row->m_SkinColorBGLayerB));
  EXPECT_EQ(Text(row->m_ValueCount), "5");
  Slot* again = Show(Mail(R"({"messageId":"b","messageBoxId":"systemMailBox","items":[{"itemCode":"1","quantity":1}]})"));
  // The hidden checks that follow mean something only if this is the very row that showed the
  // shirt.
  ASSERT_EQ(again, row);
  EXPECT_FALSE(On(row->m_ValueCount)) << "one of an item shows no count";
  EXPECT_FALSE(On(row->m_SkinColorBGLayerA));
  Show(Mail(R"({"messageId":"c","messageBoxId":"systemMailBox"})"));
  EXPECT_FALSE(On(row->m_BgItem));
  EXPECT_TRUE(On(row->m_BgNPc));
}

TEST_F(PostSlotTest, TheExpiryCountsDownFrameByFrameAndStaysExpired) {
  // The mail ends in 120.5 seconds. The extra half second keeps the checks away from a second's
  // boundary: 120.5 reads as "2m", and after one second 119.5 reads as "1m 59s".
  const int64_t end = kNowMs + 2 * 60 * 1000 + 500;
  Slot* row = Show(Mail(R"({"messageId":"e","messageBoxId":"systemMailBox","expiredTime":)" + std::to_string(end) + "}"));
  EXPECT_EQ(Text(row->m_DeleteDate), "Left 2m");
  for (int i = 0; i < 60; ++i) {  // one second of frames on both clocks
    device_clock::Advance(1.0 / 60);
    h.Step();
  }
  EXPECT_EQ(Text(row->m_DeleteDate), "Left 1m 59s");
  // About 119.5 seconds are left, so this jump lands past the end without any frame seeing exactly
  // zero. The row learns of it only in the frames stepped afterwards.
  device_clock::Advance(125);
  for (int i = 0; i < 7; ++i) h.Step();
  EXPECT_EQ(Text(row->m_DeleteDate), "Expired");
  EXPECT_FALSE(row->IsCounting());
}

TEST_F(PostSlotTest, ReceivingAMailWithoutItemsDeletesItWithoutAClaim) {
  Slot* row = Show(Mail(R"({"messageId":"t1","messageBoxId":"systemMailBox"})"));
  row->OnReceivePostClick();
  EXPECT_EQ(posts->deleted, (std::vector<std::string>{"t1"}));
  EXPECT_FALSE(Claimed());
}

// The cap is 100 and the player holds 50, so a mail with 60 hearts would reach 110 and the row has
// to ask before claiming.
TEST_F(PostSlotTest, HeartsOverTheCapAskFirstAndOnlyOkClaims) {
  QmServerConstants::Get()->SetUSER_HEART_MAX(100);
  User().Profile->SetHeart(50);
  Slot* row = Show(Mail(R"({"messageId":"h","messageBoxId":"systemMailBox","items":[{"itemCode":"102","quantity":60}]})"));
  row->OnReceivePostClick();
  ASSERT_EQ(screen->Ids(), (std::vector<int32_t>{7160}));
  EXPECT_FALSE(Claimed());
  screen->boxes[0]->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(Claimed());
  // The cancelled box stays in the recorded list, so the second question is found at index 1.
  row->OnReceivePostClick();
  screen->boxes[1]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Claimed());
}

}  // namespace
}  // namespace social_rows_test

#include "context/hud/cd_hud_display.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "runtime/engine/templates/template_data.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"

namespace social_rows_test {
namespace {

// Calls the row's receive action directly, first without a server result and then with one that
// adds 500 gold. The panel is built from the project's own template, and the used items of its
// pool tell whether anything was launched.
TEST_F(PostSlotTest, AMoneyBundleFliesItsChangesOnlyWithABenefitResult) {
  UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
  auto hud = std::make_shared<CDHudDisplay>();
  CDHudDisplay::SetGet(hud);
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_ResultObj.template");
  std::string error;
  auto data = rt::TemplateData::Compile("UI_ResultObj.template", text ? *text : "", nullptr, &error);
  ASSERT_TRUE(data) << error;
  rt::GameObject* go = data->Instantiate(rootObject);
  QmUIPanelResultObjMgr* mgr = go->GetComponent<QmUIPanelResultObjMgr>();
  ASSERT_TRUE(mgr);
  // The HUD's counters the fly-outs head for.
  rt::GameObject* counters = Child(rootObject, "Counters");
  auto* goldCounter = counters->AddComponent<QmUIResultTargetHandler>();
  // The gold fly-out needs a place to head for, so its counter is registered before the action
  // runs.
  mgr->SetTargetObject(eQmUIResultTargetKind::Gold, goldCounter, counters->GetTransform()->Position());
  Slot* row = Show(Mail(R"({"messageId":"mb","messageBoxId":"systemMailBox","items":[{"itemCode":"50","quantity":1}]})"));
  const OVMessage mail = *row->GetDrawData<Slot::ItemSlotData>()->OVPost();
  UserMoney before;
  int64_t exp = 0;
  row->ReceiveAction(&mail, nullptr, &before, exp);
  // The pool must still be unused here, otherwise the last check could not tell which of the two
  // calls launched something.
  EXPECT_TRUE(mgr->mObjPool.GetUsedItems<QmFarmingResultExp>().empty()) << "no benefit result, no fly-out";
  GetAttachedBenefitRes res;
  res.attachedBenefit = std::make_shared<AttachedBenefit>();
  res.attachedBenefit->addingUserItemResult = std::make_shared<AddingUserItemResult>();
  res.attachedBenefit->addingUserItemResult->resourceResult = std::make_shared<ResourceResult>();
  auto gold = std::make_shared<ChangingMoneyInfo>();
  gold->priceType = Ref_PriceType::GOLD;
  gold->delta = 500;
  // The map is optional, so it is given an empty dictionary before the gold entry can be placed in
  // it.
  res.attachedBenefit->addingUserItemResult->resourceResult->changingMoneyInfoMap =
      proto::Dictionary<Ref_PriceType, proto::Obj<ChangingMoneyInfo>>{};
  res.attachedBenefit->addingUserItemResult->resourceResult->changingMoneyInfoMap->try_emplace(Ref_PriceType::GOLD, gold);
  row->ReceiveAction(&mail, &res, &before, exp);
  EXPECT_FALSE(mgr->mObjPool.GetUsedItems<QmFarmingResultExp>().empty());
}

}  // namespace
}  // namespace social_rows_test

namespace social_rows_test {
namespace {

TEST_F(PostSlotTest, RealTouchesReachTheReceiveButtonAndTheRowOfThePooledCopy) {
  const std::shared_ptr<RecordingPosts>& info = posts;
  Fill<Slot>(std::vector<std::shared_ptr<Slot::ItemSlotData>>{
      std::make_shared<Slot::ItemSlotData>(Mail(R"({"messageId":"x1","messageBoxId":"systemMailBox","items":[{"itemCode":"1","quantity":2}]})")),
      std::make_shared<Slot::ItemSlotData>(Mail(R"({"messageId":"x2","messageBoxId":"systemMailBox"})"))});
  Slot* withItem = nullptr;
  Slot* textOnly = nullptr;
  // The rows are told apart by whether their mail has items, not by their order in the pool. If
  // both fell on the same side, one pointer would stay null and the assertion below would stop the
  // test.
  for (Slot* r : Rows<Slot>())
    (r->GetDrawData<Slot::ItemSlotData>()->OVPost()->items().empty() ? textOnly : withItem) = r;
  ASSERT_TRUE(withItem && textOnly);
  TapOn(withItem->m_SenderMsg.Get());
  EXPECT_EQ(info->items, (std::vector<int32_t>{1})) << "a tap on the row shows its item";
  // The reported id has to be x2. Had the touch reached the other row's button, that mail's id or
  // no deletion would show up instead.
  TapOn(textOnly->GetGameObject()->FindChild("Receive")->GetComponent<rt::ui::UISprite>());
  EXPECT_EQ(info->deleted, (std::vector<std::string>{"x2"})) << "the receive button of that very row";
}

}  // namespace
}  // namespace social_rows_test
