// The event-sale offer window made from its template and driven by the cash promotion manager:
// which buttons an offer kind shows, the count, price and time-left labels, offers left out for
// a missing picture or item row, and what buy, skip-today and link taps do.

#include <memory>
#include <string>
#include <vector>

#include "promotion_windows_fixture.h"
#include "context/client_data.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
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
#include "network/qm_server_constants.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/common/qm_ui_message_box.h"
#include "ui_base/shared/qm_url_image_load_manager.h"
#include "temp_dir.h"
#include "../../../windows_pictures.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/render/ui_renderer.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "ui/windows/shop/qm_ui_window_cash_promotion.h"

namespace framework_test {
namespace {

using namespace Quenmar::GameData;
using Kind = eCashPromotionPurchaseType;
using Show = eCashPromotionShowType;

// Builds event-sale offers in memory, runs them through the cash promotion manager's pop-up step
// and checks the window that results. A test fills offers with Offer, hands them to Pop, fetches
// the window with Shown and then reads its widgets or taps its buttons. Reported purchases go
// through the manager, so the tests also cover how a shown window follows it. Unless a test says
// otherwise, offers share one banner address, and the count of its uses shows whether a picture
// was given back. The manager outlives a single Pop, so tests close or skip an offer before
// showing the next.
class CashPromotionWindowTest : public PromotionWindowsFixture {
 protected:
  CashPromotionWindowTest() { mgr_ = QmCashPromotionMgr::Get(); }
  // The friend event flag sits in shared server constants and one test turns it on. Clearing it
  // here keeps it out of the next test, even when a failed assertion ended the body early.
  ~CashPromotionWindowTest() override { QmServerConstants::Get()->SetWAKEUP_PROMOTION(false); }

  // The defaults make an offer that can be shown: item 51 has its row and kBanner has its picture.
  // A test that wants an offer left out spoils just one of the two.
  QmCashPromotionPtr Offer(int32_t id, Kind kind, Show show = Show::Login) {
    auto offer = std::make_shared<QmCashPromotionData>();
    offer->m_PromotionId = id;
    offer->m_PurchaseType = kind;
    offer->m_type = show;
    offer->m_Itemid = 51;
    offer->m_ImageUrl = kBanner;
    return offer;
  }
  // The manager's pop-up step over these offers, as after login (skip-today offered) or not.
  void Pop(std::vector<QmCashPromotionPtr> offers, bool login) {
    // The list is replaced, not extended, so offers of an earlier Pop do not come back. An empty
    // list is valid input and leads straight to the end of the pop-ups.
    mgr_->m_ShowList = std::move(offers);
    // Set before the routine starts, so that its first step already sees how it was called.
    mgr_->IsLoginPopup = login;
    mgr_->StartRoutine(mgr_->_ShowCashPromotion());
    // Callers look for the window right after Pop, so the frames the routine needs to get the
    // banner and show the offer are spent here.
    h.Step(3);
  }
  // Null means either that no window was made or that it is hidden. A test that wants to look at a
  // hidden window has to keep the pointer it got while the window was shown.
  QmUIWindowCashPromotion* Shown() {
    QmUIWindowCashPromotion* window = QmUIWindowCashPromotion::Existing();
    return window && window->IsShowWindow() ? window : nullptr;
  }
  void CloseShown() {
    if (QmUIWindowCashPromotion* window = Shown()) window->OnClick_Close();
    h.Step(3);
  }
  // Taps a button of the shown offer window.
  static void Press(QmUIWindowCashPromotion* window, const std::string& name) {
    // A failed ASSERT leaves only this helper, not the test that called it; the tap is skipped and
    // the caller runs on.
    ASSERT_NE(window, nullptr);
    // The class name is needed because this Press hides the fixture's overloads of the same name.
    PromotionWindowsFixture::Press(window->GetGameObject(), name);
  }

  QmCashPromotionMgr* mgr_ = nullptr;
};

TEST_F(CashPromotionWindowTest, AnOfferKindShowsItsButtonsAndSkipTodayOnlyAtLogin) {
  struct Case {
    const char* name;
    Kind kind;
    Show show;
    int32_t maxBuy;
    bool login;
    bool shown, buy, confirm, count, skip;
  };
  // Sale, period and first-buy rows expect Buy without Confirm; the banner and the level-up link
  // expect the reverse. A link at login is the one row that shows no window. In the shown rows
  // skip-today goes with the login flag, and the count goes with a limit above zero.
  for (const Case& c : {
           Case{"sale with a limit at login", Kind::Sale, Show::Login, 3, true, true, true, false, true, true},
           Case{"period without a limit from the list", Kind::Period, Show::UserType, 0, false, true, true, false, false, false},
           Case{"first buy with a limit", Kind::FirstBuy, Show::LvUp, 1, false, true, true, false, true, false},
           Case{"banner at login", Kind::DisplayBanner, Show::Login, 0, true, true, false, true, false, true},
           Case{"link after a level-up", Kind::LinkUrl, Show::LvUp, 0, false, true, false, true, false, false},
           Case{"link at login", Kind::LinkUrl, Show::Login, 0, true, false, false, false, false, false},
       }) {
    SCOPED_TRACE(c.name);
    QmCashPromotionPtr offer = Offer(7, c.kind, c.show);
    offer->m_BuyMaxCount = c.maxBuy;
    // The count label is asked for only with a real limit: 3 gives true and a visible count, 0
    // gives false and a hidden one.
    offer->m_UseBuyCount = c.maxBuy > 0;
    Pop({offer}, c.login);
    QmUIWindowCashPromotion* window = Shown();
    ASSERT_EQ(window != nullptr, c.shown) << rt::TemplateData::LastError();
    // The assertion above has already matched the row's expectation, so a null window here is the
    // wanted result and there are no widgets to check.
    if (!window) continue;
    EXPECT_EQ(Active(window->m_BtnBuy), c.buy);
    EXPECT_EQ(Active(window->m_BtnConfirm), c.confirm);
    EXPECT_EQ(Active(window->m_BuyCount), c.count);
    EXPECT_EQ(Active(window->m_BtnSkipToday), c.skip);
    ASSERT_TRUE(window->m_Texture);
    EXPECT_TRUE(window->m_Texture->mainTexture() != nullptr);
    // One shown offer holds exactly one use of the banner, which is the baseline for the release
    // check after closing.
    EXPECT_EQ(BannerUses(), 1);
    CloseShown();
    EXPECT_EQ(BannerUses(), 0) << "the picture is released when the window hides";
    // The window object outlives its closing, so the kept pointer can still show that the texture
    // was dropped from the widget as well as from the loader's count.
    EXPECT_TRUE(window->m_Texture->mainTexture() == nullptr);
  }
}

TEST_F(CashPromotionWindowTest, LabelsShowCountPriceAndTimeLeftAndFollowAPurchase) {
  QmCashPromotionPtr offer = Offer(8, Kind::Sale);
  offer->m_BuyCount = 1;
  offer->m_BuyMaxCount = 3;
  offer->m_UseBuyCount = true;
  offer->m_UseExpireDate = true;
  // The end is set two hours after the server time rather than at a fixed date, so the three-hour
  // jump further down passes it by one hour.
  offer->m_ExpireDate = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromHours(2);
  // The purchase below names its offer by id alone. The full list holds the same shared pointer
  // that Pop shows, so a count raised on the one is the count the window draws.
  mgr_->m_PromotionList = {offer};
  Pop({offer}, true);
  QmUIWindowCashPromotion* window = Shown();
  ASSERT_NE(window, nullptr) << rt::TemplateData::LastError();
  EXPECT_EQ(window->m_BuyCountLabel->text(), "1/3");
  EXPECT_EQ(window->m_LabelPrice->text(), "40");
  EXPECT_TRUE(Active(window->m_ExpireDateRoot));
  EXPECT_EQ(window->m_ExpireDateLabel->text(), QmUtil::GetRemainTime(offer->m_ExpireDate));
  // The line above compares the label with the same helper that formats such times, so it would
  // also pass if both said the offer was over. This check rules that out.
  EXPECT_NE(window->m_ExpireDateLabel->text(), "Ended");

  // The count goes from 1 to 2 of 3. No frame is stepped before the label is read, so the refresh
  // has to happen within this call.
  ASSERT_TRUE(mgr_->OnPurhcaseSuccess(8, nullptr));
  EXPECT_EQ(window->m_BuyCountLabel->text(), "2/3") << "a purchase refreshes the shown count";

  clock_->Advance(rt::TimeSpan::FromHours(3));
  h.Step();
  EXPECT_EQ(window->m_ExpireDateLabel->text(), "Ended") << "the time left is redrawn every frame";
  // The Buy button can still be tapped after the end. The tap adds a notice, and the box already
  // listed comes from the purchase reported earlier.
  Press(window, "Btn_Buy");
  h.Step(2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Bought Rose.", "The offer has ended."}));
}

// The offer window is made by the manager's ask and follows the bought count while it shows;
// once hidden it hears nothing. The menu's event tooltip follows the end of the pop-ups while
// the menu shows.
TEST_F(CashPromotionWindowTest, TheShownOfferAndMenuFollowTheManagerAndHiddenOnesHearNothing) {
  // Without this precondition a window left from elsewhere would hide a manager that fails to make
  // its own.
  ASSERT_FALSE(Mgr()->IsHaveWindow(eQmWindowType::Popup_Event_sale));
  QmCashPromotionPtr offer = Offer(8, Kind::Sale);
  offer->m_BuyCount = 1;
  offer->m_BuyMaxCount = 5;
  offer->m_UseBuyCount = true;
  mgr_->m_PromotionList = {offer};
  Pop({offer}, false);
  QmUIWindowCashPromotion* window = Shown();
  ASSERT_NE(window, nullptr) << "made by type and shown once its banner was in";
  ASSERT_EQ(window->m_BuyCountLabel->text(), "1/5");
  ASSERT_TRUE(mgr_->OnPurhcaseSuccess(8, nullptr));
  EXPECT_EQ(window->m_BuyCountLabel->text(), "2/5");
  CloseShown();
  ASSERT_EQ(Shown(), nullptr);
  ASSERT_TRUE(mgr_->OnPurhcaseSuccess(8, nullptr));
  // The purchase itself still counts while the window is hidden: the offer goes from 2 to 3, and
  // only the label stays behind at 2/5.
  EXPECT_EQ(offer->m_BuyCount, 3);
  EXPECT_EQ(window->m_BuyCountLabel->text(), "2/5") << "a hidden offer hears nothing";

  QmServerConstants::Get()->SetWAKEUP_PROMOTION(true);  // the friend event the tooltip tells of
  QmUIWindow* menu = Mgr()->GetWindow(eQmWindowType::Room_Hud_Menu);
  ASSERT_NE(menu, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(menu);
  RunBatches();
  auto* main = dynamic_cast<QmUIWindowMainMenu*>(menu);
  ASSERT_TRUE(main && main->FriendEventWidget);
  rt::GameObject* tooltip = main->FriendEventWidget.Get();
  // Switched off by hand, so that finding it on later can only come from the end of the pop-ups.
  tooltip->SetActive(false);
  Pop({}, false);
  h.Step(30);
  EXPECT_TRUE(tooltip->ActiveSelf()) << "the pop-ups are over";
  QmUIWindow::CloseWindow(menu);
  RunBatches();
  ASSERT_FALSE(menu->IsShowWindow());
  // The same steps again with the friend event still on; the closed menu is the one difference, so
  // it alone explains a tooltip that stays off.
  tooltip->SetActive(false);
  Pop({}, false);
  h.Step(30);
  EXPECT_FALSE(tooltip->ActiveSelf()) << "a hidden menu hears nothing";
}

TEST_F(CashPromotionWindowTest, OffersWithoutPictureOrItemRowAreLeftOutAndTheNextShows) {
  QmCashPromotionPtr refusedPicture = Offer(1, Kind::Sale);
  refusedPicture->m_ImageUrl = "http://img.example.org/banner.png";
  QmCashPromotionPtr noItem = Offer(2, Kind::Sale);
  // This offer keeps the good banner and lacks only its item row, so its picture is fetched before
  // it is dropped. The use count below would be 2 if that picture were kept.
  noItem->m_Itemid = 999;
  QmCashPromotionPtr good = Offer(3, Kind::DisplayBanner);
  Pop({refusedPicture, noItem, good}, false);
  QmUIWindowCashPromotion* window = Shown();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->m_data);
  EXPECT_EQ(window->m_data->m_PromotionId, 3);
  EXPECT_EQ(BannerUses(), 1) << "the offer left out for its item row gave its picture back";
  // The wait taken for the picture download has to be let go on the refused and dropped offers
  // too, not just on the one that shows.
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_CashPromotionTextureDownload));
}

TEST_F(CashPromotionWindowTest, SkipTodayIsKeptAndLinksLeaveOnlyThroughTheGates) {
  // Popped as at login, because the skip-today button is offered only then.
  Pop({Offer(9, Kind::Sale)}, true);
  ASSERT_NE(Shown(), nullptr);
  Press(Shown(), "Btn_SkipToday");
  h.Step(3);
  EXPECT_EQ(Shown(), nullptr);
  const std::vector<int32_t>& skipped = QmLocalOptionStore::Get().GameOption().Skipped_CashPromotionIDList();
  EXPECT_EQ(skipped, std::vector<int32_t>{9});
  EXPECT_FALSE(mgr_->m_isChangedSkipList) << "the manager saved the skip once the window hid";

  struct Case {
    const char* link;
    std::vector<std::string> opened;
  };
  // The first row opens. The others each break one thing: the scheme is plain http, the host is
  // another one, or the scheme merely begins with http, which a loose prefix test would let
  // through.
  for (const Case& c : {Case{"https://news.example.org/sale", {"https://news.example.org/sale"}},
                        Case{"http://news.example.org/sale", {}}, Case{"https://elsewhere.example.com/", {}},
                        Case{"httpx://news.example.org", {}}}) {
    SCOPED_TRACE(c.link);
    // Opened addresses pile up across rows; without this the first row's link would still be
    // listed when the second expects none.
    rt::Application::ClearOpenedURLs();
    // Shown as after a level-up, since a link offer at login brings up no window.
    QmCashPromotionPtr link = Offer(10, Kind::LinkUrl, Show::LvUp);
    link->m_LinkUrl = c.link;
    Pop({link}, false);
    ASSERT_NE(Shown(), nullptr);
    Press(Shown(), "Btn_Confirm");
    h.Step(3);
    EXPECT_EQ(Shown(), nullptr) << "a link tap closes the window";
    EXPECT_EQ(rt::Application::OpenedURLs(), c.opened);
  }
  EXPECT_TRUE(Boxes().empty()) << "a link offer is never handed to the purchase checks";
}

TEST_F(CashPromotionWindowTest, APictureShowsTheBannerAboveTheBuyButton) {
  auto banner = std::make_shared<rt::Texture2D>(60, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 60; ++x) banner->SetPixel(x, y, rt::Color{0.2f, 0.4f, 0.8f, 1});
  banner->Apply();
  // Only the picture of the loader's existing entry for kBanner is swapped, and that before Pop,
  // because the window takes its texture while it is being shown.
  QmUrlImageLoadManager::Get()->LoadInfoDic.Find(kBanner)->get()->ImageTex = banner;
  QmCashPromotionPtr offer = Offer(11, Kind::Sale);
  offer->m_BuyMaxCount = 5;
  offer->m_UseBuyCount = true;
  offer->m_UseExpireDate = true;
  offer->m_ExpireDate = QmNetwork::CalculateServerUtcNow() + rt::TimeSpan::FromHours(20);
  Pop({offer}, true);
  QmUIWindowCashPromotion* window = Shown();
  ASSERT_NE(window, nullptr);
  windows_test::Paint(window->GetGameObject());
  // A plain backdrop unlike the sampled colours keeps a missing widget from passing as a drawn
  // one.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.5f, 0.45f, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Points are given around a middle origin with y growing upwards, so the banner at 120 lies
  // above the buy button at -240.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 0, 120), 0.2f, 0.4f, 0.8f)) << "the banner";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -115, -240), 0.95f, 0.6f, 0.25f)) << "the buy button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -280, -310), 0.55f, 0.55f, 0.6f)) << "skip today";
  windows_test::KeepPicture("QM_CASH_PROMOTION_PNG");
}

}  // namespace
}  // namespace framework_test
