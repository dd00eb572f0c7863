/*
 * Gives each object a life token and the next instance id, from 1.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<const char>('\0')), id_(nextInstanceId++) {}

Object::~Object() = default;

}  // namespace engine
