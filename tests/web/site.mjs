// What the web build's test and benchmarks share: the built site served on loopback, the stand-in
// platform service allowing it, and Debian's Chromium driven by puppeteer-core with a phone's screen.
import {spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync, mkdirSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = join(root, 'build/web');
const standinBinary = join(root, 'build/release/tools/standin/standin');

// A phone in landscape and held upright: 844x390 CSS pixels at a pixel ratio of 3, with touch.
export const landscape = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true};
export const upright = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false};

// Starts a program and resolves once a line of its output matches `ready`, with the match.
function startProgram(command, args, ready, name) {
  const child = spawn(command, args, {stdio: ['ignore', 'pipe', 'pipe']});
  let output = '';
  return new Promise((resolvePromise, reject) => {
    const timer = setTimeout(() => reject(new Error(`${name} did not start:\n${output}`)), 20000);
    const look = chunk => {
      output += chunk;
      const found = ready.exec(output);
      if (found) {
        clearTimeout(timer);
        resolvePromise({child, found, output: () => output});
      }
    };
    child.stdout.on('data', look);
    child.stderr.on('data', look);
    child.on('exit', status => reject(new Error(`${name} ended (status ${status}):\n${output}`)));
  });
}

// The stand-in and the site, each on a free port of loopback, the stand-in allowing the site's origin.
export async function startSite() {
  const work = mkdtempSync(join(tmpdir(), 'inspection-game-web-'));
  const scripts = join(work, 'scripts');
  mkdirSync(scripts);
  // The site's port comes first, for the stand-in to allow it: a free one is asked for and kept.
  const site = await startProgram('node', [join(root, 'web/serve.mjs'), '--root', siteDir, '--port', '0',
                                           '--settings', join(work, 'settings.json'), '--scripts', scripts],
                                  /at (http:\/\/[^ ]+\/)\n/, 'the site');
  const siteUrl = site.found[1];
  const origin = new URL(siteUrl).origin;
  const standin = await startProgram(standinBinary, ['--port', '0', '--data-dir', join(work, 'standin'),
                                                     '--info-file', join(work, 'info.json'),
                                                     '--write-settings', join(work, 'settings.json'),
                                                     '--allow-origin', origin],
                                     /demo account (\S+) password (\S+)\n/, 'the stand-in');
  const info = JSON.parse(readFileSync(join(work, 'info.json'), 'utf8'));
  return {
    url: siteUrl,
    origin,
    info,
    demo: {email: standin.found[1], password: standin.found[2]},
    // Writes an automation script the page can run (?script=scripts/NAME).
    script(name, text) {
      writeFileSync(join(scripts, name), text);
      return `scripts/${name}`;
    },
    // What the stand-in's admin interface says.
    async admin(path) {
      const answer = await fetch(`${info.baseUrl}${path}`, {method: 'POST', headers: {'x-admin-token': info.adminToken}, body: '{}'});
      return answer.json();
    },
    stop() {
      site.child.kill();
      standin.child.kill();
      rmSync(work, {recursive: true, force: true});
    },
  };
}

// Debian's Chromium, headless, with software WebGL, in a profile of its own that is thrown away.
export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'inspection-game-chromium-'));
  const args = ['--headless', '--disable-gpu', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-background-timer-throttling',
                '--disable-renderer-backgrounding'];
  // Chromium's sandbox refuses to run as root; a user's run keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                          userDataDir: profile, args, headless: true});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// A page with a phone's screen whose console is kept, line by line, for the test to wait on; in the
// browser's profile or in a context of its own (`browser` is either).
export async function openPage(browser, screen = landscape) {
  const page = await browser.newPage();
  await page.emulate({viewport: screen, userAgent: await page.browser().userAgent()});
  const lines = [];
  const waiters = [];
  page.on('console', message => {
    const text = message.text();
    lines.push(text);
    for (const waiter of [...waiters]) waiter(text);
  });
  page.on('pageerror', failure => lines.push('page error: ' + failure.message));
  page.lines = lines;
  // Resolves with the first line (from now on, or already seen when `seen`) that matches.
  page.waitForLine = (pattern, seconds = 60, seen = false) => new Promise((resolvePromise, reject) => {
    if (seen) {
      const earlier = lines.find(line => pattern.test(line));
      if (earlier) return resolvePromise(earlier);
    }
    const timer = setTimeout(() => {
      waiters.splice(waiters.indexOf(check), 1);
      reject(new Error(`no console line matched ${pattern} within ${seconds} s; the last lines:\n` +
                       lines.slice(-25).join('\n')));
    }, seconds * 1000);
    const check = text => {
      if (!pattern.test(text)) return;
      clearTimeout(timer);
      waiters.splice(waiters.indexOf(check), 1);
      resolvePromise(text);
    };
    waiters.push(check);
  });
  return page;
}

// The point of the page where a line "Script: PATH is at X Y of a WxH screen" says a tap lands, in the
// page's CSS pixels from the top left.
export function pagePoint(line, screen) {
  const [, x, y, width, height] = /is at (-?\d+) (-?\d+) of a (\d+)x(\d+) screen/.exec(line).map(Number);
  return {x: x * screen.width / width, y: (height - y) * screen.height / height};
}
