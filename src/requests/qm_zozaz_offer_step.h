#pragma once
// The start of play's offer steps (flow/qm_flow_ports.h's QmFlowOffers): the fetch, and the
// show of every fetched offer.

#include "runtime/engine/routine.h"

rt::Routine QmZozazOfferStep(bool show);
