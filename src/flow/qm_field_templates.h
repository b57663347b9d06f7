#pragma once
// QmFieldTemplates: the shown field's scenery. Loading another field's replaces it: the old
// template and its bundle go, memory is freed (with a paced wait on low-memory devices), the new
// template is made; the progress bar only moves forward.

#include <cstdint>
#include <memory>

#include "runtime/engine/game_object.h"
#include "runtime/engine/routine.h"

class QmProgressPrint;

class QmFieldTemplates {
 public:
  // The field whose scenery is shown (0: none), as the field world's tile manager would tell it.
  static inline int32_t ShownFieldId = 0;
  static constexpr int32_t kDestroyAllDespawned = 2048;

  // `memoryKind` is the device memory class (1: low, which waits between the two).
  rt::Routine _FieldPrefabLoading(int32_t fieldId, int32_t option, std::shared_ptr<QmProgressPrint> print,
                                  int32_t memoryKind);
  rt::GameObject* ShownField() const { return shownField_.Get(); }

 private:
  rt::Ref<rt::GameObject> shownField_;
  bool fieldMade_ = false;  // the shown field has a scenery object (which a scene change destroys)
};
