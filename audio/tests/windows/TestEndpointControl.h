// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The test endpoint's control program (test-endpoint/ControlProgram.cpp),
// run as a process of its own: what another client or the system does to
// the endpoint the backend uses, and what the endpoint holds.
namespace TestEndpoint {

// The program's output for `arguments` (plain ASCII), without its last line break; a
// failure of the test when it exits with another status than 0.
std::string Control(const std::string& arguments);

// The ids of the devices of a fresh test endpoint, in its order.
inline const std::string speakers = "{0.0.0.00000000}.{5d1c7e10-0001-4a53-9e61-536f6e617269}";
inline const std::string headphones = "{0.0.0.00000000}.{5d1c7e10-0002-4a53-9e61-536f6e617269}";
inline const std::string microphone = "{0.0.1.00000000}.{5d1c7e10-0003-4a53-9e61-536f6e617269}";

}  // namespace TestEndpoint
