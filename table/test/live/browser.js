// Chromium driven over its DevTools pipe: open the table, click, read the title, take screenshots.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startGroup, stopGroup } from './processes.js';

// The flags the launcher uses too: a quiet, private Chromium that reaches for no network.
// Chromium refuses to run as root inside its sandbox.
const CHROMIUM_FLAGS = [
  ...readFileSync(new URL('../../chromium-flags', import.meta.url), 'utf8').split('\n').filter(Boolean),
  ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
];

// deviceScale: a device pixel ratio forced on Chromium; without it, the display's own.
export async function launchBrowser({ display, url, width = 848, height = 600, deviceScale }) {
  const profile = mkdtempSync(join(tmpdir(), 'deuces-table-profile-'));
  const child = startGroup('chromium', [
    ...CHROMIUM_FLAGS, `--user-data-dir=${profile}`, '--remote-debugging-pipe',
    ...(deviceScale ? [`--force-device-scale-factor=${deviceScale}`] : []),
    `--window-position=0,0`, `--window-size=${width},${height}`, `--app=${url}`,
  ], { env: { ...process.env, DISPLAY: display }, stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr = (stderr + d).slice(-4000); });
  // Stopping Chromium with a request still unread resets the pipe; unhandled, that would end this
  // process before it could stop the display.
  for (const pipe of [child.stdio[3], child.stdio[4]]) pipe.on('error', () => {});

  const pending = new Map();
  const listeners = new Set();
  let nextId = 1;
  let buffered = '';
  child.stdio[4].on('data', (chunk) => {
    buffered += chunk.toString('utf8');
    let end;
    while ((end = buffered.indexOf('\0')) >= 0) {
      const message = JSON.parse(buffered.slice(0, end));
      buffered = buffered.slice(end + 1);
      if (message.id && pending.has(message.id)) {
        const { resolve, reject, method } = pending.get(message.id);
        pending.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else {
        for (const l of listeners) l(message);
      }
    }
  });

  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    const id = nextId++;
    pending.set(id, { resolve, reject, method });
    child.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
  });

  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  async function until(what, test, ms = 15000) {
    const deadline = Date.now() + ms;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}\n${stderr}`);
      await sleep(50);
    }
  }

  let page;
  let sessionId;
  try {
    page = await until('the page target', async () => {
      const { targetInfos } = await send('Target.getTargets');
      return targetInfos.find((t) => t.type === 'page' && t.url.startsWith('file:'));
    });
    ({ sessionId } = await send('Target.attachToTarget', { targetId: page.targetId, flatten: true }));
    await send('Page.enable', {}, sessionId);
  } catch (e) {
    await stopGroup(child);
    rmSync(profile, { recursive: true, force: true });
    throw e;
  }
  const call = (method, params) => send(method, params, sessionId);

  const evaluate = async (expression) => (await call('Runtime.evaluate', { expression, returnByValue: true })).result.value;
  const title = () => evaluate('document.title');

  const browser = {
    evaluate,
    title,
    // The truth fields of the title as an object.
    async truth() {
      const t = await title();
      const fields = t.split(' | ')[1] ?? '';
      return Object.fromEntries(fields.split(' ').filter(Boolean).map((f) => f.split('=')));
    },
    async open(pageUrl) {
      const before = await evaluate('performance.timeOrigin');
      await call('Page.navigate', { url: pageUrl });
      await until('the page to load', async () =>
        (await evaluate('document.readyState === "complete" && performance.timeOrigin')) > before);
    },
    async waitForTruth(test, what) {
      return until(what, async () => {
        const t = await browser.truth();
        return test(t) ? t : null;
      });
    },
    async click(x, y) {
      const base = { x, y, button: 'left', clickCount: 1 };
      await call('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
      await call('Input.dispatchMouseEvent', { type: 'mousePressed', ...base });
      await call('Input.dispatchMouseEvent', { type: 'mouseReleased', ...base });
    },
    // Makes the page area exactly width x height by sizing the window around it.
    async setPageArea(width, height) {
      const { windowId } = await send('Browser.getWindowForTarget', { targetId: page.targetId });
      for (let attempt = 0; attempt < 5; attempt++) {
        const [w, h] = await evaluate('[innerWidth, innerHeight]');
        if (w === width && h === height) return;
        const { bounds } = await send('Browser.getWindowBounds', { windowId });
        await send('Browser.setWindowBounds', {
          windowId, bounds: { width: bounds.width + width - w, height: bounds.height + height - h },
        });
        await sleep(300);
      }
      throw new Error(`could not make the page area ${width} x ${height}`);
    },
    // Changes the device pixel ratio the page sees, as moving to another screen would; null
    // gives it back the display's own.
    async emulateDeviceScale(ratio) {
      if (ratio === null) await call('Emulation.clearDeviceMetricsOverride');
      else await call('Emulation.setDeviceMetricsOverride', { width: 0, height: 0, deviceScaleFactor: ratio, mobile: false });
    },
    async screenshot() {
      const { data } = await call('Page.captureScreenshot', { format: 'png' });
      return Buffer.from(data, 'base64');
    },
    // Stops Chromium with all its helper processes and removes its profile.
    async close() {
      await stopGroup(child);
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return browser;
}
