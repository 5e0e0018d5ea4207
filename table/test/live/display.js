// A private X display for the live check: Xvfb with openbox, stopped again afterwards.
import { existsSync } from 'node:fs';
import { startGroup, stopGroup } from './processes.js';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freeDisplayNumber() {
  for (let n = 90; n < 190; n++) {
    if (!existsSync(`/tmp/.X${n}-lock`) && !existsSync(`/tmp/.X11-unix/X${n}`)) return n;
  }
  throw new Error('no free X display number');
}

export async function startDisplay({ width = 1280, height = 1024 } = {}) {
  const n = freeDisplayNumber();
  const display = `:${n}`;
  const children = [];
  const stop = async () => {
    for (const child of children.reverse()) await stopGroup(child);
  };
  try {
    const xvfb = startGroup('Xvfb', [display, '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp']);
    children.push(xvfb);
    for (let i = 0; !existsSync(`/tmp/.X11-unix/X${n}`); i++) {
      if (i > 100 || xvfb.exitCode !== null) throw new Error('Xvfb did not start');
      await sleep(50);
    }
    children.push(startGroup('openbox', ['--sm-disable'], { env: { ...process.env, DISPLAY: display } }));
    await sleep(500);
  } catch (e) {
    await stop();
    throw e;
  }
  return { display, stop };
}
