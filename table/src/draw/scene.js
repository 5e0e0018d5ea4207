// Draws the whole page for one moment of the game.
(function (table) {
  'use strict';

  const { font } = table;

  const CATEGORY_NAMES = Object.fromEntries(table.paytable.ROWS.map((r) => [r.category, r.label]));

  function message(state) {
    switch (state.phase) {
      case 'draw':
        return 'CLICK CARDS TO HOLD THEM, THEN DRAW';
      case 'dealing':
        return 'GOOD LUCK!';
      default:
        if (!state.outcome) return 'BET 1 TO 5 COINS - DEUCES ARE WILD';
        if (state.outcome.win === 0) return 'GAME OVER';
        return `${CATEGORY_NAMES[state.outcome.category]} - YOU WIN ${state.outcome.win}`;
    }
  }

  // cards: per position { face: bool, squeeze } while cards turn over; null when all lie still.
  function drawScene(ctx, state, { marker, pays }, { splashProgress = 1, cards = null } = {}) {
    table.portal.drawBackdrop(ctx);
    table.portal.drawSidebar(ctx);
    if (state.phase === 'splash') {
      table.splashView.drawSplash(ctx, splashProgress);
      return;
    }
    table.header.drawTitle(ctx);
    table.header.drawTokens(ctx, state.tokens);
    // The outcome of the last draw stays on show until the next deal.
    const outcome = state.outcome;
    table.paytableView.drawPaytable(ctx, pays, state.bet, outcome?.win > 0 ? outcome.category : null);

    for (let k = 0; k < 5; k++) {
      const turning = cards?.[k];
      const showFace = state.hand && (!turning || turning.face);
      table.cardView.drawCard(ctx, k, showFace ? state.hand[k] : null, state.held[k], turning?.squeeze ?? 1);
    }
    const text = message(state);
    font.drawTextCentred(ctx, text, 415, 484, font.STYLES.label, outcome?.win > 0 ? 'rgb(255,236,150)' : 'rgb(214,196,232)');

    table.consoleView.drawConsole(ctx, {
      marker,
      bet: state.bet,
      win: outcome?.win ?? 0,
      buttons: { betting: state.phase === 'bet' || state.phase === 'overlay', drawing: state.phase === 'draw' },
    });

    if (state.phase === 'overlay') table.overlayView.drawOverlay(ctx, state.overlays[0]);
  }

  table.scene = { drawScene };
})(globalThis.DeucesTable ??= {});
