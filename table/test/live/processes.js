// Helper processes started in process groups of their own, so that stopping one ends all its
// children too (Chromium's zygotes and renderers, for instance).
import { spawn } from 'node:child_process';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export function startGroup(command, args, options = {}) {
  return spawn(command, args, { stdio: 'ignore', ...options, detached: true });
}

function signalGroup(child, signal) {
  try {
    process.kill(-child.pid, signal);
    return true;
  } catch {
    return false; // the group is gone
  }
}

export async function stopGroup(child) {
  signalGroup(child, 'SIGTERM');
  for (let i = 0; i < 100 && signalGroup(child, 0); i++) await sleep(50);
  if (signalGroup(child, 'SIGKILL')) {
    for (let i = 0; i < 100 && signalGroup(child, 0); i++) await sleep(50);
  }
}
