import { test } from 'node:test';
import assert from 'node:assert/strict';
import table from './table.js';

const { parseParams, DEFAULTS } = table.params;

test('no parameters give the defaults', () => {
  assert.deepEqual(parseParams(''), { options: DEFAULTS, errors: [] });
});

test('every parameter is read', () => {
  const { options, errors } = parseParams(
    '?seed=42&hands=7H,7C,7D,7S,2H;ah,kh,qh,jh,th&tokens=5&overlay=0&splash=0&anim=0&marker=b&truth=1&click=down&crisp=0&pays=nsud');
  assert.deepEqual(errors, []);
  assert.deepEqual(options, {
    seed: 42, hands: [['7H', '7C', '7D', '7S', '2H'], ['AH', 'KH', 'QH', 'JH', 'TH']],
    tokens: 5, overlay: 0, splash: 0, anim: false, marker: 'b', truth: true, click: 'down', crisp: false,
    pays: [800, 200, 25, 16, 10, 4, 4, 3, 2, 1],
  });
});

test('a bad value is reported and keeps its default', () => {
  const cases = [
    ['hands=7H,7C,7D,7S', /five cards/],
    ['hands=7H,7C,7D,7S,7H', /twice/],
    ['hands=7H,7C,7D,7S,1H', /not a card/],
    ['tokens=-5', /whole number/],
    ['anim=yes', /0 or 1/],
    ['marker=c', /a or b/],
    ['click=double', /up or down/],
    ['crisp=2', /0 or 1/],
    ['pays=800,200,25', /ten|10 whole numbers/],
    ['speed=2', /unknown parameter/],
  ];
  for (const [query, message] of cases) {
    const { options, errors } = parseParams(query);
    assert.equal(errors.length, 1, query);
    assert.match(errors[0], message, query);
    assert.deepEqual(options, DEFAULTS, query);
  }
});
