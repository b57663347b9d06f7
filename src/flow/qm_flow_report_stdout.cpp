/*
 * Prints and flushes each report line, so it appears at once.
 */
#include "flow/qm_flow_report_stdout.h"

#include <cstdio>
#include <string>

QmFlowReport MakeQmStdoutFlowReport() {
  return [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
}
