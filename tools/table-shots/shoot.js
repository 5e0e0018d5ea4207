// Renders named scenes of the practice table in Chromium (app window, zoom 100 %, private Xvfb with
// openbox) and writes each as <name>.png, the 848 x 600 page area as Chromium drew it, and
// <name>.json, the table's truth at the moment of the shot. See README.md beside this file.
//
//   node tools/table-shots/shoot.js <scenes-module> <output-dir> [scene-name ...]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import table from '../../table/test/table.js';
import { startDisplay } from '../../table/test/live/display.js';
import { launchBrowser } from '../../table/test/live/browser.js';
import { decodePng } from '../../table/test/live/png.js';
import { checkStep, runStep } from './steps.js';
import { disagreements } from './regions.js';

const PAGE_URL = new URL('../../table/index.html', import.meta.url).href;
const { PAGE } = table.layout;
// What a scene gets unless it says otherwise: the same deck every run, and nothing timed.
const DEFAULT_PARAMS = { seed: 1, splash: 0, anim: 0, overlay: 0 };
// Far above a scene's real time; only a wedged browser reaches it.
const SCENE_TIME_LIMIT_MS = 60000;
const NUMERIC_TRUTH = ['bet', 'tokens', 'played', 'clicks', 'misses'];

function pageQuery(params) {
  const all = { ...DEFAULT_PARAMS, ...params, truth: 1 };
  if (Array.isArray(all.hands)) all.hands = all.hands.join(';');
  return Object.entries(all).map(([k, v]) => `${k}=${v}`).join('&');
}

async function loadScenes(modulePath, names) {
  const scenes = (await import(pathToFileURL(resolve(modulePath)).href)).default;
  if (!Array.isArray(scenes)) throw new Error(`${modulePath}: its default export must be a list of scenes`);
  const seen = new Set();
  for (const s of scenes) {
    if (!/^[a-z0-9][a-z0-9-]*$/.test(s.name ?? '')) throw new Error(`scene name ${JSON.stringify(s.name)}: use a-z, 0-9 and -`);
    if (seen.has(s.name)) throw new Error(`scene ${s.name} is named twice`);
    seen.add(s.name);
    (s.steps ?? []).forEach(checkStep);
    if (s.scale !== undefined && !(typeof s.scale === 'number' && s.scale >= 1 && s.scale <= 3)) {
      throw new Error(`scene ${s.name}: scale must be a device pixel ratio from 1 to 3`);
    }
  }
  const unknown = names.filter((n) => !seen.has(n));
  if (unknown.length) throw new Error(`no scene named ${unknown.join(', ')} in ${modulePath}`);
  return names.length ? scenes.filter((s) => names.includes(s.name)) : scenes;
}

const sameTruth = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// Indented JSON with each rectangle on one line.
const recordText = (record) =>
  `${JSON.stringify(record, null, 2).replace(/\{\n\s*((?:"\w+": -?\d+,\n\s*)*"\w+": -?\d+)\n\s*\}/g,
    (_, body) => `{ ${body.replace(/,\n\s*/g, ', ')} }`)}\n`;

async function shoot(browser, scene, outDir) {
  const query = pageQuery(scene.params ?? {});
  await browser.open(`${PAGE_URL}?${query}`);
  const [width, height, scale] = await browser.evaluate(
    '[innerWidth, innerHeight, document.getElementById("frame").style.transform]');
  if (width !== PAGE.width || height !== PAGE.height || scale !== '') {
    throw new Error(`the page area is ${width} x ${height} (frame transform "${scale}")`);
  }
  for (const step of scene.steps ?? []) await runStep(browser, step);

  const truth = await browser.truth();
  const png = await browser.screenshot();
  if (!sameTruth(await browser.truth(), truth)) throw new Error('the table changed while the screenshot was taken');
  const image = decodePng(png);
  const ratio = scene.scale ?? 1;
  if (image.width !== Math.round(PAGE.width * ratio) || image.height !== Math.round(PAGE.height * ratio)) {
    throw new Error(`the screenshot is ${image.width} x ${image.height} at device scale ${ratio}`);
  }
  for (const k of NUMERIC_TRUTH) truth[k] = Number(truth[k]);
  const problems = disagreements(scene.glyphs ?? [], truth);
  if (problems.length) throw new Error(`the scene's glyph list is wrong: ${problems.join('; ')}`);

  const record = {
    scene: scene.name, page: query, ...(scene.scale && { scale: scene.scale }), truth,
    ...(scene.glyphs && { glyphs: scene.glyphs }),
  };
  writeFileSync(join(outDir, `${scene.name}.png`), png);
  writeFileSync(join(outDir, `${scene.name}.json`), recordText(record));
  return truth;
}

// Rejects on SIGINT or SIGTERM, so that the cleanup below still runs.
const stopped = new Promise((_, reject) => {
  for (const signal of ['SIGINT', 'SIGTERM']) process.once(signal, () => reject(new Error(`stopped by ${signal}`)));
});
stopped.catch(() => {});

function withinTimeLimit(work, what) {
  let timer;
  const limit = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no progress in ${SCENE_TIME_LIMIT_MS / 1000} s`)), SCENE_TIME_LIMIT_MS);
  });
  return Promise.race([work, limit, stopped]).finally(() => clearTimeout(timer));
}

async function main(args) {
  const [modulePath, outDir, ...names] = args;
  if (!outDir) {
    console.error('usage: node tools/table-shots/shoot.js <scenes-module> <output-dir> [scene-name ...]');
    return 2;
  }
  const scenes = await loadScenes(modulePath, names);
  mkdirSync(outDir, { recursive: true });
  // One browser per device scale, which Chromium takes only at its start; a screen with room
  // for the largest.
  const scales = [...new Set(scenes.map((s) => s.scale ?? 1))];
  const largest = Math.max(...scales, 2);
  const display = await startDisplay({
    width: Math.ceil(PAGE.width * largest) + 224, height: Math.ceil(PAGE.height * largest) + 240,
  });
  let browser;
  try {
    for (const scale of scales) {
      await browser?.close();
      browser = await launchBrowser({
        display: display.display, url: `${PAGE_URL}?splash=0`, ...(scale !== 1 && { deviceScale: scale }),
      });
      await browser.setPageArea(PAGE.width, PAGE.height);
      for (const scene of scenes.filter((s) => (s.scale ?? 1) === scale)) {
        const t = await withinTimeLimit(shoot(browser, scene, outDir), `scene ${scene.name}`);
        console.log(`${scene.name}: phase=${t.phase} bet=${t.bet} tokens=${t.tokens} hand=${t.hand} -> ${join(outDir, scene.name)}.png`);
      }
    }
  } finally {
    await browser?.close();
    await display.stop();
  }
  console.log(`${scenes.length} scene(s) written to ${outDir}`);
  return 0;
}

let status;
try {
  status = await main(process.argv.slice(2));
} catch (e) {
  console.error(`table-shots: ${e.message}`);
  status = 1;
}
// Anything still pending belongs to a browser that is gone by now.
process.exit(status);
