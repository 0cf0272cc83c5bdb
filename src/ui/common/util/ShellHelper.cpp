/*
 * Runs a command line through bash and returns its exit code, output and error text. The line is a
 * single argument after `-c`, so bash itself reads the quotes, pipes and variables in it.
 */
#include "ui/common/util/ShellHelper.h"

#include "engine/device/Device.h"

namespace Velquor {

ShellHelper::ShellResult ShellHelper::Bash(const std::string& cmd) {
    const ProcessResult result = Device::RunProcess({"/bin/bash", "-c", cmd});
    return {result.exitCode, result.output, result.error};
}

}  // namespace Velquor
