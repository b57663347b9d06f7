// Describes the local shop, promotion, market, item, upgrade, request board, post box and
// developer command replies.

#include "offline/qm_local_item_messages.h"

#include "network/json/json_date_time.h"
#include "network/messages/shop_messages.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "runtime/base/members.h"

// Each entry must name the members exactly as the reply declares them, odd spellings and mixed
// Res_ and RES_ prefixes included. Replies that look alike differ in what they carry:
// RES_GOODS_BUY and RES_CONTINUORUS_GOODS_BUY list the field change and the profile beside the
// prices, while RES_SETGOODS_BUY and RES_SEASONGOODS_BUY list only the inventory change and the
// prices. Several request and market replies name a removed entry by its key but carry an added
// one whole. The last record is built only with QM_DEVELOPMENT_BUILD, so code outside that
// condition must not rely on its description.
RT_RECORD(RES_REQUEST_LIST, Res_Base, RT_FIELD(dbRequest), RT_FIELD(FriendInfoDict))
RT_RECORD(RES_REQUEST_SIGNUP, Res_Base, RT_FIELD(AddRequestItem), RT_FIELD(PriceType), RT_FIELD(PriceValue))
RT_RECORD(RES_REQUEST_ACCEPT, Res_Base, RT_FIELD(Profile), RT_FIELD(LevelInfo), RT_FIELD(InventoryModifiedInfo),
          RT_FIELD(Remove_RequestType), RT_FIELD(Remove_RequestUniqueKey), RT_FIELD(Remove_RequestDataId),
          RT_FIELD(AddRequestItem), RT_FIELD(AddFriendInfo), RT_FIELD(NpcId), RT_FIELD(CurrentNpcGFExp),
          RT_FIELD(IsAlreadyDone))
RT_RECORD(RES_REQUEST_GIVEUP, Res_Base, RT_FIELD(Profile), RT_FIELD(Remove_RequestType),
          RT_FIELD(Remove_RequestUniqueKey), RT_FIELD(AddRequestItem), RT_FIELD(AddFriendInfo),
          RT_FIELD(InventoryModifiedInfo), RT_FIELD(IsAlreadyDone))
RT_RECORD(RES_REQUEST_PASS_WAIT_TIME, Res_Base, RT_FIELD(AddRequestItem), RT_FIELD(AddFriendInfo),
          RT_FIELD(IsPassRequest), RT_FIELD(Profile), RT_FIELD(Update_RequestType), RT_FIELD(Update_RequestUniqueKey))
RT_RECORD(RES_REQUEST_RECEIVE, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(Remove_RequestType),
          RT_FIELD(Remove_RequestUniqueKey))
RT_RECORD(RES_MARKET_MY_LIST, Res_Base, RT_FIELD(dbMarket))
RT_RECORD(RES_MARKET_SIGNUP, Res_Base, RT_FIELD(AddMarketItem), RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_MARKET_CANCEL, Res_Base, RT_FIELD(MarketItemState), RT_FIELD(Profile), RT_FIELD(Remove_MarketUniqueKey),
          RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_MARKET_PRODUCT_LIST, Res_Base, RT_FIELD(ProductItemIdDict))
RT_RECORD(RES_MARKET_PRODUCT_DETAIL, Res_Base, RT_FIELD(ItemId), RT_FIELD(UserProfileDict), RT_FIELD(UserProductDict))
RT_RECORD(RES_MARKET_PURCHASE, Res_Base, RT_FIELD(PurchaseItemId), RT_FIELD(MarketItemState), RT_FIELD(Profile),
          RT_FIELD(Remove_MarketUniqueKey), RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_MARKET_RECEIVE_REWARD, Res_Base, RT_FIELD(Profile), RT_FIELD(Remove_MarketUniqueKey))
RT_RECORD(RES_MARKET_OPEN_SLOT, Res_Base, RT_FIELD(NextMarketExpandId), RT_FIELD(Profile))
RT_RECORD(RES_ITEM_USE, Res_Base, RT_FIELD(UseUniqItemDict), RT_FIELD(UseItemDict))
RT_RECORD(RES_ITEM_UPGRADE, Res_Base, RT_FIELD(FieldObject_Uniquekey), RT_FIELD(Field_ID), RT_FIELD(Profile),
          RT_FIELD(GrowthTime), RT_FIELD(InventoryModifiedInfo))
RT_RECORD(RES_ITEM_UPGRADE_RESULT, Res_Base, RT_FIELD(Field_UniqueKey), RT_FIELD(IsPass), RT_FIELD(PriceType),
          RT_FIELD(PriceValue), RT_FIELD(FieldModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_GOODS_BUY, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(PriceDict), RT_FIELD(Field_ID),
          RT_FIELD(FieldModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_CONTINUORUS_GOODS_BUY, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(PriceDict),
          RT_FIELD(Field_ID), RT_FIELD(FieldModifiedInfo), RT_FIELD(Profile))
RT_RECORD(RES_SETGOODS_BUY, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(PriceDict))
RT_RECORD(RES_SEASONGOODS_BUY, Res_Base, RT_FIELD(InventoryModifiedInfo), RT_FIELD(PriceDict))
RT_RECORD(Res_ItemSell, Res_Base, RT_FIELD(addGold), RT_FIELD(addFreeCash), RT_FIELD(addPayCash), RT_FIELD(addHeart),
          RT_FIELD(sellUniqItems), RT_FIELD(sellStackItems))
RT_RECORD(Res_ItemColorChange, Res_Base, RT_FIELD(dyeItemId), RT_FIELD(uniqItemId), RT_FIELD(isDyeColorA),
          RT_FIELD(colorId))
RT_RECORD(Res_InvenExpand, Res_Base, RT_FIELD(priceType), RT_FIELD(priceValue), RT_FIELD(expandId),
          RT_FIELD(inventoryCount))
RT_RECORD(Res_DressroomInvenExpand, Res_Base, RT_FIELD(priceType), RT_FIELD(priceValue), RT_FIELD(expandId),
          RT_FIELD(dressroomCount))
RT_RECORD(Res_CharEquipChange, Res_Base, RT_FIELD(addGold), RT_FIELD(addCashFree), RT_FIELD(addCashPay),
          RT_FIELD(addHeart), RT_FIELD(charEquipChangeList), RT_FIELD(sellUniqItems))
RT_RECORD(Res_CharPartChange, Res_Base, RT_FIELD(priceValue), RT_FIELD(priceType), RT_FIELD(charPartChangeInfos))
RT_RECORD(Res_GetSetGoods, Res_Base, RT_FIELD(shopSetItems), RT_FIELD(shopSetInfos))
RT_RECORD(RES_GOODS_NPCSHOP, Res_Base, RT_FIELD(PriceValue), RT_FIELD(PriceType), RT_FIELD(dbShopNpc))
RT_RECORD(RES_GOODS_PASS_STOCKTIME, Res_Base, RT_FIELD(ShopGoodsId), RT_FIELD(PriceType), RT_FIELD(PriceValue))
RT_RECORD(RES_CHANGEMPOINTTOITEM, Res_Base, RT_FIELD(m_dbProfile), RT_FIELD(m_modifiedInfo))
RT_RECORD(RES_CASHPROMOTION_LOGIN, Res_Base, RT_FIELD(m_PromotionList))
RT_RECORD(RES_CASHPROMOTION_LVUP, Res_Base, RT_FIELD(m_ShowPromotionList))
RT_RECORD(RES_POSTBOX_INFO, Res_Base, RT_FIELD(PostDict))
RT_RECORD(RES_POSTBOX_RECEIVE, Res_Base, RT_FIELD(Profile), RT_FIELD(LevelInfo), RT_FIELD(InventoryModifiedInfo),
          RT_FIELD(ReceivePostList))
RT_RECORD(RES_POSTBOX_DELETE, Res_Base, RT_FIELD(DeletePostList))
#if QM_DEVELOPMENT_BUILD
RT_RECORD(RES_CHEAT_COMMAND, Res_Base, RT_FIELD(cheatCommand), RT_FIELD(dbUser), RT_FIELD(zoneOpenDic))
#endif
