// The game's only road to the host layer. Off Android, and when a call fails, each function gives its default.
#pragma once

#include <optional>
#include <string>

namespace hg {

// Texts of '^'-separated fields; docs/host.md explains them.
std::string LangBridge_GetDeviceInfor(int request);
std::string LangBridge_GetMediaCode();
// Opens the host's activity, whose rewards arrive through ActiveCallBack.
std::string LangBridge_GetActiveInfor(int request);

// Starts a payment. The callback is the name of the entry point that takes the answer: "PayCallBack".
void LangBridge_DoPay(const std::string& payCode, const std::string& callback, std::optional<bool> flag = {},
                      bool isRepeat = true, bool fifth = true);
bool LangBridge_HasPayGoods(const std::string& payCode);

// Sets both sound switches to the host's sound setting, and gives that setting.
bool LangBridge_SetSoundOpt();

// The host's own pages.
void LangBridge_OpenQuitAlert();
void LangBridge_MoreGame();
void LangBridge_Login();
void LangBridge_ServiceChat();
void LangBridge_ServiceTel();

enum class ELevelReport { Started = 1, Lost = 2, Won = 3 };

// Reports. ScriptLog masks the device's ids wherever the text holds them.
void LangBridge_ScriptLog(const std::string& text);
void LangBridge_Event(const std::string& id, const std::string& label, const std::string& value);
void LangBridge_LevelInfo(ELevelReport kind, int levelId);
// Answers one of the host's progress questions through its method of that name, such as "SetHeroLvl".
void LangBridge_Report(const std::string& method, int value);

void LangBridge_Vibrate();
// Asks the host to share a message; it replies through LangBridge_CallBack.
void LangBridge_Call();
void LangBridge_CallBack(const std::string& text);

} // namespace hg
