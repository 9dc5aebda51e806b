// The page that runs the game: what the program is told (the options from the page's address), where
// it keeps its files and credentials, the phone's keyboard, the screen shown on a phone held upright,
// loading and its failures, and the service worker that lets the game start offline. The program's
// own calls into the page are in web/runtime/library.js; they reach the objects below through Module.
'use strict';

(function() {

// ---------------------------------------------------------------------------------------------------
// The options: index.html?autoplay&accuracy=1&dt=0.0166667&seed=5 runs the program as
// --autoplay --accuracy 1 --dt 0.0166667 --seed 5. A name without a value is a flag. An option that
// names a file of the program (the settings, a script) names a file of this site instead: the page
// fetches it and hands it to the program under /launch/. The site's own settings.json is the default
// settings. A launch from elsewhere may bring parameters that are not the program's: each such name
// maps to what the page does with it (pageParameters).
const LaunchOptions = {
  fileOptions: ['settings', 'script'],
  pageParameters: {},

  // Only the site's own files: a link cannot make the program read what another site serves.
  async fetchSiteFile(name, value) {
    const address = new URL(value, location.href);
    if (address.origin !== location.origin) throw new Error(`--${name} must name a file of this site`);
    const answer = await fetch(address, {cache: 'no-cache'});
    if (!answer.ok) throw new Error(`--${name}: ${value} could not be loaded (${answer.status})`);
    return answer.text();
  },

  // The program's arguments, and the files to give it (path to text).
  async read(search) {
    const launch = {arguments: [], files: {}};
    for (const [name, value] of new URLSearchParams(search)) {
      if (Object.prototype.hasOwnProperty.call(this.pageParameters, name)) {
        await this.pageParameters[name](value, launch);
      } else if (this.fileOptions.includes(name) && value !== '') {
        const path = '/launch/' + name;
        launch.files[path] = await this.fetchSiteFile(name, value);
        launch.arguments.push('--' + name, path);
      } else {
        launch.arguments.push('--' + name);
        if (value !== '') launch.arguments.push(value);
      }
    }
    if (!launch.arguments.includes('--settings')) {
      // No settings beside the page, and no network: the game plays offline.
      const text = await this.fetchSiteFile('settings', 'settings.json').catch(() => null);
      if (text !== null) {
        launch.files['/launch/settings'] = text;
        launch.arguments.push('--settings', '/launch/settings');
      }
    }
    return launch;
  },
};

// ---------------------------------------------------------------------------------------------------
// Loading, and what the player sees when something is missing or fails: a message, and a way to try
// again.
const Status = {
  panel: document.getElementById('status'),
  text: document.getElementById('status-text'),
  progress: document.getElementById('status-progress'),
  retry: document.getElementById('status-retry'),
  failed: false,

  loading(message, done, total) {
    if (this.failed) return;
    this.panel.hidden = false;
    this.text.textContent = message;
    this.progress.hidden = false;
    if (total > 0) {
      this.progress.max = total;
      this.progress.value = done;
    } else {
      this.progress.removeAttribute('value');
    }
  },

  ready() {
    if (!this.failed) this.panel.hidden = true;
  },

  fail(message, canRetry) {
    this.failed = true;
    this.panel.hidden = false;
    this.text.textContent = message;
    this.progress.hidden = true;
    this.retry.hidden = !canRetry;
  },
};
Status.retry.addEventListener('click', () => location.reload());

function missingSupport() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
    return 'This browser cannot run the game: it does not support WebAssembly. Open the link in a ' +
           'current Chrome, Firefox, Safari or Edge.';
  const probe = document.createElement('canvas');
  if (!probe.getContext('webgl') && !probe.getContext('experimental-webgl'))
    return 'This browser cannot draw the game: WebGL is turned off or not supported. Turn on hardware ' +
           'acceleration, or open the link in another browser.';
  return '';
}

// ---------------------------------------------------------------------------------------------------
// The program's data folder and its cache of drawn sprites live in IndexedDB. A write the native
// build makes durable (its fsync) flushes them there at once, so a tab closed right after loses
// nothing; the page flushes once more when it is hidden or left.
const DataFolder = {
  home: '/home/web_user',
  folders: ['/home/web_user/.local/share', '/home/web_user/.cache'],
  fs: null,
  flushing: false,
  again: false,
  failures: 0,

  mount(FS) {
    this.fs = FS;
    for (const folder of this.folders) {
      FS.mkdirTree(folder);
      FS.mount(FS.filesystems.IDBFS, {}, folder);
    }
    return new Promise(resolve => FS.syncfs(true, failure => {
      if (failure) console.warn('The stored game data could not be read back:', failure);
      resolve();
    }));
  },

  written(path) {
    if (this.folders.some(folder => path.startsWith(folder + '/'))) this.flush();
  },

  // At the end of the program's frame, when what it wrote is complete (a database's journal gone).
  flush() {
    if (!this.fs) return;
    if (this.flushing) {
      this.again = true;
      return;
    }
    this.flushing = true;
    setTimeout(() => this.fs.syncfs(false, failure => {
      this.flushing = false;
      // A file that went away while the copy was made (a journal) fails the copy: it is made again.
      if (failure) {
        if (this.failures++ < 3) this.again = true;
        else console.warn('The game data could not be stored:', failure);
      } else {
        this.failures = 0;
      }
      if (this.again) {
        this.again = false;
        this.flush();
      }
    }), 0);
  },
};
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') DataFolder.flush();
});
window.addEventListener('pagehide', () => DataFolder.flush());

// ---------------------------------------------------------------------------------------------------
// Credentials (sign-in tokens, the request cache's key): each sealed with AES-GCM in IndexedDB under
// a key WebCrypto made non-extractable, kept in IndexedDB beside them. They are opened before the
// program starts, and sealed again at each change. A copy of the browser's files cannot be read
// without the browser holding the key; script running on this page could still use it.
const Credentials = {
  values: new Map(),
  db: null,
  key: null,
  queue: Promise.resolve(),

  request(operation) {
    return new Promise((resolve, reject) => {
      operation.onsuccess = () => resolve(operation.result);
      operation.onerror = () => reject(operation.error);
    });
  },

  store(name, mode) {
    return this.db.transaction(name, mode).objectStore(name);
  },

  async open() {
    if (!window.indexedDB || !window.crypto || !crypto.subtle) {
      console.warn('No IndexedDB or WebCrypto here: credentials are kept for this visit only');
      return;
    }
    try {
      const opening = indexedDB.open('inspection-game-credentials', 1);
      opening.onupgradeneeded = () => {
        opening.result.createObjectStore('keys');
        opening.result.createObjectStore('secrets');
      };
      this.db = await this.request(opening);
      this.key = await this.request(this.store('keys', 'readonly').get('sealing'));
      if (!this.key) {
        this.key = await crypto.subtle.generateKey({name: 'AES-GCM', length: 256}, false, ['encrypt', 'decrypt']);
        await this.request(this.store('keys', 'readwrite').put(this.key, 'sealing'));
      }
      const names = await this.request(this.store('secrets', 'readonly').getAllKeys());
      const sealed = await this.request(this.store('secrets', 'readonly').getAll());
      for (let i = 0; i < names.length; ++i) {
        try {
          const opened = await crypto.subtle.decrypt({name: 'AES-GCM', iv: sealed[i].iv}, this.key, sealed[i].data);
          this.values.set(names[i], new TextDecoder().decode(opened));
        } catch (failure) {
          console.warn('A stored credential could not be opened and is dropped:', names[i]);
          this.queue = this.queue.then(() => this.request(this.store('secrets', 'readwrite').delete(names[i])));
        }
      }
    } catch (failure) {
      console.warn('The browser\'s storage cannot keep credentials; they are kept for this visit only:', failure);
      this.db = null;
    }
  },

  get(name) {
    return this.values.get(name);
  },

  set(name, value) {
    this.values.set(name, value);
    if (!this.db) return true;
    this.queue = this.queue.then(async () => {
      const iv = crypto.getRandomValues(new Uint8Array(12));
      const data = await crypto.subtle.encrypt({name: 'AES-GCM', iv}, this.key, new TextEncoder().encode(value));
      await this.request(this.store('secrets', 'readwrite').put({iv, data}, name));
    }).catch(failure => console.warn('A credential could not be stored:', failure));
    return true;
  },

  remove(name) {
    const had = this.values.delete(name);
    if (this.db) {
      this.queue = this.queue.then(() => this.request(this.store('secrets', 'readwrite').delete(name)))
                       .catch(failure => console.warn('A credential could not be removed:', failure));
    }
    return had;
  },
};

// ---------------------------------------------------------------------------------------------------
// The phone's keyboard: while a text field of the game has the focus, the page's hidden field has it
// too, which brings the keyboard up. What is typed there goes back to the program, a backspace as
// '\b' and return as '\n'.
const Keyboard = {
  field: document.getElementById('keyboard'),
  active: false,
  last: [],
  typed: '',

  show(text, masked, email) {
    this.active = true;
    this.field.type = masked ? 'password' : email ? 'email' : 'text';
    this.field.value = text;
    this.last = Array.from(text);
    this.field.focus({preventScroll: true});
  },

  hide() {
    this.active = false;
    this.field.blur();
    this.field.value = '';
    this.last = [];
  },

  take() {
    const typed = this.typed;
    this.typed = '';
    return typed;
  },

  edited() {
    const now = Array.from(this.field.value);
    let same = 0;
    while (same < now.length && same < this.last.length && now[same] === this.last[same]) ++same;
    this.typed += '\b'.repeat(this.last.length - same) + now.slice(same).join('');
    this.last = now;
  },
};
Keyboard.field.addEventListener('input', () => Keyboard.edited());
Keyboard.field.addEventListener('keydown', event => {
  if (event.key === 'Enter') {
    Keyboard.typed += '\n';
    event.preventDefault();
  }
});
// A tap on the game while one of its fields has the focus keeps the keyboard up.
document.getElementById('canvas').addEventListener('pointerup', () => {
  if (Keyboard.active) Keyboard.field.focus({preventScroll: true});
});

// ---------------------------------------------------------------------------------------------------
// The game is played in landscape. Held upright, a phone shows the "turn your phone" screen, and the
// game waits under it: its frames stop until the phone is turned back.
const Orientation = {
  screen: document.getElementById('rotate'),
  upright: window.matchMedia('(orientation: portrait)'),
  paused: false,

  follow() {
    const upright = this.upright.matches;
    this.screen.hidden = !upright;
    if (!running) return;
    if (upright && !this.paused) Module.pauseMainLoop();
    if (!upright && this.paused) Module.resumeMainLoop();
    this.paused = upright;
  },
};
// Whether the program's frames run (from the end of its main function, which starts them).
let running = false;
let started = false;

// ---------------------------------------------------------------------------------------------------
// The program.
const canvas = document.getElementById('canvas');
canvas.addEventListener('contextmenu', event => event.preventDefault());
canvas.addEventListener('webglcontextlost', event => {
  event.preventDefault();
  Status.fail('The game lost its drawing surface. Reload the page to go on.', true);
});

const Module = {
  canvas,
  arguments: [],
  keyboard: Keyboard,
  credentials: Credentials,
  dataFolder: DataFolder,
  print: line => console.log(line),
  printErr: line => console.error(line),
  preRun: [() => {
    // SDL listens for keys on the canvas alone, so that what the hidden field takes is not typed twice.
    Module.ENV.SDL_EMSCRIPTEN_KEYBOARD_ELEMENT = '#canvas';
    Module.FS.mkdirTree('/launch');
    for (const [path, text] of Object.entries(launch.files)) Module.FS.writeFile(path, text);
    Module.addRunDependency('data-folder');
    DataFolder.mount(Module.FS).then(() => Module.removeRunDependency('data-folder'));
  }],
  setStatus(text) {
    // "Downloading data... (12345/67890)" while the game's files come in.
    const counts = /\((\d+)\/(\d+)\)/.exec(text);
    if (counts) Status.loading('Loading the game\u2026', Number(counts[1]), Number(counts[2]));
    else if (text) Status.loading('Starting\u2026', 0, 0);
  },
  onRuntimeInitialized() {
    started = true;
    Status.ready();
    // The program's main function runs right after this and starts the frames.
    setTimeout(() => {
      running = true;
      Orientation.follow();
    }, 0);
  },
  onAbort(reason) {
    Status.fail('The game could not start: ' + (reason || 'a file did not load') +
                '. Check the connection and try again.', true);
  },
  onExit(status) {
    running = false;
    console.log('The program ended with status ' + status);
    if (status !== 0) Status.fail('The game stopped (status ' + status + '). See the console for why.', true);
  },
};
window.Module = Module;
let launch = null;

async function start() {
  const missing = missingSupport();
  if (missing) {
    Status.fail(missing, false);
    return;
  }
  Status.loading('Loading the game\u2026', 0, 0);
  try {
    launch = await LaunchOptions.read(location.search);
  } catch (failure) {
    Status.fail('The game cannot start with this address: ' + failure.message, false);
    return;
  }
  Module.arguments = launch.arguments;
  await Credentials.open();
  Orientation.upright.addEventListener('change', () => Orientation.follow());
  Orientation.follow();
  const script = document.createElement('script');
  script.src = 'inspection-game.js';
  script.onerror = () => Status.fail('The game could not be loaded. Check the connection and try again.', true);
  document.body.appendChild(script);
}

// Before the program runs, a failure anywhere (a file that did not come, the program's own fetch of
// its code among them) leaves the message and the button to try again.
window.addEventListener('error', event => {
  if (!started) Status.fail('The game could not start: ' + event.message + '. Try again.', true);
});
window.addEventListener('unhandledrejection', event => {
  if (started) return;
  const reason = event.reason && event.reason.message || String(event.reason);
  Status.fail('The game could not be loaded (' + reason + '). Check the connection and try again.', true);
});

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(failure => console.warn('No offline copy:', failure));
  });
}

start();

})();
