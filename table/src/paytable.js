// Deuces-wild pay tables, paid per coin bet. A table is ten numbers, one a row, natural royal
// first: what each winning hand pays per coin at the maximum bet.
(function (table) {
  'use strict';

  const ROWS = [
    { category: 'natural-royal', label: 'NATURAL ROYAL FLUSH' },
    { category: 'four-deuces', label: 'FOUR DEUCES' },
    { category: 'wild-royal', label: 'WILD ROYAL FLUSH' },
    { category: 'five-of-a-kind', label: 'FIVE OF A KIND' },
    { category: 'straight-flush', label: 'STRAIGHT FLUSH' },
    { category: 'four-of-a-kind', label: 'FOUR OF A KIND' },
    { category: 'full-house', label: 'FULL HOUSE' },
    { category: 'flush', label: 'FLUSH' },
    { category: 'straight', label: 'STRAIGHT' },
    { category: 'three-of-a-kind', label: 'THREE OF A KIND' },
  ];

  const TABLES = {
    full: Object.freeze([800, 200, 25, 15, 9, 5, 3, 2, 2, 1]),
    nsud: Object.freeze([800, 200, 25, 16, 10, 4, 4, 3, 2, 1]),
  };

  const MAX_BET = 5;
  // The natural royal's pay above this is a bonus for the maximum bet; below it, it pays this.
  const ROYAL_PER_COIN_BELOW_MAX_BET = 250;
  // Four digits a coin keep the maximum bet's pays within their column of the pay-table view.
  const MOST_PER_COIN = 9999;

  // Reads a pays= value: a table's name, or ten whole numbers separated by commas.
  function parsePays(text) {
    const named = TABLES[text.toLowerCase()];
    if (named) return named;
    const expected = `expected ${Object.keys(TABLES).join(' or ')}, or ${ROWS.length} whole numbers from 0 to ${MOST_PER_COIN} separated by commas`;
    const parts = text.split(',').map((p) => p.trim());
    if (parts.length !== ROWS.length || !parts.every((p) => /^\d{1,4}$/.test(p))) {
      throw new Error(`pays=${text}: ${expected}`);
    }
    return Object.freeze(parts.map(Number));
  }

  // Tokens returned for a hand of this category at this bet (the bet itself included).
  function payout(pays, category, bet) {
    const row = ROWS.findIndex((r) => r.category === category);
    if (row < 0) return 0;
    const perCoin = row === 0 && bet < MAX_BET ? Math.min(pays[0], ROYAL_PER_COIN_BELOW_MAX_BET) : pays[row];
    return perCoin * bet;
  }

  table.paytable = { ROWS, TABLES, MAX_BET, parsePays, payout };
})(globalThis.DeucesTable ??= {});
