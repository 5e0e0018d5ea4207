// Deuces-wild hand evaluation: every 2 stands for any card.
(function (table) {
  'use strict';

  const { rankOf, suitOf } = table.cards;

  // Best first; the same names key the pay table.
  const CATEGORIES = [
    'natural-royal', 'four-deuces', 'wild-royal', 'five-of-a-kind', 'straight-flush',
    'four-of-a-kind', 'full-house', 'flush', 'straight', 'three-of-a-kind', 'nothing',
  ];

  // Can the natural (non-deuce) ranks, all distinct, be completed to five in a row with wilds?
  function fitsStraight(ranks) {
    if (new Set(ranks).size !== ranks.length) return false;
    if (ranks.length === 0) return true;
    const spans = (values) => Math.max(...values) - Math.min(...values) <= 4;
    // The ace also plays low (A-2-3-4-5); the natural 2 is always wild, so it never appears here.
    return spans(ranks) || (ranks.includes(14) && spans(ranks.map((r) => (r === 14 ? 1 : r))));
  }

  function evaluate(hand) {
    const naturals = hand.filter((c) => rankOf(c) !== 2);
    const deuces = hand.length - naturals.length;
    const ranks = naturals.map(rankOf);
    const flush = new Set(naturals.map(suitOf)).size <= 1;
    const royalRanks = ranks.every((r) => r >= 10) && new Set(ranks).size === ranks.length;
    const counts = {};
    for (const r of ranks) counts[r] = (counts[r] || 0) + 1;
    const groups = Object.values(counts).sort((a, b) => b - a);
    const most = (groups[0] || 0) + deuces;
    const straight = fitsStraight(ranks);

    if (deuces === 0 && flush && royalRanks) return 'natural-royal';
    if (deuces === 4) return 'four-deuces';
    if (flush && royalRanks) return 'wild-royal';
    if (most === 5) return 'five-of-a-kind';
    if (flush && straight) return 'straight-flush';
    if (most === 4) return 'four-of-a-kind';
    // Three of a kind plus a pair: naturally, or two pairs completed by one deuce.
    if (groups.length === 2 && most === 3) return 'full-house';
    if (flush) return 'flush';
    if (straight) return 'straight';
    if (most === 3) return 'three-of-a-kind';
    return 'nothing';
  }

  table.hands = { CATEGORIES, evaluate };
})(globalThis.DeucesTable ??= {});
