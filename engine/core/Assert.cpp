/*
 * Logs the place, message and condition text of a broken assertion, then aborts, so control never
 * returns to the caller.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    Log::Error("assert", std::string(file) + ":" + std::to_string(line) + ": " + message + " (" + condition + ")");
    std::abort();
}

}  // namespace engine
