#pragma once
#include <nlohmann/json.hpp>

/// True when a value read from a links file can be an address: a string, not empty, of a
/// sane length, without control characters.
bool IsAddressText(const nlohmann::json& value);
