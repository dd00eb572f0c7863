#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

/// A lock-free ring of floats between exactly one producer thread and one consumer thread
/// (the main thread and an audio device callback). Neither side ever blocks.
class SpscRing {
public:
    explicit SpscRing(std::size_t capacity) : buffer_(capacity + 1) {}

    /// Producer: copies as many as fit; returns how many were written.
    std::size_t Push(const float* data, std::size_t count) {
        const std::size_t write = write_.load(std::memory_order_relaxed);
        const std::size_t read = read_.load(std::memory_order_acquire);
        const std::size_t size = buffer_.size();
        const std::size_t free = (read + size - write - 1) % size;
        count = std::min(count, free);
        const std::size_t first = std::min(count, size - write);
        std::copy_n(data, first, buffer_.data() + write);
        std::copy_n(data + first, count - first, buffer_.data());
        write_.store((write + count) % size, std::memory_order_release);
        return count;
    }

    /// Consumer: copies up to `count`; returns how many were read.
    std::size_t Pop(float* out, std::size_t count) {
        const std::size_t read = read_.load(std::memory_order_relaxed);
        const std::size_t write = write_.load(std::memory_order_acquire);
        const std::size_t size = buffer_.size();
        const std::size_t available = (write + size - read) % size;
        count = std::min(count, available);
        const std::size_t first = std::min(count, size - read);
        std::copy_n(buffer_.data() + read, first, out);
        std::copy_n(buffer_.data(), count - first, out + first);
        read_.store((read + count) % size, std::memory_order_release);
        return count;
    }

    /// Either side: how many values are waiting (a snapshot).
    std::size_t Size() const {
        const std::size_t size = buffer_.size();
        return (write_.load(std::memory_order_acquire) + size - read_.load(std::memory_order_acquire)) % size;
    }
    std::size_t Capacity() const { return buffer_.size() - 1; }

private:
    std::vector<float> buffer_;
    std::atomic<std::size_t> write_{0};
    std::atomic<std::size_t> read_{0};
};

}  // namespace engine
