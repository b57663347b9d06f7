/*
 * Holds the one seam to the guild windows, built on first call, with QmNoGuildRowWindows as its
 * fallback.
 */
#include "ui/slots/ports/qm_guild_rows_port.h"

rt::Seam<IQmGuildRowWindows>& GuildRowWindowsSeam() {
  static rt::Seam<IQmGuildRowWindows> seam("IQmGuildRowWindows", "windows", [] {
    return std::shared_ptr<IQmGuildRowWindows>(std::make_shared<QmNoGuildRowWindows>());
  });
  return seam;
}
RT_SEAM_AT_START(GuildRowWindowsSeam);
