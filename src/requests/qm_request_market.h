#pragma once
// The player market: own sales, registering, cancelling, searching, buying, collecting a sold
// sale's gold, the seller's profile, expanding the stall, today's purchases and an item's recent
// price. Money is 64-bit throughout; a search text holding the keyword list's separator "|" is
// refused before anything is sent or stored. Each flow's state lives in its own routine and
// reply record. The replies store what they bring in the market contexts, which tell the
// market windows (context/trade/cd_market.h). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct BuySaleRes;
struct CancelMySaleRes;
struct CompleteSaleRes;
struct ExpandSaleTableRes;
struct GetMySalesRes;
struct GetProfileRes;
struct GetRecentMarketSaleSummaryRes;
struct GetSalesByItemIdRes;
struct GetUserMarketUseLimitCountRes;
struct RegisterSaleRes;
struct SearchSaleSummaryRes;
struct UserMarketSale;

class QmRequestMarket {
 public:
  enum class eMarketPurchaseResult : int32_t { Fail = 0, SuccessToPost = 1, SuccessToInven = 2 };

  static constexpr char kKeywordSeparator = '|';
  // Message rows.
  static constexpr int32_t kShop_Buy_Inven_Success = 7035;
  static constexpr int32_t kStore_Failed_SendTo_Mailbox = 7054;
  static constexpr int32_t kMarket_Buy_Failed_Sold_Out = 7093;
  static constexpr int32_t kBlock_User_Profile_Failed = 7140;
  static constexpr int32_t kUser_Profile_Cannot_Open = 7141;
  static constexpr int32_t kMarket_SellingGold_Receipt = 7176;
  static constexpr int32_t kMailBox_Failed_No_Dressroom = 7195;
  static constexpr int32_t kMarket_AlreadySoldout = 7302;
  static constexpr int32_t kMarket_GetPrice_Fail = 7308;
  static constexpr int32_t kMarket_Search_Failed = 7375;
  // Result codes.
  static constexpr int32_t kNotEnoughPrice = 302004;
  static constexpr int32_t kNotEnoughItem = 304002;
  static constexpr int32_t kMarketDressroomIsFull = 520004;
  static constexpr int32_t kSocialAlreadyCompleteSale = 590014;
  static constexpr int32_t kLeavedPlayer = 100010;

  // A keyword the list can hold: not empty and without the separator.
  static bool IsStorableKeyword(const std::string& keyword);

  static rt::Routine _Get_Market_MyList();
  // unitPrice is 64-bit as the sale keeps it; a price the message cannot carry is not sent.
  static rt::Routine _Market_SignUp(int32_t itemId, int32_t itemCount, int64_t unitPrice, int64_t uniqueKey);
  static rt::Routine _Orvik_Market_Cancel(std::string saleId);
  static rt::Routine _Market_Product_Detail(int32_t itemId, int32_t offset, bool refresh);
  static rt::Routine _Market_Product_Detail_Direct(int32_t itemId, int32_t offset);
  static rt::Routine _Orvik_Market_Purchase(std::string saleId);
  static rt::Routine _Orvik_Market_Receive_Reward(std::string saleId);
  static rt::Routine _Orvik_Market_ProductDetail(std::shared_ptr<UserMarketSale> sale);
  static rt::Routine _Market_Open_Slot();
  static rt::Routine _Market_Product_List(std::vector<int32_t> itemIds, std::string searchText);
  static rt::Routine _DailyReset_MarketPurchaseCount();
  static rt::Routine _Get_RecentMarketSaleSummary(int32_t itemId);

  static eCommonResponse OnRes_GetMySales_Orvik(Ref_CmdResult code, GetMySalesRes& res);
  static eCommonResponse OnRes_ExpandSaleTable_Orvik(Ref_CmdResult code, ExpandSaleTableRes& res);
  static eCommonResponse OnRes_DailyReset_MarketPurchaseCount(Ref_CmdResult code, GetUserMarketUseLimitCountRes& res);
};
