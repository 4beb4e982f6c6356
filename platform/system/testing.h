// platform/system test hooks: only tests include this header.
#pragma once

namespace nivora::sys::testing {

// Forgets the trace target, so that the next Trace reads NIVORA_TRACE again as at the first use.
void ForgetTraceTarget();

}  // namespace nivora::sys::testing
