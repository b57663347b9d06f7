/*
 * Creates the promotion and completion tracking seams on first use and hands out the same object
 * afterwards, so filler and caller meet.
 */
#include "context/quest/qm_quest_neighbours.h"

rt::Seam<QmTutorialPromotion>& TutorialPromotionSeam() {
  static rt::Seam<QmTutorialPromotion> seam("TutorialPromotionSeam", "promotions and commerce requests");
  return seam;
}
RT_SEAM_AT_START(TutorialPromotionSeam);

rt::Seam<QmTutorialCompleteTracking>& TutorialCompleteTrackingSeam() {
  static rt::Seam<QmTutorialCompleteTracking> seam("TutorialCompleteTrackingSeam");
  return seam;
}
RT_SEAM_AT_START(TutorialCompleteTrackingSeam);
