#pragma once
// The engine layers the game assigns cameras, ray casts and objects to, and the sorting-layer
// names sprites, skeletons, balloons and effects draw in.

#include <cstdint>
#include <string>

#include "runtime/base/enum_names.h"

// Layer indexes looked up by name on first use; -1 when the project has no such layer.
class QmGameLayer {
 public:
  static int UI();
  static int Field();
  static int BuildObject();
  static int Character();
  // Looks the names up again on the next read (tests change the layer table).
  static void Reset();
};

struct QmSortingLayer {
  static inline const std::string Default = "Default";
  static inline const std::string Background = "Background";
  static inline const std::string CarpetShadow = "CarpetShadow";
  static inline const std::string Carpet = "Carpet";
  static inline const std::string Shadow = "Shadow";
  static inline const std::string FieldFlat = "FieldFlat";
  static inline const std::string Field = "Field";
  static inline const std::string FieldOver = "FieldOver";
  static inline const std::string Balloon = "Balloon";
  static inline const std::string UI = "UI";
};

// The member names are the sorting-layer names.
#define QM_SORTING_LAYER_MEMBERS(X)                                                        \
  X(Default, 0)                                                                            \
  X(Background, 1) X(CarpetShadow, 2) X(Carpet, 3) X(Shadow, 4) X(FieldFlat, 5) X(Field, 6) \
      X(FieldOver, 7) X(Balloon, 8) X(UI, 9)
RT_ENUM(eQmSortingLayer, int32_t, QM_SORTING_LAYER_MEMBERS);

// The rectangle kinds of the field's depth checker, stored in its records by name; Max is no kind.
#define QM_NGUI_RECT_KIND_MEMBERS(X) X(Small, 0) X(Large, 1) X(Preview, 2) X(Max, 100)
RT_ENUM(eNGUIRectKind, int32_t, QM_NGUI_RECT_KIND_MEMBERS);
