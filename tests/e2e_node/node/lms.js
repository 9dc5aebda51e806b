// A small LMS of the project's own for the end-to-end tests, standing in front of the real learning
// record store as cmi5 has an LMS do: it launches the game's assignable unit (a registration, a session,
// LMS.LaunchData, the "launched" statement, the launch address with endpoint, fetch, actor, registration
// and activityId), hands the session's token out once at the fetch address, answers the State API for
// LMS.LaunchData, passes statements on to the store for a request that brings the token, and notes the
// return to it. Bound to 127.0.0.1 on a free port; prints "lms PORT".
//
//   node lms.js STORE_XAPI_URL [ALLOWED_ORIGIN] [COURSE_XML]
//
// With a course structure (cmi5.xml) it imports its assignable unit: its id, url, masteryScore and moveOn.
// Its own requests: POST /launch {"au": URL, "masteryScore": 0.8, "launchMode": "Normal"} (the address is
// the imported unit's url against "site" when given so) answers {"url", "registration", "sessionId",
// "actor"}; GET /returns lists the launches that came back, with the token each was given.
'use strict';

const crypto = require('crypto');
const http = require('http');

const fs = require('fs');

const [store, allowedOrigin = '', courseFile = ''] = process.argv.slice(2);
if (!store) {
    console.error('usage: node lms.js STORE_XAPI_URL [ALLOWED_ORIGIN]');
    process.exit(2);
}
const storeAuthorization = 'Basic ' + Buffer.from('lms:lms-secret').toString('base64');
// The assignable unit, from the course structure when one is imported.
const unit = {id: 'https://orvannegames.com/xapi/pzr/cmi5/inspection-game', url: '', masteryScore: undefined,
              moveOn: 'NotApplicable'};
if (courseFile) {
    const xml = fs.readFileSync(courseFile, 'utf8');
    const au = /<au\s([^>]*)>([\s\S]*?)<\/au>/.exec(xml);
    if (!au) throw new Error(`${courseFile} holds no assignable unit`);
    const attribute = (name) => (new RegExp(`${name}="([^"]*)"`).exec(au[1]) || [])[1];
    unit.id = attribute('id');
    unit.moveOn = attribute('moveOn') || unit.moveOn;
    if (attribute('masteryScore') !== undefined) unit.masteryScore = Number(attribute('masteryScore'));
    unit.url = (/<url>([^<]*)<\/url>/.exec(au[2]) || [])[1] || '';
}
const activityId = unit.id;
const launches = new Map();  // registration -> launch
const fetches = new Map();   // fetch id -> registration
const returns = [];
let base = '';

function send(response, status, body, type = 'application/json') {
    const headers = {'Content-Type': type, 'X-Experience-API-Version': '1.0.3'};
    if (allowedOrigin) {
        headers['Access-Control-Allow-Origin'] = allowedOrigin;
        headers['Access-Control-Allow-Headers'] = 'Authorization, Content-Type, X-Experience-API-Version';
        headers['Access-Control-Allow-Methods'] = 'GET, POST, PUT, OPTIONS';
    }
    response.writeHead(status, headers);
    response.end(typeof body === 'string' ? body : JSON.stringify(body));
}

function readBody(request) {
    return new Promise((resolve) => {
        const chunks = [];
        request.on('data', (chunk) => chunks.push(chunk));
        request.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    });
}

async function toStore(method, path, body) {
    const answer = await fetch(store + path, {
        method,
        headers: {'Authorization': storeAuthorization, 'X-Experience-API-Version': '1.0.3',
                  'Content-Type': 'application/json'},
        body,
    });
    return {status: answer.status, text: await answer.text()};
}

// The launch whose token the request brings; none for another.
function launchOf(request) {
    for (const launch of launches.values())
        if (launch.token && request.headers.authorization === 'Basic ' + launch.token) return launch;
    return null;
}

async function launch(request, response) {
    const asked = JSON.parse((await readBody(request)) || '{}');
    const registration = crypto.randomUUID();
    const sessionId = crypto.randomUUID();
    const fetchId = crypto.randomBytes(16).toString('hex');
    const actor = {objectType: 'Agent', name: 'Dana Reyes',
                   account: {homePage: base, name: 'learner-' + registration.slice(0, 8)}};
    const launchData = {
        contextTemplate: {
            contextActivities: {grouping: [{objectType: 'Activity', id: activityId}]},
            extensions: {'https://w3id.org/xapi/cmi5/context/extensions/sessionid': sessionId},
        },
        launchMode: asked.launchMode || 'Normal',
        moveOn: unit.moveOn,
        returnURL: `${base}/returned?registration=${registration}`,
    };
    const masteryScore = typeof asked.masteryScore === 'number' ? asked.masteryScore : unit.masteryScore;
    if (masteryScore !== undefined) launchData.masteryScore = masteryScore;
    launches.set(registration, {registration, sessionId, actor, launchData, token: null, fetched: false});
    fetches.set(fetchId, registration);
    // The LMS says "launched" before the assignable unit runs.
    await toStore('POST', '/statements', JSON.stringify({
        actor, verb: {id: 'http://adlnet.gov/expapi/verbs/launched', display: {'en-US': 'launched'}},
        object: {objectType: 'Activity', id: activityId},
        context: {registration, contextActivities: {category: [{id: 'https://w3id.org/xapi/cmi5/context/categories/cmi5'}]},
                  extensions: launchData.contextTemplate.extensions},
        timestamp: new Date().toISOString(),
    }));
    const query = new URLSearchParams({
        endpoint: `${base}/xapi`, fetch: `${base}/fetch/${fetchId}`, actor: JSON.stringify(actor), registration,
        activityId,
    });
    const au = asked.site ? new URL(unit.url, asked.site).href + (asked.extra ? '?' + asked.extra : '') : asked.au || '';
    send(response, 200, {url: au + (au.includes('?') ? '&' : '?') + query.toString(), registration, sessionId, actor});
}

const server = http.createServer(async (request, response) => {
    try {
        const url = new URL(request.url, base);
        if (request.method === 'OPTIONS') return send(response, 204, '');
        if (request.method === 'POST' && url.pathname === '/launch') return await launch(request, response);
        if (request.method === 'GET' && url.pathname === '/returns') return send(response, 200, returns);
        if (request.method === 'GET' && url.pathname === '/returned') {
            const back = launches.get(url.searchParams.get('registration'));
            returns.push({registration: url.searchParams.get('registration'), token: back ? back.token : null});
            return send(response, 200, '<!DOCTYPE html><title>LMS</title><p>Back at the LMS.</p>', 'text/html');
        }
        if (request.method === 'POST' && url.pathname.startsWith('/fetch/')) {
            const registration = fetches.get(url.pathname.slice('/fetch/'.length));
            const launched = registration && launches.get(registration);
            if (!launched) return send(response, 404, {'error-code': '3', 'error-text': 'unknown launch'});
            // cmi5: the token goes out once; a second ask is an error.
            if (launched.fetched) return send(response, 200, {'error-code': '1', 'error-text': 'already fetched'});
            launched.fetched = true;
            launched.token = crypto.randomBytes(24).toString('base64');
            return send(response, 200, {'auth-token': launched.token});
        }
        if (url.pathname.startsWith('/xapi/')) {
            const launched = launchOf(request);
            if (!launched) return send(response, 401, {message: 'the session token is required'});
            if (url.pathname === '/xapi/activities/state') {
                const agent = JSON.parse(url.searchParams.get('agent') || 'null');
                const matches = url.searchParams.get('stateId') === 'LMS.LaunchData' &&
                                url.searchParams.get('activityId') === activityId &&
                                url.searchParams.get('registration') === launched.registration &&
                                agent && agent.account && agent.account.name === launched.actor.account.name;
                if (request.method !== 'GET' || !matches) return send(response, 404, {message: 'no such state'});
                return send(response, 200, launched.launchData);
            }
            if (url.pathname === '/xapi/statements') {
                const body = request.method === 'GET' ? undefined : await readBody(request);
                const passed = await toStore(request.method, '/statements' + url.search, body);
                return send(response, passed.status, passed.text);
            }
        }
        send(response, 404, {message: 'not found'});
    } catch (error) {
        send(response, 500, {message: String(error)});
    }
});

server.listen(0, '127.0.0.1', () => {
    base = `http://127.0.0.1:${server.address().port}`;
    process.stdout.write(`lms ${server.address().port}\n`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
