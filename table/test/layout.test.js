import { test } from 'node:test';
import assert from 'node:assert/strict';
import table from './table.js';

const { layout } = table;
const bettingState = { phase: 'bet', held: [false, false, false, false, false], overlays: [] };

test('the assistant\'s click points land on their buttons', () => {
  for (const [name, p] of Object.entries(layout.clickPoints)) {
    // It clicks up to 3 pixels around the point.
    for (const [dx, dy] of [[-3, -3], [3, 3], [0, 0]]) {
      assert.equal(layout.targetAt(bettingState, p.x + dx, p.y + dy), name);
    }
  }
  assert.deepEqual(layout.clickPoints['deal-draw'], { x: 594, y: 552 });
});

test('a held card is hit where it is drawn, 11 pixels lower', () => {
  const held = { ...bettingState, phase: 'draw', held: [false, true, false, false, false] };
  const box = layout.rankBox(1, true);
  assert.deepEqual(box, { left: 268, top: 293, right: 314, bottom: 337 });
  // The assistant clicks 5 pixels inside the (moved) rank box.
  assert.equal(layout.targetAt(held, box.left + 5, box.top + 5), 'card-1');
  const bottom = layout.cardRect(1, false).bottom;
  assert.equal(layout.targetAt(held, box.left + 5, bottom + 5), 'card-1');
  assert.equal(layout.targetAt(bettingState, box.left + 5, bottom + 5), 'outside');
});

test('while an overlay shows, only its button is there to hit', () => {
  const state = { ...bettingState, phase: 'overlay', overlays: ['continue'] };
  const { button } = layout.OVERLAYS.continue;
  assert.equal(layout.targetAt(state, button.left, button.bottom), 'continue');
  const p = layout.clickPoints['deal-draw'];
  assert.equal(layout.targetAt(state, p.x, p.y), 'outside');
});

test('each overlay caption sits inside the area the assistant searches from the home icon', () => {
  for (const [name, overlay] of Object.entries(layout.OVERLAYS)) {
    const search = name === 'continue' ? layout.continueSearch : layout.returnSearch;
    const b = overlay.button;
    const cx = (b.left + b.right) / 2;
    const cy = (b.top + b.bottom) / 2;
    assert.ok(layout.contains(search, cx - 70, cy - 10) && layout.contains(search, cx + 70, cy + 10), name);
  }
});
