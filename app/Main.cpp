// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"

wxIMPLEMENT_APP_NO_MAIN(App);

int main(int argc, char** argv) {
    const int status = wxEntry(argc, argv);
    // The toolkit answers a declined start with -1; say why with our own status.
    return status == -1 ? App::FailedStartStatus() : status;
}
