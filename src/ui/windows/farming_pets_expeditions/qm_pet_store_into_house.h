#pragma once
// Storing a pet into the house, from the house's tooltip and from the pet information popup.

#include <memory>

class CDPet;
class QmMsgBox;

// Storing a pet into the house: at once with a free place; a full house offers its next step
// (7325, then the expansion popup) or says it cannot grow (7326). Returns the box it asked.
std::shared_ptr<QmMsgBox> QmStorePetIntoHouse(const std::shared_ptr<CDPet>& pet);
