// One table from live request type to the older command the local path sends instead: each row
// copies the fields the older command carries; what the live request leaves out is worked out by
// the rule the windows use (a board request's commission). The farming and zone routines build
// their older commands themselves from what they hold (qm_request_farm_local_commands.h), since
// their live requests carry neither the field's table id nor the prices; a stall sale goes
// without its dyes, which the live sale does not carry.

#include "requests/qm_request_local_commands.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <typeindex>
#include <unordered_map>

#include "context/trade/cd_request_windows.h"
#include "gamedata/items/item_data.h"
#include "network/messages/account_messages.h"
#include "network/messages/field_messages.h"
#include "network/messages/market_messages.h"
#include "network/messages/pet_messages.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shop_messages.h"
#include "network/messages/social_messages.h"
#include "network/messages/timeline_messages.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_connection_loss.h"

namespace {

using Builder = std::function<std::shared_ptr<Req_Base>(const Req_Orvik&)>;

// Pairs the live type's id with a builder that hides both concrete types, so rows of different
// messages fit in one map. The copy is a plain function pointer, so a row's lambda can capture
// nothing and works from the two messages and global tables alone.
template <class TLive, class TOld>
std::pair<std::type_index, Builder> Row(void (*copy)(const TLive&, TOld&)) {
  // The cast below is unchecked. It holds because QmMakeLocalCommand picks the builder by the
  // request's exact runtime type, the same id that is stored as the key here. Calling a builder
  // with another request type would read the wrong object.
  return {std::type_index(typeid(TLive)), [copy](const Req_Orvik& live) -> std::shared_ptr<Req_Base> {
            auto old = std::make_shared<TOld>();
            copy(static_cast<const TLive&>(live), *old);
            return old;
          }};
}
// For commands with nothing to copy: the older command keeps its default field values and gets its
// user id when it is sent, like the others.
template <class TLive, class TOld>
std::pair<std::type_index, Builder> Row() {
  return Row<TLive, TOld>(+[](const TLive&, TOld&) {});
}

// The older commands hold plain strings, so an absent text and an empty one look the same after
// this.
std::string Text(const proto::String& text) { return text.value_or(std::string()); }
template <class T>
std::vector<T> Items(const proto::List<T>& list) {
  // An absent list becomes an empty one. The result is a copy of its own, so a caller can loop
  // over it or move it without touching the live request.
  return list.value_or(std::vector<T>());
}

// An amount past the older command's 32 bits asks for more than anyone holds.
int32_t Held32(int64_t value) {
  // Clamps at both ends before narrowing: 3,000,000,000 becomes 2,147,483,647 and -5 becomes 0,
  // where a bare cast could wrap to an unrelated amount.
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// A board request pays its reward (count x unit price) and the windows' commission, in gold.
void CopySignup(const RegisterUserPlayerRequestReq& l, REQ_REQUEST_SIGNUP& o) {
  o.ItemId = l.itemId;
  o.ItemCount = l.itemCount;
  // The count is widened before the multiplication, so the product is formed in 64 bits and only
  // then clamped: 3 at 250 gives 750, while 100,000 at 50,000 gives 5,000,000,000 and is held at
  // 2,147,483,647. A negative price counts as 0, so the reward cannot drop below what Held32
  // allows.
  o.RewardValue = Held32(static_cast<int64_t>(l.itemCount) * std::max<int64_t>(l.itemPrice, 0));
  // An item id with no table row gives null here. The command is still built, with a commission of
  // 0, since there is no sell price to work from.
  const auto* item = Quenmar::GameData::DBC_ItemData::GetData(l.itemId, false);
  // The commission comes from CDRequestReady, the same rule the windows use, so the amount sent
  // agrees with the amount shown there. Its unit price is clamped to 32 bits first, separately
  // from the reward's product above.
  o.CommissionValue = item ? Held32(CDRequestReady::Commission(l.itemCount, Held32(l.itemPrice), item->SellPriceValue(),
                                                               QmServerConstants::Get()->REQUEST_COMMISION_RATE()))
                           : 0;
  o.PriceType = Quenmar::GameData::Ref_PriceType::GOLD;
}

// The table is built on the first call and kept for the run, so the reference handed out stays
// valid. A live type can have one row: the map keeps a single entry per key, so a second row for
// the same type would not add a second command.
const std::unordered_map<std::type_index, Builder>& Table() {
  static const std::unordered_map<std::type_index, Builder> table = {
      // Pets.
      Row<PutFoodReq, REQ_PUT_FOOD>(+[](const PutFoodReq& l, REQ_PUT_FOOD& o) { o.foodItemId = l.foodItemId; }),
      Row<CatchPetReq, REQ_CATCH_PET>(+[](const CatchPetReq& l, REQ_CATCH_PET& o) {
        o.petId = l.petId;
        o.buffId = l.buffId;
        o.channelNumber = l.channelNumber;
      }),
      Row<KeepPetReq, REQ_KEEP_PET>(+[](const KeepPetReq& l, REQ_KEEP_PET& o) {
        o.petUid = l.petUid;
        o.isEquip = l.isEquip;
      }),
      Row<ReleasePetReq, REQ_RELEASE_PET>(+[](const ReleasePetReq& l, REQ_RELEASE_PET& o) { o.petUid = l.petUid; }),
      Row<GiveFoodReq, REQ_GIVE_FOOD>(+[](const GiveFoodReq& l, REQ_GIVE_FOOD& o) {
        o.petUid = l.petUid;
        o.foodItemId = l.foodItemId;
      }),
      Row<GiveFoodsReq, REQ_GIVE_FOODS>(+[](const GiveFoodsReq& l, REQ_GIVE_FOODS& o) {
        // The live list may be absent, in which case the command carries an empty list and still
        // goes out with its food item.
        o.petUidList = Items(l.petUids);
        o.foodItemId = l.foodItemId;
      }),
      Row<PassPetFoodCoolTimeReq, REQ_PASS_PET_FOOD_COOL_TIME>(
          +[](const PassPetFoodCoolTimeReq& l, REQ_PASS_PET_FOOD_COOL_TIME& o) { o.petUid = l.petUid; }),
      Row<EvolvePetReq, REQ_EVOLVE_PET>(+[](const EvolvePetReq& l, REQ_EVOLVE_PET& o) {
        o.petUid = l.petUid;
        o.nextEvId = l.nextEvId;
      }),
      Row<ChangePetNameReq, REQ_CHANGE_PET_NAME>(+[](const ChangePetNameReq& l, REQ_CHANGE_PET_NAME& o) {
        o.petUid = l.petUid;
        o.isFree = l.isFree;
        // A missing name is sent as an empty string; nothing here checks the text, so that is up
        // to the caller.
        o.petName = Text(l.petName);
      }),
      Row<EquipPetReq, REQ_EQUIP_PET>(+[](const EquipPetReq& l, REQ_EQUIP_PET& o) {
        o.petUid = l.petUid;
        o.isEquip = l.isEquip;
      }),
      Row<ExpendPetHouseReq, REQ_EXPEND_PET_HOUSE>(
          +[](const ExpendPetHouseReq& l, REQ_EXPEND_PET_HOUSE& o) { o.nextPetHouseId = l.nextPetHouseId; }),
      Row<ConfirmExplorePetReq, REQ_CONFIRM_EXPLORE_PET>(
          +[](const ConfirmExplorePetReq& l, REQ_CONFIRM_EXPLORE_PET& o) { o.petUid = l.petUid; }),
      Row<LockPetReq, REQ_LOCK_PET>(+[](const LockPetReq& l, REQ_LOCK_PET& o) { o.petUid = l.petUid; }),
      Row<UnLockPetReq, REQ_UN_LOCK_PET>(+[](const UnLockPetReq& l, REQ_UN_LOCK_PET& o) { o.petUid = l.petUid; }),
      // Avatar presets.
      Row<AvatarNameChangeReq, REQ_AVATAR_NAME_CHANGE>(+[](const AvatarNameChangeReq& l, REQ_AVATAR_NAME_CHANGE& o) {
        o.avatarId = l.avatarId;
        o.avatarName = Text(l.avatarName);
      }),
      Row<CharChangeReq, REQ_CHAR_CHANGE>(+[](const CharChangeReq& l, REQ_CHAR_CHANGE& o) { o.avatarId = l.avatarId; }),
      Row<GetAvatarListReq, REQ_GET_AVATAR_LIST>(),
      Row<UnequipAllAvatarEquipedItemReq, REQ_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM>(
          +[](const UnequipAllAvatarEquipedItemReq& l, REQ_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM& o) {
            o.avatarId = l.avatarId;
          }),
      // Quests and achievements.
      Row<ReadQuestReq, REQ_QUEST_CHECK>(+[](const ReadQuestReq& l, REQ_QUEST_CHECK& o) { o.QuestID = l.questId; }),
      Row<CompleteQuestStepUsingMoneyReq, REQ_QUEST_STEP_COMPLETE>(
          +[](const CompleteQuestStepUsingMoneyReq& l, REQ_QUEST_STEP_COMPLETE& o) {
            o.QuestID = l.questId;
            o.StepID = l.questStepId;
            // Fixed at true and not copied: the live type itself is the completion paid with
            // money, while the older command tells that case by this flag.
            o.IsPass = true;
          }),
      Row<FinishQuestReq, REQ_QUEST_COMPLETE>(+[](const FinishQuestReq& l, REQ_QUEST_COMPLETE& o) {
        o.QuestID = l.questId;
      }),
      Row<CompleteQuestRewardextraReq, REQ_COMPLETE_QUEST_REWARD_EXTRA>(
          +[](const CompleteQuestRewardextraReq& l, REQ_COMPLETE_QUEST_REWARD_EXTRA& o) {
            o.rewExtraGroupId = l.rewExtraGroupId;
            // The quest ids are a list here despite the singular field name, so they go through
            // Items and not a plain copy.
            o.questId = Items(l.questId);
          }),
      Row<FinishAchievementReq, REQ_ACHIEVEMENT_COMPLETE>(
          +[](const FinishAchievementReq& l, REQ_ACHIEVEMENT_COMPLETE& o) { o.Achive_ID = l.achieveId; }),
      // Perfume.
      Row<UseItemBuffReq, REQ_USE_PERFUME>(+[](const UseItemBuffReq& l, REQ_USE_PERFUME& o) {
        o.ItemId = l.itemId;
        o.RemoveItemId = l.removeItemId;
      }),
      Row<RemoveItemBuffReq, REQ_REMOVE_PERFUME>(+[](const RemoveItemBuffReq& l, REQ_REMOVE_PERFUME& o) {
        o.itemId = l.itemId;
      }),
      Row<DisplayItemBuffExpiredReq, REQ_EXPIRED_PERFUME>(),
      // Placed food, plates and NPC invitations.
      Row<EatFoodReq, REQ_EATFOOD>(+[](const EatFoodReq& l, REQ_EATFOOD& o) {
        // The owner travels as text and the object by its unique key; without an owner the text is
        // empty and the key alone names the object.
        o.OwnerId = Text(l.ownerId);
        o.FieldObject_UniqueKey = l.fieldObjectId;
      }),
      Row<PutAwayRemainedFoodReq, REQ_PUTAWAYPLATE>(+[](const PutAwayRemainedFoodReq& l, REQ_PUTAWAYPLATE& o) {
        o.FieldObject_UniqueKey = l.fieldObjectId;
      }),
      Row<InviteNpcFoodReq, REQ_INVITENPCFOOD>(+[](const InviteNpcFoodReq& l, REQ_INVITENPCFOOD& o) {
        o.m_npcID = l.npcId;
        o.m_fieldObject_UniqueKey = l.fieldObjectId;
      }),
      Row<ReleaseFoodPasswordReq, REQ_RELEASEFOODPASSWORD>(
          +[](const ReleaseFoodPasswordReq& l, REQ_RELEASEFOODPASSWORD& o) { o.m_foodUniqueKeys = Items(l.fieldObjectIds); }),
      // Crafting.
      Row<CraftItemReq, REQ_CRAFTING_MAKEITEM>(+[](const CraftItemReq& l, REQ_CRAFTING_MAKEITEM& o) {
        o.MakeCraftingID = l.craftingId;
        o.MakeItemCount = l.count;
      }),
      // Shops.
      Row<BuyGoodsReq, REQ_GOODS_BUY>(+[](const BuyGoodsReq& l, REQ_GOODS_BUY& o) {
        o.ShopGoodsId = l.shopId;
        o.ItemId = l.itemId;
        o.ItemValue = l.itemValue;
        o.BuyPlaceType = l.buyPlaceType;
      }),
      Row<BuySetGoodsReq, REQ_SETGOODS_BUY>(+[](const BuySetGoodsReq& l, REQ_SETGOODS_BUY& o) {
        o.ShopSetId = l.shopSetId;
      }),
      Row<GetSetGoodsReq, Req_GetSetGoods>(),
      Row<GetNpcShopGoodsReq, REQ_GOODS_NPCSHOP>(+[](const GetNpcShopGoodsReq& l, REQ_GOODS_NPCSHOP& o) {
        o.IsForceUpdate = l.isForceUpdate;
      }),
      // Market stall and request board.
      Row<GetMySalesReq, REQ_MARKET_MY_LIST>(),
      Row<RegisterSaleReq, REQ_MARKET_SIGNUP>(+[](const RegisterSaleReq& l, REQ_MARKET_SIGNUP& o) {
        o.ItemId = l.itemId;
        o.ItemCount = l.itemCount;
        // This is the price of one unit and is not multiplied by the count, unlike the reward in
        // CopySignup: 3 items at 250 are sent as 250 here, but as 750 on a board request.
        o.RewardUnitValue = l.itemPrice;
        // The dressroom entry is carried beside the item id, so the command can name one
        // particular piece and not just its kind.
        o.ItemUniqueKey = l.dressroomItemId;
      }),
      Row<GetSalesByItemIdReq, REQ_MARKET_PRODUCT_DETAIL>(
          +[](const GetSalesByItemIdReq& l, REQ_MARKET_PRODUCT_DETAIL& o) { o.ItemId = l.itemId; }),
      Row<ExpandSaleTableReq, REQ_MARKET_OPEN_SLOT>(),
      Row<GetMyRequestsReq, REQ_REQUEST_LIST>(),
      Row<RegisterUserPlayerRequestReq, REQ_REQUEST_SIGNUP>(&CopySignup),
      // Inventory expansion.
      Row<ExpandStackItemInventoryReq, Req_InvenExpand>(
          +[](const ExpandStackItemInventoryReq& l, Req_InvenExpand& o) { o.expandId = l.stackItemInventoryId; }),
      Row<ExpandDressroomReq, Req_DressroomInvenExpand>(
          +[](const ExpandDressroomReq& l, Req_DressroomInvenExpand& o) { o.expandId = l.dressroomId; }),
      // Voyage expeditions (an ending is never forced on the local path).
      Row<GoVoyExpeditionReq, REQ_GO_VOY_EXPEDITION>(+[](const GoVoyExpeditionReq& l, REQ_GO_VOY_EXPEDITION& o) {
        // The members are copied as a whole list and the leader separately; nothing here checks
        // that the leader is among the members.
        o.members = Items(l.members);
        o.leader = l.leaderAvata;
      }),
      Row<CompleteVoyExpeditionReq, REQ_COMPLETE_VOY_EXPEDITION>(),
      Row<GetVoyEPointRankReq, REQ_GET_VOY_EPOINTRANK>(+[](const GetVoyEPointRankReq& l, REQ_GET_VOY_EPOINTRANK& o) {
        o.useRank = l.useRank;
      }),
      Row<GiveVoySeasonRewardReq, REQ_GIVE_VOY_SEASON_REWARD>(
          +[](const GiveVoySeasonRewardReq& l, REQ_GIVE_VOY_SEASON_REWARD& o) { o.criteriaType = l.criteriaType; }),
      Row<GetGmVoySeasonRecordReq, REQ_GET_GM_VOY_SEASON_RECORD>(),
      // Friends and visits.
      Row<SearchFriendReq, REQ_FRIEND_SEARCH>(+[](const SearchFriendReq& l, REQ_FRIEND_SEARCH& o) {
        o.SearchText = Text(l.nickname);
      }),
      Row<GetBlockInfosReq, REQ_BLOCKFRIEND_LIST>(),
      Row<VisitToOtherHomeReq, REQ_VISIT_USER>(+[](const VisitToOtherHomeReq& l, REQ_VISIT_USER& o) {
        o.VisitUserID = Text(l.targetUserId);
      }),
      Row<HarvestHeartReq, REQ_VISIT_HEART_ACQUIRE>(+[](const HarvestHeartReq& l, REQ_VISIT_HEART_ACQUIRE& o) {
        // The heart routine in QmRequestHeart fills the owner with an empty string when there is
        // no visit info, so an empty FriendID can reach this command.
        o.FriendID = Text(l.ownerId);
        o.FieldObject_UniqueKey = l.fieldObjectId;
      }),
      // Timeline.
      Row<GetArticlesReq, REQ_TIMELINE_GET_ARTICLES>(+[](const GetArticlesReq& l, REQ_TIMELINE_GET_ARTICLES& o) {
        // The ids are themselves optional texts, so the list is converted one by one. An absent id
        // becomes an empty string and keeps its place: three ids in give three ids out, in the
        // same order.
        for (const auto& id : Items(l.articleIds)) o.articleIds.push_back(Text(id));
      }),
      Row<PreferArticleReq, REQ_TIMELINE_PREFER_ARTICLE>(
          +[](const PreferArticleReq& l, REQ_TIMELINE_PREFER_ARTICLE& o) {
            o.articleId = Text(l.articleId);
            o.addOrSubtract = l.addOrSubtract;
          }),
      Row<GetCommentsReq, REQ_TIMELINE_GET_COMMENTS>(+[](const GetCommentsReq& l, REQ_TIMELINE_GET_COMMENTS& o) {
        o.articleId = Text(l.articleId);
        // Offset and limit pass unchanged, so the page asked for is the one the caller worked out.
        o.offset = l.offset;
        o.limit = l.limit;
      }),
  };
  return table;
}

// The local handler of every older command: the connection-loss codes are taken silently, every
// other code goes to the default result handling. The local sender answers no command, so no
// success reaches it.
eCommonResponse OnResLocalCommand_Client(Ref_CmdResult code, Res_Base&, const EventArgs&) {
  // One handler serves every command because it looks at the code alone and reads neither the
  // reply nor the arguments.
  return IsConnectionLossCode(code) ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
}

}  // namespace

// Returns null for a live type without a row. That is the normal answer for a request with no
// local form, not an error, and the senders below turn it into an empty handle.
std::shared_ptr<Req_Base> QmMakeLocalCommand(const Req_Orvik& live) {
  const auto& table = Table();
  // typeid on the reference gives the request's runtime type, and the match is exact: a type
  // derived from a listed one needs a row of its own.
  auto row = table.find(std::type_index(typeid(live)));
  return row == table.end() ? nullptr : row->second(live);
}

rt::RoutineHandle QmSendLocalCommand(const Req_Orvik& live) {
  // The kind is tested before the command is built, so on the live path the table is not even
  // looked up.
  if (QmNetwork::Kind != eQmNetworkKind::Client || !QmNetwork::Get()) return {};
  return QmSendLocalCommand(QmMakeLocalCommand(live));
}

// Also the entry for callers that build their older command themselves, which is why the kind and
// the network are tested again here. A null command is accepted and gives an empty handle.
rt::RoutineHandle QmSendLocalCommand(std::shared_ptr<Req_Base> command) {
  QmNetwork* network = QmNetwork::Get();
  if (QmNetwork::Kind != eQmNetworkKind::Client || !network || !command) return {};
  // Set at the one point that commands from the table and ready-made ones both pass, so rows need
  // not fill it. It must stay ahead of the next statement, which moves the command away and leaves
  // this pointer empty.
  command->userId = network->UserID();
  return network->Request<Res_Base>(std::move(command), QmCommandEvent<Res_Base, EventArgs>(&OnResLocalCommand_Client));
}
