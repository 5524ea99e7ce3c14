// The game's exchanges with the activity web service; docs/activity-service.md describes them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hg {

// Asks whether the festival runs; a yes sets g_ActivityOpen later.
void CheckOnlineActivity();

// --- These three ask for the current pop-up: once that is gone, their answer is dropped ---

// Each opens its screen if the service allows it.
void checkActivityGamble();
void checkActivityRedeemCode();
// Asks leave for one spin of the festival's wheel. The answer may change the wheel's odds.
void GetZhuanpanPro(std::function<void()> granted, std::function<void()> refused);

// Asks the player for a phone number, and the service to pay it the credit won with that row of the wheel.
void ExchangeOnlineItem(int row, std::int64_t yuan);

// Grants what a valid code is worth.
void RedeemCodeItem(const std::string& code);

// Sends a complaint, and says so once the service has it.
void CallOnlineService(const std::string& phone, const std::string& message);

} // namespace hg
