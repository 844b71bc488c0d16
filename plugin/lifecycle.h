#pragma once

#include <string>

#include "plugin/host_texts.h"

// The plug-in has no state of its own and refuses no call in any order.
namespace plugin {

// False when there is no memory for the globals; the library must not be used then.
bool OnLoad();
bool ConstructGlobals();
void ReleaseGlobals();

// Each buffer that is not null gets at most 256 bytes. 0 when the table does not parse, else 1.
int OnInit(char* nameBuffer, char* authorBuffer, const std::string& apiTable);

void OnEnable();
void OnDisable();
void OnUninit();

// Returns when the window has closed, or at once when it is open already.
void OnSetting();

int OnGuildMessage(const HostTexts<10>& texts);

}  // namespace plugin
