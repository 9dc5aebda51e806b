// A real learning record store for the end-to-end tests: the statements service of the npm package
// xapi-statements, with its in-memory models and its test authentication (every key is let in), bound
// to 127.0.0.1 on a free port. The package's own start-up listens on every interface, so this builds the
// same application and binds it to loopback only. Prints "listening PORT" once it takes requests.
//
//   node lrs.js DATA_DIR     (the access log goes there; nothing else is written)
'use strict';

const path = require('path');

const dataDir = process.argv[2];
if (!dataDir) {
    console.error('usage: node lrs.js DATA_DIR');
    process.exit(2);
}
// The package reads its settings from the environment when it is first required.
Object.assign(process.env, {
    MODELS_REPO: 'memory',
    STORAGE_REPO: 'memory',
    AUTH_REPO: 'test',
    EVENTS_REPO: 'test',
    EXPRESS_PORT: '0',
    EXPRESS_MORGAN_DIRECTORY: path.join(dataDir, 'access-logs'),
    WINSTON_CONSOLE_LEVEL: 'warning',
    SERVICE_AWAIT_UPDATES: 'true',
    LANG: 'en',
});
process.chdir(dataDir);

const express = require('express');
const dist = 'xapi-statements/dist';
const config = require(`${dist}/config`).default;
const translator = require(`${dist}/translatorFactory`).default();
const service = require(`${dist}/serviceFactory`).default();
const presenter = require(`${dist}/expressPresenter`).default;
const routes = require(`${dist}/utils/constants`);
const logger = require(`${dist}/logger`).default;
const tracker = require(`${dist}/tracker`).default;

const facade = presenter({
    llClientInfoEndpoint: config.llClientInfoEndpoint,
    customRoute: config.express.customRoute,
    customRouteText: config.express.customRouteText,
    morganDirectory: config.express.morganDirectory,
    bodyParserLimit: config.express.bodyParserLimit,
    service,
    tracker,
    translator,
    logger,
});

const app = express();
app.use(routes.aboutRoute, facade.aboutRouter);
app.use(routes.fullActivitiesRoute, facade.fullActivitiesRouter);
app.use(routes.statementsRoute, facade.statementsRouter);

const server = app.listen(0, '127.0.0.1', () => {
    const address = server.address();
    process.stdout.write(`listening ${address.port} on ${address.address}\n`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
