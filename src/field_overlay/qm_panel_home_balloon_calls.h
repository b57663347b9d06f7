#pragma once
// Single calls on the home's object balloons, made while the field's balloon panel is there
// (none without it).

class CDFieldObject;

// A crafting tool whose upgrade ended shows its crafting balloon again.
void QmPanelUpgradeFinishedBalloon(const CDFieldObject& record);
// The summon balloons are rebuilt when NPCs come and go.
void QmPanelUpdateSummonNPCBalloon();
// The field-icon option switched: the balloons it hides or shows follow at once.
void QmPanelSettingFieldIconBalloons();
// The pets' explore balloons show again.
void QmPanelShowPetExploreBalloons();
