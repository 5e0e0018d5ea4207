// The page title, which with truth=1 carries the true state for test harnesses.
(function (table) {
  'use strict';

  const GAME_TITLE = 'Deuces Wild - Tilko Games';

  // The dealing animation shows no live button either, so harnesses see it as part of a result.
  const TRUTH_PHASES = { dealing: 'result' };

  function handText(state) {
    if (!state.hand) return '-';
    return state.hand.map((c, i) => c + (state.held[i] ? '*' : '')).join(',');
  }

  // `view` is the viewport's size in page pixels, so a harness knows where the page starts
  // below a browser's bars.
  function pageTitle(state, withTruth, view = { width: 0, height: 0 }) {
    if (!withTruth) return GAME_TITLE;
    const fields = {
      phase: TRUTH_PHASES[state.phase] ?? state.phase,
      bet: state.bet,
      tokens: state.tokens,
      hand: handText(state),
      played: state.played,
      clicks: state.clicks,
      misses: state.misses,
      last: state.last,
      view: `${view.width}x${view.height}`,
    };
    return `${GAME_TITLE} | ${Object.entries(fields).map(([k, v]) => `${k}=${v}`).join(' ')}`;
  }

  table.truth = { GAME_TITLE, pageTitle };
})(globalThis.DeucesTable ??= {});
