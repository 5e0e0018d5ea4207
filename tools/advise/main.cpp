// ventrolo-advise: the hold advice for hands typed or piped in, one hand per line.

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "advise/advisor.h"
#include "advise/review.h"

namespace {

// Goes to standard output for --help and to standard error after a refusal. The loop in main also
// accepts -h, which is not listed here.
constexpr char kUsage[] =
    "usage: ventrolo-advise [--strategy rules|best] [--pay TABLE] [--rule] [--ev] < hands\n"
    "       ventrolo-advise --holds [--pay TABLE] < hands\n"
    "       ventrolo-advise --return [--strategy rules|best] [--pay TABLE]\n"
    "       ventrolo-advise --review FILE\n"
    "       ventrolo-advise --help | --version\n"
    "\n"
    "Reads one hand per line: five cards such as 7H 7C 7D 7S 2H (ranks 2-9, T or 10, J, Q,\n"
    "K, A, ? for unreadable; suits C S H D or ?; a trailing * marks a card already held).\n"
    "Prints the hand, a tab, and the cards to click in order (1-5 from the left) ending\n"
    "with D for the draw button, or - where the strategy gives no advice.\n"
    "\n"
    "  --strategy  the fifteen hold rules (the default) or the hold of best return\n"
    "  --pay       the pay table, per coin at five coins: full (the default: 800 200 25 15 9\n"
    "              5 3 2 2 1), nsud (800 200 25 16 10 4 4 3 2 1), or ten numbers separated\n"
    "              by commas, natural royal first\n"
    "  --rule      adds the number of the deciding hold rule\n"
    "  --ev        adds the expected pay per coin of the advised hold and of the best one\n"
    "  --holds     lists every hold of each hand, best first, with its expected pay\n"
    "  --return    prints the strategy's exact return over all 2,598,960 deals\n"
    "  --review    reads a hand history file (hands-YYYY-MM.jsonl, which ventrolo keeps)\n"
    "              and prints its mistakes by the deuces dealt, each with its cost in\n"
    "              coins and the best hold, then the totals: hands, mistakes, their cost,\n"
    "              and the session's return beside the return of the hands as dealt\n";

// Accepts a table's name or a full comma-separated row of pays. Too few numbers, too many, or one
// malformed entry reject the whole text, so a partly filled table never gets out.
std::optional<ventrolo::game::PayTable> ParsePayTable(const std::string& text) {
    if (text == "full") {
        return ventrolo::game::kFullPay;
    }
    if (text == "nsud") {
        return ventrolo::game::kNotSoUglyDucks;
    }
    ventrolo::game::PayTable table;
    std::istringstream rows(text);
    std::string row;
    size_t count = 0;
    while (std::getline(rows, row, ',')) {
        char* end = nullptr;
        const long pay = std::strtol(row.c_str(), &end, 10);
        // The empty test is needed because strtol leaves `end` on the terminator for an empty row,
        // so ",," would otherwise read as 0. "12x" stops at the x and is refused. The count test
        // comes before the write below and keeps a surplus number from landing past the end of the
        // array.
        if (row.empty() || *end != '\0' || count == table.pays.size() || pay < 0 ||
            pay > ventrolo::game::kMaxPay) {
            return std::nullopt;
        }
        table.pays[count++] = static_cast<int32_t>(pay);
    }
    return count == table.pays.size() ? std::optional(table) : std::nullopt;
}

// Returns the exit status so that main can refuse and leave in one statement.
int Refuse(const std::string& why) {
    std::cerr << "ventrolo-advise: " << why << '\n' << kUsage;
    return 2;
}

}  // namespace

// Reads all options first, then checks which go together, then runs one mode: review, return,
// holds or, by default, advice. Options are handled left to right: a repeated one takes its last
// value, and --help or --version ends the program before later arguments are looked at.
int main(int argc, char** argv) {
    ventrolo::advise::AdvisorOptions options;
    bool holds = false;
    bool returnOnly = false;
    std::optional<std::string> review;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last fails its branch and falls through to the
        // unknown option message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--rule") {
            options.showRule = true;
        } else if (arg == "--ev") {
            options.showValues = true;
        } else if (arg == "--holds") {
            holds = true;
        } else if (arg == "--return") {
            returnOnly = true;
        } else if (arg == "--review" && hasValue) {
            review = argv[++i];
        } else if (arg == "--strategy" && hasValue) {
            const std::string name = argv[++i];
            if (name != "rules" && name != "best") {
                return Refuse("unknown strategy " + ventrolo::game::QuotedInput(name));
            }
            options.bestReturn = name == "best";
        } else if (arg == "--pay" && hasValue) {
            const auto table = ParsePayTable(argv[++i]);
            if (!table) {
                return Refuse("bad pay table " + ventrolo::game::QuotedInput(argv[i]));
            }
            options.payTable = *table;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "ventrolo-advise " VENTROLO_VERSION "\n";
            return 0;
        } else {
            return Refuse("unknown option " + ventrolo::game::QuotedInput(arg));
        }
    }
    if (holds && returnOnly) {
        return Refuse("--holds and --return do not go together");
    }
    // Three arguments are exactly the program name, --review and its file, so this also refuses a
    // repeated --review.
    if (review && argc != 3) {
        return Refuse("--review goes with no other option");
    }
    if (review) {
        std::ios::sync_with_stdio(false);
        return ventrolo::advise::ReviewHistoryFile(*review, std::cout, std::cerr);
    }
    // Has to come before the first use of the standard streams on this path; switching after input
    // or output has an implementation-defined effect.
    std::ios::sync_with_stdio(false);
    // Cheap for plain advice, because MakeAdvisor builds hold values only for --ev or --strategy
    // best.
    const ventrolo::advise::Advisor advisor = ventrolo::advise::MakeAdvisor(options);
    if (returnOnly) {
        std::cout << ventrolo::advise::ReturnLine(advisor) << '\n';
        return 0;
    }
    if (holds) {
        // Built here from the chosen pay table because the advisor's own values are null unless
        // --ev or --strategy best was given.
        const auto values = ventrolo::game::HoldValues::Build(options.payTable);
        return ventrolo::advise::RunHoldValues(std::cin, std::cout, std::cerr, *values);
    }
    return ventrolo::advise::RunAdvisor(std::cin, std::cout, std::cerr, advisor);
}
