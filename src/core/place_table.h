#pragma once
// Places 0, 1, … of things a caller keeps in order (in a vector of its own), found again by
// a hash of what they hold: the caller hashes, the table narrows the search to the places
// added under that hash, and the caller says which of them holds the same thing. Nothing the
// places hold is copied into the table, and adding a place allocates nothing once the table
// has room.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qinghe {

// A quick hash of a text, eight bytes at a time (places are checked against what they
// hold, so a rare collision costs only a comparison).
inline std::uint64_t hash_of_text(std::string_view text) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, text.data() + at, text.size() - at);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 29);
}

class PlaceTable {
  public:
    // Makes room for `count` places without growing.
    void reserve(std::size_t count) {
        if (2 * count > slots_.size())
            rebuild(std::bit_ceil(std::max<std::size_t>(16, 2 * count)));
    }

    // The first place added under `hash` for which `holds_same(place)` is true.
    template <typename HoldsSame>
    std::optional<std::uint32_t> find(std::uint64_t hash, HoldsSame holds_same) const {
        if (slots_.empty())
            return std::nullopt;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = start(hash);; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.place == kEmpty)
                return std::nullopt;
            if (slot.hash == hash && holds_same(slot.place))
                return slot.place;
        }
    }

    void add(std::uint64_t hash, std::uint32_t place) {
        if (2 * (count_ + 1) > slots_.size())
            rebuild(std::max<std::size_t>(16, 2 * slots_.size()));
        put(hash, place);
        ++count_;
    }

    void clear() {
        slots_.assign(slots_.size(), Slot{});
        count_ = 0;
    }

  private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t place = kEmpty;
    };

    // The hash's high bits after a multiplication: a weak hash still spreads over the slots.
    std::size_t start(std::uint64_t hash) const {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void put(std::uint64_t hash, std::uint32_t place) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = start(hash);
        while (slots_[at].place != kEmpty)
            at = (at + 1) & mask;
        slots_[at] = {hash, place};
    }
    // Slots stay at most half full, so a search ends soon at an empty one.
    void rebuild(std::size_t size) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(size, Slot{});
        shift_ = 64 - std::countr_zero(size);
        for (const Slot& slot : old) {
            if (slot.place != kEmpty)
                put(slot.hash, slot.place);
        }
    }

    std::vector<Slot> slots_;  // a power of two of them
    int shift_ = 64;
    std::size_t count_ = 0;
};

}  // namespace qinghe
