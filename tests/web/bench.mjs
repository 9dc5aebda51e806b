// The web build's speed and size goals, each measured beside the native build in the same run:
//   node tests/web/bench.mjs        (after bash scripts/build and bash scripts/build-web)
// - a first visit transfers at most 4 MB compressed (beside: the native program and its assets, gzip);
// - a warm start from the service worker reaches the first frame in at most 1 s (beside: the native
//   program's start to its first frame);
// - an autoplay run in the page takes at most 3x the native build's time (headless, the same size);
// - the frame time in the page at 844x390 and a pixel ratio of 3 (beside: the native build drawing every
//   frame offscreen at the same 2532x1170 pixels).
// Pin it for steady figures: taskset -c 2,3 node tests/web/bench.mjs
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {landscape, openPage, root, siteDir, startBrowser, startSite} from './site.mjs';

const game = join(root, 'build/release/src/app/inspection-game');
const pixels = `${landscape.width * landscape.deviceScaleFactor}x${landscape.height * landscape.deviceScaleFactor}`;
const runOptions = 'autoplay&accuracy=1&dt=0.0166667&seed=5';

// Runs the native program; a run cut short by --frames ends with status 1, and still says how it went.
function native(args) {
  const data = mkdtempSync(join(tmpdir(), 'inspection-game-bench-'));
  const started = process.hrtime.bigint();
  try {
    let output;
    try {
      output = execFileSync(game, [...args, '--data-dir', data], {encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe']});
    } catch (ended) {
      if (!ended.stdout) throw ended;
      output = ended.stdout;
    }
    return {output, seconds: Number(process.hrtime.bigint() - started) / 1e9};
  } finally {
    rmSync(data, {recursive: true, force: true});
  }
}

function realSeconds(text) {
  return Number(/in ([\d.]+) s of real time/.exec(text)[1]);
}

function folderBytes(folder) {
  let total = 0;
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    total += statSync(path).isDirectory() ? folderBytes(path) : gzipSync(readFileSync(path), {level: 6}).length;
  }
  return total;
}

const results = [];
function report(goal, web, baseline, limit, unit) {
  const ratio = web / baseline;
  const met = limit === undefined ? '' : web <= limit ? 'met' : 'MISSED';
  results.push({goal, web: `${web.toFixed(unit === 'MB' ? 2 : 3)} ${unit}`,
                native: `${baseline.toFixed(unit === 'MB' ? 2 : 3)} ${unit}`, ratio: ratio.toFixed(2),
                limit: limit === undefined ? '-' : `${limit.toFixed(unit === 'MB' ? 2 : 3)} ${unit}`, met});
}

const site = await startSite();
const browser = await startBrowser();
try {
  // A first visit: every byte that crossed the network until the first frame, as the browser counted it.
  const first = await openPage(browser);
  const client = await first.createCDPSession();
  await client.send('Network.enable');
  let transferred = 0;
  client.on('Network.loadingFinished', event => {
    transferred += event.encodedDataLength;
  });
  await first.goto(`${site.url}index.html?verbose`);
  await first.waitForLine(/Start-up:/, 120);
  await first.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  const nativeBytes = gzipSync(readFileSync(game), {level: 6}).length + folderBytes(join(root, 'assets'));
  report('first visit, compressed', transferred / 1e6, nativeBytes / 1e6, 4, 'MB');
  await first.close();

  // A warm start: the service worker holds the site; from the navigation to the first frame drawn.
  const warmTimes = [];
  for (let i = 0; i < 3; ++i) {
    const warm = await openPage(browser);
    const started = Date.now();
    await warm.goto(`${site.url}index.html?verbose`);
    await warm.waitForLine(/Start-up:/, 60);
    warmTimes.push((Date.now() - started) / 1000);
    await warm.close();
  }
  const nativeStart = native(['--headless', '--size', pixels, '--frames', '1', '--verbose']).seconds;
  report('warm start to the first frame', Math.min(...warmTimes), nativeStart, 1, 's');

  // A whole autoplay run on simulated time, drawn at the phone's size.
  const run = await openPage(browser);
  await run.goto(`${site.url}index.html?${runOptions}`);
  const ran = await run.waitForLine(/Ran \d+ frames/, 300);
  await run.close();
  const nativeRun = native(['--headless', '--size', pixels, '--dt', '0.0166667', '--seed', '5', '--autoplay', '--accuracy', '1']);
  report('autoplay run', realSeconds(ran), realSeconds(nativeRun.output), 3 * realSeconds(nativeRun.output), 's');

  // Frame time while a run is played on the real clock: the browser's refreshes, drawn each time.
  const play = await openPage(browser);
  await play.goto(`${site.url}index.html?autoplay&seed=5`);
  await play.waitForLine(/HideMainButton\(\)/, 120);
  const intervals = await play.evaluate(() => new Promise(resolve => {
    const times = [];
    const step = now => {
      times.push(now);
      if (times.length < 301) requestAnimationFrame(step);
      else resolve(times.slice(1).map((t, i) => t - times[i]));
    };
    requestAnimationFrame(step);
  }));
  await play.close();
  intervals.sort((a, b) => a - b);
  const mean = intervals.reduce((a, b) => a + b, 0) / intervals.length / 1000;
  const nativeFrames = native(['--headless', '--size', pixels, '--draw-every-frame', '--dt', '0.0166667', '--frames', '600', '--seed', '5', '--autoplay']);
  const nativeFrame = realSeconds(nativeFrames.output) / 600;
  report('frame time (mean, 300 frames)', mean, nativeFrame, undefined, 's');
  console.log(`frame time in the page: median ${(intervals[150]).toFixed(1)} ms, 95th percentile ${(intervals[285]).toFixed(1)} ms`);
} finally {
  await browser.close();
  site.stop();
}
console.table(results);
