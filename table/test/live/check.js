// The live check: the table in Chromium on a private X display with openbox, driven like a player,
// with every screenshot tested for the pixel facts the assistant relies on. Screenshots are kept in
// a temporary folder whose path is printed. Exits non-zero when a fact fails.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import table from '../table.js';
import { startDisplay } from './display.js';
import { launchBrowser } from './browser.js';
import { decodePng, readPng } from './png.js';
import { at, blockMismatch, crop, findAll, findFirst, sameImage } from './pixels.js';
import * as facts from './facts.js';

const { layout } = table;
const PAGE_URL = new URL('../../index.html', import.meta.url).href;
const BASE = 'splash=0&anim=0&truth=1&seed=5&overlay=0';
const outDir = mkdtempSync(join(tmpdir(), 'deuces-table-live-'));
const failures = [];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function expect(problems, where) {
  for (const p of problems) failures.push(`${where}: ${p}`);
}

// Marker A's 19 x 19 square, centred on the origin.
const MARKER_A = { left: 261, top: 506, right: 279, bottom: 524 };

const cardPoint = (k, held) => {
  const box = layout.rankBox(k, held);
  return [box.left + 5, box.top + 5];
};

const point = (name) => [layout.clickPoints[name].x, layout.clickPoints[name].y];

// Helpers for one browser: open the table, take a kept screenshot, click and wait for the click.
function driver(browser) {
  return {
    async open(query) {
      await browser.open(`${PAGE_URL}?${query}`);
      await browser.setPageArea(layout.PAGE.width, layout.PAGE.height);
      // Let a resize, if there was one, reach the canvas before a screenshot.
      await sleep(100);
    },
    async shot(name) {
      const png = await browser.screenshot();
      writeFileSync(join(outDir, `${name}.png`), png);
      return decodePng(png);
    },
    async clickAt([x, y], expected) {
      const before = Number((await browser.truth()).clicks);
      await browser.click(x, y);
      const t = await browser.waitForTruth((t) => Number(t.clicks) === before + 1, `click at ${x}, ${y}`);
      if (expected && t.last !== expected) failures.push(`click at (${x}, ${y}) hit ${t.last}, want ${expected}`);
      return t;
    },
  };
}

// Returns the screenshots at device scale 1 that the run at scale 2 is compared with.
async function run(browser, display) {
  const { open, shot, clickAt } = driver(browser);

  // Betting screen, as a player first sees it.
  await open(BASE);
  const betting = await shot('betting');
  const marker = crop(betting, MARKER_A);
  const homeIcon = crop(betting, layout.homeIcon);
  expect(facts.buttons(betting, ['bet-one', 'bet-max', 'deal-draw']), 'betting');
  expect(facts.markerA(betting, marker), 'betting');
  expect(facts.bet(betting), 'betting');
  expect(facts.tokens(betting, 1000), 'betting');
  for (let k = 0; k < 5; k++) expect(facts.cardBack(betting, k), 'betting');
  if (!facts.homeIconSeen(betting, homeIcon)) failures.push('betting: home icon not found in the sidebar');
  if (at(betting, 800, 400).join() !== '41,44,55') failures.push('betting: the sidebar is not slate');

  // What is on the screen is what the page drew: find the page in a capture of the whole display.
  const rootPath = join(outDir, 'screen.png');
  execFileSync('import', ['-display', display, '-window', 'root', '-depth', '8', `png24:${rootPath}`]);
  const screen = readPng(rootPath);
  const probe = crop(betting, { left: 0, top: 0, right: 63, bottom: 63 });
  const place = findFirst(screen, probe, { left: 0, top: 0, right: screen.width - 1, bottom: screen.height - 1 }, 0);
  const onScreen = place && crop(screen, { left: place.x, top: place.y, right: place.x + 847, bottom: place.y + 599 });
  if (!onScreen || !sameImage(onScreen, betting)) failures.push('screen: the display does not show the page\'s own pixels');

  // The same URL draws the same pixels again.
  await open(BASE);
  if (!sameImage(await shot('betting-again'), betting)) failures.push('determinism: the betting screen differs on reload');

  // A dealt hand; a click outside everything is counted as a miss.
  const hand = ['TH', 'JS', 'QD', 'KC', 'AH'];
  await open(`${BASE}&hands=${hand.join()}`);
  let t = await clickAt([60, 420], 'outside');
  if (t.misses !== '1') failures.push(`a click outside everything left misses=${t.misses}`);
  t = await clickAt(point('deal-draw'), 'deal-draw');
  if (t.phase !== 'draw' || t.hand !== hand.join() || t.tokens !== '999') failures.push(`deal: truth ${JSON.stringify(t)}`);
  const dealt = await shot('dealt');
  expect(facts.buttons(dealt, ['deal-draw']), 'dealt');
  hand.forEach((c, k) => expect(facts.card(dealt, k, c, false), 'dealt'));
  expect(facts.markerA(dealt, marker), 'dealt');

  // Two cards held, clicked where the assistant clicks them.
  await clickAt(cardPoint(1, false), 'card-1');
  t = await clickAt(cardPoint(3, false), 'card-3');
  if (t.hand !== 'TH,JS*,QD,KC*,AH') failures.push(`hold: truth hand ${t.hand}`);
  const held = await shot('held');
  hand.forEach((c, k) => expect(facts.card(held, k, c, k === 1 || k === 3), 'held'));
  for (const k of [1, 3]) {
    if (!findFirst(held, facts.HELD_MARKER, layout.heldMarkerBox(k), 0)) failures.push(`held: card ${k} marker rows are not exact`);
  }
  // A held card is released where it now lies.
  t = await clickAt(cardPoint(3, true), 'card-3');
  if (t.hand !== 'TH,JS*,QD,KC,AH') failures.push(`release: truth hand ${t.hand}`);
  t = await clickAt(point('deal-draw'), 'deal-draw');
  if (t.phase !== 'bet' || t.played !== '1') failures.push(`draw: truth ${JSON.stringify(t)}`);

  // Every rank and suit at every position; each position renders the same card a little differently.
  const ranks = table.cards.RANKS;
  const suits = table.cards.SUITS;
  const deals = [...ranks].map((_, i) => [0, 1, 2, 3, 4].map((k) => ranks[(i + k) % 13] + suits[(i + k) % 4]));
  await open(`${BASE}&hands=${deals.map((h) => h.join()).join(';')}`);
  const looks = new Map();
  for (const [i, cards] of deals.entries()) {
    await clickAt(point('deal-draw'), 'deal-draw');
    const img = await shot(`deal-${String(i + 1).padStart(2, '0')}`);
    cards.forEach((c, k) => {
      expect(facts.card(img, k, c, false), `deal ${i + 1}`);
      const box = layout.rankBox(k, false);
      const pixels = Buffer.from(crop(img, box).data).toString('base64');
      looks.set(c[0], (looks.get(c[0]) ?? new Set()).add(pixels));
    });
    await clickAt(point('deal-draw'), 'deal-draw');
  }
  for (const [rank, seen] of looks) if (seen.size < 2) failures.push(`rank ${rank} renders identically at every position`);

  // The portal's overlays: an interstitial after every hand here, and the refill when tokens run out.
  await open(`splash=0&anim=0&truth=1&seed=5&overlay=1&tokens=1&hands=3C,8D,JH,KS,5C`);
  await clickAt(point('deal-draw'), 'deal-draw');
  for (let k = 0; k < 5; k++) await clickAt(cardPoint(k, false), `card-${k}`);
  t = await clickAt(point('deal-draw'), 'deal-draw');
  if (t.phase !== 'overlay' || t.tokens !== '0') failures.push(`losing the last token: truth ${JSON.stringify(t)}`);
  const overlayCentre = (name) => {
    const b = layout.OVERLAYS[name].button;
    return [(b.left + b.right) >> 1, (b.top + b.bottom) >> 1];
  };
  for (const [name, after] of [['continue-game', 'overlay'], ['continue', 'bet']]) {
    const img = await shot(`overlay-${name}`);
    expect(facts.overlayCaption(img, name), `overlay ${name}`);
    expect(facts.absent(img, marker, 'marker A'), `overlay ${name}`);
    if (facts.homeIconSeen(img, homeIcon)) failures.push(`overlay ${name}: the home icon is not dimmed`);
    await clickAt(point('deal-draw'), 'outside');
    t = await clickAt(overlayCentre(name), name);
    if (t.phase !== after) failures.push(`closing ${name}: phase ${t.phase}, want ${after}`);
  }
  if (t.tokens !== '1000') failures.push(`the refill left tokens=${t.tokens}`);
  await clickAt(point('deal-draw'), 'deal-draw');
  await clickAt(point('deal-draw'), 'deal-draw');
  const back = await shot('overlay-back-to-game');
  expect(facts.overlayCaption(back, 'back-to-game'), 'overlay back-to-game');
  t = await clickAt(overlayCentre('back-to-game'), 'back-to-game');
  if (t.phase !== 'bet') failures.push(`closing back-to-game: phase ${t.phase}`);

  // With the animation on, the cards turn over before the draw button lights.
  const animated = ['9S', '9H', '2C', 'KD', '4C'];
  await open(`splash=0&anim=1&truth=1&seed=5&overlay=0&hands=${animated.join()}`);
  t = await clickAt(point('deal-draw'), 'deal-draw');
  if (t.phase !== 'result') failures.push(`animated deal: phase ${t.phase} while the cards turn over`);
  await browser.waitForTruth((x) => x.phase === 'draw', 'the dealt cards to lie still');
  const settled = await shot('animated-dealt');
  expect(facts.buttons(settled, ['deal-draw']), 'animated deal');
  animated.forEach((c, k) => expect(facts.card(settled, k, c, false), 'animated deal'));
  await clickAt(point('deal-draw'), 'deal-draw');
  t = await browser.waitForTruth((x) => x.phase === 'bet', 'the betting screen after an animated draw');
  if (t.played !== '1') failures.push(`animated draw: played=${t.played}`);

  // The loading splash: the portal with its home icon, and no card area yet; then the game.
  await open('splash=600000&truth=1');
  if ((await browser.truth()).phase !== 'splash') failures.push('splash: not in the splash phase');
  const splash = await shot('splash');
  if (!findFirst(splash, homeIcon, layout.homeIcon, 0)) failures.push('splash: home icon missing');
  expect(facts.absent(splash, marker, 'marker A'), 'splash');
  await open('splash=300&truth=1');
  await browser.waitForTruth((x) => x.phase === 'bet', 'the splash to end');

  // Marker B instead of marker A.
  await open(`${BASE}&marker=b`);
  const markerB = await shot('marker-b');
  expect(facts.markerB(markerB), 'marker b');
  expect(facts.absent(markerB, marker, 'marker A'), 'marker b');
  expect(facts.buttons(markerB, ['bet-one', 'bet-max', 'deal-draw']), 'marker b');

  // Another pay table changes the numbers of the rows where it differs, and nothing else; it is
  // paid too. A bad pays= value keeps the full-pay page.
  await open(`${BASE}&pays=nsud&hands=7H,7C,7D,7S,2H`);
  const nsud = await shot('pays-nsud');
  const full = table.paytable.TABLES.full;
  const wantChanged = table.paytable.TABLES.nsud.flatMap((n, i) => (n === full[i] ? [] : [i]));
  const changed = payRowsChanged(betting, nsud);
  if (changed.join() !== wantChanged.join()) failures.push(`pays=nsud: pay-table rows ${changed} changed, want ${wantChanged}`);
  if (!sameOutsidePaytable(betting, nsud)) failures.push('pays=nsud: the page changed outside the pay table');
  await clickAt(point('bet-max'), 'bet-max');
  for (let k = 0; k < 5; k++) await clickAt(cardPoint(k, false), `card-${k}`);
  t = await clickAt(point('deal-draw'), 'deal-draw');
  if (t.tokens !== '1075') failures.push(`pays=nsud: five of a kind at bet 5 left tokens=${t.tokens}, want 1075`);
  await open(`${BASE}&pays=800,200,25`);
  if (!sameImage(await shot('pays-bad'), betting)) failures.push('pays= with a bad value: the page is not the full-pay one');

  // A smaller window shrinks the whole frame from its top-left corner; clicks still land.
  await open(BASE);
  await browser.setPageArea(636, 450);
  await sleep(300);
  const scaled = await shot('scaled');
  if (scaled.width !== 636 || scaled.height !== 450) failures.push(`scaled: screenshot is ${scaled.width} x ${scaled.height}`);
  const p = at(scaled, Math.round(817 * 0.75), Math.round(100 * 0.75) - 4);
  if (p[0] < 200) failures.push(`scaled: no home icon near (613, 71): ${p}`);
  const scaledDeal = point('deal-draw').map((v) => Math.round(v * 0.75));
  t = await clickAt(scaledDeal, 'deal-draw');
  if (t.phase !== 'draw') failures.push(`scaled: a click on the shrunken DEAL button left phase ${t.phase}`);

  // A larger window shows the frame unscaled at the top left, with the portal around it.
  await open(BASE);
  await browser.setPageArea(1000, 700);
  await sleep(300);
  const large = await shot('large');
  const corner = crop(large, { left: 0, top: 0, right: 847, bottom: 599 });
  if (!sameImage(corner, betting)) failures.push('large: the frame is not drawn unscaled at the top left');
  if (at(large, 950, 650).join() === at(betting, 800, 400).join()) failures.push('large: no portal background outside the frame');
  await browser.setPageArea(layout.PAGE.width, layout.PAGE.height);
  return { betting, held };
}

function payRowsChanged(a, b) {
  return table.paytable.ROWS.flatMap((_, i) => {
    const band = layout.payRowBand(i);
    return sameImage(crop(a, band), crop(b, band)) ? [] : [i];
  });
}

function sameOutsidePaytable(a, b) {
  const { width, height } = layout.PAGE;
  const box = layout.PAYTABLE.box;
  const outside = [
    { left: 0, top: 0, right: width - 1, bottom: box.top - 1 },
    { left: 0, top: box.bottom + 1, right: width - 1, bottom: height - 1 },
    { left: 0, top: box.top, right: box.left - 1, bottom: box.bottom },
    { left: box.right + 1, top: box.top, right: width - 1, bottom: box.bottom },
  ];
  return outside.every((r) => sameImage(crop(a, r), crop(b, r)));
}

// The rectangle that the exact matches of needle in rect cover together, or null.
function matchedArea(img, needle, rect) {
  const found = findAll(img, needle, rect, 0);
  if (!found.length) return null;
  const xs = found.map((p) => p.x);
  const ys = found.map((p) => p.y);
  return {
    left: Math.min(...xs), top: Math.min(...ys),
    right: Math.max(...xs) + needle.width - 1, bottom: Math.max(...ys) + needle.height - 1,
  };
}

// At device scale 2 the canvas is drawn at device resolution: what sits on whole page pixels in
// exact colours at scale 1 comes out as exact 2 x 2 blocks. With crisp=0 the browser stretches the
// page-sized canvas instead, and glyph edges blur.
async function runScaled(browser, { betting, held }) {
  const { open, shot, clickAt } = driver(browser);
  const store = () => browser.evaluate('(({ width, height }) => `${width} x ${height}`)(document.getElementById("table"))');
  const doubled = (r) => ({ left: 2 * r.left, top: 2 * r.top, right: 2 * r.right + 1, bottom: 2 * r.bottom + 1 });
  const expectBlocks = (img, reference, name, rect, where) => {
    if (!rect) return failures.push(`${where}: ${name} not found at scale 1`);
    const m = blockMismatch(reference, img, rect, 2);
    if (m) failures.push(`${where}: ${name} page pixel (${m.x}, ${m.y}) is ${m.want} at scale 1, but ${m.got} in its 2 x 2 block`);
  };
  // Pixels of the bet display, a white "1" of straight bars on black, that are neither colour.
  const blended = (img) => {
    const r = doubled(layout.betBox);
    let n = 0;
    for (let y = r.top; y <= r.bottom; y++) {
      for (let x = r.left; x <= r.right; x++) if (!['0,0,0', '255,255,255'].includes(at(img, x, y).join())) n++;
    }
    return n;
  };

  await open(BASE);
  if ((await browser.evaluate('devicePixelRatio')) !== 2) failures.push('scale 2: the page does not see a device pixel ratio of 2');
  let size = await store();
  if (size !== '1696 x 1200') failures.push(`scale 2: backing store ${size}`);
  const crisp = await shot('scale2-betting');
  if (crisp.width !== 1696 || crisp.height !== 1200) failures.push(`scale 2: screenshot is ${crisp.width} x ${crisp.height}`);
  else {
    const sidebar = { left: layout.GAME_RIGHT + 1, top: 290, right: layout.PAGE.width - 1, bottom: layout.PAGE.height - 1 };
    expectBlocks(crisp, betting, 'sidebar below its icons', sidebar, 'scale 2');
    expectBlocks(crisp, betting, 'home icon', layout.homeIcon, 'scale 2');
    expectBlocks(crisp, betting, 'marker A', MARKER_A, 'scale 2');
    expectBlocks(crisp, betting, 'bet display', layout.betBox, 'scale 2');
    for (const [name, { needle }] of Object.entries(facts.STRIPS)) {
      expectBlocks(crisp, betting, `${name} strip`, matchedArea(betting, needle, layout.BUTTONS[name]), 'scale 2');
    }
    if (blended(crisp)) failures.push('scale 2: the bet digit has blended edges although drawn at device resolution');
  }

  // The ratio changing under the page, as on a move to another screen, redraws it at the new one.
  // Chromium reports an emulated ratio to the page's media-query listeners only when it next
  // takes a screenshot.
  for (const [ratio, want] of [[1, '848 x 600'], [1.5, '1272 x 900'], [null, '1696 x 1200']]) {
    await browser.emulateDeviceScale(ratio);
    await browser.screenshot();
    let got;
    for (let wait = 0; (got = await store()) !== want && wait < 3000; wait += 50) await sleep(50);
    if (got !== want) failures.push(`device scale changed to ${ratio ?? 2}: backing store ${got}, want ${want}`);
    if (ratio === 1 && !sameImage(await shot('scale1-emulated'), betting)) {
      failures.push('device scale changed to 1: the page differs from the one drawn at scale 1');
    }
  }

  await open(`${BASE}&hands=TH,JS,QD,KC,AH`);
  await clickAt(point('deal-draw'), 'deal-draw');
  await clickAt(cardPoint(1, false), 'card-1');
  const heldCrisp = await shot('scale2-held');
  expectBlocks(heldCrisp, held, 'held marker', matchedArea(held, facts.HELD_MARKER, layout.heldMarkerBox(1)), 'scale 2 held');

  await open(`${BASE}&crisp=0`);
  size = await store();
  if (size !== '848 x 600') failures.push(`crisp=0: backing store ${size}`);
  const soft = await shot('scale2-crisp0');
  if (soft.width !== 1696 || soft.height !== 1200) failures.push(`crisp=0: screenshot is ${soft.width} x ${soft.height}`);
  else if (!blended(soft)) failures.push('crisp=0: the stretched bet digit has no blended edges');
}

// Big enough for the page area at device scale 2 with the window's frame around it.
const display = await startDisplay({ width: 1920, height: 1440 });
let browser;
try {
  browser = await launchBrowser({ display: display.display, url: `${PAGE_URL}?${BASE}` });
  const reference = await run(browser, display.display);
  await browser.close();
  browser = await launchBrowser({ display: display.display, url: `${PAGE_URL}?${BASE}`, deviceScale: 2 });
  await runScaled(browser, reference);
} catch (e) {
  failures.push(`error: ${e.stack}`);
} finally {
  await browser?.close();
  await display.stop();
}
console.log(`screenshots: ${outDir}`);
for (const f of failures) console.log(`FAIL ${f}`);
console.log(failures.length ? `${failures.length} live check(s) failed` : 'all live checks passed');
process.exit(failures.length ? 1 : 0);
