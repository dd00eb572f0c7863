#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

/// A hash of everything a drawing depends on, built field by field (FNV-1a): equal keys on two
/// frames mean the same pixels, so what was drawn can be reused.
class DrawKey {
public:
    template <class T>
    DrawKey& Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        return AddBytes(bytes, sizeof(T));
    }
    DrawKey& Add(std::string_view text) { return Add(text.size()).AddBytes(text.data(), text.size()); }
    std::uint64_t Value() const { return value_; }

private:
    DrawKey& AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
        return *this;
    }
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
