/*
 * Gives the program one shared place for fixed values and for flags that change at run time. The
 * members are static and the class cannot be created, so callers name them directly. The inline
 * statics have one definition across the program, so a flag written in one source file is seen in
 * the others. Nothing is signalled on a write: a reader sees a change only when it tests the flag
 * again.
 */
#pragma once
// Game-wide constants and the few game-wide flags that several subsystems set and test.
// UseSortingOrder, FpsLow and FpsHigh are defaults that start-up overwrites from the remote options.

#include <cstdint>
#include <string>

#include "runtime/engine/math/vector3.h"

class Constants {
 public:
  Constants() = delete;

  static constexpr float TILE_SIZE_X = 0.73f;
  static constexpr float TILE_SIZE_Y = 0.73f;
  static constexpr float FIELD_OBJECT_Z_VALUE = 0.0f;
  // This start and the drag depth of 21000 both fit a signed 16-bit integer, whose lowest value is
  // -32768, so 68 steps remain below the start.
  static constexpr int32_t FIELD_DEPTH_START = -32700;
  static constexpr int32_t ROOM_DEPTH_PRIORITY_GAP = 10;
  static constexpr int32_t FIELD_OBJECT_SPRITE_DEPTH_GAP = 30;
  static constexpr int32_t FURNITURE_ONDRAG_DEPTH = 21000;
  static constexpr float FURNITURE_ONEDIT_Z = -15.0f;
  static constexpr float FIELD_OBJECT_LONG_TOUCH_DURATION = 1.0f;
  static inline const rt::Vector3 NPC_DEFAULT_POSITION{0, 6, -25};
  static constexpr int32_t NPC_QUEST_AIGRPID = 9990;
  static constexpr int32_t DONT_MOVE_ANIMATION = 41;
  static constexpr int32_t SUMMON_NPC_SPAWN = 10;
  static constexpr int32_t SUMMON_NPC_DESPAWN = 11;
  static constexpr int32_t SUMMON_NPC_MAX_COUNT = 10;
  static constexpr int32_t Farm_Id = 2100;
  static inline const std::string DEFAULT_ICON_WALL;
  static inline const std::string DEFAULT_SKIN_WALL;
  static inline const std::string DEFAULT_ICON_FLOOR;
  static inline const std::string DEFAULT_SKIN_FLOOR;
  // Case matters in this style of pattern: MM is the month and mm the minutes, and HH counts 24
  // hours.
  static inline const std::string DBC_DATE_FORMAT = "yyyy-MM-dd HH:mm:ss";

  // Folders of the built-in templates loaded by name.
  static inline const std::string RESOURCE_ROOT_FOLDER = "Prefabs/Root";
  static inline const std::string RESOURCE_CHARACTER_FOLDER = "Prefabs/Character";
  static inline const std::string RESOURCE_NPC_FOLDER = "Prefabs/Npc";

  // Local files, relative to the documents folder.
  static inline const std::string FILE_REQUESTKEYWORDINFO = "LocalRequestKeywordInfo.json";
  static inline const std::string FILE_MARKETKEYWORDINFO = "LocalMarketKeywordInfo.json";
  static inline const std::string FILE_SHOPNPCLOCALINFO = "LocalShopNpcLocalInfo.json";
  static inline const std::string FILE_SHOPTAGCHECKINFO = "LocalShopTagCheckInfo.json";
  static inline const std::string FILE_INVITEINFO = "LocalInviteInfo.json";
  static inline const std::string FILE_GAMEOPTION = "LocalGameOption.json";
  static inline const std::string FILE_NGWORD = "NGwords.txt";
  static inline const std::string FILE_LOCALNOTIFICATION = "LocalNotification.json";
  static inline const std::string FILE_BOOKKEYWORDINFO = "LocalBookKeywordInfo.json";
  static inline const std::string FOLDER_IMAGECASHING = "CashingImages";
  // Repeats the folder name of FOLDER_IMAGECASHING as a literal, so the two must change together.
  // The spelling is part of the name on disk; another one would not find files already saved.
  static inline const std::string FILE_IMAGECASHING_LIST = "CashingImages/LocalImageCahsingInfo.json";
  static inline const std::string FILE_ARTICLE_INFO = "LocalArticleInfo.json";

  // Settable defaults and game-wide flags (all put back by the global reset).
  static inline bool UseSortingOrder = true;
  static inline int32_t FpsLow = 15;
  static inline int32_t FpsHigh = 30;
  static inline bool IsStartTutorial = false;
  static inline bool TUTO_LOCK_CAMERADRAG = false;
  static inline bool TUTO_LOCK_LONGTOUCH = false;
  static inline bool TUTO_LOCK_UISCROLL = false;
  static inline int32_t TUTO_TargetItemId = 0;
  static inline std::string TUTO_Target_ButtonName;
  static inline int32_t TUTO_LongTouch_TargetItemId = 0;
  static inline bool GetNewItem = false;
  static inline bool Success_Update_Collection_Achieve = false;
  static inline bool hasAchieveGSM = false;
  static inline bool BUY_SET_GOODS_TOTAL = false;
  static inline bool DAILYMISSON_ISUPDATED = false;

  // Assigns the same values as the initialisers above. The two lists are kept in step by hand: a
  // new flag needs a line in Reset too, or it keeps its value through a global reset.
  static void Reset();
};
