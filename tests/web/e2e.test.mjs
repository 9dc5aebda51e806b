// The web build in a real browser: Debian's Chromium with a phone's screen and touch, against the
// stand-in platform service. Screenshots of the page go to build/web-shots/.
//   node --test tests/web/   (after bash scripts/build and bash scripts/build-web)
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {landscape, openPage, pagePoint, root, startBrowser, startSite, upright} from './site.mjs';

const shots = join(root, 'build/web-shots');
const runOptions = 'autoplay&accuracy=1&dt=0.0166667&seed=5';

describe('the game in a phone\'s browser', {timeout: 600000}, () => {
  let site;
  let browser;

  before(async () => {
    mkdirSync(shots, {recursive: true});
    site = await startSite();
    browser = await startBrowser();
  });

  after(async () => {
    await browser?.close();
    site?.stop();
  });

  test('a tap on START with the touch screen starts the game', async () => {
    const page = await openPage(browser);
    const script = site.script('start.script', [
      'wait-until-active UI/Start/Play 60',
      // The splash goes first.
      'wait 2',
      'point UI/Start/Play',
      // The game hides the shell's button as its run begins.
      'wait-until-log "HideMainButton()" 60',
    ].join('\n') + '\n');
    await page.goto(`${site.url}index.html?script=${script}`);
    const start = await page.waitForLine(/Script: UI\/Start\/Play is at/);
    await page.screenshot({path: join(shots, 'landscape-844x390.png')});
    const at = pagePoint(start, landscape);
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForLine(/The program ended with status 0/, 90);
    await page.close();
  });

  test('a whole autoplay run plays in the page against the stand-in', async () => {
    const page = await openPage(browser);
    await page.goto(`${site.url}index.html?${runOptions}`);
    await page.waitForLine(/The program ended with status \d+/, 300);
    const summary = page.lines.slice(page.lines.findIndex(line => line.includes('Run summary')));
    assert.match(summary[0], /Run summary \(autoplay at accuracy 1\.00\): the win ending/);
    assert.ok(summary.some(line => /minigames played: 18 of 18/.test(line)), summary.join('\n'));
    assert.ok(summary.some(line => /The program ended with status 0/.test(line)), summary.join('\n'));
    // Every call reached the stand-in across origins: none failed to get through.
    const refused = page.lines.filter(line => /did not get through/.test(line));
    assert.deepEqual(refused, []);
    await page.close();
  });

  test('a player signs in through the form with typed text, and is signed in at the next visit', async () => {
    const page = await openPage(browser);
    const form = 'BrelvoxShell/Windows/SignInPanel';
    const script = site.script('sign-in.script', [
      'wait-until-active BrelvoxShell/Top/MainButton 60',
      'wait 2',
      'point BrelvoxShell/Top/MainButton',
      `wait-until-active ${form}/Email 60`,
      'wait 0.5',
      `point ${form}/Email`,
      `point ${form}/Password`,
      `point ${form}/SignInButton`,
      'wait-until-log "Event send successful" 120',
    ].join('\n') + '\n');
    await page.goto(`${site.url}index.html?script=${script}`);
    const tapAt = async line => {
      const at = pagePoint(line, landscape);
      await page.touchscreen.tap(at.x, at.y);
    };
    await tapAt(await page.waitForLine(/Script: BrelvoxShell\/Top\/MainButton is at/));
    const email = await page.waitForLine(/Script: .*\/Email is at/);
    const password = await page.waitForLine(/Script: .*\/Password is at/, 10, true);
    const signIn = await page.waitForLine(/Script: .*\/SignInButton is at/, 10, true);
    await tapAt(email);
    await page.waitForFunction(() => document.activeElement?.id === 'keyboard');
    await page.keyboard.type(site.demo.email, {delay: 20});
    await tapAt(password);
    await page.waitForFunction(() => document.activeElement?.type === 'password');
    await page.keyboard.type(site.demo.password, {delay: 20});
    await page.screenshot({path: join(shots, 'landscape-sign-in-844x390.png')});
    await tapAt(signIn);
    await page.waitForLine(/The program ended with status 0/, 120);
    assert.ok(!page.lines.some(line => line.includes(site.demo.password)), 'the password showed in the console');

    // The tokens were kept sealed in the browser: the next visit signs in by itself.
    const again = await openPage(browser);
    await again.goto(`${site.url}index.html`);
    await again.waitForLine(/Event send successful/, 120);
    await again.close();
    await page.close();
  });

  test('the sponsor\'s page opens in a new tab', async () => {
    const page = await openPage(browser);
    const picture = 'BrelvoxShell/Dock/TrayDock/AdTray/Card/Picture';
    const visit = 'BrelvoxShell/Windows/AdPopup/Visit';
    const script = site.script('link.script', [
      `wait-until-active ${picture} 60`,
      // The tray slides out with the picture the stand-in sent.
      'wait 3',
      `point ${picture}`,
      `wait-until-active ${visit} 30`,
      'wait 1',
      `point ${visit}`,
      'wait-until-log "Opening a link to" 30',
    ].join('\n') + '\n');
    const tabs = new Set(browser.targets());
    await page.goto(`${site.url}index.html?script=${script}`);
    const tap = async line => {
      const at = pagePoint(line, landscape);
      await page.touchscreen.tap(at.x, at.y);
    };
    await tap(await page.waitForLine(/Script: .*\/Picture is at/));
    await tap(await page.waitForLine(/Script: .*\/Visit is at/));
    await page.waitForLine(/Opening a link to https:\/\/sponsor\.example/, 30, true);
    // A tab of its own (the network is closed here, so it shows the browser's error page).
    const tab = await browser.waitForTarget(target => target.type() === 'page' && !tabs.has(target) &&
                                                      !target.url().startsWith(site.url), {timeout: 30000});
    assert.notEqual(tab, page.target());
    // The game waits while its tab is in the background (no animation frames); back to it, it goes on.
    await page.bringToFront();
    await page.waitForLine(/The program ended with status 0/, 60);
    await page.close();
  });

  test('a file that fails to load leaves a message and a way to try again', async () => {
    // A profile of its own, which no service worker serves from its copy.
    const context = await browser.createBrowserContext();
    const page = await openPage(context);
    await page.setRequestInterception(true);
    page.on('request', request => {
      if (request.url().endsWith('.wasm')) request.abort('connectionreset');
      else request.continue();
    });
    await page.goto(`${site.url}index.html`);
    await page.waitForFunction(() => !document.getElementById('status-retry').hidden, {timeout: 20000})
        .catch(failure => {
          throw new Error(`${failure.message}; the console said:\n${page.lines.join('\n')}`);
        });
    const message = await page.$eval('#status-text', node => node.textContent);
    assert.match(message, /could not/);
    await page.screenshot({path: join(shots, 'landscape-load-failed-844x390.png')});
    await context.close();
  });

  test('an address with an option the game refuses ends it with status 2 and says why', async () => {
    const page = await openPage(browser);
    await page.goto(`${site.url}index.html?seed=abc&frames=10`);
    await page.waitForLine(/The program ended with status 2/, 60);
    assert.ok(page.lines.some(line => /--seed/.test(line)), page.lines.slice(-10).join('\n'));
    const message = await page.$eval('#status-text', node => node.textContent);
    assert.match(message, /status 2/);
    await page.close();
  });

  test('held upright, the page asks to turn the phone and the game waits', async () => {
    const page = await openPage(browser, upright);
    await page.goto(`${site.url}index.html`);
    await page.waitForFunction(() => !document.getElementById('rotate').hidden);
    await page.waitForLine(/Texts in/, 60);
    await page.screenshot({path: join(shots, 'upright-390x844.png')});
    await page.close();
  });

  test('after the first visit the game starts and plays with the network off', async () => {
    const page = await openPage(browser);
    await page.goto(`${site.url}index.html`);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    // A page the service worker controls keeps the settings too.
    await page.reload();
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    await page.goto(`${site.url}index.html?${runOptions}`);
    await page.waitForLine(/The program ended with status \d+/, 300);
    assert.ok(page.lines.some(line => /Run summary \(autoplay at accuracy 1\.00\): the win ending/.test(line)),
              page.lines.slice(-20).join('\n'));
    assert.ok(page.lines.some(line => /The program ended with status 0/.test(line)));
    assert.ok(page.lines.some(line => /did not get through/.test(line)), 'nothing tried the network');
    await page.close();
  });
});
