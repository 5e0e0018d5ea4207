// The steps a scene takes on the table, clicking where the table's layout puts things and waiting on
// the truth title rather than on time.
import table from '../../table/test/table.js';

const { layout } = table;
const centre = (r) => ({ x: (r.left + r.right + 1) >> 1, y: (r.top + r.bottom + 1) >> 1 });
const clickPoint = (name) => layout.clickPoints[name];

// Step name -> the phase it is taken in, the target the truth title reports for the click, and
// where to click.
const CLICKS = {
  betOne: { phase: 'bet', target: 'bet-one', at: () => clickPoint('bet-one') },
  betMax: { phase: 'bet', target: 'bet-max', at: () => clickPoint('bet-max') },
  deal: { phase: 'bet', target: 'deal-draw', at: () => clickPoint('deal-draw') },
  draw: { phase: 'draw', target: 'deal-draw', at: () => clickPoint('deal-draw') },
  // Where the assistant clicks a card: inside its rank box, which drops with the card when held.
  card: {
    phase: 'draw',
    target: (step) => `card-${step.index}`,
    at: (step, truth) => {
      const box = layout.rankBox(step.index, truth.hand.split(',')[step.index].endsWith('*'));
      return { x: box.left + 5, y: box.top + 5 };
    },
  },
  continue: { phase: 'overlay', target: 'continue', at: () => centre(layout.OVERLAYS.continue.button) },
  continueGame: { phase: 'overlay', target: 'continue-game', at: () => centre(layout.OVERLAYS['continue-game'].button) },
  backToGame: { phase: 'overlay', target: 'back-to-game', at: () => centre(layout.OVERLAYS['back-to-game'].button) },
};
const PHASES = ['splash', 'bet', 'draw', 'result', 'overlay'];

const describe = (step) => JSON.stringify(step);

// Throws on a step the tool does not know, so that a typo fails before anything starts.
export function checkStep(step) {
  const keys = Object.keys(step);
  const ok =
    ('click' in step && Object.hasOwn(CLICKS, step.click) &&
      (step.click === 'card' ? keys.length === 2 && [0, 1, 2, 3, 4].includes(step.index) : keys.length === 1)) ||
    ('waitPhase' in step && keys.length === 1 && PHASES.includes(step.waitPhase)) ||
    ('wait' in step && keys.length === 1 && Number.isInteger(step.wait) && step.wait >= 0);
  if (!ok) {
    throw new Error(`unknown step ${describe(step)}: use {click: ${Object.keys(CLICKS).join('|')}} ` +
      `(card with index 0-4), {waitPhase: ${PHASES.join('|')}} or {wait: ms}`);
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A click taken in the wrong phase, or landing off its target, means a broken scene.
async function click(browser, step) {
  const { phase, target, at } = CLICKS[step.click];
  const want = typeof target === 'function' ? target(step) : target;
  const before = await browser.truth();
  if (before.phase !== phase) throw new Error(`${describe(step)} in phase ${before.phase}, not ${phase}`);
  const { x, y } = at(step, before);
  await browser.click(x, y);
  const after = await browser.waitForTruth((t) => Number(t.clicks) === Number(before.clicks) + 1, `the click ${describe(step)}`);
  if (after.last !== want) throw new Error(`${describe(step)} at (${x}, ${y}) hit ${after.last}, not ${want}`);
}

export async function runStep(browser, step) {
  if ('click' in step) await click(browser, step);
  else if ('waitPhase' in step) await browser.waitForTruth((t) => t.phase === step.waitPhase, `phase ${step.waitPhase}`);
  else await sleep(step.wait);
}
