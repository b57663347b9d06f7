// The pictures of the market, gift, promotion and set rows come from their templates' URL image
// loaders: an address the image gate allows is downloaded onto the row's picture widget, and a
// refused one on the same pooled row leaves its placeholder without a request.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../../../tools/loopback_platform_server/loopback_server.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_market.h"
#include "economy_rows_fixture.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_resources.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "platform/ov_www.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/engine/application.h"
#include "runtime/engine/render/texture.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_url_image_load_manager.h"
#include "temp_dir.h"
#include "ui/slots/economy/qm_ui_layout_cash_promotion.h"
#include "ui/slots/economy/qm_ui_layout_gift_slots.h"
#include "ui/slots/economy/qm_ui_layout_market_search_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_slot.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_main_slot.h"

namespace slots_test {
namespace {

// Runs five kinds of row through one loop, driven by a table that gives each kind its template,
// its record and the way to its loader. For each kind the loopback server is given a picture, a
// record with its address is shown, and frames are stepped until the texture arrives. The same row
// is then refilled with a refused address, and the widget, the request count and the load manager
// are checked. The CA file, app root, allowed hosts and load manager are shared by the whole
// process, so the fixture sets them up before a row exists and resets most of them afterwards.
const char* kPictureRows = R"(
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold');
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (31, 0, 'apple', 1, 'Apple', 'Apple', 'Apple');
)";

// Makes a plain one-colour picture, since the test tells pictures apart by width alone. The size
// is widened before the multiplication, and the string is built from a byte range, so zero bytes
// inside the PNG are kept.
std::string Png(int w, int h) {
  rt::PixelImage image;
  image.width = w;
  image.height = h;
  image.pixels.assign(static_cast<std::size_t>(w) * h, rt::Color32{40, 90, 160, 255});
  std::vector<uint8_t> bytes = rt::EncodePng(image);
  return std::string(bytes.begin(), bytes.end());
}

// Item 31 is the apple inserted above. The search row uses state 1 with no buyer; the own stall
// row uses state 2 with "buyer-1", the id its picture is looked up by.
std::shared_ptr<UserMarketSale> Sale(int32_t state, const std::string& buyer) {
  auto sale = std::make_shared<UserMarketSale>();
  sale->saleId = "s1";
  sale->sellerId = "seller-1";
  sale->state = state;
  sale->itemId = 31;
  sale->itemPrice = 100;
  sale->itemCount = 1;
  sale->buyerId = buyer;
  return sale;
}

class RowPicturesTest : public EconomyRowsTest {
 public:
  // One row to a line, from the row kinds' table.
  template <class Row>
  void OneRowList(const std::string& name) {
    // Public because the table's lambdas call it through a RowPicturesTest reference, which C++
    // does not allow a derived test class to do with a protected member.
    MakeList<Row>(name, 1);
  }

 protected:
  RowPicturesTest() : server_(loopback::ServerOptions{dir_.File("loopback.pem")}) {
    OpenFixture(kPictureRows);
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(server_.Start());
    // The same pem file goes to the server and to the client's CA setting, so the client can
    // accept the server's certificate.
    OVWWW::SetCaFile(dir_.File("loopback.pem"));
    // The root moves into the temporary directory before the documents path is reset.
    rt::Application::SetRoot(dir_.File("app"));
    QmUtil::ResetDocumentsPath();
    // This host lets the loopback addresses through the gate and leaves every other host refused.
    QmImageUrlSettings::SetAllowedHosts({"127.0.0.1"});
    QmUrlImageSettings::Reset();
    QmUrlImageLoadManager::ResetForTests();
  }
  ~RowPicturesTest() override {
    // The load manager is reset while the server still runs. The members go after this body in
    // reverse order, so the server is destroyed before the directory that holds its pem file.
    QmUrlImageLoadManager::ResetForTests();
    QmUrlImageSettings::Reset();
    QmImageUrlSettings::Reset();
    server_.Stop();
    OVWWW::SetCaFile("");
    QmUtil::ResetDocumentsPath();
  }
  // The address of a picture of w x h the loopback server hands out at path.
  std::string Serve(const std::string& path, int w, int hgt) {
    loopback::HttpAnswer answer;
    answer.body = Png(w, hgt);
    answer.contentType = "image/png";
    server_.SetHttpAnswer("GET " + path, answer);
    return server_.HttpUrl() + path;
  }
  int Requests() const { return static_cast<int>(server_.HttpRequests().size()); }
  // Frames until done: the download runs on the transfer thread.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      h.Step();
    }
    return true;
  }

  // Must stay declared before server_, whose initializer takes a file path from it; members are
  // initialized in order of declaration.
  testing_support::TempDir dir_;
  loopback::Server server_;
};

// One row kind: its template, a record showing the given address, and the row's loader.
struct PictureRow {
  const char* name;
  std::function<void(RowPicturesTest&)> makeList;
  std::function<std::shared_ptr<QmUILayoutItem::DrawData>(const std::string& url)> record;
  std::string servedPath;  // thumbnails carry "_thumb" before the extension
  // Casts to the entry's own row class without a check, so it may be given only a row made by the
  // same entry's makeList.
  std::function<QmUIUrlImageLoader*(QmUILayoutDrawItem*)> loader;
};

TEST_F(RowPicturesTest, AnAllowedAddressDrawsThePictureAndARefusedOneKeepsThePlaceholder) {
  const std::vector<PictureRow> rows = {
      {"market search seller",
       [](RowPicturesTest& t) { t.OneRowList<QmUILayoutMarketSearchSlot>("MarketSearchSlot"); },
       [](const std::string& url) {
         return std::make_shared<QmUILayoutMarketSearchSlot::MarketSlotData>(Sale(1, ""), "Rui", url);
       },
       "/seller_thumb.png",
       [](QmUILayoutDrawItem* r) { return static_cast<QmUILayoutMarketSearchSlot*>(r)->m_UrlLoader.Get(); }},
      {"own stall buyer",
       [](RowPicturesTest& t) { t.OneRowList<QmUILayoutMarketSlot>("MarketSlot"); },
       [](const std::string& url) {
         // This record carries no address: the row finds it in the market under the sale's
         // buyerId. The refused half calls this again for the same id, so the later address has to
         // replace the earlier one.
         CDMarket::Get()->AddSellerInfo("buyer-1", "Mina", url);
         return std::make_shared<QmUILayoutMarketSlot::MarketSlotData>(Sale(2, "buyer-1"));
       },
       "/buyer_thumb.png",
       [](QmUILayoutDrawItem* r) { return static_cast<QmUILayoutMarketSlot*>(r)->m_UrlLoader.Get(); }},
      {"gift receiver",
       [](RowPicturesTest& t) { t.OneRowList<QmUILayoutGiftHistorySlot>("GiftHistorySlot"); },
       [](const std::string& url) {
         auto receiver = std::make_shared<UserBriefProfile>();
         receiver->playerId = "p-9";
         receiver->nickname = "Rin";
         receiver->profileUrl = url;
         return std::make_shared<QmUILayoutGiftHistorySlot::GiftHistorySlotData>(nullptr, receiver, nullptr);
       },
       "/receiver_thumb.png",
       [](QmUILayoutDrawItem* r) { return static_cast<QmUILayoutGiftHistorySlot*>(r)->m_UrlLoader.Get(); }},
      {"promotion banner",
       [](RowPicturesTest& t) { t.OneRowList<QmUILayoutCashPromotion>("CashPromotion"); },
       [](const std::string& url) {
         auto offer = std::make_shared<QmCashPromotionData>();
         offer->m_BannerUrl = url;
         return std::make_shared<QmUILayoutCashPromotion::ItemSlotData>(offer);
       },
       "/banner.png",
       [](QmUILayoutDrawItem* r) { return static_cast<QmUILayoutCashPromotion*>(r)->m_UrlImageLoader.Get(); }},
      {"set banner",
       [](RowPicturesTest& t) { t.OneRowList<QmUILayoutShopSetMainSlot>("ShopSetMainSlot"); },
       [](const std::string& url) {
         auto set = std::make_shared<UserShopSetInfo>();
         set->shopSetId = 10;
         set->name_Kor = set->name_Eng = set->name_Jpn = std::string("Picnic set");
         set->buyPriceValue = 1000;
         set->bannerResName = url;
         return std::make_shared<QmUILayoutShopSetMainSlot::ItemSlotData>(set, nullptr);
       },
       "/set_banner.png",
       [](QmUILayoutDrawItem* r) { return static_cast<QmUILayoutShopSetMainSlot*>(r)->m_UrlLoader.Get(); }},
  };
  // The width goes up before each use, so the kinds get 11, 12, 13, 14 and 15, and a texture left
  // from another kind would show by its width.
  int width = 10;
  for (const PictureRow& kind : rows) {
    SCOPED_TRACE(kind.name);
    sv->ClearLayout(true);
    kind.makeList(*this);
    ++width;
    const std::string served = Serve(kind.servedPath, width, 6);
    // Thumbnail rows are given the plain address and must derive the other: the record gets
    // "/seller.png" while the server has only "/seller_thumb.png". Banner paths have no "_thumb"
    // and are asked for as they are.
    const std::string asked = kind.servedPath.find("_thumb") == std::string::npos
                                  ? served
                                  : server_.HttpUrl() + kind.servedPath.substr(0, kind.servedPath.find("_thumb")) +
                                        ".png";
    auto allowed = kind.record(asked);
    Show({allowed});
    auto* row = RowOf<QmUILayoutDrawItem>(allowed);
    ASSERT_NE(row, nullptr);
    QmUIUrlImageLoader* loader = kind.loader(row);
    ASSERT_NE(loader, nullptr) << "the template carries the row's loader";
    ASSERT_TRUE(loader->m_UITexture) << "the loader's picture widget comes from the template";
    ASSERT_TRUE(loader->m_DefaultDrawGroup);
    EXPECT_EQ(loader->ProfileImageURL(), served);
    // Stops the test when no texture comes, because the next line reads through the pointer.
    ASSERT_TRUE(PumpUntil([&] { return loader->m_UITexture->mainTexture() != nullptr; }));
    EXPECT_EQ(loader->m_UITexture->mainTexture()->Width(), width);
    EXPECT_TRUE(loader->m_UITexture->Enabled());
    EXPECT_FALSE(loader->m_DefaultDrawGroup->ActiveSelf());

    // The pooled row shown another record with an address off the allow-list.
    const int before = Requests();
    // Cleared with false so the row stays in the pool for reuse; the loop's start clears with true
    // before it brings in another template.
    sv->ClearLayout(false);
    auto refused = kind.record("https://evil.test/p.png");
    Show({refused});
    // If another row were used here, the checks below would look at a loader that was never
    // refilled.
    ASSERT_EQ(RowOf<QmUILayoutDrawItem>(refused), row);
    // A few frames give a wrongly queued request time to start before the count is compared.
    for (int i = 0; i < 3; ++i) h.Step();
    EXPECT_EQ(loader->ProfileImageURL(), "");
    EXPECT_FALSE(loader->m_UITexture->Enabled()) << "no picture of the last record";
    EXPECT_TRUE(loader->m_DefaultDrawGroup->ActiveSelf());
    // The count covers the loopback server alone, so it shows that the earlier picture was not
    // fetched again.
    EXPECT_EQ(Requests(), before);
    // Nothing waits to replace the last picture, so the row lets go of it at once.
    EXPECT_EQ(loader->m_UITexture->mainTexture(), nullptr);
    // The manager's entry for the earlier address must be gone as well, not just the widget's
    // texture.
    EXPECT_FALSE(QmUrlImageLoadManager::Get()->LoadInfoDic.ContainsKey(served));
  }
}

}  // namespace
}  // namespace slots_test
