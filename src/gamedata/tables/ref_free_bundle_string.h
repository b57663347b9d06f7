/*
 * Lists the keys once, as a macro that applies X to each name and number, and declares
 * Ref_FreeBundleString from it. The source file hands the same list to QM_DEFINE_ENUM, so a key
 * added here reaches both. The numbers are written out and rise in separate blocks, from the
 * buttons at 100 to the promotion error at 70406.
 */
#pragma once
// Texts and boxes available before any download, by key.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

// The numbers jump, for example from 114 to 1000 and from 8008 to 50000, so a key's number is not
// its position in the list. Max, 70407, is one above the highest key and no count of the keys. The
// Max line ends in a backslash, which makes the empty line after it the end of the macro; without
// that empty line the QM_DECLARE_ENUM line would become part of the list.
#define QM_ENUM_Ref_FreeBundleString(X) \
  X(Button_Ok, 100) \
  X(Button_Cancel, 101) \
  X(Button_Yes, 102) \
  X(Button_No, 103) \
  X(Loading_Download, 104) \
  X(Loading_Unzip, 105) \
  X(Loading_Opening, 106) \
  X(Game_Quit_Ask, 107) \
  X(NOT_ENOUGH_STORAGE, 108) \
  X(Patch_Failed, 109) \
  X(Loading_Download_Check, 110) \
  X(Guest_User_Login_Ask, 111) \
  X(Patch_Failed_Network, 112) \
  X(Patch_Failed_Device, 113) \
  X(Game_Update, 114) \
  X(OVApplication_Start_Failed, 1000) \
  X(OVAuth_Login_Failed, 1001) \
  X(OVAuth_Login_IdpAccount_Is_Null, 1002) \
  X(OVAuth_Logout_Failed, 1003) \
  X(OVAuth_Resume_Failed, 1004) \
  X(OVAuth_Connect_Failed, 1005) \
  X(OVApplication_Start_Retry, 1006) \
  X(OVAuth_Login_Retry, 1007) \
  X(GameServer_Connection_Failed, 1008) \
  X(OVGameServer_Error, 2000) \
  X(OVGameServer_Error_Retry, 2001) \
  X(GameClientException, 3000) \
  X(Option_Logout_Success, 7000) \
  X(Option_Deactivate_Success, 7001) \
  X(AOS_Permission, 7002) \
  X(AOS_Permission_Request01, 7003) \
  X(AOS_Permission_Request02, 7004) \
  X(AOS_Permission_Request03, 7005) \
  X(AOS_Permission_Request04, 7006) \
  X(AOS_Permission_Request05, 7007) \
  X(AOS_Permission_Request06, 7008) \
  X(AOS_Permission_Request07, 7009) \
  X(Google_Error_Network, 7010) \
  X(Google_Error_Unknown, 7011) \
  X(LongTime_Game_Exit, 7012) \
  X(Login_Conflict, 8000) \
  X(Login_Cut_CS, 8001) \
  X(Login_Conflict_CS, 8002) \
  X(Login_Notice, 8003) \
  X(Login_Service_Close, 8004) \
  X(Login_Service_Ready, 8005) \
  X(Login_Update_Recommand, 8006) \
  X(Login_Update_Required, 8007) \
  X(Login_Penalty, 8008) \
  X(Orvik_Error_Network, 50000) \
  X(Orvik_Error_Unknown, 50001) \
  X(Orvik_Error_Auth, 50002) \
  X(Orvik_Error_AlreadyUsedIdpAccount, 50003) \
  X(Orvik_Error_Coupon_Invalid, 60403) \
  X(Orvik_Error_Coupon_Used, 60460) \
  X(Orvik_Error_CouponSoldout, 60461) \
  X(Orvik_Error_CouponExpired, 60462) \
  X(Orvik_Error_CouponExceed, 60463) \
  X(Orvik_Error_CouponNotOwner, 60464) \
  X(Orvik_Error_CouponInProgressing, 60465) \
  X(Orvik_Error_CouponInProgressingStatic, 60466) \
  X(Orvik_Error_CouponTemporaryError, 60500) \
  X(Orvik_Error_CouponServerError, 60503) \
  X(Orvik_Error_PromotionNotExist, 70406) \
  X(Max, 70407) \

QM_DECLARE_ENUM(Ref_FreeBundleString, QM_ENUM_Ref_FreeBundleString)

}  // namespace Quenmar::GameData
