// Starts Seesaw Duel in the page: checks the browser can run it (WebGL 2), turns the address's query string
// into the game's command line, shows the data's download on the loading bar, keeps the game's log lines for
// the tests and for the message shown when the game cannot go on, and registers the service worker that
// keeps the game playable offline.
'use strict';

// The flags a page may pass, as query parameters of the same name (?level=5&autoplay=careful&debug-keys):
// the ones that take a value, and switches. The others (--headless, --matches, --data-dir, --screenshot,
// --size, --record) belong to the desktop and the machine's files, and are ignored with a console line.
// --replay takes the address of a replay file, which the page downloads into the game's files first.
// Addresses (--assets, --analytics-url, --replay) may be written relative to the page and must be of its
// own origin: a link to the game cannot send its analytics, or take its levels or a replay, elsewhere.
const kAddressFlags = ['assets', 'analytics-url', 'replay'];
const kValueFlags = ['level', 'seed', 'autoplay', 'fps', 'frames', 'press', 'assets', 'analytics-url', 'demo', 'replay'];
const kSwitches = ['debug-keys'];
// Page parameters that set the game's environment instead: sound-log logs every sound played or stopped.
const kEnvironment = { 'sound-log': 'SEESAW_SOUND_LOG' };
// Where a downloaded replay lands in the game's files.
const kReplayPath = '/replay.json';
// Log lines kept for the tests and the message (the oldest go first).
const kKeptLines = 5000;

const page = {
  log: [],            // every line the game printed, standard output and error alike
  exitStatus: null,   // the game's exit status once it has ended
  running: false,     // the game's main() has started
  problem: null,      // the message shown in place of the game, if any
};
window.seesawPage = page;

function keep(line) {
  page.log.push(line);
  if (page.log.length > kKeptLines) page.log.shift();
}

function showProblem(text) {
  page.problem = text;
  console.error('Seesaw Duel cannot go on: ' + text);
  document.getElementById('loading').hidden = true;
  document.getElementById('problem-text').textContent = text;
  document.getElementById('problem').hidden = false;
  document.getElementById('canvas').style.visibility = 'hidden';
}

function showProgress(fraction, text) {
  const percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
  document.getElementById('bar-fill').style.width = percent + '%';
  document.getElementById('loading').setAttribute('aria-valuenow', String(percent));
  document.getElementById('loading-text').textContent = text;
}

function hasWebGl2() {
  const probe = document.createElement('canvas').getContext('webgl2');
  if (!probe) return false;
  const lose = probe.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
  return true;
}

// `text` as an absolute address when it is one of the page's own origin, else null.
function ownAddress(text) {
  try {
    const url = new URL(text, location.href);
    return url.origin === location.origin ? url.href : null;
  } catch (error) {
    return null;
  }
}

// The command line, the environment and the replay to download, from the query string.
function commandLine(query) {
  const args = [];
  const environment = { SDL_VIDEODRIVER: 'emscripten' };
  let replayUrl = null;
  for (const [name, given] of query) {
    let value = given;
    if (kAddressFlags.includes(name)) {
      value = ownAddress(given);
      if (value === null) {
        console.warn('Seesaw Duel: --' + name + ' ' + given + ' is left out: it is not an address of this page\'s origin');
        continue;
      }
    }
    if (kEnvironment[name]) {
      environment[kEnvironment[name]] = value || '1';
    } else if (name === 'replay') {
      replayUrl = value;
      args.push('--replay', kReplayPath);
    } else if (kValueFlags.includes(name)) {
      args.push('--' + name, value);
    } else if (kSwitches.includes(name)) {
      args.push('--' + name);
    } else {
      console.warn('Seesaw Duel: the page ignores the parameter "' + name + '"');
    }
  }
  return { args, environment, replayUrl };
}

function downloadReplay(url) {
  Module.addRunDependency('replay');
  fetch(url).then((response) => {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    return response.arrayBuffer();
  }).then((bytes) => {
    FS.writeFile(kReplayPath, new Uint8Array(bytes));
    Module.removeRunDependency('replay');
  }).catch((error) => showProblem('The replay ' + url + ' cannot be downloaded (' + error.message + ').'));
}

function ended(status) {
  page.exitStatus = status;
  console.log('Seesaw Duel ended with status ' + status);
  if (status !== 0) {
    const last = page.log.filter((line) => line.trim()).slice(-3).join(' ');
    showProblem('Seesaw Duel has stopped (status ' + status + '). ' + last);
  }
}

function start() {
  if (!hasWebGl2()) {
    showProblem('Seesaw Duel needs WebGL 2, which this browser does not offer or has switched off. ' +
      'Please open it in a recent Chrome, Firefox, Safari or Edge, with hardware acceleration on.');
    return;
  }
  const { args, environment, replayUrl } = commandLine(new URLSearchParams(location.search));
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    preRun: [() => {
      Object.assign(ENV, environment);
      if (replayUrl) downloadReplay(replayUrl);
    }],
    print: (line) => { keep(line); console.log(line); },
    printErr: (line) => { keep(line); console.error(line); },
    // The data package reports "Downloading data... (loaded/total)"; "" once everything is in.
    setStatus: (text) => {
      const download = /\((\d+)\/(\d+)\)/.exec(text);
      if (download) showProgress(Number(download[1]) / Number(download[2]), 'Loading… ' + Math.round(download[2] / 1e6 * 10) / 10 + ' MB');
    },
    // main() runs right after this, once the data and a replay are in.
    onRuntimeInitialized: () => {
      page.running = true;
      document.getElementById('loading').hidden = true;
    },
    // A run that ends in the page's loop (--frames, a replay) ends through exit().
    onExit: ended,
    // A run that ends before its loop (a flag the game refuses) returns its status from main(). A main()
    // that returns 0 has left the game to the page: its data folder may still be coming in from IndexedDB
    // before its first frame, and its end comes through onExit.
    postRun: [() => {
      if (typeof EXITSTATUS === 'number' && EXITSTATUS !== 0 && !Browser.mainLoop.func) ended(EXITSTATUS);
    }],
    onAbort: (what) => showProblem('Seesaw Duel has stopped: ' + what),
  };
  for (const script of ['seesaw.data.js', 'seesaw.js']) {
    const element = document.createElement('script');
    element.src = script;
    element.async = false;
    element.onerror = () => showProblem('Seesaw Duel cannot be loaded (' + script + ' is missing). Please reload the page.');
    document.body.appendChild(element);
  }
}

window.addEventListener('error', (event) => {
  if (!page.problem && event.error !== 'unwind') showProblem('Seesaw Duel has stopped: ' + event.message);
});

if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service_worker.js').catch((error) => console.warn('Seesaw Duel: no offline copy (' + error.message + ')'));
  });
}

start();
