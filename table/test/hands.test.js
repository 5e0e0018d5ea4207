import { test } from 'node:test';
import assert from 'node:assert/strict';
import table from './table.js';

const { evaluate } = table.hands;

test('every category, with and without deuces', () => {
  const cases = [
    ['AH,KH,QH,JH,TH', 'natural-royal'],
    ['TS,JS,QS,KS,AS', 'natural-royal'],
    ['2H,2C,2D,2S,7H', 'four-deuces'],
    ['2H,2C,2D,2S,AH', 'four-deuces'],
    ['2H,KH,QH,JH,TH', 'wild-royal'],
    ['2C,2D,2S,AH,KH', 'wild-royal'],
    ['7H,7C,7D,7S,2H', 'five-of-a-kind'],
    ['2H,2C,2D,AS,AH', 'five-of-a-kind'],
    ['9H,TH,JH,QH,KH', 'straight-flush'],
    ['AD,3D,4D,5D,2S', 'straight-flush'],
    ['2C,2D,6H,7H,9H', 'straight-flush'],
    ['2C,9H,9D,9S,5C', 'four-of-a-kind'],
    ['2C,2D,9S,9H,5C', 'four-of-a-kind'],
    ['QC,QD,QS,QH,5C', 'four-of-a-kind'],
    ['9H,9D,9S,5C,5H', 'full-house'],
    ['2H,9D,9S,5C,5H', 'full-house'],
    ['3H,8H,JH,KH,AH', 'flush'],
    ['2H,8H,JH,4H,AH', 'flush'],
    ['5C,6D,7H,8S,9C', 'straight'],
    ['AC,KD,QH,JS,TC', 'straight'],
    ['AC,3D,4H,5S,2C', 'straight'],
    ['2C,3D,4H,6S,7C', 'straight'],
    ['2C,TD,JH,QS,AC', 'straight'],
    ['2C,7D,7H,KS,4C', 'three-of-a-kind'],
    ['2C,2D,7H,KS,4C', 'three-of-a-kind'],
    ['KC,KD,7H,7S,4C', 'nothing'],
    ['AC,AD,7H,9S,4C', 'nothing'],
    ['AC,3D,4H,5S,7C', 'nothing'],
    ['QC,KD,AH,3S,4C', 'nothing'],
  ];
  for (const [hand, category] of cases) {
    assert.equal(evaluate(table.cards.parseHand(hand)), category, hand);
  }
});

test('a hand is valued by its best category only', () => {
  // Five of a kind beats the straight flush it could also be read as, and loses to a wild royal.
  assert.equal(evaluate(['2H', '2S', '2D', 'TC', 'TH']), 'five-of-a-kind');
  assert.equal(evaluate(['2H', '2S', '2D', 'TH', 'JH']), 'wild-royal');
  // Four deuces with a natural fifth card is four deuces, never five of a kind.
  assert.equal(evaluate(['2H', '2S', '2D', '2C', '9H']), 'four-deuces');
});
