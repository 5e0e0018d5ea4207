#include "reader/pay_table_reading.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "reader/layout.h"

namespace ventrolo::reader {

namespace {

constexpr int32_t kColumnBet = 5;

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The row's pay at a bet of five; nothing when its glyphs are not all digits.
std::optional<int32_t> ReadRow(TextRecog& recog, const Rect& box, const ScaleSlack& slack) {
    for (const platform::Pixel ink : {kPayTableInk, kPayTableWonInk}) {
        const std::string text =
            recog.Recognize(box, ink, kPayTableInkTolerance + slack.ink, slack.strokeReach);
        if (AllDigits(text)) {
            return ParseDigits(text);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PayRows> ReadPayTable(TextRecog& recog, capture::ScaleOneCopy& page, Point origin,
                                    const ScaleSlack& slack) {
    PayRows table{};
    for (int row = 0; row < kPayTableRows; ++row) {
        const Rect box = PayTableNumberBox(origin, row);
        recog.Init(page.Ready(box), origin, kGlyphSetPayTable);
        const std::optional<int32_t> pay = ReadRow(recog, box, slack);
        // A pay that is not a whole number of coins is a misreading.
        if (!pay || *pay % kColumnBet != 0) {
            return std::nullopt;
        }
        table[row] = *pay / kColumnBet;
    }
    return table;
}

}  // namespace ventrolo::reader
