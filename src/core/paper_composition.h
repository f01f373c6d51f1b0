#pragma once
// What a composed paper (组卷) is made of, as the window edits it and the settings file keeps
// it: ordered sections, each a catalog row or the four-operations drill with its settings and
// a question count, optionally points per question, under one title. Making a paper of it is
// catalog/composition.h.

#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// The drill's section key, alone or followed by its settings: "四则运算,numbers=3,ops=+-,max=20".
inline constexpr std::string_view kDrillSectionKey = "四则运算";
inline constexpr int kMaxSections = 20;
inline constexpr int kMaxSectionQuestions = 100;
inline constexpr int kMaxSectionPoints = 100;

struct CompositionSection {
    std::string key;  // a catalog row's generator key, or the drill's section text
    int count = 10;   // questions, 1 … kMaxSectionQuestions
    int points = 0;   // per question, 0 … kMaxSectionPoints; 0: none

    bool operator==(const CompositionSection&) const = default;
};

struct Composition {
    std::string title;  // empty: the rows' stages and the date
    std::vector<CompositionSection> sections;

    bool operator==(const Composition&) const = default;
};

}  // namespace qinghe
