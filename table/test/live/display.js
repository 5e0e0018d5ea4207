// A private X display for the live check: Xvfb with openbox, stopped again afterwards.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freeDisplayNumber() {
  for (let n = 90; n < 190; n++) {
    if (!existsSync(`/tmp/.X${n}-lock`) && !existsSync(`/tmp/.X11-unix/X${n}`)) return n;
  }
  throw new Error('no free X display number');
}

export async function startDisplay() {
  const n = freeDisplayNumber();
  const display = `:${n}`;
  const children = [];
  const xvfb = spawn('Xvfb', [display, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  children.push(xvfb);
  for (let i = 0; !existsSync(`/tmp/.X11-unix/X${n}`); i++) {
    if (i > 100 || xvfb.exitCode !== null) throw new Error('Xvfb did not start');
    await sleep(50);
  }
  const wm = spawn('openbox', ['--sm-disable'], { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  children.push(wm);
  await sleep(500);
  return {
    display,
    async stop() {
      for (const child of children.reverse()) {
        if (child.exitCode !== null) continue;
        const gone = new Promise((r) => child.on('exit', r));
        child.kill('SIGTERM');
        await Promise.race([gone, sleep(3000)]);
        if (child.exitCode === null) child.kill('SIGKILL');
      }
    },
  };
}
