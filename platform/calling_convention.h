#pragma once

// The calling convention of the Windows API and of COM, where there is one.
#ifdef _WIN32
#define SYSTEM_CALL __stdcall
#else
#define SYSTEM_CALL
#endif
