// The pixel facts the assistant relies on, each checked on one screenshot. Every function returns
// a list of failures (empty when the fact holds).
import table from '../table.js';
import {
  at, near, parseRgb, crop, rowsImage, findAll, findFirst, fuzzyBudget, glyphBoxes, anyNear, extent,
} from './pixels.js';

const { layout } = table;
// The colours the assistant looks for, written out here rather than taken from the page's palette,
// so that a wrong colour in the page fails the check.
const INK = { dark: [47, 48, 51], red: [184, 33, 39] };
const WHITE = [255, 255, 255];
const TOKEN_INK = [222, 210, 171];
export const STRIPS = {
  'bet-one': {
    needle: rowsImage([[222, 183, 80], [220, 180, 80], [219, 178, 80], [219, 176, 80], [217, 174, 80]], 44), tolerance: 25,
  },
  'bet-max': { needle: rowsImage([[223, 185, 80], [222, 182, 80], [220, 180, 80], [219, 178, 80]], 49), tolerance: 25 },
  'deal-draw': { needle: rowsImage([[0, 93, 2], [0, 88, 2], [0, 86, 2], [0, 85, 2]], 52), tolerance: 35 },
};
export const HELD_MARKER = rowsImage([[217, 176, 72], [210, 169, 65], [203, 162, 59], [195, 153, 53], [185, 144, 49]], 4);
const CAPTION_BLUE = parseRgb('rgb(28,100,204)');
const WHOLE = (img) => ({ left: 0, top: 0, right: img.width - 1, bottom: img.height - 1 });
const fmt = (r) => `(${r.left}, ${r.top}, ${r.right}, ${r.bottom})`;

// Lit buttons show their strip's exact rows inside their rectangle; dark ones show nothing that the
// assistant, with its tolerance, would take for it.
export function buttons(img, lit) {
  return Object.entries(STRIPS).flatMap(([name, { needle, tolerance }]) => {
    const rect = layout.BUTTONS[name];
    if (!lit.includes(name)) return findFirst(img, needle, rect, tolerance) ? [`${name} strip found on a dark button`] : [];
    return findFirst(img, needle, rect, 0) ? [] : [`${name} strip's exact rows missing on a lit button`];
  });
}

// Marker A: a single match on the whole page, centred on the origin.
export function markerA(img, needle) {
  const problems = [];
  const corner = (x, y) => at(needle, x, y);
  if (!near(corner(0, 0), [255, 247, 155], 0) || !near(corner(0, 18), [72, 50, 91], 0)) {
    problems.push('marker A is not gold over purple');
  }
  const matches = findAll(img, needle, WHOLE(img), 25);
  const centred = matches.length === 1 && matches[0].x + 9 === layout.ORIGIN.x && matches[0].y + 9 === layout.ORIGIN.y;
  if (!centred) problems.push(`marker A matches at ${JSON.stringify(matches)}, want only its place on the origin`);
  return problems;
}

export function absent(img, needle, what, tolerance = 25) {
  const matches = findAll(img, needle, WHOLE(img), tolerance);
  return matches.length ? [`${what} found at ${JSON.stringify(matches[0])}`] : [];
}

// Marker B, row by row: L light, D dark green, within 2 in every channel.
const MARKER_B_ROWS = [
  'LLLLLLLLLLL', 'LLLLLLLLLLL', 'LLLLLLLLLLL', 'DDDDDDDDLLL', 'LLLLLLLDLLL', 'LLLLLLLDLLL',
  'DDDDDLLDLLL', 'DDDDDLLDLLL', 'DDDDDLLDLLL', 'DDDDDLLDLLL', 'DDDDDLLDLLL',
];
export function markerB(img) {
  const colours = { L: [154, 206, 7], D: [106, 140, 5] };
  const left = layout.ORIGIN.x - 5;
  const top = layout.ORIGIN.y - 5;
  const problems = [];
  MARKER_B_ROWS.forEach((row, y) => {
    [...row].forEach((kind, x) => {
      let want = colours[kind];
      if (x === 0 && y === 7) want = [114, 150, 5];
      if (x === 0 && y === 8) want = [110, 145, 4];
      const got = at(img, left + x, top + y);
      if (!near(got, want, 2)) problems.push(`marker B pixel (${x}, ${y}) is ${got}, want ${want}`);
    });
  });
  const needle = crop(img, { left, top, right: left + 10, bottom: top + 10 });
  const matches = findAll(img, needle, WHOLE(img), 25);
  if (matches.length !== 1) problems.push(`marker B matches ${matches.length} times`);
  return problems;
}

// The bet: one white glyph 17 rows high on black.
export function bet(img) {
  const boxes = glyphBoxes(img, layout.betBox, WHITE, 25);
  const ok = boxes.length === 1 && boxes[0].height === 17 && boxes[0].width >= 9 && boxes[0].width <= 16;
  return ok ? [] : [`bet display glyphs ${JSON.stringify(boxes)}, want one of 17 rows and 9-16 columns`];
}

// The tokens: digits 13 rows high, separators as glyphs of their own.
export function tokens(img, count) {
  const text = count.toLocaleString('en-US');
  const boxes = glyphBoxes(img, layout.tokenBox, TOKEN_INK, 25);
  if (boxes.length !== text.length) return [`token counter has ${boxes.length} glyphs, want ${text.length} for "${text}"`];
  return [...text].flatMap((ch, i) => {
    const b = boxes[i];
    if (ch === ',') return b.height < 13 ? [] : [`token comma ${JSON.stringify(b)} is as tall as a digit`];
    return b.height === 13 && b.width >= 8 && b.width <= 13 ? [] : [`token digit "${ch}" box ${JSON.stringify(b)}`];
  });
}

const inRange = (b, rows, cols) => b.height >= rows[0] && b.height <= rows[1] && b.width >= cols[0] && b.width <= cols[1];

// One card as the assistant reads it: held or not by the marker, the rank and suit in the card's ink
// inside their boxes (moved down for a held card), and no ink of the other colour there.
export function card(img, k, code, held) {
  const problems = [];
  const markerSeen = findFirst(img, HELD_MARKER, layout.heldMarkerBox(k), 25) !== null;
  if (markerSeen !== held) problems.push(`card ${k}: held marker ${markerSeen ? 'seen' : 'missing'}`);
  const ink = table.cards.isRed(code) ? INK.red : INK.dark;
  const other = ink === INK.red ? INK.dark : INK.red;
  const rankBox = layout.rankBox(k, held);
  const suitBox = layout.suitBox(k, held);
  const ranks = glyphBoxes(img, rankBox, ink, 35);
  const wantRanks = code[0] === 'T' ? 2 : 1;
  if (ranks.length !== wantRanks || !ranks.every((b) => inRange(b, [30, 40], [15, 28]))) {
    problems.push(`card ${k} ${code}: rank glyphs ${JSON.stringify(ranks)} in ${fmt(rankBox)}`);
  }
  const suits = glyphBoxes(img, suitBox, ink, 35);
  if (suits.length !== 1 || !inRange(suits[0], [21, 22], [22, 27])) {
    problems.push(`card ${k} ${code}: suit glyphs ${JSON.stringify(suits)} in ${fmt(suitBox)}`);
  }
  for (const box of [rankBox, suitBox]) {
    if (!anyNear(img, box, ink, 0)) problems.push(`card ${k} ${code}: no pixel of the exact ink in ${fmt(box)}`);
    if (anyNear(img, box, other, 35)) problems.push(`card ${k} ${code}: ink of the other colour in ${fmt(box)}`);
  }
  return problems;
}

// A card lying face down: nothing in its boxes reads as ink, and no held marker.
export function cardBack(img, k) {
  const boxes = [layout.rankBox(k, false), layout.suitBox(k, false)];
  const inked = boxes.some((b) => anyNear(img, b, INK.dark, 35) || anyNear(img, b, INK.red, 35));
  const held = findFirst(img, HELD_MARKER, layout.heldMarkerBox(k), 25) !== null;
  return inked || held ? [`card ${k} face down: ${inked ? 'ink in its boxes' : 'held marker'}`] : [];
}

// The home icon in the portal's sidebar, fuzzily as the assistant finds it.
export function homeIconSeen(img, icon) {
  const area = { left: layout.PAGE.width - 60, top: 70, right: layout.PAGE.width - 1, bottom: 375 };
  return findFirst(img, icon, area, 45, fuzzyBudget(icon, 15));
}

// An overlay's caption: white capitals on blue inside its search area, and no caption in the other.
export function overlayCaption(img, name) {
  const problems = [];
  const { button } = layout.OVERLAYS[name];
  const [search, elsewhere] = name === 'continue'
    ? [layout.continueSearch, layout.returnSearch] : [layout.returnSearch, layout.continueSearch];
  const clipped = (r) => ({ ...r, bottom: Math.min(r.bottom, img.height - 1) });
  const caption = extent(img, clipped(search), WHITE, 25);
  if (!caption) return [`${name}: no white caption in ${fmt(search)}`];
  const inside = caption.left > button.left && caption.right < button.right && caption.top > button.top && caption.bottom < button.bottom;
  if (!inside) problems.push(`${name}: caption ${fmt(caption)} is not inside its button ${fmt(button)}`);
  const width = caption.right - caption.left + 1;
  const height = caption.bottom - caption.top + 1;
  if (width < 85 || height < 10) problems.push(`${name}: caption ${width} x ${height} is too small to hold its label`);
  if (!near(at(img, button.left + 6, (button.top + button.bottom) >> 1), CAPTION_BLUE, 0)) problems.push(`${name}: button is not blue`);
  if (extent(img, clipped(elsewhere), WHITE, 55)) problems.push(`${name}: white in the other caption's area ${fmt(elsewhere)}`);
  return problems;
}
