import { test } from 'node:test';
import assert from 'node:assert/strict';
import table from './table.js';

const { parseHand, fullDeck } = table.cards;

function newGame(overrides = {}) {
  const options = { ...table.params.DEFAULTS, seed: 7, anim: false, ...overrides };
  const game = table.game.createGame(options);
  game.endSplash();
  return game;
}

const clicks = (game, ...targets) => targets.forEach((t) => game.click(t));

test('the betting screen steps the bet 1 to 5 and round again', () => {
  const game = newGame();
  const seen = [game.state.bet];
  for (let i = 0; i < 5; i++) {
    game.click('bet-one');
    seen.push(game.state.bet);
  }
  assert.deepEqual(seen, [1, 2, 3, 4, 5, 1]);
  assert.equal(game.state.phase, 'bet');
});

test('buttons and cards act only in their phase', () => {
  const game = newGame({ hands: [parseHand('7H,7C,7D,7S,2H')] });
  clicks(game, 'card-0', 'outside');
  assert.equal(game.state.misses, 2);
  game.click('deal-draw');
  assert.equal(game.state.phase, 'draw');
  assert.equal(game.state.bet, 1);
  // After the deal only the draw button and the cards are live.
  clicks(game, 'bet-one', 'bet-max', 'card-1', 'card-3', 'card-1');
  assert.equal(game.state.bet, 1);
  assert.deepEqual(game.state.held, [false, false, false, true, false]);
  assert.equal(game.state.misses, 4);
  game.click('deal-draw');
  assert.equal(game.state.phase, 'bet');
  assert.equal(game.state.clicks, 9);
  assert.equal(game.state.last, 'deal-draw');
});

test('the game pays the table it was given', () => {
  for (const [pays, win] of [[table.paytable.TABLES.full, 75], [table.paytable.TABLES.nsud, 80]]) {
    const game = newGame({ pays, hands: [parseHand('7H,7C,7D,7S,2H')] });
    clicks(game, 'bet-max', 'card-0', 'card-1', 'card-2', 'card-3', 'card-4', 'deal-draw');
    assert.deepEqual(game.state.outcome, { category: 'five-of-a-kind', win });
    assert.equal(game.state.tokens, 995 + win);
  }
});

test('bet max bets five and deals at once', () => {
  const game = newGame();
  game.click('bet-max');
  assert.equal(game.state.phase, 'draw');
  assert.equal(game.state.bet, 5);
  assert.equal(game.state.tokens, 995);
});

test('with animation the deal and the draw pass through their own phases', () => {
  const game = newGame({ anim: true, hands: [parseHand('7H,7C,7D,7S,2H')] });
  game.click('deal-draw');
  assert.equal(game.state.phase, 'dealing');
  game.click('deal-draw');
  assert.equal(game.state.misses, 1, 'the draw button is not live while the cards turn over');
  game.endDealing();
  game.click('deal-draw');
  assert.equal(game.state.phase, 'result');
  assert.equal(game.state.tokens, 999, 'the win is paid when the result has been shown');
  game.endResult();
  assert.equal(game.state.phase, 'bet');
  assert.equal(game.state.played, 1);
});

test('scripted deals come first, draws come from the seeded deck without them', () => {
  const scripted = [parseHand('7H,7C,7D,7S,2H'), parseHand('AH,KH,QH,JH,TH')];
  const game = newGame({ hands: scripted });
  game.click('deal-draw');
  assert.deepEqual(game.state.hand, scripted[0]);
  clicks(game, 'card-0', 'card-1', 'deal-draw');
  const hand = game.state.hand;
  assert.deepEqual(hand.slice(0, 2), ['7H', '7C']);
  for (const c of hand.slice(2)) assert.ok(!scripted[0].includes(c), `${c} was dealt already`);
  game.click('deal-draw');
  assert.deepEqual(game.state.hand, scripted[1]);
  game.click('deal-draw');
  // After the list the seeded deck deals on, as it would have without the list.
  game.click('deal-draw');
  const unscripted = newGame();
  clicks(unscripted, 'deal-draw', 'deal-draw', 'deal-draw', 'deal-draw', 'deal-draw');
  assert.deepEqual(game.state.hand, unscripted.state.hand);
});

test('the same seed deals the same hands, another seed others', () => {
  const hands = (seed) => {
    const game = newGame({ seed });
    const seen = [];
    for (let i = 0; i < 5; i++) {
      game.click('deal-draw');
      seen.push(game.state.hand.join());
      game.click('deal-draw');
      seen.push(game.state.hand.join());
    }
    return seen;
  };
  assert.deepEqual(hands(11), hands(11));
  assert.notDeepEqual(hands(11), hands(12));
  // Every hand and every draw is made of distinct cards of one deck.
  for (const h of hands(11)) {
    const cards = h.split(',');
    assert.equal(new Set(cards).size, 5);
    for (const c of cards) assert.ok(fullDeck().includes(c));
  }
});

test('tokens: the bet is taken at the deal and the win paid after the draw', () => {
  const game = newGame({ hands: [parseHand('7H,7C,7D,7S,2H'), parseHand('3C,8D,JH,KS,5C')], tokens: 100 });
  clicks(game, 'bet-one', 'bet-one', 'deal-draw');
  assert.equal(game.state.tokens, 97);
  clicks(game, 'card-0', 'card-1', 'card-2', 'card-3', 'card-4', 'deal-draw');
  assert.deepEqual(game.state.outcome, { category: 'five-of-a-kind', win: 45 });
  assert.equal(game.state.tokens, 142);
  clicks(game, 'deal-draw', 'card-0', 'card-1', 'card-2', 'card-3', 'card-4', 'deal-draw');
  assert.deepEqual(game.state.outcome, { category: 'nothing', win: 0 });
  assert.equal(game.state.tokens, 139);
});

test('the bet never exceeds the tokens left', () => {
  const game = newGame({ tokens: 3 });
  clicks(game, 'bet-one', 'bet-one');
  assert.equal(game.state.bet, 3);
  game.click('bet-one');
  assert.equal(game.state.bet, 1);
  game.click('bet-max');
  assert.equal(game.state.bet, 3);
  assert.equal(game.state.tokens, 0);
});

test('an interstitial every N hands, alternating its two captions', () => {
  const game = newGame({ overlay: 2 });
  const playHand = () => clicks(game, 'deal-draw', 'deal-draw');
  playHand();
  assert.equal(game.state.phase, 'bet');
  playHand();
  assert.deepEqual(game.state.overlays, ['continue-game']);
  assert.equal(game.state.phase, 'overlay');
  clicks(game, 'deal-draw', 'back-to-game');
  assert.equal(game.state.misses, 2, 'only the overlay button is live');
  game.click('continue-game');
  assert.equal(game.state.phase, 'bet');
  playHand();
  playHand();
  assert.deepEqual(game.state.overlays, ['back-to-game']);
  game.click('back-to-game');
  assert.equal(game.state.phase, 'bet');
});

test('overlay=0 never interrupts', () => {
  const game = newGame({ overlay: 0 });
  for (let i = 0; i < 30; i++) clicks(game, 'deal-draw', 'deal-draw');
  assert.equal(game.state.played, 30);
  assert.equal(game.state.phase, 'bet');
});

test('running out of tokens shows CONTINUE, which refills them', () => {
  const game = newGame({ tokens: 1, overlay: 1, hands: [parseHand('3C,8D,JH,KS,5C')] });
  clicks(game, 'deal-draw', 'card-0', 'card-1', 'card-2', 'card-3', 'card-4', 'deal-draw');
  assert.equal(game.state.tokens, 0);
  // The hand's interstitial comes first, then the refill.
  assert.deepEqual(game.state.overlays, ['continue-game', 'continue']);
  game.click('continue-game');
  assert.equal(game.state.phase, 'overlay');
  game.click('continue');
  assert.equal(game.state.tokens, table.game.REFILL_TOKENS);
  assert.equal(game.state.phase, 'bet');
});

test('a game that starts without tokens opens on the refill overlay after the splash', () => {
  const game = table.game.createGame({ ...table.params.DEFAULTS, seed: 1, tokens: 0 });
  assert.equal(game.state.phase, 'splash');
  game.click('deal-draw');
  assert.equal(game.state.misses, 1);
  game.endSplash();
  assert.deepEqual(game.state.overlays, ['continue']);
});

test('the truth title', () => {
  const game = newGame({ hands: [parseHand('7H,7C,7D,7S,2H')] });
  const title = () => table.truth.pageTitle(game.state, true, { width: 848, height: 600 });
  assert.equal(title(),
    'Deuces Wild - Tilko Games | phase=bet bet=1 tokens=1000 hand=- played=0 clicks=0 misses=0 last=- view=848x600');
  clicks(game, 'outside', 'deal-draw', 'card-1', 'card-4');
  assert.equal(title(),
    'Deuces Wild - Tilko Games | phase=draw bet=1 tokens=999 hand=7H,7C*,7D,7S,2H* played=0 clicks=4 misses=1 last=card-4 view=848x600');
  assert.equal(table.truth.pageTitle(game.state, false), 'Deuces Wild - Tilko Games');
  const animated = table.game.createGame({ ...table.params.DEFAULTS, seed: 1 });
  animated.endSplash();
  animated.click('deal-draw');
  assert.match(table.truth.pageTitle(animated.state, true), / phase=result /);
});
