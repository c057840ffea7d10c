#include "ui/TrayLeftPress.h"

bool TrayLeftPress::IsNewPress() { return true; }
