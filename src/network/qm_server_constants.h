/*
 * Turns one list of rows into a class, so that a constant is added or changed in a single place.
 * The list macro takes another macro and applies it to each row: here once for the accessors and
 * once for the members, and in the source file once more for the reflection table. A row's name
 * does double duty, as the C++ accessor and as the key that the login copy matches against the
 * record's fields, so renaming one without the other cuts it off from the server's value and
 * leaves it at its default.
 */
#pragma once
// QmServerConstants: the server-tunable values (caps, text lengths, page sizes, daily limits,
// prices, rates, switches) as bindable properties with built-in defaults, one shared instance.
// A live login fills them once at the start of play from the login response's GmAdminCode
// (CopyFromLogin: every field the record carries onto the constant of the same name and type;
// one the login lacks keeps its value, with a warning); nothing else writes them. Readers use
// X(); bindings find each as XProperty.

#include <cstdint>

#include "runtime/binding/context.h"
#include "runtime/binding/property.h"

// Declared only, since CopyFromLogin takes a pointer. The full record is needed just in the source
// file, so the many readers of these constants do not pull in the login messages.
struct GmAdminCode;

// type, name, default, the property's bound name (one keeps its historic spelling).
#define QM_SERVER_CONSTANTS(X) \
  X(int32_t, DAILY_RESET_TIME, 5, "DAILY_RESET_TIMEProperty") \
  X(int32_t, USER_HEART_MAX, 5000, "USER_HEART_MAXProperty") \
  X(int64_t, USER_GOLD_MAX, 9000000000000000000LL, "USER_GOLD_MAXProperty") \
  X(int32_t, USER_FREE_CASH_MAX, 2000000000, "USER_FREE_CASH_MAXProperty") \
  X(int32_t, USER_PAY_CASH_MAX, 2000000000, "USER_PAY_CASH_MAXProperty") \
  X(bool, COUPON_BTN_STATUS, false, "COUPON_BTN_STATUSProperty") \
  X(int32_t, POSTBOX_SLOT_MAX, 100, "POSTBOX_SLOT_MAXProperty") \
  X(int32_t, AMPLE_SLOT_LIMIT_COUNT, 1, "AMPLE_SLOT_LIMIT_COUNTProperty") \
  X(int32_t, USER_PROFILE_SLOT_MAX, 3, "USER_PROFILE_SLOT_MAXProperty") \
  X(int32_t, USER_SLEEPING_TIME_DAY, 7, "USER_SLEEPING_TIME_DAYProperty") \
  X(int32_t, NICK_MIN_COUNT, 2, "NICK_MIN_COUNTProperty") \
  X(int32_t, NICK_MAX_COUNT, 10, "NICK_MAX_COUNTProperty") \
  X(int32_t, USER_GREETING_TEXT_MAX, 30, "USER_GREETING_TEXT_MAXProperty") \
  X(int32_t, TIMELINE_BODY_TEXT_MAX, 140, "TIMELINE_BODY_TEXT_MAXProperty") \
  X(int32_t, TIMELINE_REPLY_TEXT_MAX, 140, "TIMELINE_REPLY_TEXT_MAXProperty") \
  X(int32_t, TIMELINE_BODY_LOADING_COUNT, 50, "TIMELINE_BODY_LOADING_COUNTProperty") \
  X(int32_t, TIMELINE_REPLY_LOADING_COUNT, 20, "TIMELINE_REPLY_LOADING_COUNTProperty") \
  X(int32_t, TIMELINE_ALARM_KEEP_TIME_DAY, 10, "TIMELINE_ALARM_KEEP_TIME_DAYProperty") \
  X(int32_t, GUESTBOOK_BODY_TEXT_MAX, 140, "GUESTBOOK_BODY_TEXT_MAXProperty") \
  X(int32_t, GUESTBOOK_REPLY_TEXT_MAX, 140, "GUESTBOOK_REPLY_TEXT_MAXProperty") \
  X(int32_t, GUESTBOOK_LOADING_COUNT, 50, "GUESTBOOK_LOADING_COUNTProperty") \
  X(int32_t, GUESTBOOK_ALARM_KEEP_TIME_DAY, 10, "GUESTBOOK_ALARM_KEEP_TIME_DAYProperty") \
  X(int32_t, GUESTBOOK_REPLY_SLOT_MAX, 1, "GUESTBOOK_REPLY_SLOT_MAXProperty") \
  X(int32_t, GUESTBOOK_NOTICE_SLOT_MAX, 1, "GUESTBOOK_NOTICE_SLOT_MAXProperty") \
  X(int32_t, USER_FOLLOW_MAX, 50, "USER_FOLLOW_MAXProperty") \
  X(int32_t, USER_BLOCK_MAX, 100, "USER_BLOCK_MAXProperty") \
  X(int32_t, USER_QUIT_AND_RETURN_WAIT_TIME_DAY, 90, "USER_QUIT_AND_RETURN_WAIT_TIME_DAYProperty") \
  X(int32_t, TOLLO_INVITE_WAIT_TIME_DAY, 31, "TOLLO_INVITE_WAIT_TIME_DAYProperty") \
  X(int32_t, TOLLO_INVITE_DAY_MAX, 30, "TOLLO_INVITE_DAY_MAXProperty") \
  X(int32_t, TOLLO_INVITE_EVENT_MAX, 40, "TOLLO_INVITE_EVENT_MAXProperty") \
  X(bool, WAKEUP_PROMOTION, false, "WAKEUP_PROMOTIONProperty") \
  X(int32_t, TOLLO_INVITE_REWARD_TYPE, 0, "TOLLO_INVITE_REWARD_TYPEProperty") \
  X(int32_t, TOLLO_INVITE_REWARD_VALUE, 0, "TOLLO_INVITE_REWARD_VALUEProperty") \
  X(int32_t, DAILY_HEART_BALLOON_MAX_PER_FRIEND, 3, "DAILY_HEART_BALLOON_MAX_PER_FRIENDProperty") \
  X(int32_t, DAILY_HEART_BALLOON_MAX_TOTAL, 150, "DAILY_HEART_BALLOON_MAX_TOTALProperty") \
  X(int32_t, DAILY_FOOD_BALLOON_MAX_PER_FRIEND, 1, "DAILY_FOOD_BALLOON_MAX_PER_FRIENDProperty") \
  X(int32_t, DAILY_FOOD_BALLOON_MAX_TOTAL, 50, "DAILY_FOOD_BALLOON_MAX_TOTALProperty") \
  X(int32_t, FOOD_BALLOON_HEART_REWARD_COUNT, 1, "FOOD_BALLOON_HEART_REWARD_COUNTProperty") \
  X(int32_t, REQUEST_MY_LIMIT_COUNT, 1, "REQUEST_MY_LIMIT_COUNTProperty") \
  X(int32_t, REQUEST_NPC_LIMIT_COUNT, 6, "REQUEST_NPC_LIMIT_COUNTProperty") \
  X(int32_t, REQUEST_FRIEND_LIMIT_COUNT, 9, "REQUEST_FRIEND_LIMIT_COUNTProperty") \
  X(int32_t, REQUEST_WAIT_TIME_SECOND, 600, "REQUEST_WAIT_TIME_SECONDProperty") \
  X(int32_t, REQUEST_PASS_WAIT_TIME_CASH_PRICE, 1, "REQUEST_PASS_WAIT_TIME_CASH_PRICEProperty") \
  X(int32_t, REQUEST_MIN_COUNT, 1, "REQUEST_MIN_COUNTProperty") \
  X(int32_t, REQUEST_MAX_COUNT, 10, "REQUEST_MAX_COUNTProperty") \
  X(float, REQUEST_MIN_PRICE_RATE, 2.0f, "REQUEST_MIN_PRICE_RATEProperty") \
  X(float, REQUEST_MAX_PRICE_RATE, 4.0f, "REQUEST_MAX_PRICE_RATEProperty") \
  X(float, REQUEST_COMMISION_RATE, 2.0f, "REQUEST_COMMISION_RATEProperty") \
  X(float, MARKET_MIN_SELL_PRICE_RATE, 1.111f, "MARKET_MIN_SELL_PRICE_RATEProperty") \
  X(float, MARKET_MAX_SELL_PRICE_RATE, 10.0f, "MARKET_MAX_SELL_PRICE_RATEProperty") \
  X(float, MARKET_COMMISION_RATE, 0.1f, "MARKET_COMMISION_RATEProperty") \
  X(float, MARKET_CANCEL_RATE, 0.05f, "MARKET_CANCEL_RATEProperty") \
  X(int32_t, MARKET_ITEM_LIMIT, 20, "MARKET_ITEM_LIMITProperty") \
  X(int32_t, MARKET_USE_LIMIT, 100, "MARKET_USE_LIMITProperty") \
  X(int32_t, SHOPNPC_MAX_GOODS_COUNT, 20, "SHOPNPC_MAX_GOODS_COUNTProperty") \
  X(int32_t, SHOPNPC_GOODSLIST_IMMEDIATELY_UPDATE_PRICE, 10, "SHOPNPC_GOODSLIST_IMMEDIATELY_UPDATE_PRICEProperty") \
  X(int32_t, NPC_VISIT_WAIT_TIME_SECOND, 10800, "NPC_VISIT_WAIT_TIME_SECONDProperty") \
  X(int32_t, NPC_VISIT_MAX, 1, "NPC_VISIT_MAXProperty") \
  X(int32_t, ZONE_OPEN_CASH_RATE, 100, "ZONE_OPEN_CASH_RATEProperty") \
  X(float, GOLD_CASH_EXCHANGE_RATE, 100.0f, "GOLD_CASH_EXCHANGE_RATEProperty") \
  X(float, HEART_CASH_EXCHANGE_RATE, 10.0f, "HEART_CASH_EXCHANGE_RATEProperty") \
  X(int32_t, DEVICE_SPARE_DISC, 100, "DEVICE_SPARE_DISCProperty") \
  X(int32_t, TIMELINE_HOT_HASHTAG_COUNT, 25, "TIMELINE_HOT_HASHTAG_COUNTProperty") \
  X(float, GOLD_SECOND_EXCHANGE_RATE, 0.027777778f, "GOLD_SECOND_EXCHANGE_RATEProperty") \
  X(float, CRAFTING_PRICE_ANIMTIME_ADDRATE, 1.6f, "CRAFTING_PRICE_ANIMTIME_ADDRATEProperty") \
  X(float, CRAFTING_PRICE_MULTIVALUE_COUNT, 5.0f, "CRAFTING_PRICE_MULTIVALUE_COUNTProperty") \
  X(float, CRAFTING_PRICE_MULTIVALUE_RATE, 4.0f, "CRAFTING_PRICE_MULTIVALUE_RATEProperty") \
  X(float, CRAFTING_TOUCH_BONUS_TIME, 0.005f, "CRAFTING_TOUCH_BONUS_TIMEProperty") \
  X(float, CRAFTING_TOUCH_MAX_BONUS_TIME, 5.0f, "CRAFTING_TOUCH_MAX_BONUS_TIMEProperty") \
  X(int32_t, TODAY_VISITOR_LOADING_COUNT, 50, "TODAY_VISITOR_LOADING_COUNTProperty") \
  X(int32_t, PLAYER_NOTICE_KEEP_TIME_DAY, 10, "PLAYER_NOTICE_KEEP_TIME_DAYProperty") \
  X(int32_t, SQUARE_FORTUNE_RESET_TIME, 0, "SQUARE_FORTUNE_RESET_TIMEProperty") \
  X(int32_t, SQUARE_FORTUNE_PRICE_TYPE, 0, "SQUARE_FORTUNE_PRICE_TYPEProperty") \
  X(int32_t, SQUARE_FORTUNE_PRICE_VALUE, 0, "SQUARE_FORTUNE_PRICE_VALUEProperty") \
  X(int32_t, SQUARE_FORTUNE_ANIM_TIME, 0, "SQUARE_FORTUNE_ANIM_TIMEProperty") \
  X(int32_t, FRIEND_RECOMMEND_LEVEL_MIN, 0, "FRIEND_RECOMMEND_LEVEL_MINProperty") \
  X(float, DECO_PENALTY_LIMIT, 80.0f, "DECO_PENALTY_LIMITProperty") \
  X(int32_t, FARMING_DRAG_DELAY, 5000, "FARMING_DRAG_DELAYProperty") \
  X(int32_t, MISSIONBOARD_FIRST_CREATE_LEVEL, 0, "MISSIONBOARD_FIRST_CREATE_LEVELProperty") \
  X(int32_t, INVITE_NPC_FOOD_COOL_TIME, 0, "INVITE_NPC_FOOD_COOL_TIMEProperty") \
  X(int32_t, CASH_GOODS_SALE_GROUP, 0, "CASH_GOODS_SALE_GROUPProperty") \
  X(int32_t, PRESENT_SHOP_SALE_GROUP, 0, "PRESENT_SHOP_SALE_GROUPProperty") \
  X(int32_t, FOOD_PUTAWAY_EMPTY_PLATE_ALL_RATE, 0, "FOOD_PUTAWAY_EMPTY_PLATE_ALL_RATEProperty") \
  X(int32_t, PET_HIT_COUNTDOWN, 0, "PET_HIT_COUNTDOWNProperty") \
  X(int32_t, PET_START_RANDOM_EAT_FOOD_ANI_TIME, 0, "PET_START_RANDOM_EAT_FOOD_ANI_TIMEProperty") \
  X(int32_t, PET_END_RANDOM_EAT_FOOD_ANI_TIME, 0, "PET_END_RANDOM_EAT_FOOD_ANI_TIMEProperty") \
  X(int32_t, PET_GF_POINT_BAD_RATE, 0, "PET_GF_POINT_BAD_RATEProperty") \
  X(int32_t, PET_GF_POINT_WORSE_RATE, 0, "PET_GF_POINT_WORSE_RATEProperty") \
  X(int32_t, PET_GF_POINT_DECREASE_TIME, 0, "PET_GF_POINT_DECREASE_TIMEProperty") \
  X(int32_t, PET_GF_POINT_DECREASE_POINT, 0, "PET_GF_POINT_DECREASE_POINTProperty") \
  X(int32_t, PET_CHANGE_NAME_CASH_PRICE, 0, "PET_CHANGE_NAME_CASH_PRICEProperty") \
  X(bool, PRESENT_OPTION_ISSHOW_AOS, false, "PRESENT_OPTION_ISSHOW_AOSProperty") \
  X(bool, PRESENT_OPTION_ISSHOW_IOS, false, "PRESENT_OPTION_ISSHOW_IOSProperty") \
  X(int64_t, NEW_RETURN_USER_EVAL_CRITERIA_VALUE, 9000000000000000000LL, "NEW_RETURN_USER_EVAL_CRITERIA_VALUEProperty") \
  X(int64_t, NEW_RETURN_USER_EVAL_END_TIME, 9000000000000000000LL, "NEW_RETURN_USER_EVAL_END_TIMEProperty") \
  X(int64_t, NEW_RETURN_USER_EVAL_START_TIME, 9000000000000000000LL, "NEW_RETURN_USER_EVAL_START_TIMEProperty") \
  X(int32_t, MISSIONBOARD_NEW_RETURN_REWARD_RATE, 2, "MISSIONBOARD_NEW_RETURN_REWARD_RATEProperty") \
  X(int32_t, GUILD_REVIEW_MAX_LENGTH, 50, "GUILD_REVIEW_MAX_LENGTHProperty") \
  X(int32_t, GUILD_DONATE_BADGE_MAX, 99999999, "GUILD_DANATE_BADGEMAXProperty") \
  X(int32_t, GUILD_DONATE_POINT_MAX, 99999999, "GUILD_DONATE_POINT_MAXProperty") \
  X(int32_t, Recover_Contribution_Pay, 50, "Recover_Contribution_PayProperty") \
  X(int32_t, LUCKYBOX_AD_LIMIT_COUNT, 50, "LUCKYBOX_AD_LIMIT_COUNTProperty")


// The values have two stages: the defaults from the list until CopyFromLogin runs, then whatever
// the login carried. A reader that caches a value before the copy keeps the default, for example
// 20 for MARKET_ITEM_LIMIT, even if the server sent another number, so read through Get() at the
// time of use. The shared instance owns its memory; callers must not delete the pointer, and it
// stays valid until ResetForTests. The setters are public, yet the shared instance is meant to be
// written by the login copy alone.
class QmServerConstants : public rt::binding::Context {
 public:
  // Declares the type information that RT_RECORD fills in the source file. CopyFromLogin reads it
  // through StaticTypeInfo to find and set constants by name, so without it the copy would need a
  // line for each constant.
  RT_DESCRIBED_VIRTUAL(QmServerConstants);
  // Readers use the shared instance; a separate one holds the defaults (tests, tools).
  QmServerConstants() = default;

  // The instance, made with every default on first use.
  static QmServerConstants* Get();
  // Asks without creating, unlike Get(). It is false before the first Get() and again after
  // ResetForTests. CopyFromLogin with a null record returns before it reaches Get(), so that call
  // leaves the answer unchanged, while a copy from a real record makes it true.
  static bool IsInstancing();
  // The login copy; a missing record changes nothing, and a constant the record lacks keeps its
  // value (logged as a warning), as do negative caps (logged too). Returns the number of
  // constants copied.
  static int CopyFromLogin(const GmAdminCode* gmAdminCode);
  // Back to no instance, for tests.
  static void ResetForTests();

// For the row NICK_MAX_COUNT this yields NICK_MAX_COUNT(), SetNICK_MAX_COUNT(int32_t) and
// NICK_MAX_COUNTProperty(). The last returns a mutable reference, so it needs a non-const
// instance. The accessor's name is built from Name, not from the row's bound name, and the two can
// differ: C++ code calls GUILD_DONATE_BADGE_MAXProperty(), while a binding must ask for
// GUILD_DANATE_BADGEMAXProperty.
#define QM_SERVER_CONSTANT_ACCESSORS_(T, Name, Default, PropertyName)   \
  T Name() const { return m_##Name.GetValue(); }                        \
  void Set##Name(T value) { m_##Name.SetValue(value); }                 \
  rt::binding::Property<T>& Name##Property() { return m_##Name; }
  // The setters check no range, so a reader that divides by a constant or uses it as a size must
  // handle zero and negative values itself. Sums need care too: the default free and paid cash
  // caps are 2000000000 each, and their total of 4000000000 exceeds the int32_t limit of
  // 2147483647, so add them in 64 bits.
  QM_SERVER_CONSTANTS(QM_SERVER_CONSTANT_ACCESSORS_)
#undef QM_SERVER_CONSTANT_ACCESSORS_

 private:
// The default sits in the member's initializer, so the shared instance and a separately
// constructed one start out the same with no constructor code. The 64-bit defaults of
// 9000000000000000000 lie below the int64_t limit of 9223372036854775807, which leaves room for an
// addition of up to 223372036854775807 before it overflows.
#define QM_SERVER_CONSTANT_MEMBER_(T, Name, Default, PropertyName) \
  rt::binding::Property<T> m_##Name{Default};
  // The table in the source file refers to these members as m_ plus the constant's name, so a
  // change of that prefix has to be made there as well. Both helper macros are undefined right
  // after use, which keeps them out of the files that include this header; the list macro itself
  // stays defined because the source file expands it again.
  QM_SERVER_CONSTANTS(QM_SERVER_CONSTANT_MEMBER_)
#undef QM_SERVER_CONSTANT_MEMBER_
};
