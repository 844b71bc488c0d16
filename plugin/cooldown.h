#pragma once

#include <string>
#include <string_view>

// 冷却CD.ini: for each user, the time of the last press that was accepted.
namespace plugin {

// False while the user's cooldown runs. Otherwise it starts anew.
bool TryStartCooldown(const std::string& userId);

// The user's key in the file. The ID comes from outside, so each byte that would mean something
// to an INI file is written as %XX; an ordinary ID is its own key.
std::string CooldownKey(std::string_view userId);

}  // namespace plugin
