#pragma once

/// BIMBLY_ASSERT(condition, message): stops a debug or sanitizer build at a programmer error (a
/// call the code around it should never make), naming the condition, the place and why. A
/// release build compiles it out, and the code after it keeps its soft way out. Bad outside
/// data is never asserted: it is a log line and a safe default where it is read.
#ifdef BIMBLY_ASSERTS
#define BIMBLY_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::engine::AssertFailed(#condition, message, __FILE__, __LINE__))
#else
#define BIMBLY_ASSERT(condition, message) static_cast<void>(sizeof(condition))
#endif

namespace engine {

/// Logs the broken assertion and aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine
