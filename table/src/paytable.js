// Full-pay deuces wild, paid per coin bet.
(function (table) {
  'use strict';

  const ROWS = [
    { category: 'natural-royal', label: 'NATURAL ROYAL FLUSH', perCoin: 250 },
    { category: 'four-deuces', label: 'FOUR DEUCES', perCoin: 200 },
    { category: 'wild-royal', label: 'WILD ROYAL FLUSH', perCoin: 25 },
    { category: 'five-of-a-kind', label: 'FIVE OF A KIND', perCoin: 15 },
    { category: 'straight-flush', label: 'STRAIGHT FLUSH', perCoin: 9 },
    { category: 'four-of-a-kind', label: 'FOUR OF A KIND', perCoin: 5 },
    { category: 'full-house', label: 'FULL HOUSE', perCoin: 3 },
    { category: 'flush', label: 'FLUSH', perCoin: 2 },
    { category: 'straight', label: 'STRAIGHT', perCoin: 2 },
    { category: 'three-of-a-kind', label: 'THREE OF A KIND', perCoin: 1 },
  ];

  const MAX_BET = 5;
  // The natural royal's bonus for playing the maximum bet.
  const ROYAL_MAX_BET_PER_COIN = 800;

  // Tokens returned for a hand of this category at this bet (the bet itself included).
  function payout(category, bet) {
    const row = ROWS.find((r) => r.category === category);
    if (!row) return 0;
    if (category === 'natural-royal' && bet === MAX_BET) return ROYAL_MAX_BET_PER_COIN * bet;
    return row.perCoin * bet;
  }

  table.paytable = { ROWS, MAX_BET, payout };
})(globalThis.DeucesTable ??= {});
