/*
 * Cuts labelled glyph samples from a screenshot, guided by the JSON file beside it. Each entry
 * names a region, the kind of text and the text itself; the region is reduced to its ink by
 * colour, cut into glyphs, and the glyphs are paired with the text's characters by position.
 * Samples are added to the caller's sets, so many shots can build up one collection.
 */
#include "refdata/glyph_samples.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "pngio/png_io.h"
#include "reader/card_reading.h"
#include "reader/pay_table_reading.h"
#include "reader/text_recog.h"

namespace ventrolo::refdata {

namespace {

using platform::MakePixel;
using platform::Pixel;

// How the reader reads each kind of text: its ink and how far a pixel may lie from it.
struct Reading {
    Pixel ink;
    int32_t tolerance;
};

constexpr Pixel kWhite = MakePixel(255, 255, 255);
constexpr Pixel kTokenInk = MakePixel(222, 210, 171);
constexpr Pixel kWinInk = MakePixel(255, 190, 36);  // the bet lettering, drawn in gold

Rect RectOf(const nlohmann::json& r) {
    return {r.at("left").get<int32_t>(), r.at("top").get<int32_t>(), r.at("right").get<int32_t>(),
            r.at("bottom").get<int32_t>()};
}

// The labels of the glyphs a text cuts into: a ten is two glyphs both labelled "1", and
// the thousands separator is a glyph of no label.
std::string GlyphLabels(const std::string& what, const std::string& text) {
    // Both halves of a ten thus join the samples of '1'. Other kinds of text keep their characters
    // as written.
    if (what == "rank" && text == "T") {
        return "11";
    }
    return text;
}

}  // namespace

// Samples stored before a failing entry stay in `sets`, so after a false return the sets may be
// partly filled.
bool AddShotSamples(const std::filesystem::path& json, SampleSets& sets, std::string& error) {
    nlohmann::json shot;
    {
        std::ifstream in(json);
        // The last argument turns parse exceptions off: a file that cannot be opened or parsed
        // gives a discarded value, which the check below catches.
        shot = nlohmann::json::parse(in, nullptr, false);
    }
    if (shot.is_discarded() || !shot.contains("glyphs")) {
        error = json.string() + ": not a shot description with glyphs";
        return false;
    }
    platform::Bitmap page;
    if (!pngio::ReadPng(std::filesystem::path(json).replace_extension(".png"), page, error)) {
        return false;
    }
    for (const auto& g : shot.at("glyphs")) {
        const std::string what = g.at("what");
        const std::string text = g.at("text");
        Reading reading{};
        Samples* samples = nullptr;
        if (what == "rank" || what == "suit") {
            // Any ink other than "red" counts as dark.
            reading = {g.at("ink") == "red" ? reader::kRedInk : reader::kDarkInk, 35};
            samples = what == "rank" ? &sets.ranks : &sets.suits;
        } else if (what == "bet" || what == "win") {
            // Bet and win texts feed the same set; only the colour that finds their ink differs.
            reading = {what == "bet" ? kWhite : kWinInk, 25};
            samples = &sets.bet;
        } else if (what == "tokens") {
            reading = {kTokenInk, 25};
            samples = &sets.tokens;
        } else if (what == "pays") {
            reading = {reader::kPayTableInk, reader::kPayTableInkTolerance};
            samples = &sets.pays;
        } else {
            // Kinds that belong to no set are passed over, so a shot may describe other text too.
            continue;
        }
        const auto glyphs = reader::CutGlyphs(
            reader::InkOfColour(page, RectOf(g.at("region")), reading.ink, reading.tolerance));
        const std::string labels = GlyphLabels(what, text);
        // Pairing is by index, so one glyph too many or too few would put those after it under
        // wrong labels.
        if (glyphs.size() != labels.size()) {
            error = json.string() + ": " + what + " \"" + text + "\" cuts into " +
                    std::to_string(glyphs.size()) + " glyphs, not " + std::to_string(labels.size());
            return false;
        }
        for (size_t i = 0; i < glyphs.size(); ++i) {
            // "1,000" must cut into five glyphs, of which the comma is counted above but not
            // stored.
            if (labels[i] != ',' && !glyphs[i].Empty()) {
                (*samples)[labels[i]].push_back(glyphs[i]);
            }
        }
    }
    return true;
}

}  // namespace ventrolo::refdata
