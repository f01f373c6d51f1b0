#pragma once
// The situations the problems are told in, as tables: who, what with its measure word,
// where things come and go, what is sold at which price. A structure draws one entry of a
// table and writes its story from it, so a noun always comes with its own measure word
// (一只鸟, 一本书, 一支铅笔, 一辆车) and a price or a count stays one a pupil meets.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/random_engine.h"

namespace qinghe::word_problems {

struct Thing {
    std::string_view name;
    std::string_view measure;
};

// Things a child keeps and gives away, or that are used up: 小明有5支铅笔，送给同学2支.
// Every scene says the counts it is told with, so no tree holds 368 birds: a place its
// largest count, two groups each one's.
struct Counts {
    std::int64_t fewest = 0;
    std::int64_t most = 0;
    bool hold(std::int64_t low, std::int64_t high) const { return low >= fewest && high <= most; }
};

struct Belonging {
    Thing thing;
    std::string_view gain;  // how more come: "又买了"
    std::string_view lose;  // how some go: "送给同学"
    Counts counts;
};

// A place things come to and go from: 树上有6只小鸟，又飞来3只.
struct Place {
    std::string_view where;
    Thing thing;
    std::string_view come;  // "飞来"
    std::string_view go;    // "飞走"
    Counts counts;
};

// Of one kind, the rest another: 书架上有a本书，其中故事书b本，其余是科技书.
struct Sorted {
    Thing whole;
    std::string_view where;
    std::string_view one;
    std::string_view other;
    Counts counts;
};

// Things packed the same number to a box, a plate, a row: 每盘放5个苹果, 每本书有305页.
struct Packing {
    Thing thing;                      // its name may be empty: 每辆车坐3人
    std::string_view verb;            // "放", "装", "种", "有"
    std::string_view holder;          // "盘", "个花篮", "本书": 每盘, 4盘
    std::string_view holder_measure;  // how the holders are counted in a 列式: 盘, 个, 本
    Counts each;                      // to one holder
    Counts holders;
    bool packs = true;  // 有20个，每盘放5个，可以放几盘 reads well
};

// Those a thing is shared among: 平均分给6个小朋友，每人分几个.
struct Sharers {
    std::string_view counted;  // "个小朋友"
    std::string_view each;     // "人"
    std::string_view measure;  // how they are counted in a 列式: 个
    Counts counts;
};

// People carried with at most so many to a boat or a bus: 每条船最多坐4人.
struct Carrier {
    std::string_view people;   // "名同学去划船"
    std::string_view holder;   // "条船"
    std::string_view measure;  // 条
    std::string_view hire;     // "租"
    Counts each;
};

// Who travels and how fast: 一辆汽车每小时行驶85千米.
struct Traveller {
    std::string_view who;
    std::string_view moves;   // "行驶", "走"
    std::string_view time;    // "小时", "分钟"
    std::string_view length;  // "千米", "米"
    Counts speed;
    Counts times;  // how long a journey of theirs takes
    bool holds(std::int64_t v, std::int64_t t) const {
        return speed.hold(v, v) && times.hold(t, t);
    }
};

// Two groups of people counted together or compared: 一班 and 二班.
struct Groups {
    std::string_view first;
    std::string_view second;
    std::string_view both;   // "两个班"
    std::string_view doing;  // what they do, "参加跳绳", or nothing
    Counts counts;           // of one group
};

// Something sold by the piece, with a price a shop asks, in 元.
struct Ware {
    Thing thing;
    int lowest;  // 元
    int highest;
};

std::span<const std::string_view> children();
std::span<const Belonging> belongings();
std::span<const Place> places();
std::span<const Packing> packings();
std::span<const Groups> groups();
std::span<const Sorted> sorted_things();
std::span<const Ware> wares();
std::span<const Sharers> sharers();
std::span<const Carrier> carriers();
std::span<const Traveller> travellers();

template <typename T>
const T& pick(RandomEngine& random, std::span<const T> table) {
    return table[random_index(random, static_cast<std::uint32_t>(table.size()))];
}

// One entry whose counts hold [low, high], as likely as each other; nothing when none does.
template <typename T>
const T* pick_fitting(RandomEngine& random, std::span<const T> table, std::int64_t low,
                      std::int64_t high) {
    std::uint32_t fitting = 0;
    for (const T& entry : table)
        fitting += entry.counts.hold(low, high) ? 1 : 0;
    if (fitting == 0)
        return nullptr;
    std::uint32_t left = random_index(random, fitting);
    for (const T& entry : table)
        if (entry.counts.hold(low, high) && left-- == 0)
            return &entry;
    return nullptr;
}

// Two different children.
std::array<std::string_view, 2> two_children(RandomEngine& random);

}  // namespace qinghe::word_problems
