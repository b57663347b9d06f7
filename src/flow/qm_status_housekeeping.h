#pragma once
// QmStatusHousekeeping: the status manager's per-frame housekeeping. Other components ask for
// an unloading of unused assets or a collection through the flags below; each runs at most once
// per accumulated second of fixed steps. The back key takes its first taker, or asks to quit.

#include "flow/qm_game_status.h"

class QmStatusHousekeeping {
 public:
  // Every frame, in this order: the requests, the unloading and collection, the back key.
  void Update(eQmGameStatus status);
  // The flags back to their start (tests).
  static void ResetRequests();

  // ---- Requests of other components ----
  static inline bool Need_UnLoad = false;
  static inline bool Need_GC = false;
  static inline bool IsGC_TextureDestroy = false;
  static inline bool IsGC_RendererClippingByNGUI = false;
  static inline bool IsGC_Tk2dMaterialMgr = false;
  static inline bool IsGC_SkeletonDataMgr = false;
  static inline bool IsGC_RoomEdit = false;
  static inline bool IsGC_UIModeInit = false;
  static inline bool IsGC_ImageUrlLoadMgr = false;

  // Counted runs, for tests and the log.
  int UnloadCount() const { return unloadCount_; }
  int CollectCount() const { return collectCount_; }

  float texture_GCElapsedSeconds = 0;
  float min_GCElapsedSeconds = 0;
  float min_UnLoadElapsedSeconds = 0;

 private:
  void HouseKeeping();
  void BackKey(eQmGameStatus status);

  int unloadCount_ = 0;
  int collectCount_ = 0;
};
