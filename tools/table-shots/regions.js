// Page rectangles of what a reader reads, from the table's own layout and lettering, for scene
// files to put next to their scenes. Rectangles are inclusive on all four edges, as in the layout.
import table from '../../table/test/table.js';
import '../../table/src/draw/palette.js';
import '../../table/src/draw/font.js';
import '../../table/src/draw/header.js';

const { layout, font } = table;
const { betBox, tokenBox } = layout;

// The WIN window: black ground right of the bet window (as the table's console draws it).
const WIN_WINDOW = { left: betBox.right + 28, top: betBox.top - 6, right: betBox.right + 114, bottom: betBox.bottom + 6 };

// The cap box each character of `text` is drawn in, the text's box starting at (left, top).
// Anti-aliasing may tint one pixel row or column around a box.
function characterCells(text, left, top, style) {
  const cells = [];
  let x = left;
  for (const ch of text) {
    const width = font.textWidth(ch, style);
    cells.push({ char: ch, cell: { left: x, top, right: x + width - 1, bottom: top + style.height - 1 } });
    x += width + style.gap;
  }
  return cells;
}

// The digits in the bet window, centred in the bet box as the console draws them.
export function betDigits(bet) {
  const style = font.STYLES.betDigit;
  const text = String(bet);
  const centre = (betBox.left + betBox.right + 1) / 2;
  const left = Math.round(centre - font.textWidth(text, style) / 2);
  return { what: 'bet', text, region: betBox, chars: characterCells(text, left, betBox.top + 5, style) };
}

// The win in the WIN window: the bet display's lettering in another ink, right-aligned.
export function winDigits(win) {
  const style = font.STYLES.betDigit;
  const text = String(win);
  const left = WIN_WINDOW.right - 8 - font.textWidth(text, style);
  return { what: 'win', text, region: WIN_WINDOW, chars: characterCells(text, left, betBox.top + 5, style) };
}

// The token counter, grouped by thousands. Its shadow lies one pixel right of and below the ink,
// and the comma hangs below its cell.
export function tokenDigits(tokens) {
  const style = font.STYLES.tokenDigit;
  const text = table.header.grouped(tokens);
  const left = tokenBox.right - 8 - font.textWidth(text, style);
  return { what: 'tokens', text, region: tokenBox, chars: characterCells(text, left, tokenBox.top + 4, style) };
}

// The numbers of the pay table's column for `bet`, one a row, natural royal first: right-aligned
// as the table's pay-table view draws them, `pays` being the table's ten numbers per coin at a
// bet of 5.
export function payDigits(pays, bet) {
  const style = font.STYLES.label;
  const { firstRow, rowPitch, columnLeft, columnWidth, numberInset } = layout.PAYTABLE;
  const right = columnLeft + bet * columnWidth - numberInset;
  return table.paytable.ROWS.map((row, i) => {
    const text = String(table.paytable.payout(pays, row.category, bet));
    const top = firstRow + i * rowPitch;
    const region = { left: columnLeft + (bet - 1) * columnWidth + 1, top: top - 2, right: right + 10, bottom: top + style.height + 1 };
    return { what: 'pays', text, row: i, region, chars: characterCells(text, right - font.textWidth(text, style), top, style) };
  });
}

// The corner rank and suit of each card of a five-card hand, e.g. 'TH,JC,2D,9S,AH'.
export function cardCorners(hand, held = [false, false, false, false, false]) {
  return hand.split(',').flatMap((card, k) => {
    const ink = table.cards.isRed(card) ? 'red' : 'dark';
    return [
      { what: 'rank', text: card[0], ink, position: k, held: held[k], region: layout.rankBox(k, held[k]) },
      { what: 'suit', text: card[1], ink, position: k, held: held[k], region: layout.suitBox(k, held[k]) },
    ];
  });
}

// What in `glyphs` disagrees with the table's truth at the shot (the win is not in the truth).
export function disagreements(glyphs, truth) {
  const hand = truth.hand.split(',');
  const shown = {
    bet: () => String(truth.bet),
    tokens: () => table.header.grouped(truth.tokens),
    rank: (g) => hand[g.position]?.[0],
    suit: (g) => hand[g.position]?.[1],
  };
  return glyphs.flatMap((g) => {
    const problems = [];
    const actual = shown[g.what]?.(g);
    if (actual !== undefined && actual !== g.text) problems.push(`${g.what} ${g.text}: the table shows ${actual}`);
    if ('held' in g && hand[g.position]?.endsWith('*') !== g.held) problems.push(`card ${g.position}: held is ${!g.held}`);
    return problems;
  });
}
