/*
 * Provides three X-macro lists from which getters and placeholder classes are generated, so a
 * window is described in one line instead of in several places. A user passes its own macro as X,
 * and the preprocessor applies it to each entry in order with the getter name, window type and
 * class. Two lists split the getters by who defines them, and the third names the classes that
 * still need a placeholder. The same class may serve several getters, so code generated once per
 * class must not be driven by a getter list.
 */
#pragma once
// The windows the game talks to directly, declared once: the getter's name, the window type it
// asks the window manager for, and the window class it returns. The getters of QmUIMode and the
// bare window classes are made from these lists. A class that a feature builds leaves
// QM_UI_WINDOW_CLASS_STUBS (where it is a bare window until then), and its getter line moves
// from the bare getters to the built ones; the framework includes no window's header.
// Every line of a list ends with a backslash and each list ends at a blank line, so a line is
// added or removed without touching its neighbours.

// X(getter, windowType, windowClass): the getters of the bare windows, defined by the framework.
#define QM_UI_MODE_BARE_WINDOW_GETTERS(X) \
  X(WindowRequestMain, Request_main, QmUIWindowRequest) \
  X(WindowRequestInfo, Request_Info, QmUIWindowRequestInfo) \
  X(WindowRequestSelect, Request_Select, QmUIWindowRequestSelect) \
  X(WindowRequestReady, Request_Ready, QmUIWindowRequestReady) \
  X(WindowRequestEventTooltip, Request_HotTime_Tooltip, QmUIWindowRequestEventTooltip) \
  X(WindowProfile, Profile_Main, QmUIWindowPopupProfile) \
  X(WindowZoneEdit, ZoneEdit_Bottom_List, QmUIWindowZoneEdit) \
  X(WindowPostBox, Postbox_main, QmUIWindowPostBox) \
  X(WindowGuestBookActivity, Guestbook_Activity, QmUIWindowGuestBookActivity) \
  X(WindowGuestBookSetting, Guestbook_Setting, QmUIWindowGuestBookSetting) \
  X(WindowQuestRetentionMain, Quest_Retention, QmUIWindowQuestRetentionMain) \
  X(WindowPopupPurchase, popup_Purchase, QmUIWindowPopupPurchase) \
  X(WindowChannelInfo, Channel_Popup_info, QmUIWindowChannelInfo) \
  X(WindowChannelChange, Channel_Popup_change, QmUIWindowChannelChange) \
  X(WindowSquareChatEmoji, Square_Chat_Emoji, QmUIWindowSquareChatEmoji) \
  X(WindowSquareMenuFocusChar, Square_Menu_Focus_Char, QmUIWindowSquareMenuFocusChar) \
  X(WindowSquareMenuFocusCharObject, Square_Menu_Focus_Char_4B, QmUIWindowSquareMenuFocusChar) \
  X(WindowGuideBookDetail, Book_Info, QmUIWindowGuideBookDetail) \
  X(WindowPetReady, Pet_Ready, QmUIWindowPetReady) \
  X(WindowPetTamBg, Pet_TamBG, QmUIWindowPetTamBg) \
  X(WindowPetAction, Pet_Action, QmUIWindowPetAction) \
  X(WindowPetProgress, Pet_Item_Progress, QmUIWindowPetProgress) \
  X(WindowGuildOffice, Guild_Office_Main, QmUIWindowGuildOffice) \
  X(WindowGuildDanationPopup, Popup_guild_donation, QmUIWindowGuildDonationPopup) \
  X(WindowGuildLevelPopup, Popup_guild_level, QmUIWindowGuildLevelPopup) \
  X(WindowGuildMsgPopup, Guild_Message, QmUIWindowPopupGuildmessage) \
  X(WindowGuildChat, Guild_Chat, QmUIWindowGuildChat) \
  X(WindowGuildChatEmoji, Guild_Chat_Emoji, QmUIWindowGuildChatEmoji) \
  X(WindowExploreCountReward, AirBalloon_Reward, QmUIWindowExploreCountRewardPopup) \
  X(WindowExploreRankingPopup, AirBalloon_Ranking, QmUIWindowExploreRankingPopup) \
  X(WindowGuildPositionBoard, Guild_Position_Main, QmUIWindowGuildPositionBoard) \
  X(WindowVoyExploreCountReward, Voyage_Reward, QmUIWindowVoyExploreCountRewardPopup) \
  X(WindowVoyExploreRankingPopup, Voyage_Ranking, QmUIWindowVoyExploreRankingPopup) \
  X(WindowVoyageTooltip, Voyage_Tooltip, QmUIWindowVoyageTooltip) \
  X(WindowVoyageTooltipBuff, Voyage_TooltipBuff, QmUIWindowVoyageTooltipBuff) \
  X(WindowVoyageBadgePopup, Voyage_Badge, QmUIWindowVoyBadgeListPopup) \
  X(WindowPopupPromotion, IngamePopupPromotion, QmUIWindowPopupPromotion) \

// The getters of the windows the features build: each defined in its window's own .cpp
// with QM_UI_WINDOW_REGISTER (qm_ui_mode_window_getter.h), beside its registration.
#define QM_UI_MODE_BUILT_WINDOW_GETTERS(X) \
  X(WindowItemUpgradeResult, Item_Upgrade_Result_popup, QmUIWindowItemUpgradeResult) \
  X(WindowItemUpgrade, Item_Upgrade_popup, QmUIWindowItemUpgrade) \
  X(WindowCraftingDetail, Craft_Select, QmUIWindowCraftingDetail) \
  X(WindowGuestBookMain, Guestbook_main, QmUIWindowGuestBookMain) \
  X(WindowGuestBookWrite, Guestbook_user_write, QmUIWindowGuestBookWrite) \
  X(WindowGuestBookFriendWrite, Guestbook_friend_write, QmUIWindowGuestBookFriendWrite) \
  X(WindowFoodEmptyList, Food_Empty_List, QmUIWindowFoodEmptyList) \
  X(WindowFoodEatFriendList, Food_Eat_FriendList, QmUIWindowFoodEatFriendList) \
  X(WindowMainMenu, Room_Hud_Menu, QmUIWindowMainMenu) \
  X(WindowCaptureManager, Screenshot_main, QmCaptureManager) \
  X(WindowAirBalloonMain, AirBalloon_main, QmUIWindowAirBalloonMain) \
  X(WindowVoyageMain, Voyage_main, QmUIWindowVoyageMain) \
  X(WindowExploreResultPopup, AirBalloon_SeasonEnd_Result, QmUIWindowExploreResultPopup) \
  X(WindowVoyExploreResultPopup, Voyage_SeasonEnd_Result, QmUIWindowVoyExploreResultPopup) \
  X(WindowOpenCondition, Tooltip_open_Condition, QmUIWindowOpenCondition) \
  X(WindowCheatConsole, popup_CheatConsole, QmUIWindowCheatConsole) \
  X(WindowConsoleLog, Console_Log, QmUIWindowConsoleLog) \
  X(WindowRoomEditDecoPenalty, Room_Edit_Deco_Penalty, QmUIWindowRoomEditDecoPenalty) \
  X(WindowRoomBottomEdit, Room_Hud_BottomEdit, QmUIWindowRoomBottomEdit) \
  X(WindowShopEditCircle, Menu_Focus_Edit_4B, QmUIWindowShopEditCircle) \
  X(WindowShopEditBottom, Shop_Edit_Bottom, QmUIWindowShopEditBottom) \
  X(WindowZoneOpenReady, ZoneOpen_ready, QmUIWindowZoneOpenReady) \
  X(WindowZoneOpenResult, ZoneOpen_result, QmUIWindowZoneOpenResult) \
  X(WindowRoomMenu, SubRoom_Edit_Menu, QmUIWindowRoomMenu) \
  X(WindowRoomSwap, SubRoom_Result, QmUIWindowRoomSwap) \
  X(WindowRoomSwapLoading, SubRoom_Edit_Exchange, QmUIWindowRoomSwapLoading) \
  X(WindowRoomUpgrade, SubRoom_Popup_Room_Upgrade, QmUIWindowRoomUpgrade) \
  X(WindowRoomNameEdit, SubRoom_Popup_Room_Name_Edit, QmUIWindowRoomNameEdit) \
  X(WindowRoomList, Buy_Room_Main, QmUIWindowRoomList) \
  X(WindowRoomTop, Room_Hud_Top, QmUIWindowRoomTop) \
  X(WindowCircleUI, Room_Menu_Focus_Edit, QmUIWindowObjectCircleUI) \
  X(WindowTimerHold, Room_Timer_Hold, QmUIWindowTimerHold) \
  X(WindowViewmode, Room_Hud_ViewMode, QmUIWindowViewmode) \
  X(WindowTooltipString, ToolTip_String, QmUIWindowTooltipString) \
  X(WindowAccountCreate, Account_Create, QmUIWindowAccountCreate) \
  X(WindowGameOption, Setting_main, QmUIWindowGameOption) \
  X(Windowredit, Credit_main, QmUIWindowCredits) \
  X(WindowTutorialReward, Tutorial_Result, QmUIWindowTutorialReward) \
  X(WindowTutorialComment, Popup_NPC_Comment, QmUIWindowTutorialComment) \
  X(WindowLevelUpResult, CHR_LevelUP_Result, QmUIWindowLevelUpResult) \
  X(WindowQuestResult, Quest_Result, QmUIWindowQuestResult) \
  X(WindowQuestMain, Quest_main, QmUIWindowQuestMain) \
  X(WindowRoomQuest, Room_Hud_Quest, QmUIWindowRoomQuest) \
  X(WindowQuestCutScene, Cut_Scene_main, QmUIWindowQuestCutScene) \
  X(WindowQuestStepShortcut, Quest_Step_ShortCut, QmUIWindowQuestStepShortcut) \
  X(WindowQuestRetentionResult, Quest_Retention_Result, QmUIWindowQuestRetentionResult) \
  X(WindowBlockFriend, Setting_block_list, QmUIWindowBlockFriend) \
  X(WindowFriendProfile, Profile_Friend, QmUIWindowPopupFriendProfile) \
  X(WindowFriend, Friends_main, QmUIWindowFriend) \
  X(WindowFriendRoomTop, Friend_home_main, QmUIWindowFriendRoomTop) \
  X(WindowFriendTop, Friend_home_top, QmUIWindowFriendTop) \
  X(WindowSquareChatlist, Square_chat_List, QmUIWindowSquareChat) \
  X(WindowSquarehudGroupRT, Square_Hud_Group_RT, QmUIWindowSquarehudGroupRT) \
  X(WindowFriendAdd, Friends_Add, QmUIWindowFriendAdd) \
  X(WindowNickNameChange, Profile_name_edit, QmUIWindowNickNameChange) \
  X(WindowProfileEdit, Profile_Edit, QmUIWindowPopupEdit) \
  X(WindowProfileEditMessage, Profile_Message, QmUIWindowPopupEditMessage) \
  X(WindowProfileGreeting, Profile_Greeting, QmUIWindowProfileGreeting) \
  X(WindowReview, Review_main, QmUIWindowReview) \
  X(WindowPopupNPCTalk, Popup_NPC_Talk, QmUIWindowNPCTalk) \
  X(WindowProfileBuffTooltip, Profile_Tooltip_Buff, QmUIWindowPopupProfileBuffTooltip) \
  X(WindowDressRoom, Dressroom_main, QmUIWindowDressRoom) \
  X(WindowItemInfo, invenroty_popup_info, QmUIWindowItemInfo) \
  X(WindowItemSell, invenroty_popup_sell, QmUIWindowPopupItemSell) \
  X(WindowInventory, Inventory_main, QmUIWindowInventory) \
  X(WindowTreaseurSelectConfirm, Popup_Treasurebox_Select, QmUIWindowTreasureBoxSelectConfirm) \
  X(WindowTreaseurSelectBox, Treasurebox_Select, QmUIWindowTreasureBoxSelect) \
  X(WindowTreaseurBox, Treasurebox, QmUIWindowTreasureBox) \
  X(WindowRecipeInfo, invenroty_popup_recipe, QmUIWindowRecipeInfo) \
  X(WindowCraftingLoading, Craft_Loading, QmUIWindowCraftingLoading) \
  X(WindowCraftingMake, Craft_Ready, QmUIWindowCraftingMake) \
  X(WindowReformMake, Guild_Craft_Ready, QmUIWindowReformMake) \
  X(WindowCraftingResult, Craft_Result, QmUIWindowCraftingResult) \
  X(WindowInventoryExpandResult, Inventory_Expand_Result, QmUIWindowInvenExpandResult) \
  X(WindowPopupExtend, invenroty_popup_expand, QmUIWindowPopupExtend) \
  X(WindowTimelineWrite, TimeLine_Write, QmUIWindowTimelineWrite) \
  X(WindowTimelineSetting, TimeLine_Setting, QmUIWindowTimelineSetting) \
  X(WindowTimelineSympathyList, TimeLine_SympathyList, QmUIWindowTimelineSympathyList) \
  X(WindowPhotoSelect, Profile_Select, QmUIWindowPopupPhotoSelect) \
  X(WindowImageCrop, Profile_ImageCrop, QmUIWindowPopupImageCrop) \
  X(WindowPhotoPreview, Profile_Photo_Preview, QmUIWindowPopupPhotoPreview) \
  X(WindowTolloShare, Popup_Tollo_Share, QmUIWindowTolloShare) \
  X(WindowTimelinePopupItem, Timeline_Popup_Item, QmUIWindowTimelinePopupItem) \
  X(WindowGuildBuildPopup, Guild_Name_Edit, QmUIWindowGuildBuildPopup) \
  X(WindowGuildJoin, Guild_Join, QmUIWindowGuildJoin) \
  X(WindowGuildTimeLineMain, Guild_Timeline_Main, QmUIWindowGuildTimeLineMain) \
  X(WindowGuildTimeLineWrite, Guild_Timeline_Write, QmUIWindowGuildTimeLineWrite) \
  X(WindowGuildTimelinePost, Guild_Timeline_Post, QmUIWindowGuildTimeLinePost) \
  X(WindowGuildTimelineSetting, Guild_Timeline_Setting, QmUIWindowGuildTimeLineSetting) \
  X(WindowGuildMain, Guild_Member_Main, QmUIWindowGuild) \
  X(WindowGuildReward, Guild_Popup_Reward, QmUIWindowPopupGuildRewardInfo) \
  X(WindowGuildAttendResult, Guild_Attend_Result, QmUIWindowGuildAttendResult) \
  X(WindowGuildhudGroupRT, Guild_Hud_Group_RT, QmUIWindowGuildhudGroupRT) \
  X(WindowLoungeMainMenu, Guild_hud_main, QmUIWindowGuildMainMenu) \
  X(WindowGuildChannelInfo, Guild_Chat_Channel_Info, QmUIGuildChannelInfo) \
  X(WindowTimelinePost, TimeLine_post, QmUIWindowTimelinePost) \
  X(WindowTimelinePopupHashTag, Timeline_Popup_HashTag, QmUIWindowTimelinePopupHashTag) \
  X(WindowTimelineHashTagList, TimeLine_HashTagList, QmUIWindowTimelineHashTagList) \
  X(WindowTimelineHashTagResult, TimeLine_HashTagResult, QmUIWindowTimelineHashTagResult) \
  X(WindowTimelineActivity, TimeLine_Activity, QmUIWindowTimelineActivity) \
  X(WindowTimelineMain, TimeLine_main, QmUIWindowTimelineMain) \
  X(WindowAvatarPreset, Avatar_Preset, QmUIWindowAvatarPreset) \
  X(WindowDyePreview, Dye_Preview, QmUIWindowDyePreview) \
  X(WindowDressRoomInventoryExtend, DressRoom_invenroty_popup_expand, QmUIWindowDressRoomInventoryExtend) \
  X(WindowDyeReady, Dye_Ready, QmUIWindowDyeReady) \
  X(WindowDyeResult, Dye_Result, QmUIWindowDyeResult) \
  X(WindowTooltipDyeColor, ToolTip_DyeColor, QmUIWindowTooltipDyeColor) \
  X(WindowColorInfo, popup_color_info, QmUIWindowPopupColorInfo) \
  X(WindowDyeMain, Dye_Main, QmUIWindowDyeMain) \
  X(WindowItemPreview, Inventory_Info_Preview, QmUIWindowItemPreview) \
  X(WindowPerfumeRemove, Perfume_Remove, QmUIWindowPerfumeRemove) \
  X(WindowPerfumeChange, Perfume_Change, QmUIWindowPerfumeChange) \
  X(WindowFarmingProgress, Farming_Progress, QmUIWindowFarmingProgress) \
  X(WindowReserveFarmingProgress, Mine_Progress, QmUIWindowReserveFarmingProgress) \
  X(WindowMineMultiSlot, Mine_MultiSlot, QmUIWindowMineMultiSlot) \
  X(WindowPetSend, Pet_Send, QmUIWindowPetSend) \
  X(WindowPetHouseTooltip, Pet_House_Tooltip, QmUIWindowPetHouseTooltip) \
  X(WindowPetHouse, Pet_House, QmUIWindowPetHouse) \
  X(WindowPetEvolutionResult, Pet_Evolution_Result, QmUIWindowPetEvolutionResult) \
  X(WindowPetEvolutionReady, Pet_Evolution_Ready, QmUIWindowPetEvolutionReady) \
  X(WindowPetPopupInfo, Pet_popup_info, QmUIWindowPetPopupInfo) \
  X(WindowPetFail, Pet_Taming_Fail, QmUIWindowPetCatchFail) \
  X(WindowPetCatchSuccess, Pet_Taming_Success, QmUIWindowPetCatchSuccess) \
  X(WindowPetCare, Pet_Care, QmUIWindowPetCare) \
  X(WindowFarmingBottomList, Farming_Bottom_List, QmUIWindowFarmingBottomList) \
  X(WindowItemFarmingBottomList, Farming_S_Bottom_List, QmUIWindowItemFarmingBottomList) \
  X(WindowAmpouleInfo, Ampoule_Info, QmUIWindowAmpouleInfo) \
  X(WindowAmpouleBottomList, Ampoule_Bottom_List, QmUIWindowAmpouleBottomList) \
  X(WindowMenuGatherTool, Farming_GatherTool, QmUIWindowMenuGatherTool) \
  X(WindowFoodPasswordUnlock, Food_Password_Unlock, QmUIWindowFoodPasswordUnlock) \
  X(WindowFoodPasswordKeypad, Food_Password_Keypad, QmUIWindowFoodPasswordKeypad) \
  X(WindowFarmingDragGuide, Farming_DragGuide, QmUIWindowFarmingDragGuide) \
  X(WindowFarmingOpenCondition, Farming_OpenCondition, QmUIWindowFarmingOpenCondition) \
  X(WindowFarmingInfo, Farming_Info, QmUIWindowFarmingInfo) \
  X(WindowLuckyBoxLoading, LuckyBox_Progress_Loading, QmUIWindowLuckyBoxLoading) \
  X(WindowLuckyBoxOpen, LuckyBox_Progress_Open, QmUIWindowLuckyBoxOpen) \
  X(WindowLuckyBoxShow, LuckyBox_Show, QmUIWindowLuckyBoxShow) \
  X(WindowLuckyBoxResult, LuckyBox_Result, QmUIWindowLuckyBoxResult) \
  X(WindowDailyMissionMain, Daily_Mission_Main, QmUIWindowDailyMission) \
  X(WindowGuideBookMain, Book_Main, QmUIWindowGuideBookMain) \
  X(WindowGuideBookLockInfo, Book_NPC_Lock_Info, QmUIWindowGuideBookLockInfo) \
  X(WindowDailyMissionResult, Daily_Mission_Result, QmUIWindowDailyMissionResult) \
  X(WindowAchievementMain, Achievement_main, QmUIWindowAchievement) \
  X(WindowAchievementResult, Achievement_result, QmUIWindowAchieveCompletePopup) \
  X(WindowAchieveObtainPopup, Achievement_obtain, QmUIWindowAchieveObtainPopup) \
  X(WindowPanelhudGroupLT, Room_Hud_LeftTop, QmUIWindowPanelhudGroupLT) \
  X(WindowPanelhudGroupRT, Room_Hud_RightTop, QmUIWindowPanelhudGroupRT) \
  X(WindowWelcomePromotion, Quest_Event, QmUIWindowWelcomeEventPromotion) \
  X(WindowLoginBonusWeekly, LoginBonus_Weekly, QmUIWindowLoginBonusWeekly) \
  X(WindowLoginBonusTenDays, LoginBonus_TenDays, QmUIWindowLoginBonusWeekly) \
  X(WindowLoginBonusMonthly, LoginBonus_Monthly, QmUIWindowLoginBonusMonthly) \
  X(WindowLoginBonusRetention, LoginBonus_Retention, QmUIWindowLoginBonusRetention) \
  X(WindowLoginBonusResult, LoginBonus_Result, QmUIWindowLoginBonusResult) \
  X(WindowLuckyBoxMain, LuckyBox_MainList, QmUIWindowLuckyBox) \
  X(WindowLuckyBoxInfo, LuckyBox_Popup_Info, QmUIWindowLuckyBoxInfo) \
  X(WindowLuckyBoxRate, LuckyBox_Popup_Rate, QmUIWindowLuckyBoxRate) \
  X(WindowLuckyboxTicket, Popup_Luckybox_Purchase, QmUIWindowLuckyBoxTicket) \
  X(WindowLuckyBoxMPointInfo, LuckyBox_MPoint, QmUIWindowLuckyBoxMPointInfo) \
  X(WindowLuckyBoxMPointChange, LuckyBox_popup_Change, QmUIWindowLuckyBoxMPointChange) \
  X(WindowShop, Shop_Main, QmUIWindowShop) \
  X(WindowShopNpc, Shop_Npc, QmUIWindowShopNpc) \
  X(WindowShopCash, Shop_Cash, QmUIWindowShopCash) \
  X(WindowGiftShop, Shop_Gift, QmUIWindowGiftShop) \
  X(WindowGiftHistory, Setting_gift_list, QmUIWindowGiftHistory) \
  X(WindowCashPromotion, Popup_Event_sale, QmUIWindowCashPromotion) \
  X(WindowMarketMain, Market_Main, QmUIWindowMarket) \
  X(WindowMarketSelect, Market_Select, QmUIWindowMarketSelect) \
  X(WindowMarketReady, Market_Ready, QmUIWindowMarketReady) \
  X(WindowMarketProductDetail, Market_Info, QmUIWindowMarketProductDetail) \
  X(WindowMarketSearch, Market_Sale_Info, QmUIWindowMarketSearch) \
  X(WindowMarketSearchDetail, popup_Market_Sale_Info, QmUIWindowMarketSearchDetail) \
  X(WindowMarketFriend, Market_Friend, QmUIWindowMarketFriend) \
  X(WindowPopupGiftWrite, Gift_Write, QmUIWindowPopupGiftWrite) \
  X(WindowShopSetBuyInfo, Shop_SetItem_Purchase, QmUIWindowShopSetBuyInfo) \
  X(WindowShopSetPreview, Shop_SetItem_Preview, QmUIWindowShopSetPreview) \
  X(WindowTimelineCapturePreview, Timeline_Capture_preview, QmUIWindowShopSetPreview) \
  X(WindowShopSeasonOffInfo, Shop_SeasonItem_Purchase, QmUIWindowShopSeasonOffInfo) \

// Joins both getter lists for uses that treat all windows alike, such as declaring the getters. A
// getter must stand in exactly one of the two, or the joined list would name it twice. Expansions
// here repeat some classes: QmUIWindowSquareMenuFocusChar, QmUIWindowLoginBonusWeekly and
// QmUIWindowShopSetPreview each appear under two window types. That is harmless for getters, whose
// names differ, but a class definition made from this list would be repeated. For the same reason
// the stub list below names QmUIWindowSquareMenuFocusChar once, although two bare getters return
// it, and it can leave that list only when both getters move.
#define QM_UI_MODE_WINDOW_GETTERS(X) QM_UI_MODE_BARE_WINDOW_GETTERS(X) QM_UI_MODE_BUILT_WINDOW_GETTERS(X)

// X(windowClass): the classes not built yet, each a bare window.
#define QM_UI_WINDOW_CLASS_STUBS(X) \
  X(QmUIWindowRequest) \
  X(QmUIWindowRequestInfo) \
  X(QmUIWindowRequestSelect) \
  X(QmUIWindowRequestReady) \
  X(QmUIWindowRequestEventTooltip) \
  X(QmUIWindowPopupProfile) \
  X(QmUIWindowZoneEdit) \
  X(QmUIWindowPostBox) \
  X(QmUIWindowGuestBookActivity) \
  X(QmUIWindowGuestBookSetting) \
  X(QmUIWindowQuestRetentionMain) \
  X(QmUIWindowPopupPurchase) \
  X(QmUIWindowChannelInfo) \
  X(QmUIWindowChannelChange) \
  X(QmUIWindowSquareChatEmoji) \
  X(QmUIWindowSquareMenuFocusChar) \
  X(QmUIWindowGuideBookDetail) \
  X(QmUIWindowPetReady) \
  X(QmUIWindowPetTamBg) \
  X(QmUIWindowPetAction) \
  X(QmUIWindowPetProgress) \
  X(QmUIWindowGuildOffice) \
  X(QmUIWindowGuildDonationPopup) \
  X(QmUIWindowGuildLevelPopup) \
  X(QmUIWindowPopupGuildmessage) \
  X(QmUIWindowGuildChat) \
  X(QmUIWindowGuildChatEmoji) \
  X(QmUIWindowExploreCountRewardPopup) \
  X(QmUIWindowExploreRankingPopup) \
  X(QmUIWindowGuildPositionBoard) \
  X(QmUIWindowVoyExploreCountRewardPopup) \
  X(QmUIWindowVoyExploreRankingPopup) \
  X(QmUIWindowVoyageTooltip) \
  X(QmUIWindowVoyageTooltipBuff) \
  X(QmUIWindowVoyBadgeListPopup) \
  X(QmUIWindowPopupPromotion) \

