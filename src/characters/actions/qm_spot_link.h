#pragma once
// The one link between a character and an action spot. The spot sees a character as an
// IQmSpotCharacter, which each handler owns (QmObjectHandler::SpotCharacter); the character
// sees a spot as an IQmCharacterActionSpot, one per spot for as long as anyone holds it, and
// the character holds the one it is attached to. So the spot's weak link lives as long as the
// handler, and the character's link as long as the attachment.

#include <memory>

class IQmCharacterActionSpot;
class IQmSpotCharacter;
class QmFieldActionCtrl;
class QmObjectHandler;

// The characters' view of a spot: the same object for the same live spot.
std::shared_ptr<IQmCharacterActionSpot> QmCharacterSpotOf(QmFieldActionCtrl* spot);
// The spot behind a characters' view made here; none for another kind of spot.
QmFieldActionCtrl* QmFieldSpotOf(const IQmCharacterActionSpot* spot);
// The spot's view of a handler (made once per handler, owned by it).
std::shared_ptr<IQmSpotCharacter> QmMakeSpotCharacter(QmObjectHandler& handler);
// The handler behind a spot's view made here; none for another kind of character.
QmObjectHandler* QmHandlerOf(const IQmSpotCharacter* character);
