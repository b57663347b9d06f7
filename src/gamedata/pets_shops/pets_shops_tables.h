#pragma once
// The tables of the pet, shop, guild and season group, in the order of their subjects: pets;
// pet food, house and buff; shops; season and present shops; lucky boxes; cash goods; login
// and invitation rewards; guilds; the two expedition seasons; emotions and plaza icons; game
// feed and greetings; mailbox, market slots and forbidden words.

#define QM_DBC_PETSHOP_TABLES(X) \
  X(PetData) \
  X(PetSkinInfo) \
  X(PetDefaultAction) \
  X(PetEvolutionInfo) \
  X(PetLvTable) \
  X(PetGoodFeelingTable) \
  X(PetFoodType) \
  X(PetHouseExpend) \
  X(PetBuffInfo) \
  X(PetBuffPresetData) \
  X(ShopInfo) \
  X(ShopGoods) \
  X(ShopScriptData) \
  X(ShopSetInfo) \
  X(ShopSetItem) \
  X(SeasonShopSetInfo) \
  X(SeasonShopSetItem) \
  X(PresentShopInfo) \
  X(LuckyBoxInfo) \
  X(LBGoods) \
  X(LuckyBoxGroup) \
  X(LBCapsuleType) \
  X(CashGoodsInfo) \
  X(CashPromotion) \
  X(DailyReward) \
  X(MonthlyReward) \
  X(DdayReward) \
  X(InviteReward) \
  X(GuildLevelTable) \
  X(GuildMemberType) \
  X(GuildReward) \
  X(LeaderPosition) \
  X(MemberPosition) \
  X(HabSeasonInfo) \
  X(HabSeasonReward) \
  X(HabRewardDesc) \
  X(VoySeasonInfo) \
  X(VoySeasonReward) \
  X(VoyGradeDesc) \
  X(UserEmotion) \
  X(EmotionChatData) \
  X(SquareObjectIcon) \
  X(GameFeed) \
  X(FriendScript) \
  X(MailBox) \
  X(MarketExpandData) \
  X(NgWord)
