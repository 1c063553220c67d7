// The page around the module: one tab at a time, the data folder in the browser's storage,
// the browser's input handed to the module, and a script's result written into the page.
'use strict';

(function () {
  const canvas = document.getElementById('screen');
  const message = document.getElementById('message');
  const result = document.getElementById('result');
  const log = document.getElementById('log');
  const query = new URLSearchParams(location.search);

  function say(text) {
    message.textContent = text;
    message.style.display = text ? '' : 'none';
  }

  // The data folder's changes go to IndexedDB in one transaction each time, so a page
  // closed while one is under way keeps the previous state whole. One runs at a time.
  let syncing = null;
  let again = false;
  let stored = 0;  // stores finished, shown in the page for tests that wait for one
  function sync() {
    if (syncing) {
      again = true;
      return syncing;
    }
    syncing = new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) console.error('escape: the data folder could not be stored: ' + error);
        syncing = null;
        document.body.dataset.stored = String(++stored);
        if (again) {
          again = false;
          sync().then(resolve);
        } else {
          resolve();
        }
      });
    });
    return syncing;
  }

  function args() {
    const list = [];
    for (const name of ['script', 'scene', 'frames', 'language']) {
      const value = query.get(name);
      if (value !== null) list.push('--' + name, value);
    }
    if (query.has('stored')) list.push('--stored');
    return list;
  }

  function screenPoint(event) {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) / box.width * canvas.width,
            canvas.height - (event.clientY - box.top) / box.height * canvas.height];
  }

  function listen() {
    const phases = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
    for (const type of Object.keys(phases)) {
      canvas.addEventListener(type, (event) => {
        if (!event.isPrimary) return;
        if (type === 'pointerdown') canvas.setPointerCapture(event.pointerId);
        const [x, y] = screenPoint(event);
        Module._escape_web_pointer(phases[type], x, y);
        event.preventDefault();
      });
    }
    window.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && !event.repeat) Module._escape_web_back(1);
    });
    window.addEventListener('keyup', (event) => {
      if (event.key === 'Escape') Module._escape_web_back(0);
    });
    // The browser's back button: the page keeps an entry of its own to go back from.
    history.pushState({ escape: true }, '');
    window.addEventListener('popstate', () => {
      history.pushState({ escape: true }, '');
      Module._escape_web_back(1);
      Module._escape_web_back(0);
    });
    // A hidden page gets no frames: the game goes to the background and saves at once.
    // A page left is hidden first; it goes to the background once.
    let away = false;
    const leave = () => {
      if (away) return;
      away = true;
      Module._escape_web_leave();
      sync();
    };
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') {
        leave();
      } else if (away) {
        away = false;
        Module._escape_web_visibility(1);
      }
    });
    window.addEventListener('pagehide', leave);
  }

  window.addEventListener('error', (event) => {
    log.textContent += 'page: ' + event.message + '\n';
  });

  window.Module = {
    canvas: canvas,
    // The module's output and diagnostics, also kept in the page for a reader of its DOM.
    print: (line) => {
      console.log(line);
      log.textContent += line + '\n';
    },
    printErr: (line) => {
      console.error(line);
      log.textContent += line + '\n';
    },
    preRun: [() => {
      FS.mkdir('/data');
      FS.mount(FS.filesystems.IDBFS, {}, '/data');
      Module.addRunDependency('data');
      FS.syncfs(true, (error) => {
        if (error) console.error('escape: the stored data folder could not be read: ' + error);
        Module.removeRunDependency('data');
      });
    }],
    onRuntimeInitialized: () => {
      say('');
      listen();
      if (!query.has('script')) setInterval(sync, 1000);
      document.body.dataset.started = 'true';
      Module.callMain(args());
    },
    // The module's last word: after a script, or when the game stops. The data folder is
    // stored first, so that a reader of the result may reload the page.
    escapeReport: (status, text) => {
      sync().then(() => {
        result.textContent = text;
        result.dataset.status = String(status);
        document.body.dataset.done = 'true';
        if (status !== 0) say(text);
      });
    },
  };

  function load() {
    const module = document.createElement('script');
    module.src = 'escape.js';
    document.body.appendChild(module);
  }

  // One tab at a time: the second one says so and loads nothing.
  if (navigator.locks) {
    navigator.locks.request('escape-data-folder', { ifAvailable: true }, (lock) => {
      if (!lock) {
        say('The game is already open in another tab. Close it there to play here.');
        result.textContent = 'escape: the game is already open in another tab';
        result.dataset.status = '1';
        return undefined;
      }
      load();
      return new Promise(() => {});  // held while the page lives
    });
  } else {
    load();
  }
})();
