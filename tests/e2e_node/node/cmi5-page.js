// A cmi5 launch of the web build as an LMS makes it: the project's LMS stand-in imports the site's
// cmi5.xml, launches its assignable unit (the page, with the launch's parameters and the bot's options),
// headless Chromium (Debian's) opens the launch address as a phone would, the game plays its run and goes
// back to the LMS's returnURL. Says what came of it as one JSON line: the launch, the statements of its
// registration in the store in the order stored, whether the page came back, and what the page's origin
// kept in its local storage; a screenshot of the game goes to SHOTS.
//
//   node cmi5-page.js SITE_DIR SERVE_SCRIPT STORE_XAPI_URL SHOTS_DIR [CHROMIUM]
'use strict';

const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [siteDir, serveScript, store, shotsDir, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!siteDir || !serveScript || !store || !shotsDir) {
    console.error('usage: node cmi5-page.js SITE_DIR SERVE_SCRIPT STORE_XAPI_URL SHOTS_DIR [CHROMIUM]');
    process.exit(2);
}

// Starts a program and resolves with the first match of `ready` in its output.
function start(command, args, ready, name) {
    const child = spawn(command, args, {stdio: ['ignore', 'pipe', 'pipe']});
    let output = '';
    return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`${name} did not start:\n${output}`)), 30000);
        const look = (chunk) => {
            output += chunk;
            const found = ready.exec(output);
            if (found) {
                clearTimeout(timer);
                resolve({child, found});
            }
        };
        child.stdout.on('data', look);
        child.stderr.on('data', look);
        child.on('exit', (status) => reject(new Error(`${name} ended (${status}):\n${output}`)));
    });
}

async function storeStatements(registration) {
    const answer = await fetch(`${store}/statements?ascending=true&limit=1000&registration=${registration}`, {
        headers: {'Authorization': 'Basic ' + Buffer.from('test:test').toString('base64'),
                  'X-Experience-API-Version': '1.0.3'},
    });
    return (await answer.json()).statements;
}

(async () => {
    fs.mkdirSync(shotsDir, {recursive: true});
    const children = [];
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cmi5-page-'));
    let browser = null;
    try {
        const site = await start('node', [serveScript, '--root', siteDir, '--port', '0'], /at (http:\/\/[^ ]+\/)\n/, 'the site');
        children.push(site.child);
        const siteUrl = site.found[1];
        const lms = await start('node', [path.join(__dirname, 'lms.js'), store, new URL(siteUrl).origin,
                                         path.join(siteDir, 'cmi5.xml')], /lms (\d+)\n/, 'the LMS');
        children.push(lms.child);
        const lmsUrl = `http://127.0.0.1:${lms.found[1]}`;
        const launch = await (await fetch(`${lmsUrl}/launch`, {
            method: 'POST', body: JSON.stringify({site: siteUrl, extra: 'autoplay&accuracy=1&dt=0.0166667&seed=3'}),
        })).json();

        const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-timer-throttling',
                      '--disable-renderer-backgrounding'];
        // Chromium refuses to run as root inside its sandbox; only then is it started without one.
        if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
        browser = await puppeteer.launch({executablePath: chromium, headless: true, args, userDataDir: profile, timeout: 60000});
        const page = await browser.newPage();
        await page.setViewport({width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true});
        const problems = [];
        page.on('pageerror', (error) => problems.push(String(error)));
        await page.goto(launch.url, {waitUntil: 'load'});
        await new Promise((resolve) => setTimeout(resolve, 1500));
        await page.screenshot({path: path.join(shotsDir, 'cmi5-launch-playing.png')});
        // The run, then the return to the LMS.
        const deadline = Date.now() + 240000;
        while (!page.url().startsWith(`${lmsUrl}/returned`) && Date.now() < deadline)
            await new Promise((resolve) => setTimeout(resolve, 500));
        const returned = page.url().startsWith(`${lmsUrl}/returned`);
        await page.screenshot({path: path.join(shotsDir, 'cmi5-launch-returned.png')});
        // What the site's origin kept: never the session's token.
        await page.goto(siteUrl + 'manifest.webmanifest', {waitUntil: 'load'});
        const kept = await page.evaluate(() => JSON.stringify(Object.assign({}, localStorage)));
        const returns = await (await fetch(`${lmsUrl}/returns`)).json();
        const statements = await storeStatements(launch.registration);
        process.stdout.write(JSON.stringify({launch, returned, returns, kept, problems, statements}) + '\n');
    } finally {
        if (browser) await browser.close();
        for (const child of children) child.kill();
        fs.rmSync(profile, {recursive: true, force: true});
    }
})().catch((error) => {
    console.error(String((error && error.stack) || error));
    process.exit(1);
});
