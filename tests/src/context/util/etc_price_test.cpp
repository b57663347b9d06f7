// The last used market and request-board prices, kept in the etc-data.

#include <gtest/gtest.h>

#include <string>

#include "context/util/qm_util_price.h"
#include "engine_harness.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "temp_dir.h"

namespace {

class EtcPriceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Application::SetRoot(dir_.Path().string());
    QmNetwork::Kind = eQmNetworkKind::None;  // off the live path: the stored preferences
  }
  void TearDown() override {
    if (QmNetworkEtcData::IsInstancing())
      rt::Object::DestroyImmediate(QmNetworkEtcData::Get()->GetGameObject());
    rt::Application::Reset();
  }
  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
};

TEST_F(EtcPriceTest, PricesAreKeptPerKindAndItem) {
  EXPECT_EQ(QmUtil::GetCurrentPriceKey(eEtcDataType::MarketKeyword), "csp");
  EXPECT_EQ(QmUtil::GetCurrentPriceKey(eEtcDataType::RequestKeyword), "crp");
  EXPECT_EQ(QmUtil::GetCurrentPriceKey(eEtcDataType::FavoriteItem), "");
  // Never sold: 0, also before the store exists.
  EXPECT_EQ(QmUtil::GetEtcCurrentPrice(eEtcDataType::MarketKeyword, 1201), 0);

  QmUtil::SaveEtcCurrentPrice(eEtcDataType::MarketKeyword, 1201, 750);
  harness_.Step(3);
  std::string stored;
  ASSERT_TRUE(QmNetworkEtcData::Get()->TryGetLoadedEtcData(eEtcDataType::MarketKeyword, "csp1201", &stored));
  EXPECT_EQ(stored, "750");
  EXPECT_EQ(QmUtil::GetEtcCurrentPrice(eEtcDataType::MarketKeyword, 1201), 750);
  EXPECT_EQ(QmUtil::GetEtcCurrentPrice(eEtcDataType::RequestKeyword, 1201), 0);
  // A value that is no number reads as 0.
  ASSERT_TRUE(QmNetworkEtcData::Get()->SetValue("RequestKeyword", "crp5", std::string("abc"), "test"));
  EXPECT_EQ(QmUtil::GetEtcCurrentPrice(eEtcDataType::RequestKeyword, 5), 0);
}

}  // namespace
