// In-game links: the strict parser (exact scheme prefix, exact kinds, validated values) and
// carrying a link out, a friend's home visit over the wire included.

#include <memory>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "context/shop/cd_shop.h"
#include "requests/qm_deep_link_url.h"

using Quenmar::GameData::Type_DovrellinkType;

namespace {

// The cash shop's tab asked and the windows a link shows.
struct RecordingScreens : QmHeadlessUiPresenter {
  // Window requests land here, and so do the cash shop's tab signals that the fixture connects, so
  // one list shows both in the order they came.
  std::vector<std::string> calls;
  std::vector<eQmUIMode> modes;
  rt::ScopedConnection tab;
  // Answers true so that the caller goes on as if the mode had opened.
  bool UIModeBegin(eQmUIMode mode, int32_t) override {
    modes.push_back(mode);
    return true;
  }
  // No window exists in these tests, so the caller gets null. A UIOPEN link still counts as
  // carried out once it has asked for its window.
  rt::Component* GetWindow(eQmWindowType type) override {
    calls.push_back("Window:" + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
};

// Stands in for the field changes. Both calls succeed, so a MOVEFIELD link that returns false was
// turned down before it got here.
struct RecordingPlaza : IQmDeepLinkPlaza {
  std::vector<std::string> calls;
  bool GoDovrel() override {
    calls.push_back("Home");
    return true;
  }
  bool ChannelJoin(int32_t channel) override {
    calls.push_back("Plaza:" + std::to_string(channel));
    return true;
  }
};

}  // namespace

TEST(DeepLinkParseTest, OnlyAnExactSchemeKindAndValueParse) {
  struct Case {
    const char* link;
    bool parses;
    Type_DovrellinkType kind;
    const char* value;
  } cases[] = {
      {"dovrellink://SHOPOPEN.101", true, Type_DovrellinkType::SHOPOPEN, "101"},
      {"orviklink://VISITFRIEND.loopback-friend_1", true, Type_DovrellinkType::VISITFRIEND, "loopback-friend_1"},
      {"orviklink://2.203", true, Type_DovrellinkType::CASHSHOPOPEN, "203"},
      {"dovrellink://MOVEFIELD.-7", true, Type_DovrellinkType::MOVEFIELD, "-7"},
      // An in-app purchase link names its item by number.
      {"dovrellink://IAP.501", true, Type_DovrellinkType::IAP, "501"},
      {"orviklink://IAP.501", true, Type_DovrellinkType::IAP, "501"},
      {"dovrellink://iap.501", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://IAP.item501", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://IAP.", false, Type_DovrellinkType::Max, ""},
      // The scheme must start the text; it is never searched for or removed elsewhere.
      {"see dovrellink://SHOPOPEN.101", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://orviklink://SHOPOPEN.101", false, Type_DovrellinkType::Max, ""},
      {"DOVRELLINK://SHOPOPEN.101", false, Type_DovrellinkType::Max, ""},
      {"https://dovrellink://SHOPOPEN.101", false, Type_DovrellinkType::Max, ""},
      // Exact kinds only.
      {"dovrellink://shopopen.101", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://6.1", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://0.1", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://SHOPOPEN", false, Type_DovrellinkType::Max, ""},
      // Values: a player id, or a 32-bit number with nothing around it.
      {"dovrellink://VISITFRIEND.", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://VISITFRIEND.a/../b", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://VISITFRIEND.a b", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://SHOPOPEN.", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://SHOPOPEN.10.1", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://SHOPOPEN. 101", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://SHOPOPEN.2147483648", false, Type_DovrellinkType::Max, ""},
      {"dovrellink://SHOPOPEN.101x", false, Type_DovrellinkType::Max, ""},
      {"", false, Type_DovrellinkType::Max, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Both outputs start with values no failing case expects, so a parser that returned false
    // without clearing them would be caught.
    Type_DovrellinkType kind = Type_DovrellinkType::SHOPOPEN;
    std::string value = "left over";
    EXPECT_EQ(QmDeepLinkUrl::ParseDeepLinkUrl(c.link, kind, value), c.parses);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(value, c.value);
  }
  Type_DovrellinkType kind;
  std::string value;
  // The id is made of plain letters only, so its length of 65 is the one thing left to refuse it
  // for.
  EXPECT_FALSE(QmDeepLinkUrl::ParseDeepLinkUrl("dovrellink://VISITFRIEND." + std::string(65, 'a'), kind, value));
}

// Puts recorders in place of the screens, the plaza and the shop tab, so a link's effects can be
// read as lists instead of being carried out.
class DeepLinkTest : public CommerceRequestsTest {
 protected:
  std::string ExtraRows() override {
    // One field of each type: type 0 leads home, type 1 to the plaza and type 2 is a room, which a
    // link can't enter.
    return "INSERT INTO FieldList (FieldId, FieldType) VALUES (1, 0), (2, 1), (3, 2);";
  }
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    // Goes in after the base set-up so that the recorder is the presenter in place when the tests
    // run.
    UiPresenterSeam().Install(screens_);
    screens_->tab = CDShop::Get()->OnCashShopTab().Connect([this](Quenmar::GameData::Type_ShopTapType shown, bool) {
      screens_->calls.push_back("CashTab:" + std::to_string(static_cast<int>(shown)));
    });
    DeepLinkPlazaSeam().Install(plaza_);
    DeepLinkShopTabSeam().Install(QmDeepLinkShopTab([this](int32_t tab) { tabs_.push_back(tab); }));
  }
  std::shared_ptr<RecordingScreens> screens_ = std::make_shared<RecordingScreens>();
  // A reference into the recorder, so screens_ must stay declared above it: members are
  // initialised in declaration order.
  std::vector<eQmUIMode>& modes_ = screens_->modes;
  std::shared_ptr<RecordingPlaza> plaza_ = std::make_shared<RecordingPlaza>();
  std::vector<int32_t> tabs_;
};

TEST_F(DeepLinkTest, ALinkOpensItsScreenOrFieldAndAnInvalidTargetDoesNothing) {
  // The two lists tell which recorder must be called. An empty pair with result false means the
  // link was refused without touching either.
  struct Case {
    const char* link;
    bool result;
    std::vector<std::string> screens;
    std::vector<std::string> plaza;
  } cases[] = {
      {"dovrellink://CASHSHOPOPEN.203", true, {"CashTab:203"}, {}},
      {"dovrellink://CASHSHOPOPEN.999", false, {}, {}},
      {"dovrellink://UIOPEN.8", true, {"Window:" + std::to_string(static_cast<int>(eQmWindowType::Profile_Main))}, {}},
      // The bag's link asks the bag's window, which opens its mode as its button does.
      {"dovrellink://UIOPEN.6", true, {"Window:" + std::to_string(static_cast<int>(eQmWindowType::Inventory_main))}, {}},
      {"dovrellink://UIOPEN.99", false, {}, {}},
      {"dovrellink://MOVEFIELD.1", true, {}, {"Home"}},
      {"dovrellink://MOVEFIELD.2", true, {}, {"Plaza:0"}},
      {"dovrellink://MOVEFIELD.3", false, {}, {}},  // a room
      {"dovrellink://MOVEFIELD.9", false, {}, {}},  // no row
      {"text dovrellink://MOVEFIELD.1", false, {}, {}},
      // A purchase link never runs: it opens nothing and says so.
      {"dovrellink://IAP.501", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Clears the calls for each case but leaves the modes, which are checked once for the whole
    // loop.
    screens_->calls.clear();
    plaza_->calls.clear();
    EXPECT_EQ(QmDeepLinkUrl::DovrelDeppLinkUrl(c.link), c.result);
    EXPECT_EQ(screens_->calls, c.screens);
    EXPECT_EQ(plaza_->calls, c.plaza);
  }
  // Over all the links only CASHSHOPOPEN.203 opened a mode. The bag's link adds none here, since
  // its window would do that and the recorder has no window to give.
  EXPECT_EQ(modes_, std::vector<eQmUIMode>{eQmUIMode::Shop_Cash});
  EXPECT_TRUE(QmDeepLinkUrl::DovrelDeppLinkUrl("orviklink://SHOPOPEN.101"));
  // The shop link passes its tab through the shop tab seam, not the cash shop's signal, and opens
  // the main shop mode.
  EXPECT_EQ(tabs_, std::vector<int32_t>{101});
  EXPECT_EQ(modes_.back(), eQmUIMode::Shop_Main);
}

TEST_F(DeepLinkTest, AFriendLinkQueuesOneVisitToThatPlayer) {
  // The visit itself is refused: only the request matters here.
  Replies(R"({"replies": {"dovrel_game://v1/social/visit": {"result": 600003}}})");
  // An empty player id fails before anything is sent; the count of one further down would show a
  // stray request.
  EXPECT_FALSE(QmDeepLinkUrl::DovrelDeppLinkUrl("dovrellink://VISITFRIEND."));
  // True means only that the visit was queued, as the server's refusal comes later.
  ASSERT_TRUE(QmDeepLinkUrl::DovrelDeppLinkUrl(std::string("dovrellink://VISITFRIEND.") + kFriendId));
  ASSERT_TRUE(Pump([&] { return !Bodies("dovrel_game://v1/social/visit").empty(); }));
  // Waits for the queue to run dry before counting, so a second visit sent late would be seen too.
  ASSERT_TRUE(QueueIdle());
  auto visits = Bodies("dovrel_game://v1/social/visit");
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(Text(visits[0], "targetUserId"), kFriendId);
}
