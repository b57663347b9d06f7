/*
 * Defines the request objects a caller fills in, one struct for each command, all derived from
 * Req_Base. RT_DESCRIBED_VIRTUAL ties each struct to its own name, so the type itself says which
 * command is meant, even where two structs have the same fields or none. The structs spelled Req_
 * also override Url() with a route, while the REQ_ ones inherit Url() from Req_Base. Numbers and
 * flags have starting values, so a forgotten field looks the same as one set to that value on
 * purpose. Nothing here checks ranges or ties between fields; that is left to the code on either
 * side.
 */
#pragma once
// The older command requests of the local path, wire names and fields as the older protocol
// spells them (misspellings included): sign-in and account, profile and friends, timeline,
// shops, market, items, request board, post box, home, farming, food, pets, avatars, quests,
// achievements, tutorial, login bonus and voyage. Plain data; each is answered by the response
// of the same stem (REQ_QUEST_CHECK by RES_QUEST_INFO).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/items/char_tables.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/local/qm_local_mode.h"

// These payload types are only declared, which is enough because the requests hold them through
// shared_ptr. Code that creates a payload or reads its fields must include the full definition.
struct ContinuousBuyGoods;
struct QmDBAvatar;
struct QmPacketFieldObjectKeyPair;
struct QmPacketFieldObjectMove;
struct QmPacketFieldObjectSell;
struct QmPacketFieldObjectToInven;
struct QmPacketHarvestInfo;
struct QmPacketInvenStackItemSell;
struct QmPacketInvenToFieldObject;
struct QmPacketInvenToZoneSkinItem;
struct QmPacketInvenUniqItemSell;
struct QmPacketZoneToInvenSkinItem;
struct QmPacketZoneToSellSkinItem;
struct QmRequestFarmingSelectEntity;
struct QmRequestUseAmpouleEntity;
struct SetPasswordFoodObject;
struct WriteComment;
struct WriteGameFeedArticle;

struct REQ_CHANGE_NICKNAME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CHANGE_NICKNAME);
  std::string m_NickName;
  // Signed 32-bit, while user experience in the replies is 64-bit; a larger amount must be checked
  // before it is stored here.
  int32_t m_Cash = 0;
};

struct REQ_GAMEOPTION : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GAMEOPTION);
  // All five options travel together and there is no mark for one left unset. To change a single
  // option, fill in the current values of the other four as well, or they read as off.
  bool Sound_BGM_ON = false;
  bool Sound_FX_ON = false;
  bool Push_Alarm_ON = false;
  bool Push_Night_ON = false;
  bool Title_Show = false;
};

#if QM_DEVELOPMENT_BUILD
// The developer command: compiled into development builds only.
struct REQ_CHEAT_COMMAND : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CHEAT_COMMAND);
  // Code that names this type needs the same QM_DEVELOPMENT_BUILD guard, or other builds will not
  // compile.
  std::string cheatMessage;
  // The one flag in these requests that starts as true; a caller who wants the inventory limit to
  // count must clear it.
  bool IgnoreInventoryMaxCheck = true;
};
#endif  // QM_DEVELOPMENT_BUILD

struct REQ_ITEM_ADD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ITEM_ADD);
  // A map holds one entry for each key, so repeated additions of the same key must be summed
  // first: insert would keep the first amount and assignment the last.
  std::map<int32_t, int32_t> AddItemDict;
};

// Adds no field to Req_Base; the type alone is the message.
struct REQ_PROFILE_UPDATE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_PROFILE_UPDATE);
};

struct REQ_GET_USER_PROFILE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GET_USER_PROFILE);
  std::string UserName;
};

struct REQ_PROFILE_EDIT_INFO : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_PROFILE_EDIT_INFO);
  int32_t gender = 0;
  rt::DateTime birthday;
  bool showbirthday = false;
};

struct REQ_PROFILE_EDIT_MESSAGE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_PROFILE_EDIT_MESSAGE);
  std::string EditTodayMessage;
};

struct REQ_PROFILE_EDIT_FRIEND : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_PROFILE_EDIT_FRIEND);
  // EditState is a set of these flags (None is 1).
  enum class eEditState : int32_t { None = 1, AddFavorite = 2, RemoveFavorite = 4, AddFriend = 8, RemoveFriend = 16, AddBlock = 32, RemoveBlock = 64 };
  // Kept as a plain integer because enum class flags do not combine without casts. AddFavorite
  // with AddFriend is 2 | 8 = 10. The starting value 0 has no flag set and is not the same as
  // None, which is 1.
  int32_t EditState = 0;
  // One id serves the whole set of flags, so edits to two friends take two requests.
  std::string FriendId;
};

struct REQ_SET_MAINPROFILE_IDX : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_SET_MAINPROFILE_IDX);
  int32_t Idx = 0;
};

struct REQ_CHANGE_PROFILE_URL : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CHANGE_PROFILE_URL);
  // Only the index travels; the request has no field for the picture or its address.
  int32_t Idx = 0;
};

struct REQ_DELETE_PROFILE_URL : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_DELETE_PROFILE_URL);
  int32_t Idx = 0;
};

struct REQ_FRIEND_LIST : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_FRIEND_LIST);
};

struct REQ_FRIEND_SEARCH : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_FRIEND_SEARCH);
  std::string SearchText;
};

struct REQ_BLOCKFRIEND_LIST : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_BLOCKFRIEND_LIST);
};

struct REQ_VISIT_USER : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_VISIT_USER);
  std::string VisitUserID;
};

struct REQ_VISIT_HEART_ACQUIRE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_VISIT_HEART_ACQUIRE);
  // Field spellings differ between requests (FriendID here, FriendId in REQ_PROFILE_EDIT_FRIEND,
  // Friend_UserId in REQ_REQUEST_ACCEPT). They are wire names, so making them uniform would change
  // the messages.
  std::string FriendID;
  // Keys of placed objects are 64-bit throughout these requests, while field ids are 32-bit; do
  // not pass one through a variable of the other's type.
  int64_t FieldObject_UniqueKey = 0;
};

struct REQ_TIMELINE_GET_ARTICLE_IDS : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_TIMELINE_GET_ARTICLE_IDS);
  std::string readerId;
  int32_t offset = 0;
  // Starts at 0, which is not a page size chosen here; the caller sets the limit.
  int32_t limit = 0;
};

struct REQ_TIMELINE_GET_ARTICLES : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_TIMELINE_GET_ARTICLES);
  std::string readerId;
  // Articles are asked for by id rather than by page; REQ_TIMELINE_GET_ARTICLE_IDS is the paged
  // request that asks for ids.
  std::vector<std::string> articleIds;
};

struct REQ_TIMELINE_WRITE_ARTICLE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_TIMELINE_WRITE_ARTICLE);
  // Null until the caller sets it. Copying the request copies the pointer, so both copies refer to
  // the same article.
  std::shared_ptr<WriteGameFeedArticle> GFWriteArticle;
};

struct REQ_TIMELINE_PREFER_ARTICLE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_TIMELINE_PREFER_ARTICLE);
  std::string articleId;
  std::string readerId;
  // A free string and not an enum, so the compiler does not catch a misspelt kind.
  std::string preferenceType;
  // One flag stands for both directions, and false is also its starting value, so set it on
  // purpose each time.
  bool addOrSubtract = false;
};

struct REQ_TIMELINE_COMMENT_WRITE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_TIMELINE_COMMENT_WRITE);
  std::string authorId;
  std::string articleId;
  std::string content;
  std::vector<std::string> tags;
  // Separate from the plain fields above: filling those does not fill this object, and it stays
  // null until assigned.
  std::shared_ptr<WriteComment> Comment;
};

struct REQ_TIMELINE_GET_COMMENTS : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_TIMELINE_GET_COMMENTS);
  std::string readerId;
  std::string articleId;
  int32_t offset = 0;
  int32_t limit = 0;
};

struct REQ_GOODS_BUY : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GOODS_BUY);
  int32_t BuyPlaceType = 0;
  int32_t ShopGoodsId = 0;
  int32_t ItemId = 0;
  int32_t ItemValue = 0;
  int64_t ParentUniqueKey = 0;
  int32_t Field_ID = 0;
  // Both coordinates start at 0, so a position that was never set cannot be told from tile 0, 0.
  int32_t baseTileCoord_X = 0;
  int32_t baseTileCoord_Y = 0;
  bool IsFlip = false;
};

// RT_DESCRIBED_VIRTUAL takes the struct name as it is written, so the odd spelling must stay the
// same in both places.
struct REQ_CONTINUORUS_GOODS_BUY : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CONTINUORUS_GOODS_BUY);
  std::vector<std::shared_ptr<ContinuousBuyGoods>> continuousBuyGoodsList;
};

struct REQ_SETGOODS_BUY : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_SETGOODS_BUY);
  int32_t ShopSetId = 0;
};

struct Req_GetSetGoods : Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_GetSetGoods);
  // Returns a view of a string literal, which lives as long as the program, so the result outlasts
  // the request. An override that built a local std::string would leave the view dangling.
  std::string_view Url() const override { return "shop/getsetgoods"; }
};

struct REQ_SEASONGOODS_BUY : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_SEASONGOODS_BUY);
  std::vector<int32_t> SelectItemIdxs;
  // One total for the whole selection. It is not derived from SelectItemIdxs, so it must be set
  // again whenever the list changes.
  int32_t SelectAllPrice = 0;
};

struct REQ_GOODS_NPCSHOP : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GOODS_NPCSHOP);
  bool IsForceUpdate = false;
};

struct REQ_GOODS_PASS_STOCKTIME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GOODS_PASS_STOCKTIME);
  int32_t ShopGoodsId = 0;
};

struct REQ_CHANGEMPOINTTOITEM : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CHANGEMPOINTTOITEM);
  int32_t m_luckyBoxId = 0;
  int32_t m_luckyBoxRewardId = 0;
  // Spelled without the b, unlike channelNumber in REQ_CATCH_PET; both are 64-bit.
  int64_t m_channelNumer = 0;
  int32_t m_luckyBoxGroupId = 0;
  int32_t m_fieldId = 0;
};

struct REQ_CASHPROMOTION_LOGIN : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CASHPROMOTION_LOGIN);
};

struct REQ_CASHPROMOTION_LVUP : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CASHPROMOTION_LVUP);
};

struct REQ_MARKET_MY_LIST : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_MARKET_MY_LIST);
};

struct REQ_MARKET_SIGNUP : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_MARKET_SIGNUP);
  int32_t RewardUnitValue = 0;
  int32_t ItemCount = 0;
  int32_t ItemId = 0;
  // The 64-bit key and the 32-bit ItemId are separate fields, and setting one does not fill the
  // other.
  int64_t ItemUniqueKey = 0;
  int32_t SkinColorIdA = 0;
  int32_t SkinColorIdB = 0;
};

struct REQ_MARKET_CANCEL : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_MARKET_CANCEL);
  int64_t MarketUniqueKey = 0;
};

struct REQ_MARKET_PRODUCT_LIST : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_MARKET_PRODUCT_LIST);
  std::vector<int32_t> ProductItemIdList;
};

struct REQ_MARKET_PRODUCT_DETAIL : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_MARKET_PRODUCT_DETAIL);
  int32_t ItemId = 0;
};

struct REQ_MARKET_PURCHASE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_MARKET_PURCHASE);
  // The only market request that names a user; cancelling and collecting a reward send the market
  // key alone.
  std::string MarketUserID;
  int64_t MarketUniqueKey = 0;
};

struct REQ_MARKET_RECEIVE_REWARD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_MARKET_RECEIVE_REWARD);
  int64_t MarketUniqueKey = 0;
};

struct REQ_MARKET_OPEN_SLOT : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_MARKET_OPEN_SLOT);
};

struct REQ_ITEM_USE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ITEM_USE);
  // Two maps are needed because the keys differ in width. A unique key put into UseItemDict would
  // be cut to 32 bits: 4294967301 would typically become 5 and name something else.
  std::map<int64_t, int32_t> UseUniqItemDict;
  std::map<int32_t, int32_t> UseItemDict;
};

struct Req_ItemSell : Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_ItemSell);
  std::string_view Url() const override { return "inventory/sellitem"; }
  // Same split as in REQ_ITEM_USE: unique items by 64-bit key, stacked items by 32-bit id.
  std::map<int64_t, int32_t> sellUniqItems;
  std::map<int32_t, int32_t> sellStackItems;
};

struct Req_ItemColorChange : Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_ItemColorChange);
  std::string_view Url() const override { return "item/changecolor"; }
  int32_t dyeItemId = 0;
  int64_t uniqItemId = 0;
  // There is one flag and one colorId, so changing both colours of an item takes two requests.
  bool isDyeColorA = false;
  int32_t colorId = 0;
};

struct Req_InvenExpand : Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_InvenExpand);
  std::string_view Url() const override { return "inventory/expandinventory"; }
  int32_t expandId = 0;
};

// Has the same single field as Req_InvenExpand; the type and the route decide which expansion
// expandId refers to.
struct Req_DressroomInvenExpand : Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_DressroomInvenExpand);
  std::string_view Url() const override { return "inventory/expanddressroom"; }
  int32_t expandId = 0;
};

struct Req_CharEquipChange : Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_CharEquipChange);
  std::string_view Url() const override { return "character/changeequipitem"; }
  std::vector<int64_t> charEquipChangeList;
  // Has the same type as the map in Req_ItemSell, so one request can change the equipment and sell
  // items too.
  std::map<int64_t, int32_t> sellUniqItems;
};

struct Req_CharPartChange : Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_CharPartChange);
  std::string_view Url() const override { return "character/changepart"; }
  int32_t priceValue = 0;
  // The empty braces give a defined starting value; a bare enum member would hold an indeterminate
  // one.
  Quenmar::GameData::Ref_PriceType priceType{};
  // Keyed by part, so each part can change at most once in a request. Two changed parts make two
  // entries but still share the one priceValue and priceType.
  std::map<Quenmar::GameData::Type_CharPartType, int32_t> charPartChangeInfos;
};

struct REQ_CRAFTING_MAKEITEM : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CRAFTING_MAKEITEM);
  int32_t MakeCraftingID = 0;
  int32_t MakeItemCount = 0;
};

struct REQ_ITEM_UPGRADE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ITEM_UPGRADE);
  int64_t FieldObject_Uniquekey = 0;
  int32_t Field_ID = 0;
};

struct REQ_ITEM_UPGRADE_RESULT : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ITEM_UPGRADE_RESULT);
  int64_t FieldObject_Uniquekey = 0;
  // A 32-bit zone key, where REQ_ITEM_UPGRADE sends Field_ID; the two requests share only the
  // object key.
  int32_t Zone_UniqueKey = 0;
  bool IsPass = false;
};

// REQ is the command prefix and REQUEST is the request board, hence the doubled word in this
// group.
struct REQ_REQUEST_LIST : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_REQUEST_LIST);
};

struct REQ_REQUEST_SIGNUP : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_REQUEST_SIGNUP);
  int32_t CommissionValue = 0;
  int32_t RewardValue = 0;
  int32_t ItemCount = 0;
  int32_t ItemId = 0;
  Quenmar::GameData::Ref_PriceType PriceType{};
};

struct REQ_REQUEST_ACCEPT : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_REQUEST_ACCEPT);
  std::string Friend_UserId;
  int32_t RequestType = 0;
  // Goes with RequestType: accepting, giving up, passing the wait and receiving all send the two
  // together.
  int64_t RequestUniqueKey = 0;
};

struct REQ_REQUEST_GIVEUP : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_REQUEST_GIVEUP);
  int32_t RequestType = 0;
  int64_t RequestUniqueKey = 0;
};

// Has the same fields as REQ_REQUEST_GIVEUP and REQ_REQUEST_RECEIVE, so only the type keeps the
// three apart.
struct REQ_REQUEST_PASS_WAIT_TIME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_REQUEST_PASS_WAIT_TIME);
  int32_t RequestType = 0;
  int64_t RequestUniqueKey = 0;
};

struct REQ_REQUEST_RECEIVE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_REQUEST_RECEIVE);
  int32_t RequestType = 0;
  int64_t RequestUniqueKey = 0;
};

struct REQ_POSTBOX_INFO : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_POSTBOX_INFO);
  int32_t nStart = 0;
  int32_t nCount = 0;
};

struct REQ_POSTBOX_RECEIVE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_POSTBOX_RECEIVE);
  // Takes several posts in one request. A vector does not drop duplicates, so a key added twice is
  // sent twice.
  std::vector<int64_t> ReceivePostList;
};

struct REQ_POSTBOX_DELETE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_POSTBOX_DELETE);
  std::vector<int64_t> DeletePostList;
};

struct REQ_FIELD_CHANGE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_FIELD_CHANGE);
  int32_t Field_Key = 0;
};

struct REQ_FIELD_EDIT : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_FIELD_EDIT);
  int32_t FieldUniqueKey = 0;
  // Each of the ten lists holds one kind of change. Order is kept within a list but not between
  // lists: if an object is moved and then sold, there is one entry in FieldObjectMoves and one in
  // FieldObjectSells, and nothing tells which came first.
  std::vector<std::shared_ptr<QmPacketFieldObjectKeyPair>> FieldObjectKeyPairs;
  std::vector<std::shared_ptr<QmPacketInvenToFieldObject>> InvenToFieldObjects;
  std::vector<std::shared_ptr<QmPacketFieldObjectToInven>> FieldObjectToInvens;
  std::vector<std::shared_ptr<QmPacketInvenStackItemSell>> InvenStackItemSells;
  std::vector<std::shared_ptr<QmPacketInvenUniqItemSell>> InvenUniqItemSells;
  std::vector<std::shared_ptr<QmPacketFieldObjectSell>> FieldObjectSells;
  std::vector<std::shared_ptr<QmPacketFieldObjectMove>> FieldObjectMoves;
  std::vector<std::shared_ptr<QmPacketInvenToZoneSkinItem>> InvenToZoneSkinItems;
  std::vector<std::shared_ptr<QmPacketZoneToInvenSkinItem>> ZoneToInvenSkinItems;
  std::vector<std::shared_ptr<QmPacketZoneToSellSkinItem>> ZoneToSellSkinItems;
};

struct REQ_OPEN_ZONE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_OPEN_ZONE);
  int32_t Field_ID = 0;
  int32_t Zone_ID = 0;
  // Type and amount belong together; setting only PayPriceValue leaves the type at its starting
  // value.
  Quenmar::GameData::Ref_PriceType PayPriceType{};
  int32_t PayPriceValue = 0;
};

struct REQ_ROOM_ADD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ROOM_ADD);
  int32_t m_fieldID = 0;
};

struct REQ_ROOM_VISIT : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ROOM_VISIT);
  int32_t m_RoomFieldUniqueKey = 0;
};

struct REQ_ROOM_SWAP : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ROOM_SWAP);
  int32_t m_room = 0;
};

struct REQ_ROOM_UPGRADE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ROOM_UPGRADE);
  int32_t m_RoomFieldUniqueKey = 0;
};

struct REQ_ROOM_SETNAME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ROOM_SETNAME);
  // Begins m_room, while the visit and upgrade requests spell it m_Room; the names must be kept
  // apart when fields are listed or copied.
  int32_t m_roomFieldUniqueKey = 0;
  std::string m_roomName;
};

// Carries no room data of its own, only what Req_Base holds.
struct REQ_ROOM_DATASAVE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ROOM_DATASAVE);
};

struct REQ_FARMING_SELECT : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_FARMING_SELECT);
  int32_t Field_ID = 0;
  // Read entries with find: operator[] on a missing key would add a null pointer to the request.
  std::map<int64_t, std::shared_ptr<QmRequestFarmingSelectEntity>> SelectEntityDic;
  // One start and one end time cover the whole batch, not each entity.
  rt::DateTime ClientStartTime;
  rt::DateTime ClientEndTime;
};

struct REQ_FARMING_HARVEST : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_FARMING_HARVEST);
  int32_t Field_ID = 0;
  std::vector<std::shared_ptr<QmPacketHarvestInfo>> HarvestList;
};

struct REQ_FARMING_COMPLETE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_FARMING_COMPLETE);
  int32_t Field_ID = 0;
  // Names a single object, unlike the select and harvest requests, which take many at once.
  int64_t FieldObject_UniqueKey = 0;
  Quenmar::GameData::Ref_PriceType PassPriceType{};
  int32_t PassPriceValue = 0;
};

struct REQ_USE_AMPOULE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_USE_AMPOULE);
  int32_t Field_ID = 0;
  // One ampoule item serves every entity in AddEntityDic, so using two kinds takes two requests.
  int32_t AmpouleItemId = 0;
  std::map<int64_t, std::shared_ptr<QmRequestUseAmpouleEntity>> AddEntityDic;
  rt::DateTime ClientStartTime;
  rt::DateTime ClientEndTime;
};

struct REQ_EATFOOD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_EATFOOD);
  // Eating names the owner beside the object key; REQ_PUTAWAYPLATE sends the key alone.
  std::string OwnerId;
  int64_t FieldObject_UniqueKey = 0;
};

struct REQ_PUTAWAYPLATE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_PUTAWAYPLATE);
  int64_t FieldObject_UniqueKey = 0;
};

struct REQ_INVITENPCFOOD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_INVITENPCFOOD);
  int32_t m_npcID = 0;
  int64_t m_fieldObject_UniqueKey = 0;
};

struct REQ_SETFOODPASSWORD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_SETFOODPASSWORD);
  std::vector<std::shared_ptr<SetPasswordFoodObject>> m_foodObjects;
};

struct REQ_RELEASEFOODPASSWORD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_RELEASEFOODPASSWORD);
  // Releasing needs only the keys, while setting a password sends a full object for each food.
  std::vector<int64_t> m_foodUniqueKeys;
};

struct REQ_GFInfo : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GFInfo);
  int32_t NpcId = 0;
  int32_t GFExp = 0;
};

struct REQ_USE_PERFUME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_USE_PERFUME);
  int32_t ItemId = 0;
  // Lets one request name both the perfume to use and one to remove; it starts at 0.
  int32_t RemoveItemId = 0;
};

struct REQ_REMOVE_PERFUME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_REMOVE_PERFUME);
  int32_t itemId = 0;
};

// Does not say which perfume has expired, as it has no field for it.
struct REQ_EXPIRED_PERFUME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_EXPIRED_PERFUME);
};

struct REQ_PUT_FOOD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_PUT_FOOD);
  int32_t foodItemId = 0;
};

struct REQ_CATCH_PET : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CATCH_PET);
  // A catch names the pet by a 32-bit petId. Requests that act on one particular pet use the
  // 64-bit petUid instead, and the two are not interchangeable.
  int32_t petId = 0;
  int32_t buffId = 0;
  int64_t channelNumber = 0;
};

struct REQ_KEEP_PET : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_KEEP_PET);
  int64_t petUid = 0;
  bool isEquip = false;
};

struct REQ_RELEASE_PET : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_RELEASE_PET);
  int64_t petUid = 0;
};

struct REQ_DO_DEFAULT_ACTION : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_DO_DEFAULT_ACTION);
  int64_t petUid = 0;
  int32_t foodPresetId = 0;
};

struct REQ_GIVE_FOOD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GIVE_FOOD);
  int64_t petUid = 0;
  int32_t foodItemId = 0;
};

struct REQ_GIVE_FOODS : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GIVE_FOODS);
  std::vector<int64_t> petUidList;
  // One food for every pet in the list; feeding three pets with two different foods takes at least
  // two requests.
  int32_t foodItemId = 0;
};

struct REQ_PASS_PET_FOOD_COOL_TIME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_PASS_PET_FOOD_COOL_TIME);
  int64_t petUid = 0;
};

struct REQ_EVOLVE_PET : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_EVOLVE_PET);
  int64_t petUid = 0;
  int32_t nextEvId = 0;
};

struct REQ_CHANGE_PET_NAME : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CHANGE_PET_NAME);
  int64_t petUid = 0;
  bool isFree = false;
  std::string petName;
};

struct REQ_EQUIP_PET : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_EQUIP_PET);
  int64_t petUid = 0;
  // One type covers both directions, and the starting value false is the unequip side.
  bool isEquip = false;
};

struct REQ_EXPEND_PET_HOUSE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_EXPEND_PET_HOUSE);
  int32_t nextPetHouseId = 0;
};

struct REQ_CONFIRM_EXPLORE_PET : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CONFIRM_EXPLORE_PET);
  int64_t petUid = 0;
};

// Unlike equipping, locking has no flag: the opposite direction is its own type, REQ_UN_LOCK_PET.
struct REQ_LOCK_PET : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_LOCK_PET);
  int64_t petUid = 0;
};

struct REQ_UN_LOCK_PET : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_UN_LOCK_PET);
  int64_t petUid = 0;
};

struct REQ_AVATAR_NAME_CHANGE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_AVATAR_NAME_CHANGE);
  int32_t avatarId = 0;
  std::string avatarName;
};

struct REQ_AVATAR_SLOT_EXPAND : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_AVATAR_SLOT_EXPAND);
  // Holds a whole avatar record and not an id. The record is shared with whoever else holds the
  // pointer, so changes made through another holder show here too.
  std::shared_ptr<QmDBAvatar> userAvatar;
};

struct REQ_CHAR_CHANGE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_CHAR_CHANGE);
  int32_t avatarId = 0;
};

struct REQ_GET_AVATAR_LIST : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GET_AVATAR_LIST);
};

// Names only the avatar; there is no list of items to choose from.
struct REQ_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM);
  int32_t avatarId = 0;
};

struct REQ_QUEST_CHECK : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_QUEST_CHECK);
  int32_t QuestID = 0;
};

struct REQ_QUEST_STEP_COMPLETE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_QUEST_STEP_COMPLETE);
  int32_t QuestID = 0;
  int32_t StepID = 0;
  // No price is sent with the step; PriceValue and PriceType are fields of the reply,
  // RES_QUEST_STEP_COMPLETE.
  bool IsPass = false;
};

struct REQ_QUEST_COMPLETE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_QUEST_COMPLETE);
  int32_t QuestID = 0;
};

struct REQ_COMPLETE_QUEST_REWARD_EXTRA : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_COMPLETE_QUEST_REWARD_EXTRA);
  int32_t rewExtraGroupId = 0;
  // A list despite the singular name, so several quests can go with one rewExtraGroupId.
  std::vector<int32_t> questId;
};

struct REQ_ACHIEVEMENT_CHECK : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ACHIEVEMENT_CHECK);
  int32_t Achive_ID = 0;
};

struct REQ_ACHIEVEMENT_COMPLETE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ACHIEVEMENT_COMPLETE);
  // The reply has the fields of a quest completion, so its id field is CompleteID and not
  // Achive_ID.
  int32_t Achive_ID = 0;
};

struct REQ_ACHIEVEMENT_USETITLE : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_ACHIEVEMENT_USETITLE);
  // RES_ACHIEVEMENT_USETITLE has the same two fields with the same spelling.
  int32_t Achive_ID = 0;
  std::string Text_Title;
};

struct REQ_TutorialStartCheck : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_TutorialStartCheck);
  int32_t TutorialBaseID = 0;
};

struct REQ_TutorialInfo : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_TutorialInfo);
  // Spelled with underscores here but TutorialBaseID in REQ_TutorialStartCheck.
  int32_t Tutorial_Base_Id = 0;
  int32_t LastPlay_SavePointID = 0;
  int32_t NextStepId = 0;
  // The end of the tutorial is told by this flag and not by a special NextStepId.
  bool isTutorialFinish = false;
};

struct REQ_Tutorial_RequestItem : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_Tutorial_RequestItem);
  int32_t Reward_Id = 0;
};

struct REQ_LOGINBONUS : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_LOGINBONUS);
};

// Sends no day or item, as REQ_LOGINBONUS does not either; both come back in the reply. The
// monthly reply has m_type where the other has PostDict.
struct REQ_LOGINBONUSMONTHLY : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_LOGINBONUSMONTHLY);
};

struct REQ_GO_VOY_EXPEDITION : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GO_VOY_EXPEDITION);
  std::vector<int32_t> members;
  // Set apart from members: adding to the list does not choose a leader, and the struct does not
  // check one against the other.
  int32_t leader = 0;
};

struct REQ_COMPLETE_VOY_EXPEDITION : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_COMPLETE_VOY_EXPEDITION);
  bool forced = false;
};

struct REQ_GET_VOY_EPOINTRANK : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GET_VOY_EPOINTRANK);
  bool useRank = false;
};

struct REQ_GIVE_VOY_SEASON_REWARD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GIVE_VOY_SEASON_REWARD);
  int32_t criteriaType = 0;
};

// Has no field to pick a season or a user.
struct REQ_GET_GM_VOY_SEASON_RECORD : Req_Base {
  RT_DESCRIBED_VIRTUAL(REQ_GET_GM_VOY_SEASON_RECORD);
};

