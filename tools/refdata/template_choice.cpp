#include "refdata/template_choice.h"

#include <algorithm>
#include <string>

#include "refdata/glyph_labels.h"

namespace ventrolo::refdata {

namespace {

bool SameInk(const reader::InkMask& a, const reader::InkMask& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.ToRuns() == b.ToRuns();
}

std::vector<reader::InkMask> Distinct(const std::vector<reader::InkMask>& all) {
    std::vector<reader::InkMask> distinct;
    for (const auto& mask : all) {
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const reader::InkMask& d) { return SameInk(d, mask); })) {
            distinct.push_back(mask);
        }
    }
    return distinct;
}

}  // namespace

std::vector<reader::InkMask> ChooseTemplates(const std::vector<reader::InkMask>& renderings,
                                             int count) {
    const std::vector<reader::InkMask> pool = Distinct(renderings);
    std::vector<reader::InkMask> chosen;
    if (pool.empty() || count <= 0) {
        return chosen;
    }
    const size_t n = pool.size();
    std::vector<std::vector<int32_t>> score(n, std::vector<int32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            score[i][j] = reader::GlyphScore(pool[i], pool[j]);
        }
    }
    std::vector<size_t> picked;
    auto total = [&](size_t i) {
        int64_t sum = 0;
        for (size_t j = 0; j < n; ++j) {
            sum += score[i][j];
        }
        return sum;
    };
    size_t first = 0;
    for (size_t i = 1; i < n; ++i) {
        if (total(i) > total(first)) {
            first = i;
        }
    }
    picked.push_back(first);
    while (picked.size() < std::min(n, static_cast<size_t>(count))) {
        size_t next = n;
        int32_t nextBest = 101;
        for (size_t i = 0; i < n; ++i) {
            if (std::find(picked.begin(), picked.end(), i) != picked.end()) {
                continue;
            }
            int32_t best = 0;  // how well the chosen templates already cover this one
            for (size_t p : picked) {
                best = std::max(best, score[i][p]);
            }
            if (best < nextBest) {
                nextBest = best;
                next = i;
            }
        }
        picked.push_back(next);
    }
    for (int k = 0; k < count; ++k) {
        chosen.push_back(pool[picked[static_cast<size_t>(k) % picked.size()]]);
    }
    return chosen;
}

reader::GlyphSet BuildGlyphSet(int32_t number, std::string_view labels, const Samples& samples) {
    reader::GlyphSet set{.number = number, .threshold = kThresholdPercent};
    std::map<char, std::vector<reader::InkMask>> chosen;
    std::map<char, size_t> used;
    for (char label : labels) {
        if (!chosen.count(label)) {
            const auto it = samples.find(label);
            const int count = static_cast<int>(std::count(labels.begin(), labels.end(), label));
            chosen[label] = it == samples.end() ? std::vector<reader::InkMask>{}
                                                : ChooseTemplates(it->second, count);
        }
        const auto& mine = chosen[label];
        if (!mine.empty()) {
            set.templates.push_back({.ink = mine[used[label]++ % mine.size()], .label = label});
        }
    }
    return set;
}

std::vector<std::string> Misreadings(const reader::GlyphSet& set, const Samples& samples) {
    std::vector<std::string> wrong;
    for (const auto& [label, renderings] : samples) {
        const bool inSet =
            std::any_of(set.templates.begin(), set.templates.end(),
                        [&](const reader::GlyphTemplate& t) { return t.label == label; });
        if (!inSet) {
            continue;  // shown by the table, but no template of this set reads it
        }
        for (const auto& mask : renderings) {
            const char read = reader::MatchGlyph(mask, set);
            if (read != label) {
                wrong.push_back(std::string(1, label) + ": read as " + read);
            }
        }
    }
    return wrong;
}

}  // namespace ventrolo::refdata
