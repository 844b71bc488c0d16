#pragma once

#include "plugin/host_texts.h"

namespace plugin {

// Acknowledges a press of the status button and answers it with the report. Ignores every other
// event.
int OnEventMessage(const HostTexts<7>& texts);

}  // namespace plugin
