// ventrolo-advise: the hold advice for hands typed or piped in, one hand per line.

#include <cstring>
#include <iostream>

#include "advise/advisor.h"

namespace {

constexpr char kUsage[] =
    "usage: ventrolo-advise [--rule] < hands\n"
    "\n"
    "Reads one hand per line: five cards such as 7H 7C 7D 7S 2H (ranks 2-9, T or 10, J, Q,\n"
    "K, A, ? for unreadable; suits C S H D or ?; a trailing * marks a card already held).\n"
    "Prints the hand, a tab, and the cards to click in order (1-5 from the left) ending\n"
    "with D for the draw button. --rule adds the number of the deciding hold rule.\n";

}  // namespace

int main(int argc, char** argv) {
    ventrolo::advise::AdvisorOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rule") == 0) {
            options.showRule = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "ventrolo-advise: unknown option '" << argv[i] << "'\n" << kUsage;
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    return ventrolo::advise::RunAdvisor(std::cin, std::cout, std::cerr, options);
}
