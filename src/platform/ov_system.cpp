/*
 * Forwards each static read to the one OVSystemInternal instance, so the first call builds that
 * instance and later ones reuse it until a Reset.
 */
#include "platform/ov_system.h"

#include "platform/ov_system_internal.h"

std::string OVSystem::deviceId() { return OVSystemInternal::instance()->deviceId(); }
std::string OVSystem::networkType() { return OVSystemInternal::instance()->networkType(); }
std::string OVSystem::countryCode() { return OVSystemInternal::instance()->countryCode(); }
std::string OVSystem::languageCode() { return OVSystemInternal::instance()->languageCode(); }
std::string OVSystem::deviceModel() { return OVSystemInternal::instance()->deviceModel(); }
