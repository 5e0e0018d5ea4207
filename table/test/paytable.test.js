import { test } from 'node:test';
import assert from 'node:assert/strict';
import table from './table.js';

const { payout, parsePays, TABLES, ROWS } = table.paytable;

const payAtEveryBet = (pays, category) => [1, 2, 3, 4, 5].map((bet) => payout(pays, category, bet));

test('full pay at every bet', () => {
  const perCoin = {
    'four-deuces': 200, 'wild-royal': 25, 'five-of-a-kind': 15, 'straight-flush': 9,
    'four-of-a-kind': 5, 'full-house': 3, flush: 2, straight: 2, 'three-of-a-kind': 1, nothing: 0,
  };
  for (const [category, coins] of Object.entries(perCoin)) {
    assert.deepEqual(payAtEveryBet(TABLES.full, category), [1, 2, 3, 4, 5].map((bet) => coins * bet), category);
  }
});

test('every table pays its rows in order, natural royal first', () => {
  const pays = parsePays('900,300,30,20,12,6,5,4,3,2');
  ROWS.slice(1).forEach((row, i) => assert.equal(payout(pays, row.category, 5), pays[i + 1] * 5, row.category));
  assert.deepEqual(payAtEveryBet(TABLES.nsud, 'five-of-a-kind'), [16, 32, 48, 64, 80]);
  assert.deepEqual(payAtEveryBet(TABLES.nsud, 'full-house'), [4, 8, 12, 16, 20]);
});

test('the natural royal pays its number at the maximum bet, and at most 250 a coin below it', () => {
  const cases = [
    ['full', [250, 500, 750, 1000, 4000]],
    ['nsud', [250, 500, 750, 1000, 4000]],
    ['1000,200,25,15,9,5,3,2,2,1', [250, 500, 750, 1000, 5000]],
    ['250,200,25,15,9,5,3,2,2,1', [250, 500, 750, 1000, 1250]],
    ['100,200,25,15,9,5,3,2,2,1', [100, 200, 300, 400, 500]],
  ];
  for (const [text, pays] of cases) assert.deepEqual(payAtEveryBet(parsePays(text), 'natural-royal'), pays, text);
});

test('pay tables are read by name or as ten numbers', () => {
  assert.deepEqual(parsePays('NSUD'), [800, 200, 25, 16, 10, 4, 4, 3, 2, 1]);
  assert.deepEqual(parsePays('full'), [800, 200, 25, 15, 9, 5, 3, 2, 2, 1]);
  assert.deepEqual(parsePays('9999, 0,1,2,3,4,5,6,7,8'), [9999, 0, 1, 2, 3, 4, 5, 6, 7, 8]);
  for (const bad of ['', 'half', '800,200,25,16,10,4,4,3,2', '800,200,25,16,10,4,4,3,2,1,1',
    '800,200,25,16,10,4,4,3,2,-1', '10000,200,25,16,10,4,4,3,2,1', '800,200,25,16,10,4,4,3,2,1.5',
    '800,200,,16,10,4,4,3,2,1', '800;200;25;16;10;4;4;3;2;1']) {
    assert.throws(() => parsePays(bad), /expected full or nsud, or 10 whole numbers from 0 to 9999/, bad);
  }
});
