// Cards as short codes: rank 2-9, T, J, Q, K, A followed by suit C, S, H or D ("TH" is the ten of hearts).
(function (table) {
  'use strict';

  const RANKS = '23456789TJQKA';
  const SUITS = 'CSHD';

  function isCard(code) {
    return typeof code === 'string' && code.length === 2 &&
      RANKS.includes(code[0]) && SUITS.includes(code[1]);
  }

  // Rank value 2..14 (ace high).
  function rankOf(code) {
    return RANKS.indexOf(code[0]) + 2;
  }

  function suitOf(code) {
    return code[1];
  }

  function isRed(code) {
    return code[1] === 'H' || code[1] === 'D';
  }

  function fullDeck() {
    const deck = [];
    for (const s of SUITS) for (const r of RANKS) deck.push(r + s);
    return deck;
  }

  // "7H,7C,7D,7S,2H" -> five distinct card codes; throws with a readable message otherwise.
  function parseHand(text) {
    const cards = text.split(',').map((c) => c.trim().toUpperCase());
    if (cards.length !== 5) throw new Error(`"${text}" must name five cards`);
    for (const c of cards) {
      if (!isCard(c)) throw new Error(`"${c}" is not a card (rank 2-9 T J Q K A, suit C S H D)`);
    }
    if (new Set(cards).size !== 5) throw new Error(`"${text}" names a card twice`);
    return cards;
  }

  table.cards = { RANKS, SUITS, isCard, rankOf, suitOf, isRed, fullDeck, parseHand };
})(globalThis.DeucesTable ??= {});
