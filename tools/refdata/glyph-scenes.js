// Scenes of the practice table to cut glyph templates from, for tools/table-shots/shoot.js:
//
//   node tools/table-shots/shoot.js tools/refdata/glyph-scenes.js <output-dir>
//
// Each scene's `glyphs` lists what it shows and where (page rectangles, inclusive), and goes into
// the JSON written beside its PNG.
import table from '../../table/test/table.js';
import { betDigits, cardCorners, payDigits, tokenDigits, winDigits } from '../table-shots/regions.js';

const { RANKS } = table.cards;
const { TABLES } = table.paytable;
const POSITIONS = [0, 1, 2, 3, 4];
const ALL_HELD = POSITIONS.map(() => true);
const holdAll = POSITIONS.map((index) => ({ click: 'card', index }));

// Hand i shows ranks i .. i+4 with the two suits of one colour alternating, so that over the 13
// hands of a colour every rank and both its suits come up at every position.
const hand = (i, suits) => POSITIONS.map((k) => RANKS[(i + k) % 13] + suits[(i + k) % 2]).join(',');

function cardScenes(colour, suits) {
  return [...RANKS].map((_, i) => {
    const cards = hand(i, suits);
    return { name: `cards-${colour}-${String(i).padStart(2, '0')}`, params: { hands: cards }, steps: [{ click: 'deal' }], glyphs: cardCorners(cards) };
  });
}

// The held cards lie 11 pixels lower; a few hands again with all five held.
const heldScene = ({ name, params, steps }) =>
  ({ name: `${name}-held`, params, steps: [...steps, ...holdAll], glyphs: cardCorners(params.hands, ALL_HELD) });

// The bet display's lettering shows up again only in the WIN window. A straight flush held whole
// wins 9 per coin, so bets 1 to 5 show the digits 1 to 9 between them; four deuces at bet 5 win
// 1000 for the 0.
const STRAIGHT_FLUSH = '5S,6S,7S,8S,9S';
const FOUR_DEUCES = '2C,2S,2H,2D,KH';
const betSteps = (bet) => (bet === 5 ? [{ click: 'betMax' }] : [...Array(bet - 1).fill({ click: 'betOne' }), { click: 'deal' }]);
const winScene = (bet, cards, win) => ({
  name: `bet-${bet}-win-${win}`,
  params: { hands: cards },
  steps: [...betSteps(bet), ...holdAll, { click: 'draw' }],
  glyphs: [betDigits(bet), winDigits(win)],
});

// Between them every digit and the thousands separator.
const tokenScene = (tokens) => ({ name: `tokens-${tokens}`, params: { tokens }, steps: [], glyphs: [tokenDigits(tokens)] });

// The pay table's numbers in every column, on the plain ground and on the lit bet's: full pay at
// bet 1 shows every digit, NSUD at bet 5 most of them again.
const payScene = (name, bet) => ({
  name: `paytable-${name}-bet-${bet}`,
  params: { pays: name },
  steps: Array(bet - 1).fill({ click: 'betOne' }),
  glyphs: [1, 2, 3, 4, 5].flatMap((column) => payDigits(TABLES[name], column)),
});

const dark = cardScenes('dark', 'CS');
const red = cardScenes('red', 'HD');

export default [
  ...dark,
  ...red,
  ...[dark[0], dark[7], red[3], red[10]].map(heldScene),
  ...[1, 2, 3, 4, 5].map((bet) => winScene(bet, STRAIGHT_FLUSH, 9 * bet)),
  winScene(5, FOUR_DEUCES, 1000),
  ...[1234, 56789, 100000].map(tokenScene),
  payScene('full', 1),
  payScene('nsud', 5),
];
