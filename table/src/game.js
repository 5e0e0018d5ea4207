// The game itself, free of timers and drawing: the page drives it with clicks and with the ends of
// its animations, and draws whatever state it is in.
(function (table) {
  'use strict';

  const { fullDeck } = table.cards;
  const { shuffled, createRng } = table.rng;
  const { evaluate } = table.hands;
  const { payout, MAX_BET } = table.paytable;

  // What the portal gives a player who has run out.
  const REFILL_TOKENS = 1000;
  const INTERSTITIALS = ['continue-game', 'back-to-game'];

  // Phases: splash, bet, dealing (cards turning over), draw, result (drawn cards turning over and
  // the win shown), overlay.
  function createGame(options) {
    const rng = createRng(options.seed);
    const state = {
      phase: 'splash',
      bet: 1,
      tokens: options.tokens,
      hand: null,
      held: [false, false, false, false, false],
      replaced: [], // positions whose cards arrived with the last deal or draw
      outcome: null, // { category, win } of the last completed draw
      played: 0,
      clicks: 0,
      misses: 0,
      last: '-',
      overlays: [], // queue; the first one is on screen
    };
    let deals = 0;
    let interstitialsShown = 0;
    let drawPile = [];

    const highestBet = () => Math.max(1, Math.min(MAX_BET, state.tokens));

    function enterBetting() {
      state.bet = Math.min(state.bet, highestBet());
      if (state.tokens === 0 && !state.overlays.includes('continue')) state.overlays.push('continue');
      state.phase = state.overlays.length > 0 ? 'overlay' : 'bet';
    }

    function deal() {
      const deck = shuffled(fullDeck(), rng);
      const scripted = options.hands[deals];
      deals += 1;
      state.hand = scripted ? scripted.slice() : deck.slice(0, 5);
      drawPile = deck.filter((c) => !state.hand.includes(c));
      state.tokens -= state.bet;
      state.held = [false, false, false, false, false];
      state.replaced = [0, 1, 2, 3, 4];
      state.outcome = null;
      state.phase = options.anim ? 'dealing' : 'draw';
    }

    function draw() {
      state.replaced = [];
      state.hand = state.hand.map((card, i) => {
        if (state.held[i]) return card;
        state.replaced.push(i);
        return drawPile.shift();
      });
      state.held = [false, false, false, false, false];
      const category = evaluate(state.hand);
      state.outcome = { category, win: payout(options.pays, category, state.bet) };
      if (options.anim) state.phase = 'result';
      else completeHand();
    }

    function completeHand() {
      state.tokens += state.outcome.win;
      state.played += 1;
      if (options.overlay > 0 && state.played % options.overlay === 0) {
        state.overlays.push(INTERSTITIALS[interstitialsShown % INTERSTITIALS.length]);
        interstitialsShown += 1;
      }
      enterBetting();
    }

    function closeOverlay() {
      if (state.overlays.shift() === 'continue') state.tokens += REFILL_TOKENS;
      enterBetting();
    }

    // Returns whether the click did something in the game.
    function apply(target) {
      switch (state.phase) {
        case 'bet':
          if (target === 'bet-one') {
            state.bet = (state.bet % highestBet()) + 1;
            return true;
          }
          if (target === 'bet-max') {
            state.bet = highestBet();
            deal();
            return true;
          }
          if (target === 'deal-draw') {
            deal();
            return true;
          }
          return false;
        case 'draw': {
          const card = /^card-([0-4])$/.exec(target);
          if (card) {
            state.held[Number(card[1])] = !state.held[Number(card[1])];
            return true;
          }
          if (target === 'deal-draw') {
            draw();
            return true;
          }
          return false;
        }
        case 'overlay':
          if (target === state.overlays[0]) {
            closeOverlay();
            return true;
          }
          return false;
        default:
          return false;
      }
    }

    return {
      state,
      click(target) {
        state.clicks += 1;
        state.last = target;
        if (!apply(target)) state.misses += 1;
      },
      endSplash() {
        if (state.phase === 'splash') enterBetting();
      },
      endDealing() {
        if (state.phase === 'dealing') state.phase = 'draw';
      },
      endResult() {
        if (state.phase === 'result') completeHand();
      },
    };
  }

  table.game = { createGame, REFILL_TOKENS };
})(globalThis.DeucesTable ??= {});
