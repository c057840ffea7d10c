// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/tests/OtherClient.h"

namespace {

// The helper's path comes first, as the program to start, and the caller's arguments follow.
std::vector<std::string> GrabHolder(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{SONARI_GRAB_HOLDER};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace

// Relies on process_ being declared before answer_: members are initialised in declaration order,
// and the line is read from the started child.
OtherClient::OtherClient(const std::vector<std::string>& arguments)
    : process_(GrabHolder(arguments), ChildProcess::Piped()), answer_(process_.ReadLine()) {}

bool OtherClientCanGrab(const std::string& keySymbol, const std::string& modifiers) {
    OtherClient client({"try", keySymbol, modifiers});
    return client.Wait() == 0 && client.Answer() == "grabbed";
}
