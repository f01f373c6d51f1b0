#pragma once
// A byte string that keeps its first `Inline` bytes inside the object and goes to the heap
// only beyond them: the storage of content (content.h), which a batch builds, copies into
// its records and frees a few hundred times, and whose questions are almost all shorter than
// that. A copy into a string already holding as many bytes keeps its storage, as clear() does.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace qinghe {

template <std::size_t Inline>
class InlineBytes {
  public:
    InlineBytes() = default;
    InlineBytes(const InlineBytes& other) { assign(other.view()); }
    InlineBytes(InlineBytes&& other) noexcept { take(other); }
    InlineBytes& operator=(const InlineBytes& other) {
        if (this != &other)
            assign(other.view());
        return *this;
    }
    InlineBytes& operator=(InlineBytes&& other) noexcept {
        if (this == &other)
            return *this;
        if (other.on_heap()) {
            release();
            take(other);
        } else {
            // Bytes kept inside the other are copied; storage of this one's own is kept.
            std::memcpy(data_, other.data_, other.size_);
            size_ = other.size_;
            other.size_ = 0;
        }
        return *this;
    }
    ~InlineBytes() { release(); }

    std::string_view view() const { return {data_, size_}; }
    const char* data() const { return data_; }
    char* data() { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char& back() { return data_[size_ - 1]; }

    void clear() { size_ = 0; }
    void push_back(char c) {
        if (size_ == capacity_)
            grow(1);
        data_[size_++] = c;
    }
    // `count` more bytes at the end, for the caller to write; their address.
    char* extend(std::size_t count) {
        if (capacity_ - size_ < count)
            grow(count);
        char* const at = data_ + size_;
        size_ += static_cast<std::uint32_t>(count);
        return at;
    }
    // `bytes` may be some of this string's own.
    void append(std::string_view bytes) {
        // An empty view may hold a null pointer, which memmove may not be handed.
        if (bytes.empty())
            return;
        if (capacity_ - size_ < bytes.size() && owns(bytes.data())) {
            const auto offset = static_cast<std::size_t>(bytes.data() - data_);
            grow(bytes.size());
            bytes = std::string_view(data_ + offset, bytes.size());
        }
        std::memmove(extend(bytes.size()), bytes.data(), bytes.size());
    }
    void assign(std::string_view bytes) {
        size_ = 0;
        append(bytes);
    }

  private:
    bool on_heap() const { return data_ != local_; }
    bool owns(const char* byte) const {
        return !std::less<const char*>()(byte, data_) &&
               std::less<const char*>()(byte, data_ + size_);
    }
    void release() {
        if (on_heap())
            delete[] data_;
        data_ = local_;
        capacity_ = Inline;
        size_ = 0;
    }
    // `other`'s bytes into this empty, inline string; `other` is left empty.
    void take(InlineBytes& other) {
        if (other.on_heap()) {
            data_ = other.data_;
            capacity_ = other.capacity_;
            other.data_ = other.local_;
            other.capacity_ = Inline;
        } else {
            std::memcpy(local_, other.local_, other.size_);
        }
        size_ = other.size_;
        other.size_ = 0;
    }
    void grow(std::size_t more) {
        const std::size_t needed = std::size_t{size_} + more;
        if (needed > UINT32_MAX / 2)
            throw std::length_error("content beyond 2 GB");
        std::size_t capacity = 2 * std::size_t{capacity_};
        if (capacity < needed)
            capacity = needed;
        char* const bytes = new char[capacity];
        std::memcpy(bytes, data_, size_);
        if (on_heap())
            delete[] data_;
        data_ = bytes;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    char* data_ = local_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = Inline;
    char local_[Inline];
};

}  // namespace qinghe
