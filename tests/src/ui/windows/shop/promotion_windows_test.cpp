// The pop-up promotion window, the event-sale list, the menu's event-sale button and the
// confirm popup, made from their templates and driven by the promotion managers: which buttons a
// banner shows, the one-after-another order that waits for each window to hide (and, after a
// link, for the player to come back), the list's rows and its round trip through the offer
// window, and the button's count, time and show and hide.

#include <memory>
#include <string>
#include <vector>

#include "promotion_windows_fixture.h"
#include "../../../windows_pictures.h"
#include "../countdown_check.h"
#include "context/client_data.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop.h"
#include "context/user/cd_user.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_resources.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "requests/qm_popup_promotion_mgr.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_url_image_load_manager.h"
#include "temp_dir.h"
#include "ui/slots/economy/qm_ui_layout_cash_promotion.h"
#include "ui/windows/shop/qm_ui_window_cash_promotion.h"
#include "ui/windows/shop/qm_ui_window_cash_promotion_list.h"
#include "ui/windows/shop/qm_ui_window_popup_promotion.h"
#include "ui/windows/shop/qm_ui_window_popup_purchase.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;
using Purchase = QmPopupPromotionData::ePurchaseType;
using W = eQmWindowType;

// Each test feeds banners or offers to a promotion manager, steps frames, and reads the windows'
// members and labels. The managers are reached through Get(), so a test and the windows it opens
// work on the same lists. Closing a window only hides it here, so a pointer taken while it showed
// can still be read afterwards.
class PromotionWindowsTest : public PromotionWindowsFixture {
 protected:

  // Gives a banner with its picture, item, limit and end time all filled in. A test then changes
  // one field to get the case it needs. The bought count is left at its default, which is why a
  // fresh banner reads "0/3".
  static QmPopupPromotionPtr Banner(int32_t id, Purchase kind) {
    auto banner = std::make_shared<QmPopupPromotionData>();
    banner->m_id = id;
    banner->m_purchaseType = kind;
    banner->m_productItemId = 51;
    banner->m_maxBuyCount = 3;
    banner->m_imageUrl = kBanner;
    // The end is set in server time, since the time left is measured against that and not against
    // the test's own clock.
    banner->m_endTime = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromHours(2);
    return banner;
  }
  // The pop-up step over these banners, as the start of play runs it.
  void RunPopups(std::vector<QmPopupPromotionPtr> banners) {
    // The manager shares ownership of the banners, so a test that keeps its pointer sees later
    // changes such as the bought count.
    QmPopupPromotionMgr* mgr = QmPopupPromotionMgr::Get();
    mgr->m_PromotionList = std::move(banners);
    // The routine goes on over later frames: it waits while a banner shows and is driven further
    // by each h.Step in the test. The three frames here bring up the first banner that can be
    // shown.
    mgr->StartRoutine(mgr->_ShowCashPromotion());
    h.Step(3);
  }
  // Null means either that the window was never made or that it is hidden, so one check covers
  // both.
  static QmUIWindowPopupPromotion* ShownPopup() {
    QmUIWindowPopupPromotion* window = QmUIWindowPopupPromotion::Existing();
    return window && window->IsShowWindow() ? window : nullptr;
  }
  // 0 stands for no banner showing or a window without data, so the banners in these tests take
  // ids from 1 up.
  static int32_t ShownPopupId() {
    QmUIWindowPopupPromotion* window = ShownPopup();
    return window && window->m_data ? window->m_data->m_id : 0;
  }

  // Event-sale offers as the server lists them.
  static std::shared_ptr<UserPopupPromotion> Offer(int32_t id, int32_t order, int32_t maxBuy, int64_t endMs) {
    // Unlike Banner, this fills the network record, so enums go in as plain integers and the end
    // is in Unix milliseconds. A maxBuy of 0 does not make an offer sold out: offers 31 and 32
    // below have it and are still counted.
    auto record = std::make_shared<UserPopupPromotion>();
    record->id = id;
    record->orderNum = order;
    record->viewPoint = static_cast<int32_t>(eCashPromotionShowType::UserType);
    record->purchaseType = static_cast<int32_t>(eCashPromotionPurchaseType::Sale);
    record->productItemId = 51;
    record->imageUrl = kBanner;
    record->bannerUrl = kBanner;
    record->maxBuyCount = maxBuy;
    record->endTime = endMs;
    return record;
  }
  int64_t InHoursMs(int hours) const {
    return (QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromHours(hours)).ToUnixTimeMilliseconds();
  }
  // The menu's event-sale button, made with the home menu.
  QmCashPromotionBtnCtrl* MenuButton() {
    QmUIWindow* menu = Mgr()->GetWindow(W::Room_Hud_Menu);
    if (!menu) return nullptr;
    QmUIWindow::ShowWindow(menu);
    // The batches run before the child is looked up, the same order the tests use after opening
    // the list.
    RunBatches();
    rt::GameObject* holder = menu->GetGameObject()->FindChild("EventSale");
    return holder ? holder->GetComponent<QmCashPromotionBtnCtrl>() : nullptr;
  }
  static QmUIWindowCashPromotionList* ShownList() {
    QmUIWindowCashPromotionList* list = QmUIWindowCashPromotionList::Existing();
    return list && list->IsShowWindow() ? list : nullptr;
  }
  // The list's rows: the offer id, 0 for an empty row.
  static std::vector<int32_t> ListRows(QmUIWindowCashPromotionList* list) {
    // A row with no item or no draw data is left out, while a row whose data holds no offer gives
    // 0. The result therefore tells padding rows apart from rows that were not made: {31, 32, 0}
    // is three drawn rows, two of them filled.
    std::vector<int32_t> rows;
    for (const auto& item : list->m_items) {
      auto data = item ? item->GetDrawData<QmUILayoutCashPromotion::ItemSlotData>() : nullptr;
      if (data) rows.push_back(data->m_PromotionData ? data->m_PromotionData->m_PromotionId : 0);
    }
    return rows;
  }

};

TEST_F(PromotionWindowsTest, BannersShowOneAfterAnotherWithTheButtonsOfTheirKind) {
  struct Case {
    Purchase kind;
    bool buy, confirm, count, expiry;
  };
  // The three kinds that sell something show the buy button, the count and the end time. A link
  // shows only the confirm button, and a plain image shows none of the four.
  const std::vector<Case> cases = {
      {Purchase::PURCHASE_TYPE_PRICE_DISCOUNT, true, false, true, true},
      {Purchase::PURCHASE_TYPE_ONCE_BUY, true, false, true, true},
      {Purchase::PURCHASE_TYPE_FIXED_PRICE, true, false, true, true},
      {Purchase::PURCHASE_TYPE_LINK_OPEN, false, true, false, false},
      {Purchase::PURCHASE_TYPE_IMAGE_OPEN, false, false, false, false},
  };
  std::vector<QmPopupPromotionPtr> banners;
  // Ids are the index plus one, which keeps 0 free for "none showing".
  for (size_t i = 0; i < cases.size(); ++i) banners.push_back(Banner(static_cast<int32_t>(i + 1), cases[i].kind));
  RunPopups(banners);
  // Each pass expects banner i to be on screen already and ends by closing it, so the next pass
  // finds its successor. The order of the cases is thus the order of display under test.
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(static_cast<int>(c.kind));
    QmUIWindowPopupPromotion* window = ShownPopup();
    ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
    EXPECT_EQ(ShownPopupId(), static_cast<int32_t>(i + 1)) << "strictly in list order";
    EXPECT_EQ(Active(window->m_BtnBuy), c.buy);
    EXPECT_EQ(Active(window->m_BtnConfirm), c.confirm);
    EXPECT_EQ(Active(window->m_BuyCount), c.count);
    EXPECT_EQ(Active(window->m_ExpireDateRoot), c.expiry);
    EXPECT_TRUE(window->m_Texture->mainTexture() != nullptr);
    // All five banners use the same picture address, so a count of 1 shows that the banner on
    // screen holds it and the earlier ones have let go.
    EXPECT_EQ(BannerUses(), 1);
    if (c.buy) {
      EXPECT_EQ(window->m_LabelPrice->text(), "40");
      // The bought count over the limit of 3 that Banner sets.
      EXPECT_EQ(window->m_BuyCountLabel->text(), "0/3");
    }
    // More frames pass than the first banner needed to appear, so the successor is held back by
    // the window still showing and not by too few frames.
    h.Step(5);
    EXPECT_EQ(ShownPopupId(), static_cast<int32_t>(i + 1)) << "the next waits while this one shows";
    Press(window->GetGameObject(), "Btn_Close");
    h.Step(4);
    // By now the next banner has already taken the picture, so the count is 1 again; after the
    // last banner nobody holds it and it falls to 0.
    EXPECT_EQ(BannerUses(), i + 1 < cases.size() ? 1 : 0) << "a hidden banner gives its picture back";
  }
  EXPECT_EQ(ShownPopup(), nullptr);
  // The wait held while a picture downloads must have been let go by the end of the run.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_CashPromotionTextureDownload));
}

TEST_F(PromotionWindowsTest, BannersWithoutPictureOrItemRowAreLeftOutAndTheTimeLeftRunsFromTheFirstFrame) {
  QmPopupPromotionPtr refusedPicture = Banner(1, Purchase::PURCHASE_TYPE_PRICE_DISCOUNT);
  // Everything but the address is as in the banner that shows, so the picture alone decides that
  // this one is passed over.
  refusedPicture->m_imageUrl = "http://img.example.org/banner.png";
  QmPopupPromotionPtr noItem = Banner(2, Purchase::PURCHASE_TYPE_ONCE_BUY);
  // Here the picture is fine and loads, but no item row answers to 999. The banner is dropped
  // after it took a use of the picture, which is what the count below watches.
  noItem->m_productItemId = 999;
  QmPopupPromotionPtr good = Banner(3, Purchase::PURCHASE_TYPE_FIXED_PRICE);
  RunPopups({refusedPicture, noItem, good});
  QmUIWindowPopupPromotion* window = ShownPopup();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ShownPopupId(), 3);
  EXPECT_EQ(BannerUses(), 1) << "the banner left out for its item row gave its picture back";
  // The clock has not been moved since the banner appeared, so the label must have been filled on
  // opening and not at a later tick.
  EXPECT_EQ(window->m_ExpireDateLabel->text(), QmUtil::GetRemainTime(good->m_endTime));

  // The offer ends two hours after it was made, so three hours puts the clock an hour past the end
  // with the window still open.
  clock_->Advance(rt::TimeSpan::FromHours(3));
  h.Step();
  EXPECT_EQ(window->m_ExpireDateLabel->text(), "Ended");
  Press(window->GetGameObject(), "Btn_Buy");
  h.Step(2);
  // Buying after the end brings up a message, and the window stays open for the steps below.
  EXPECT_EQ(Boxes(), std::vector<std::string>{"The offer has ended."});

  // Stands in for the server's reply. The manager finds banner 3 by id although its time is over,
  // raises its count from 0 to 1 and passes this on to the shown window.
  ASSERT_TRUE(QmPopupPromotionMgr::Get()->OnPurhcaseSuccess(3, nullptr));
  EXPECT_EQ(window->m_BuyCountLabel->text(), "1/3") << "a purchase refreshes the shown count";
  Press(window->GetGameObject(), "Btn_Close");
  h.Step(4);
  ASSERT_EQ(ShownPopup(), nullptr);
  // The manager's data moves on to 2 while the label keeps "1/3": the count is kept in the shared
  // banner, and only a showing window is refreshed from it.
  ASSERT_TRUE(QmPopupPromotionMgr::Get()->OnPurhcaseSuccess(3, nullptr));
  EXPECT_EQ(good->m_buyCount, 2);
  EXPECT_EQ(window->m_BuyCountLabel->text(), "1/3") << "a hidden window is not told";
}

// The banner's time left is made again only when its whole seconds move, and says the offer
// ended from the very instant of its end.
TEST_F(PromotionWindowsTest, TheBannersTimeLeftIsMadeOnlyWhenItsWholeSecondsMove) {
  QmPopupPromotionPtr good = Banner(3, Purchase::PURCHASE_TYPE_FIXED_PRICE);
  // 65.5 seconds starts the count half a second off a whole-second boundary and a little above one
  // minute.
  good->m_endTime = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(65'500);
  RunPopups({good});
  QmUIWindowPopupPromotion* window = ShownPopup();
  ASSERT_NE(window, nullptr);
  rt::ui::UILabel* label = window->m_ExpireDateLabel.Get();
  ASSERT_NE(label, nullptr);
  // The helper moves the clock and reads the label through the step function and label handed over
  // here, so the same check also serves the menu button further down.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *clock_, good->m_endTime,
      countdown_check::OnLabel([this](int n) { h.Step(n); }, label));
  // The end is in server time but the test can only set its own clock, so the gap between the two
  // is taken off first. With a server 10 seconds ahead, an end at 12:00:10 is reached when the
  // test clock stands at 12:00:00.
  const rt::TimeSpan serverAhead = QmNetwork::CalculateServerUtcNow() - clock_->UtcNow();
  // With 300 ms left there are no whole seconds remaining, yet the offer is still running, so the
  // label must not say "Ended" yet.
  clock_->Set(good->m_endTime - serverAhead - rt::TimeSpan::FromMilliseconds(300));
  h.Step();
  EXPECT_EQ(label->text(), QmUtil::GetRemainTime(good->m_endTime)) << "just before the end";
  // The end itself already counts as over; no further millisecond has to pass.
  clock_->Set(good->m_endTime - serverAhead);
  h.Step();
  EXPECT_EQ(label->text(), "Ended") << "at the end";
  Press(window->GetGameObject(), "Btn_Close");
  h.Step(4);
}

TEST_F(PromotionWindowsTest, ALinkClosesLeavesThroughTheGatesAndTheNextBannerWaitsForThePlayersReturn) {
  struct Case {
    const char* link;
    std::vector<std::string> opened;
  };
  // The first link is opened. The second differs from it only by using http, and the third uses
  // https on another host; neither is opened. In all three cases the banner closes and the next
  // one follows.
  for (const Case& c : {Case{"https://news.example.org/sale", {"https://news.example.org/sale"}},
                        Case{"http://news.example.org/sale", {}}, Case{"https://elsewhere.example.com/", {}}}) {
    SCOPED_TRACE(c.link);
    // The list of opened addresses outlives a pass, so without this the second case would still
    // see the address opened by the first.
    rt::Application::ClearOpenedURLs();
    QmPopupPromotionPtr link = Banner(1, Purchase::PURCHASE_TYPE_LINK_OPEN);
    link->m_linkUrl = c.link;
    // The second banner has no link, so closing it ends the run and leaves nothing waiting for the
    // next pass.
    RunPopups({link, Banner(2, Purchase::PURCHASE_TYPE_IMAGE_OPEN)});
    ASSERT_EQ(ShownPopupId(), 1);
    Press(ShownPopup()->GetGameObject(), "Btn_Confirm");
    h.Step(4);
    EXPECT_EQ(rt::Application::OpenedURLs(), c.opened);
    EXPECT_EQ(ShownPopupId(), 2) << "a web page leaves the screen as it was";
    Press(ShownPopup()->GetGameObject(), "Btn_Close");
    h.Step(4);
  }

  // An in-game link to the currency shop: the next banner waits until the shop is left.
  const eQmUIMode shownIn = QmUIMode::Current();
  QmPopupPromotionPtr link = Banner(1, Purchase::PURCHASE_TYPE_LINK_OPEN);
  link->m_linkUrl = "dovrellink://CASHSHOPOPEN.202";
  // The mode was noted before the banner showed, since coming back to that same mode is what lets
  // the second banner appear.
  RunPopups({link, Banner(2, Purchase::PURCHASE_TYPE_IMAGE_OPEN)});
  Press(ShownPopup()->GetGameObject(), "Btn_Confirm");
  RunBatches();
  // After a web link four frames were enough for the next banner. Six pass here without one, so it
  // is the changed mode that holds it back.
  h.Step(6);
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Shop_Cash) << "the link opened the shop";
  EXPECT_EQ(ShownPopup(), nullptr) << "no banner over the linked screen";
  // Ends the shop as a player leaving it would. The batches and frames after it let the mode
  // change back before the waiting routine is looked at again.
  QmUIMode::End(eQmUIMode::Shop_Cash, QmUIMode::useWindowTask);
  RunBatches();
  h.Step(4);
  EXPECT_EQ(QmUIMode::Current(), shownIn);
  EXPECT_EQ(ShownPopupId(), 2) << "back where the banner showed, the next one comes";
}

TEST_F(PromotionWindowsTest, SkipTodayIsKeptAndSavedOnceTheBannerHasGone) {
  RunPopups({Banner(9, Purchase::PURCHASE_TYPE_IMAGE_OPEN)});
  ASSERT_NE(ShownPopup(), nullptr);
  // One press both hides the banner and marks its id; the frames after it let the routine see that
  // the window has gone and save.
  Press(ShownPopup()->GetGameObject(), "Btn_SkipToday");
  h.Step(4);
  EXPECT_EQ(ShownPopup(), nullptr);
  // The list is checked as well as the flag, because the flag would also be false if no skip had
  // been recorded at all.
  EXPECT_EQ(QmLocalOptionStore::Get().GameOption().Skipped_PromotionIDList(), std::vector<int32_t>{9});
  EXPECT_FALSE(QmPopupPromotionMgr::Get()->m_isChangedSkipList) << "the manager saved the skip";
}

TEST_F(PromotionWindowsTest, TheMenuButtonCountsOpenOffersShowsTheEarliestEndAndOpensTheList) {
  QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get();
  QmCashPromotionBtnCtrl* button = MenuButton();
  ASSERT_NE(button, nullptr) << rt::TemplateData::LastError();
  // The tween's object is the part that is shown and hidden. The control is read through its own
  // pointer, so it can be followed while the face is off.
  rt::GameObject* face = button->m_tween->GetGameObject();
  h.Step(2);
  EXPECT_FALSE(face->ActiveSelf()) << "no offers, no button";

  std::vector<std::shared_ptr<UserPopupPromotion>> one = {Offer(31, 1, 0, InHoursMs(5))};
  // The offers are handed to the manager only; the button is not told by the test and has to pick
  // up the change within the next frames.
  mgr->SetPromotion_Orvik(&one);
  h.Step(2);
  EXPECT_TRUE(face->ActiveSelf());
  EXPECT_FALSE(button->m_PromotionCountLabel->GetGameObject()->ActiveSelf()) << "one offer shows no count";
  EXPECT_EQ(button->m_RemainTimeLabel->text(), QmUtil::GetRemainTime(mgr->minExpireDate()));

  // This list holds offer 32 alone, yet the count becomes 2: a second call adds to the offers
  // already known and does not replace them.
  std::vector<std::shared_ptr<UserPopupPromotion>> two = {Offer(32, 2, 0, InHoursMs(2))};
  mgr->SetPromotion_Orvik(&two);
  h.Step();
  EXPECT_TRUE(button->m_PromotionCountLabel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(button->m_PromotionCountLabel->text(), "2");
  // Of the ends at five and two hours the nearer one wins. The exact comparison relies on server
  // time standing still while frames are stepped.
  EXPECT_EQ(mgr->minExpireDate(), QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromHours(2));
  EXPECT_EQ(button->m_RemainTimeLabel->text(), QmUtil::GetRemainTime(mgr->minExpireDate()))
      << "the time left is the earliest end's";

  Press(face, "Btn_EventSale");
  RunBatches();
  h.Step(3);
  QmUIWindowCashPromotionList* list = ShownList();
  ASSERT_NE(list, nullptr) << rt::TemplateData::LastError();
  // Offer 31 comes first by its order number although offer 32 ends sooner.
  EXPECT_EQ(ListRows(list), (std::vector<int32_t>{31, 32, 0})) << "the offers in order, then empty rows up to three";
  // Two rows hold the picture, one use each; the empty third row takes none.
  EXPECT_EQ(BannerUses(), 2) << "each offer row shows its banner";
  Press(list->GetGameObject(), "Btn_Close");
  h.Step(3);
  EXPECT_EQ(ShownList(), nullptr);
  EXPECT_EQ(BannerUses(), 0) << "the rows gave their pictures back";

  // A new login's manager starts empty and tells the same button.
  QmCashPromotionMgr::DestroyInstance();
  // The menu and its button are kept while the manager behind them is replaced, so the button has
  // to follow the new instance and not hold on to the destroyed one.
  mgr = QmCashPromotionMgr::Get();
  // Hiding plays an action before the face goes inactive, so it is given many more frames than the
  // two used for showing.
  h.Step(30);
  EXPECT_FALSE(face->ActiveSelf()) << "the new manager has no offers";
  // The same record is given again; offer 31 counts as new because the fresh manager has no memory
  // of it.
  mgr->SetPromotion_Orvik(&one);
  h.Step(2);
  EXPECT_TRUE(face->ActiveSelf());
}

// The menu button's time left to the earliest end is made again only when its whole seconds move.
TEST_F(PromotionWindowsTest, TheMenuButtonsTimeLeftIsMadeOnlyWhenItsWholeSecondsMove) {
  QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get();
  QmCashPromotionBtnCtrl* button = MenuButton();
  ASSERT_NE(button, nullptr) << rt::TemplateData::LastError();
  // The same 65.5 seconds as in the banner's test, turned into the milliseconds an offer record
  // carries.
  const int64_t endMs = (QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromMilliseconds(65'500)).ToUnixTimeMilliseconds();
  std::vector<std::shared_ptr<UserPopupPromotion>> one = {Offer(31, 1, 0, endMs)};
  mgr->SetPromotion_Orvik(&one);
  h.Step();
  rt::ui::UILabel* label = button->m_RemainTimeLabel.Get();
  // The end is read back from the manager, since that is the value the button counts down to.
  countdown_check::ExpectTheCountFollowsWholeSeconds(
      *clock_, mgr->minExpireDate(),
      countdown_check::OnLabel([this](int n) { h.Step(n); }, label));
}

TEST_F(PromotionWindowsTest, ARowOpensTheOfferWithoutSkipTodayAndBuyingTheLastUnitDropsItEverywhere) {
  QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get();
  // A limit of one unit means that a single purchase sells the offer out.
  std::vector<std::shared_ptr<UserPopupPromotion>> offers = {Offer(41, 1, 1, InHoursMs(5))};
  mgr->SetPromotion_Orvik(&offers);
  QmCashPromotionBtnCtrl* button = MenuButton();
  ASSERT_NE(button, nullptr);
  h.Step(2);
  Press(button->m_tween->GetGameObject(), "Btn_EventSale");
  RunBatches();
  h.Step(3);
  QmUIWindowCashPromotionList* list = ShownList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(ListRows(list), (std::vector<int32_t>{41, 0, 0}));

  QmUILayoutCashPromotion* row = nullptr;
  // The search also returns the two padding rows, so the row that carries an offer is picked; with
  // one offer there is just one match.
  for (QmUILayoutCashPromotion* drawn : list->ShopItemLayout->FindDrawItems<QmUILayoutCashPromotion>(true, true))
    if (drawn->m_PromotionData) row = drawn;
  ASSERT_NE(row, nullptr);
  row->OnSlotItemClick();
  // Six frames cover both halves of the change: the list hides first, and the offer window shows
  // after it.
  h.Step(6);
  EXPECT_EQ(ShownList(), nullptr) << "the list makes way for the offer";
  QmUIWindowCashPromotion* offer = QmUIWindowCashPromotion::Existing();
  ASSERT_TRUE(offer && offer->IsShowWindow());
  EXPECT_FALSE(offer->m_BtnSkipToday->ActiveSelf()) << "skip today is for login pop-ups only";
  EXPECT_EQ(offer->m_BuyCountLabel->text(), "0/1");

  // One purchase brings the count to its limit of 1, so the manager drops the offer. The open
  // window still shows "1/1", because it goes on showing the offer it was opened with.
  ASSERT_TRUE(mgr->OnPurhcaseSuccess(41, nullptr));
  EXPECT_EQ(offer->m_BuyCountLabel->text(), "1/1");
  EXPECT_EQ(mgr->promotionCount(), 0) << "sold out";
  // Both signs are checked after the wait: the button's own state turns off, and its face goes
  // inactive once the hide action has run.
  h.Step(30);
  EXPECT_FALSE(button->m_isActivated);
  EXPECT_FALSE(button->m_tween->GetGameObject()->ActiveSelf()) << "the button played its hide action";

  Press(offer->GetGameObject(), "Btn_Close");
  h.Step(6);
  // The list is looked up again and not taken from the earlier pointer, so the check is that it
  // really shows. With no offers left it still draws its three padding rows.
  list = ShownList();
  ASSERT_NE(list, nullptr) << "the list comes back once the offer has gone";
  EXPECT_EQ(ListRows(list), (std::vector<int32_t>{0, 0, 0}));

  Press(list->GetGameObject(), "Btn_Close");
  h.Step(3);
  EXPECT_EQ(ShownList(), nullptr);
  EXPECT_FALSE(list->m_bScrollPosSave) << "the next opening starts at the top";
}

TEST_F(PromotionWindowsTest, TheConfirmPopupShowsItsTextsAndOkRunsTheCallerscallback) {
  QmUIWindowPopupPurchase* popup = QmUIMode::WindowPopupPurchase();
  ASSERT_NE(popup, nullptr) << rt::TemplateData::LastError();
  int oks = 0;
  QmUIWindow::ShowWindow(popup);
  // The callback holds a reference to the local counter, so it must not be kept longer than this
  // test runs; the later call with a null callback replaces it.
  popup->SetPurchaseInfo("Room", "Buy the second room?", 300, [&oks] { ++oks; });
  RunBatches();
  h.Step(2);
  auto label = [&](const char* name) {
    rt::GameObject* o = popup->GetGameObject()->FindChild(name);
    rt::ui::UILabel* l = o ? o->GetComponent<rt::ui::UILabel>() : nullptr;
    return l ? l->text() : std::string("<none>");
  };
  EXPECT_EQ(label("Title"), "Room");
  EXPECT_EQ(label("Contents"), "Buy the second room?");
  EXPECT_EQ(label("Value"), "300");
  Press(popup->GetGameObject(), "Btn_OK");
  EXPECT_EQ(oks, 1);
  // Passing null also drops the earlier callback: the count stays at 1, so OK runs neither the old
  // one nor an empty one.
  popup->SetPurchaseInfo("", "", 0, nullptr);
  Press(popup->GetGameObject(), "Btn_OK");
  EXPECT_EQ(oks, 1) << "without a callback OK does nothing";
}

TEST_F(PromotionWindowsTest, APictureOfTheOfferListShowsTwoOffersAndAnEmptyRow) {
  // One flat colour fills the whole banner, so a sample anywhere inside it reads the same and
  // scaling does not matter.
  auto banner = std::make_shared<rt::Texture2D>(60, 24);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 60; ++x) banner->SetPixel(x, y, rt::Color{0.2f, 0.4f, 0.8f, 1});
  banner->Apply();
  // The texture goes straight into the loader's entry for this address, so no download is needed.
  // The entry must already be there, as the result of Find is used directly.
  QmUrlImageLoadManager::Get()->LoadInfoDic.Find(kBanner)->get()->ImageTex = banner;
  QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get();
  // The first offer ends long after the second, so the order seen in the picture comes from the
  // order numbers.
  std::vector<std::shared_ptr<UserPopupPromotion>> offers = {Offer(51, 1, 3, InHoursMs(26)),
                                                             Offer(52, 2, 0, InHoursMs(3))};
  mgr->SetPromotion_Orvik(&offers);
  QmUIWindowCashPromotionList* list = QmUIMode::WindowCashPromotionList();
  ASSERT_NE(list, nullptr);
  QmUIWindow::ShowWindow(list);
  RunBatches();
  h.Step(3);
  ASSERT_EQ(ListRows(list), (std::vector<int32_t>{51, 52, 0}));
  windows_test::Paint(list->GetGameObject());
  // A flat backdrop gives the area outside the list a known colour that the dim can be worked out
  // from.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.5f, 0.45f, 1});
  // The capture is taken after many frames, so that the screen has come to rest.
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Samples are measured from the middle of the screen with y growing upwards. The three rows sit
  // 120 apart, at 140, 20 and -100.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -190, -270), 0.95f, 0.91f, 0.82f)) << "the frame";
  // The dim leaves 55 % of the backdrop, so 0.3, 0.5 and 0.45 become about 0.165, 0.275 and 0.248.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, 330), 0.3f * 0.55f, 0.5f * 0.55f, 0.45f * 0.55f))
      << "the screen behind, under the list's dim";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, 140), 0.2f, 0.4f, 0.8f)) << "the first offer's banner";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, 20), 0.2f, 0.4f, 0.8f)) << "the second offer's banner";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, -100), 0.95f, 0.91f, 0.82f)) << "the empty row shows none";
  windows_test::KeepPicture("QM_SHOP_OFFER_LIST_PNG");
}

}  // namespace
}  // namespace framework_test
