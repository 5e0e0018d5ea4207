import { test } from 'node:test';
import assert from 'node:assert/strict';
import table from './table.js';

const { payout } = table.paytable;

test('pay at every bet', () => {
  const perCoin = {
    'four-deuces': 200, 'wild-royal': 25, 'five-of-a-kind': 15, 'straight-flush': 9,
    'four-of-a-kind': 5, 'full-house': 3, flush: 2, straight: 2, 'three-of-a-kind': 1, nothing: 0,
  };
  for (let bet = 1; bet <= 5; bet++) {
    for (const [category, coins] of Object.entries(perCoin)) {
      assert.equal(payout(category, bet), coins * bet, `${category} at bet ${bet}`);
    }
  }
});

test('the natural royal pays its bonus only at the maximum bet', () => {
  assert.deepEqual([1, 2, 3, 4, 5].map((bet) => payout('natural-royal', bet)), [250, 500, 750, 1000, 4000]);
});
