// Opens the trainer's report in headless Chromium (Debian's) the way a trainer would, on a phone and on a
// desktop, and says what it found as one JSON line: the class table's rows, the issue parts' rows, and
// for the first trainee's page its charts' marks and its misses' rows; screenshots go to SHOTS.
//
//   node report-page.js REPORT_DIR SHOTS_DIR [CHROMIUM]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [reportDir, shotsDir, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
if (!reportDir || !shotsDir) {
    console.error('usage: node report-page.js REPORT_DIR SHOTS_DIR [CHROMIUM]');
    process.exit(2);
}

const viewports = {
    phone: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    desktop: { width: 1280, height: 720 },
};

async function look(browser, name, viewport) {
    const page = await browser.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    const problems = [];
    page.on('pageerror', (error) => problems.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(message.text());
    });
    await page.setViewport(viewport);
    await page.goto('file://' + path.resolve(reportDir, 'index.html'), { waitUntil: 'load' });
    const index = await page.evaluate(() => ({
        title: document.title,
        classRows: document.querySelectorAll('#class-table tbody tr').length,
        partRows: document.querySelectorAll('#parts-table tbody tr').length,
        firstPart: document.querySelector('#parts-table tbody tr td')?.textContent ?? '',
        // The page itself never scrolls sideways: wide tables scroll inside their box.
        overflows: document.documentElement.scrollWidth > window.innerWidth + 1,
    }));
    await page.screenshot({ path: path.join(shotsDir, `index-${name}.png`), fullPage: true });
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#class-table tbody tr a')]);
    const trainee = await page.evaluate(() => ({
        name: document.querySelector('h1')?.textContent ?? '',
        runDots: document.querySelectorAll('#runs-chart svg circle').length,
        missBars: document.querySelectorAll('#miss-chart svg rect.bar').length,
        missRows: document.querySelectorAll('#misses-table tbody tr').length,
        runRows: document.querySelectorAll('#runs-table tbody tr').length,
        overflows: document.documentElement.scrollWidth > window.innerWidth + 1,
    }));
    await page.screenshot({ path: path.join(shotsDir, `trainee-${name}.png`), fullPage: true });
    await page.close();
    const offline = requests.every((url) => url.startsWith('file://'));
    return { index, trainee, offline, problems };
}

(async () => {
    fs.mkdirSync(shotsDir, { recursive: true });
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'report-page-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    // Chromium refuses to run as root inside its sandbox; only then is it started without one.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
        userDataDir: profile, timeout: 60000 });
    try {
        const result = {};
        for (const [name, viewport] of Object.entries(viewports)) result[name] = await look(browser, name, viewport);
        process.stdout.write(JSON.stringify(result) + '\n');
    } finally {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
})().catch((error) => {
    console.error(String(error && error.stack || error));
    process.exit(1);
});
