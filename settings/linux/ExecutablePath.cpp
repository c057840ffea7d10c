#include "settings/ExecutablePath.h"

std::filesystem::path GetExecutablePath() { return std::filesystem::read_symlink("/proc/self/exe"); }
