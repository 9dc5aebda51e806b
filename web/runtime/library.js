// What the program calls in the page: the browser's side of the engine's web back ends (HTTP through
// fetch, links in a new tab, the phone's keyboard, the credentials kept in IndexedDB, and the data
// folder's flush to IndexedDB after a durable write). Linked into the program with --js-library.

var BrowserSide = {
  // A copy of the text in the program's memory, NUL-ended, for the program to free.
  $HeapText__deps: ['malloc'],
  $HeapText: function(text) {
    var size = lengthBytesUTF8(text) + 1;
    var into = _malloc(size);
    stringToUTF8(text, into, size);
    return into;
  },

  $BrowserFetch: {
    // By id. (A library object is written out as its source: a Map would come out as {}.)
    transfers: {},
    next: 1,

    origin: function(url) {
      try {
        return new URL(url).origin;
      } catch (e) {
        return '';
      }
    },

    // Reads the body as it comes, giving up past the size limit as the native transport does.
    read: async function(response, maxBytes, transfer) {
      if (!response.body) return new Uint8Array(await response.arrayBuffer());
      var reader = response.body.getReader();
      var parts = [];
      var size = 0;
      for (;;) {
        var step = await reader.read();
        if (step.done) break;
        size += step.value.length;
        if (size > maxBytes) {
          transfer.controller.abort();
          throw new Error('the answer is larger than ' + maxBytes + ' bytes');
        }
        parts.push(step.value);
      }
      var body = new Uint8Array(size);
      var at = 0;
      parts.forEach(function(part) {
        body.set(part, at);
        at += part.length;
      });
      return body;
    },

    run: async function(transfer, method, url, headers, body, maxBytes, followRedirects) {
      try {
        var response = await fetch(url, {
          method: method,
          headers: headers,
          body: method === 'POST' ? body : undefined,
          redirect: followRedirects ? 'follow' : 'manual',
          credentials: 'omit',
          cache: 'no-store',
          signal: transfer.controller.signal,
        });
        if (response.type === 'opaqueredirect') throw new Error('refused a redirect of a request with a body');
        if (response.redirected && BrowserFetch.origin(response.url) !== BrowserFetch.origin(url))
          throw new Error('refused a redirect to ' + BrowserFetch.origin(response.url));
        var answer = {};
        response.headers.forEach(function(value, name) {
          answer[name] = value;
        });
        var status = 'HTTP/1.1 ' + response.status + (response.statusText ? ' ' + response.statusText : '');
        transfer.body = await BrowserFetch.read(response, maxBytes, transfer);
        transfer.outcome = {
          status: status,
          headers: answer,
          error: response.status >= 400 ? status : '',
        };
      } catch (failure) {
        // fetch says as little as "Failed to fetch" for a refused connection, a CORS refusal or no
        // network at all: the browser keeps the reason to its console.
        transfer.outcome = {status: '', headers: {}, error: String(failure && failure.message || failure)};
        transfer.body = new Uint8Array(0);
      }
      transfer.done = true;
    },
  },

  brelvox_fetch_start__deps: ['$BrowserFetch'],
  brelvox_fetch_start: function(method, url, headers, body, bodyLength, maxBytes, followRedirects) {
    var id = BrowserFetch.next++;
    var transfer = {controller: new AbortController(), done: false, outcome: null, body: null};
    BrowserFetch.transfers[id] = transfer;
    var bytes = HEAPU8.slice(body, body + bodyLength);
    BrowserFetch.run(transfer, UTF8ToString(method), UTF8ToString(url), JSON.parse(UTF8ToString(headers)),
                     bytes, maxBytes, followRedirects !== 0);
    return id;
  },

  brelvox_fetch_done__deps: ['$BrowserFetch'],
  brelvox_fetch_done: function(id) {
    var transfer = BrowserFetch.transfers[id];
    return transfer && transfer.done ? 1 : 0;
  },

  brelvox_fetch_outcome__deps: ['$BrowserFetch', '$HeapText'],
  brelvox_fetch_outcome: function(id) {
    return HeapText(JSON.stringify(BrowserFetch.transfers[id].outcome));
  },

  brelvox_fetch_body_size__deps: ['$BrowserFetch'],
  brelvox_fetch_body_size: function(id) {
    return BrowserFetch.transfers[id].body.length;
  },

  brelvox_fetch_copy_body__deps: ['$BrowserFetch'],
  brelvox_fetch_copy_body: function(id, into) {
    HEAPU8.set(BrowserFetch.transfers[id].body, into);
  },

  brelvox_fetch_forget__deps: ['$BrowserFetch'],
  brelvox_fetch_forget: function(id) {
    var transfer = BrowserFetch.transfers[id];
    if (!transfer) return;
    if (!transfer.done) transfer.controller.abort();
    delete BrowserFetch.transfers[id];
  },

  // A link opens in a new tab, which gets no hold on this one.
  brelvox_open_link: function(url) {
    var opened = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    // With noopener the browser answers null even when the tab opened; only a thrown refusal fails.
    return opened === undefined ? 0 : 1;
  },

  // The page goes to another address in the same tab (the return to an LMS); the address was checked.
  brelvox_leave_page: function(url) {
    window.location.assign(UTF8ToString(url));
  },

  // The phone's keyboard: the page's hidden text field takes the focus while a text field of the game
  // has it, and what is typed there is taken once a frame (web/site/page.js).
  brelvox_keyboard_show: function(text, masked, email) {
    if (Module.keyboard) Module.keyboard.show(UTF8ToString(text), masked !== 0, email !== 0);
  },
  brelvox_keyboard_hide: function() {
    if (Module.keyboard) Module.keyboard.hide();
  },
  brelvox_keyboard_take__deps: ['$HeapText'],
  brelvox_keyboard_take: function() {
    var typed = Module.keyboard ? Module.keyboard.take() : '';
    return typed ? HeapText(typed) : 0;
  },

  // The credentials, read and opened before the program started (web/site/page.js).
  brelvox_credential_get__deps: ['$HeapText'],
  brelvox_credential_get: function(key) {
    var value = Module.credentials.get(UTF8ToString(key));
    return value === undefined ? 0 : HeapText(value);
  },
  brelvox_credential_set: function(key, value) {
    return Module.credentials.set(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0;
  },
  brelvox_credential_remove: function(key) {
    return Module.credentials.remove(UTF8ToString(key)) ? 1 : 0;
  },

  // A durable write on the native build (fsync) is a flush of the data folder to IndexedDB here, so
  // that a tab closed right after loses nothing written (web/site/page.js).
  fd_sync__deps: ['$SYSCALLS'],
  fd_sync: function(fd) {
    try {
      var stream = SYSCALLS.getStreamFromFD(fd);
      if (Module.dataFolder) Module.dataFolder.written(stream.path);
      return 0;
    } catch (e) {
      if (typeof FS === 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
      return e.errno;
    }
  },
};

mergeInto(LibraryManager.library, BrowserSide);
