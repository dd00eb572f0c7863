#include "game/foundation/AddressText.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {
// Ours are under a hundred characters; a longer one is damage, not an address.
constexpr std::size_t MAX_ADDRESS_BYTES = 2048;
}  // namespace

bool IsAddressText(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return !text.empty() && text.size() <= MAX_ADDRESS_BYTES &&
           std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}
