// platform/system test hooks: only tests include this header.
#pragma once

namespace nivora::sys::testing {

// Forgets the trace target, so that the next Trace reads NIVORA_TRACE again as at the first use.
void ForgetTraceTarget();

// Forgets that the session ended, so that message boxes show again.
void ForgetSessionEnd();

}  // namespace nivora::sys::testing
