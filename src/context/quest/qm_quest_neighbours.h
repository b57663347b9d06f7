#pragma once
// What the quest log and the tutorial flags ask of the subsystems above them: the promotions
// answering a tutorial save (TutorialPromotionSeam) and attribution (TutorialCompleteTrackingSeam,
// which the client's wiring fills). The quest windows and the home screen's icon group listen to
// CDQuest's signals; the field's NPCs are the field AI's and the tutorial's rewards the
// tutorial's (context/field, context/qm_context_tutorial.h).

#include <functional>

#include "runtime/base/seam.h"

struct SaveTutorialRes;

// The tutorial-save response's promotions.
using QmTutorialPromotion = std::function<void(const SaveTutorialRes&)>;
rt::Seam<QmTutorialPromotion>& TutorialPromotionSeam();

// Attribution: the home-screen tutorial was completed.
using QmTutorialCompleteTracking = std::function<void()>;
rt::Seam<QmTutorialCompleteTracking>& TutorialCompleteTrackingSeam();
