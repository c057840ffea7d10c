// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <span>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/MemoryArenas.h"
#include "app/RemoteControl.h"
#include "app/StartingConsole.h"
#include "app/ToolkitBackend.h"
#include "core/Log.h"

wxIMPLEMENT_APP_NO_MAIN(App);

namespace {

// GNU programs' status for a command line they do not understand.
constexpr int MisuseStatus = 2;

int RunToolkit(char* programName, bool verbose) {
    // Our own log lines then carry the details text of each error as well.
    Core::SetVerboseLog(verbose);
    // Only what was understood is passed on: the toolkit's own parser knows --verbose.
    static char verboseSwitch[] = "--verbose";
    std::vector<char*> arguments{programName};
    if (verbose) arguments.push_back(verboseSwitch);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    const int status = wxEntry(count, arguments.data());
    // The toolkit answers a declined start with -1; say why with our own status.
    return status == -1 ? App::FailedStartStatus() : status;
}

}  // namespace

int main(int argc, char** argv) {
    UseOneMemoryArena();  // before any thread starts
    const CommandLineRequest request = ReadCommandLine(std::span<char* const>(argv, argc));
    // What the command line prints, the answers and the failures of an action.
    if (request.action != CommandLineRequest::Action::Run || request.remote) UseStartingConsole();
    switch (request.action) {
        case CommandLineRequest::Action::ShowHelp:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case CommandLineRequest::Action::ShowVersion:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case CommandLineRequest::Action::Misuse:
            std::fprintf(stderr, "sonari: %s\n", request.misuse.c_str());
            std::fputs(UsageText().c_str(), stderr);
            return MisuseStatus;
        case CommandLineRequest::Action::Run:
            break;
    }
    if (request.remote) {
        std::string error;
        switch (SendToRunningSonari(*request.remote, error)) {
            case SendResult::Delivered:
                return 0;
            case SendResult::Failed:
                std::fprintf(stderr, "sonari: the running Sonari did not take the request: %s\n", error.c_str());
                return 1;
            case SendResult::NoneRunning:
                // Nothing to end; anything else is done by the Sonari this starts.
                if (request.remote->action == RemoteRequest::Action::Quit) return 0;
                App::SetStartRequest(*request.remote);
                break;
        }
    }
    ChooseToolkitBackend();
    static char fallbackName[] = "sonari";
    return RunToolkit(argc > 0 && argv[0] ? argv[0] : fallbackName, request.verbose);
}
