// ventrolo-refdata: makes the reader's data from the practice table's renderings: the glyph
// table from the glyph scenes, the reference pictures from the fixture screenshots. With
// --check it writes nothing and fails when the committed data differs from a fresh cut.

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "capture/bmp_file.h"
#include "platform/files.h"
#include "refdata/glyph_labels.h"
#include "refdata/glyph_samples.h"
#include "refdata/glyph_table_writer.h"
#include "refdata/reference_images.h"

namespace fs = std::filesystem;
using namespace ventrolo;

namespace {

constexpr char kCommand[] = "tools/refdata/regenerate";

// An empty path means the option was not given; all three directories are required.
struct Options {
    fs::path shots;
    fs::path fixtures;
    fs::path repo;
    bool check = false;
};

// An unknown word fails the parse, and so does a path option at the end of the line with no value
// after it. When an option is repeated, the last value wins.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--check") {
            o.check = true;
        } else if (arg == "--shots" && hasValue) {
            o.shots = argv[++i];
        } else if (arg == "--fixtures" && hasValue) {
            o.fixtures = argv[++i];
        } else if (arg == "--repo" && hasValue) {
            o.repo = argv[++i];
        } else {
            return false;
        }
    }
    return !o.shots.empty() && !o.fixtures.empty() && !o.repo.empty();
}

// Writes the file, or in check mode says whether it already holds these bytes.
bool Deliver(const fs::path& path, const std::string& bytes, bool check, int& differences) {
    if (check) {
        // A file that yields no content compares as empty, so it is reported as differing from any
        // non-empty data. A difference is counted but still returns true, which lets the caller go
        // on and list the other files.
        if (platform::ReadWholeFile(path).value_or("") != bytes) {
            std::cout << "differs: " << path.string() << '\n';
            ++differences;
        }
        return true;
    }
    if (!platform::ReplaceFileContents(path, bytes)) {
        std::cerr << "ventrolo-refdata: cannot write " << path.string() << '\n';
        return false;
    }
    std::cout << "wrote " << path.string() << '\n';
    return true;
}

}  // namespace

// Everything is cut and verified before the first Deliver call, so a bad shot, a misread sample or
// a failed picture cut leaves the repository's files untouched. The exit status is 2 for wrong
// usage, 1 for a failure or, with --check, for differences, and 0 otherwise.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: ventrolo-refdata --shots DIR --fixtures DIR --repo DIR [--check]\n";
        return 2;
    }

    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(options.shots)) {
        if (entry.path().extension() == ".json") {
            shots.push_back(entry.path());
        }
    }
    // The directory iterator gives no fixed order. Sorting makes the samples arrive in the same
    // order on each run, so that the byte comparison of --check does not depend on the file
    // system.
    std::sort(shots.begin(), shots.end());
    refdata::SampleSets samples;
    std::string error;
    for (const auto& shot : shots) {
        if (!refdata::AddShotSamples(shot, samples, error)) {
            std::cerr << "ventrolo-refdata: " << error << '\n';
            return 1;
        }
    }
    std::cout << "cut glyphs from " << shots.size() << " shots\n";

    // Must keep the order of kGlyphSetLayouts (2010, 2002, 2003, 2004, 2005), because the loop
    // pairs the two by index. A layout added there needs its samples added here.
    const refdata::Samples* bySet[] = {&samples.tokens, &samples.ranks, &samples.bet,
                                       &samples.suits, &samples.pays};
    std::vector<reader::GlyphSet> sets;
    bool misread = false;
    for (size_t i = 0; i < std::size(refdata::kGlyphSetLayouts); ++i) {
        const auto& layout = refdata::kGlyphSetLayouts[i];
        sets.push_back(refdata::BuildGlyphSet(layout.number, layout.labels, *bySet[i]));
        // One template is needed per label character, repeats included: the bet display's
        // "2345150" calls for seven.
        if (sets.back().templates.size() != layout.labels.size()) {
            std::cerr << "ventrolo-refdata: set " << layout.number << " lacks renderings of some "
                      << "labels\n";
            return 1;
        }
        // The finished set is tried on the same samples it was chosen from. A misreading is only
        // noted here, so the later sets are still built and reported before the run stops.
        for (const auto& wrong : refdata::Misreadings(sets.back(), *bySet[i])) {
            std::cerr << "set " << layout.number << ": " << wrong << '\n';
            misread = true;
        }
    }
    if (misread) {
        std::cerr << "ventrolo-refdata: the chosen templates misread renderings they came from\n";
        return 1;
    }

    std::vector<refdata::ReferenceImage> references;
    if (!refdata::CutReferenceImages(options.fixtures, references, error)) {
        std::cerr << "ventrolo-refdata: " << error << '\n';
        return 1;
    }

    int differences = 0;
    bool ok = Deliver(options.repo / "resources/glyphs/glyph_table.txt",
                      refdata::GlyphTableText(sets, kCommand), options.check, differences);
    for (const auto& ref : references) {
        const fs::path path =
            options.repo / "resources/bitmaps" / (std::to_string(ref.number) + ".bmp");
        // After a failed write `ok` stays false and the remaining pictures are not attempted. In
        // check mode Deliver returns true each time, so every picture is compared.
        ok = ok && Deliver(path, capture::EncodeBmp(ref.picture), options.check, differences);
    }
    if (!ok) {
        return 1;
    }
    // Reached in check mode even with differences, since those do not clear `ok`; this is where
    // they turn into a failing status.
    if (options.check && differences > 0) {
        std::cout << differences << " file(s) differ from a fresh cut of the table\n";
        return 1;
    }
    return 0;
}
