#pragma once
// What the step kinds share: the live test, the skip flag, the save at a step, and the frame
// waits they are written with.

#include <cstdint>

#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class QmTutorialManager;
class QmTask_TutorialStep;

// The network kind is the platform service (every other kind saves through the local path).
bool QmTutorialIsLive();
// The player already completed the save point.
bool QmTutorialSavePointDone(int32_t savePointId);
// The manager's skip flag (set after a failed item check); false without a manager.
bool QmTutorialSkipping();

// The step save: nothing when the save point is already done. Live, the save request runs and
// the step goes on once it ended, whatever the answer (saved, already saved, refused and given
// up after the retry box, or no answer past the watchdog), so no step waits for ever; local,
// the manager's local save with the finish flag.
rt::Routine QmTutorialStepSave(int32_t baseId, int32_t savePointId, bool finish);

// After a step saved, the skip flag (when set) takes the step's IgnoreNextSteps.
void QmTutorialAfterSave(const QmTask_TutorialStep& step);

// The frame waits of the step kinds. A fixed-update tick is one frame of the loop here.
rt::Routine QmTutorialWaitFrames(int frames);
rt::Routine QmTutorialWaitSeconds(float seconds);
