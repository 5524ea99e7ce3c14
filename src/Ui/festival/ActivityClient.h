// The game's exchanges with the activity web service. Without a host for it nothing is sent.
#pragma once

#include <string>

namespace hg {

// Asks whether the festival runs; a yes sets g_ActivityOpen later.
void CheckOnlineActivity();

// Sends a complaint, and says so once the service has it.
void CallOnlineService(const std::string& phone, const std::string& message);

} // namespace hg
