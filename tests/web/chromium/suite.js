// The browser build in Debian's chromium, as a player meets it: the page and its server, the menu drawn as
// the native game draws the same frame, touches that start a match and move the jumper, a whole match to
// its result, progress kept across a reload, sound after the first touch, a phone's and a landscape
// viewport, the offline copy and its update, and a clear message where the game cannot run.
//
// node suite.js DRIVER_FOLDER NATIVE_GAME SITE_FOLDER [NAME_PART...]: runs the tests (those whose names hold
// one of the NAME_PARTs, when given) and prints one line each and "N passed, N failed, N skipped".
// Tests marked `runtime` need the browser's runtime in the game (its saves on IndexedDB, its pause when the
// page is hidden): a build without it skips them, saying so.
'use strict';
const { execFileSync } = require('child_process');
const { createRequire } = require('module');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const { launchChromium, serveSite } = require('./browser');
const { GamePage, openLab, measure, sleep, kPlayGreen, kColourSlack } = require('./game_page');

const [driverFolder, nativeGame, siteArgument, ...only] = process.argv.slice(2);
const siteFolder = path.resolve(siteArgument);
const puppeteer = createRequire(path.join(driverFolder, 'package.json'))('puppeteer-core');

// A 9:16 phone at a pixel ratio of 1.5: the canvas is 540 x 960, the native game's default window.
const kPhone916 = { width: 360, height: 640, deviceScaleFactor: 1.5 };
// The rival's picture on the menu, in a 540 x 960 frame's pixels.
const kRivalAvatar = { x: 228, y: 355, width: 84, height: 84 };
const kTallPhone = { width: 390, height: 844, deviceScaleFactor: 3 };
const kLandscape = { width: 844, height: 390, deviceScaleFactor: 3 };
// The frame the menu test compares: the title, the card and Play have all grown in by then.
const kMenuFrame = 120;
const kMenuSeed = 5;

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'seesaw-web-suite-'));

// The site as built, plus files of the tests' own (replays, an updated service worker) beside it.
function testSite() {
  const root = path.join(work, 'site');
  fs.mkdirSync(path.join(root, 'tests'), { recursive: true });
  for (const name of fs.readdirSync(siteFolder)) {
    const from = path.join(siteFolder, name);
    // The worker is copied, so a test can give it a new version as a new build would.
    if (name === 'service_worker.js') fs.copyFileSync(from, path.join(root, name));
    else fs.symlinkSync(from, path.join(root, name));
  }
  return root;
}

function native(args) {
  return execFileSync(nativeGame, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

function freshFolder(name) {
  const folder = path.join(work, name);
  fs.rmSync(folder, { recursive: true, force: true });
  return folder;
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Opens the menu in `viewport`, finds Play on it and taps it: the match must start.
async function tapPlay(context, address, viewport, query = 'sound-log') {
  const game = await GamePage.open(context, address, query, viewport);
  await game.waitForLine(/^Level 1 is ready/, 30);
  await sleep(2500);  // the menu grows in
  const play = await game.findPlayButton();
  check(play, 'no Play button on the menu');
  check(game.linesLike(/^Level: 1$/).length === 0, 'a match started before Play was touched');
  await game.tap(play.x, play.y);
  await game.waitForLine(/^Level: 1$/, 10);
  return { game, play };
}

const tests = [
  {
    name: 'the server sends each file with its type, compressed where the browser accepts it',
    run: async ({ address }) => {
      const head = (file, encoding) => new Promise((resolve, reject) => {
        http.request(address + file, { method: 'HEAD', headers: encoding ? { 'Accept-Encoding': encoding } : {} },
          (response) => resolve(response.headers)).on('error', reject).end();
      });
      const table = [
        ['seesaw.wasm', 'gzip', 'application/wasm', 'gzip'],
        ['seesaw.wasm', null, 'application/wasm', undefined],
        ['seesaw.data', 'gzip, br', 'application/octet-stream', 'gzip'],
        ['', 'gzip', 'text/html; charset=utf-8', 'gzip'],
        ['manifest.webmanifest', null, 'application/manifest+json', undefined],
        ['icons/icon-512.png', 'gzip', 'image/png', undefined],
      ];
      for (const [file, encoding, type, coding] of table) {
        const headers = await head(file, encoding);
        check(headers['content-type'] === type, file + ' came as ' + headers['content-type']);
        check(headers['content-encoding'] === coding, file + ' came encoded as ' + headers['content-encoding']);
      }
    },
  },
  {
    name: 'the menu is drawn as the native game draws the same frame',
    run: async ({ context, address, root }) => {
      // The same frames in both: a replay recorded natively (its frames 1/60 s each) plays them in the page.
      const replay = path.join(root, 'tests', 'menu.replay.json');
      native(['--headless', '--frames', String(kMenuFrame), '--seed', String(kMenuSeed), '--record', replay,
        '--data-dir', freshFolder('menu-record')]);
      const reference = path.join(work, 'menu.png');
      native(['--screenshot', reference, '--at-frame', String(kMenuFrame), '--size', '540x960',
        '--seed', String(kMenuSeed), '--data-dir', freshFolder('menu-native')]);
      const game = await GamePage.open(context, address, 'replay=tests/menu.replay.json', kPhone916, { lastFrame: true });
      check(await game.waitForExit(60) === 0, 'the replay did not end well');
      // The page tells the end once the game has played to it, not while its data folder is still coming in.
      check(game.linesLike(/^state [0-9a-f]+$/).length === 1, 'the page said the game had ended before it played');
      const shot = await game.picture();
      fs.writeFileSync(path.join(work, 'menu-browser.png'), shot);
      const same = await measure(shot, fs.readFileSync(reference), kPlayGreen, kColourSlack);
      // SwiftShader and Mesa round the same scene a little apart.
      check(same.differingShare < 0.04 && same.meanDifference < 4,
        'the frame differs from the native one: ' + describe(same));
      // The rival's emoji, from the page's emoji pictures: a small part of the frame, measured alone.
      const avatar = await measure(shot, fs.readFileSync(reference), kPlayGreen, kColourSlack, kRivalAvatar);
      check(avatar.differingShare < 0.1, 'the rival\'s emoji differs from the native one: ' + describe(avatar));
      // A frame of another menu (level 12's rival, another sky) must not pass for it.
      const other = path.join(work, 'menu-12.png');
      native(['--screenshot', other, '--at-frame', String(kMenuFrame), '--size', '540x960', '--level', '12',
        '--seed', String(kMenuSeed), '--data-dir', freshFolder('menu-12')]);
      const unlike = await measure(shot, fs.readFileSync(other), kPlayGreen, kColourSlack);
      check(unlike.differingShare > 0.04 || unlike.meanDifference > 4,
        'level 12\'s menu passes for level 1\'s: ' + describe(unlike));
      await game.close();
      return describe(same) + '; level 12\'s: ' + describe(unlike);
    },
  },
  {
    name: 'a touch on Play starts the match',
    run: async ({ context, address }) => {
      const { game } = await tapPlay(context, address, kPhone916);
      await game.close();
    },
  },
  {
    name: 'a held touch makes the jumper move',
    run: async ({ context, address }) => {
      const { game, play } = await tapPlay(context, address, kPhone916);
      const started = game.lines.length;
      await sleep(3000);
      check(game.linesLike(/^sound "Move"/, started).length === 0, 'the jumper moved with no finger on the screen');
      // Held through a flight: the jumper goes into a move (and its sound plays) while the finger stays.
      for (let attempt = 0; attempt < 4 && game.linesLike(/^sound "Move"/, started).length === 0; attempt++) {
        await game.hold(play.x, play.y - 100, 1.2);
        await sleep(1500);
      }
      check(game.linesLike(/^sound "Move"/, started).length > 0, 'four held touches moved nothing');
      await game.close();
    },
  },
  {
    name: 'a whole match runs to its result panel',
    run: async ({ context, address }) => {
      const game = await GamePage.open(context, address, 'autoplay=careful&level=1', { width: 270, height: 480, deviceScaleFactor: 1 });
      const start = await game.waitForLine(/^Level: 1$/, 30);
      // Logged as the result is decided, with the level it leads to.
      const result = await game.waitForLine(/^Level: \d+, (Won|Lose|Failed)/, 90, start);
      await sleep(1500);
      fs.writeFileSync(path.join(work, 'result-browser.png'), await game.picture());
      await game.close();
      return game.lines[result];
    },
  },
  {
    name: 'the audio context runs after the first touch',
    run: async ({ context, address }) => {
      const game = await GamePage.open(context, address, '', kPhone916);
      await game.waitForLine(/^Level 1 is ready/, 30);
      const state = () => game.page.evaluate(() => (typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'));
      check(await state() === 'suspended', 'before any touch the audio context is ' + await state());
      // A touch on the sky, where no button is.
      await game.tap(60, 300);
      await game.page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running', { timeout: 5000 })
        .catch(() => {});
      check(await state() === 'running', 'after a touch the audio context is ' + await state());
      await game.close();
    },
  },
  {
    name: 'a reload keeps the level and the sound switch',
    runtime: true,
    run: async ({ browser, address }) => {
      // A context of its own: its IndexedDB starts empty and is the only one the reload can read.
      const context = await browser.createBrowserContext();
      const game = await GamePage.open(context, address, 'level=6', kPhone916);
      await game.waitForLine(/^Level 6 is ready/, 30);
      await sleep(2500);
      // Level 6 shows its unlock first; its green button leads to the start menu.
      const cool = await game.findPlayButton();
      check(cool !== null, 'no unlock panel with its green button at level 6');
      await game.tap(cool.x, cool.y);
      await sleep(1500);
      // The sound button, in the top right corner: its picture before and after a touch.
      const corner = { x: 298, y: 12, width: 50, height: 50 };
      const soundOn = await game.page.screenshot({ clip: corner });
      await game.tap(323, 37);
      await sleep(800);
      const soundOff = await game.page.screenshot({ clip: corner });
      const toggled = await measure(soundOff, soundOn, kPlayGreen, kColourSlack);
      check(toggled.differingShare > 0.02, 'the sound button did not change: ' + describe(toggled));
      const from = game.lines.length;
      await game.go('');
      await game.waitForLine(/^Level 6 is ready/, 30, from);
      await sleep(2500);
      const reloaded = await game.page.screenshot({ clip: corner });
      const kept = await measure(reloaded, soundOff, kPlayGreen, kColourSlack);
      check(kept.differingShare < 0.02, 'after the reload the sound button is not the one switched off: ' + describe(kept));
      await context.close();
    },
  },
  {
    name: 'a phone-sized viewport (390 x 844 at pixel ratio 3) shows the whole menu and Play works',
    run: async ({ context, address }) => {
      const { game, play } = await tapPlay(context, address, kTallPhone);
      const size = await game.canvasSize();
      check(size.width === 1170 && size.height === 2532, 'the canvas is ' + size.width + ' x ' + size.height);
      check(play.y > 844 * 0.55 && play.y < 844 * 0.8, 'Play is at ' + Math.round(play.y) + ' of 844');
      await game.close();
    },
  },
  {
    name: 'a landscape viewport shows the whole menu and Play works',
    run: async ({ context, address }) => {
      const { game, play } = await tapPlay(context, address, kLandscape);
      const size = await game.canvasSize();
      check(size.width === 2532 && size.height === 1170, 'the canvas is ' + size.width + ' x ' + size.height);
      check(Math.abs(play.x - 422) < 40, 'Play is at ' + Math.round(play.x) + ' across 844');
      await game.close();
    },
  },
  {
    name: 'the loading bar follows the data as it downloads',
    run: async ({ context, address }) => {
      const page = await context.newPage();
      const session = await page.createCDPSession();
      // About 1 MB a second: the data's download takes a few seconds.
      await session.send('Network.emulateNetworkConditions',
        { offline: false, latency: 20, downloadThroughput: 1e6, uploadThroughput: 1e6 });
      await page.goto(address, { waitUntil: 'domcontentloaded' });
      const seen = new Set();
      const deadline = Date.now() + 60000;
      while (Date.now() < deadline) {
        const state = await page.evaluate(() => ({
          value: Number(document.getElementById('loading').getAttribute('aria-valuenow')),
          shown: !document.getElementById('loading').hidden,
        }));
        if (!state.shown) break;
        seen.add(state.value);
        await sleep(100);
      }
      const between = [...seen].filter((value) => value > 0 && value < 100);
      check(between.length >= 2, 'the bar showed ' + [...seen].join(', '));
      await page.close();
      return 'showed ' + between.length + ' steps between 0 and 100 %';
    },
  },
  {
    name: 'after the first visit the game starts offline, and a new build replaces the old copy',
    run: async ({ browser, address, root }) => {
      const context = await browser.createBrowserContext();
      const game = await GamePage.open(context, address, '', kPhone916);
      await game.waitForLine(/^Level 1 is ready/, 30);
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      const names = () => game.page.evaluate(() => caches.keys());
      const first = await names();
      check(first.length === 1 && /^seesaw-duel-[0-9a-f]{16}$/.test(first[0]), 'the caches are ' + first.join(', '));
      await game.page.setOfflineMode(true);
      let from = game.lines.length;
      await game.go('level=3');
      await game.waitForLine(/^Level 3 is ready/, 30, from);
      await game.page.setOfflineMode(false);
      // A new build: the worker names another cache; once it has taken over, the old cache is gone.
      const worker = path.join(root, 'service_worker.js');
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const kVersion = '[^']*'/, "const kVersion = 'next-build'"));
      await game.page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
      await game.page.waitForFunction(async () => (await caches.keys()).join() === 'seesaw-duel-next-build', { timeout: 30000 });
      // The new copy starts the game offline too.
      await game.page.setOfflineMode(true);
      from = game.lines.length;
      await game.go('level=4');
      await game.waitForLine(/^Level 4 is ready/, 30, from);
      await context.close();
    },
  },
  {
    name: 'without WebGL 2 the page says so instead of starting the game',
    run: async ({ context, address }) => {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
        };
      });
      await page.goto(address, { waitUntil: 'load' });
      await sleep(500);
      const shown = await page.evaluate(() => ({
        problem: document.getElementById('problem').hidden ? '' : document.getElementById('problem-text').textContent,
        game: typeof Module !== 'undefined',
      }));
      check(/WebGL 2/.test(shown.problem), 'the page says "' + shown.problem + '"');
      check(!shown.game, 'the game was loaded all the same');
      await page.close();
    },
  },
  {
    name: 'a flag the game refuses ends in its own message on the page',
    run: async ({ context, address }) => {
      const game = await GamePage.open(context, address, 'level=0', kPhone916);
      const problem = game.lines[await game.waitForLine(/^Seesaw Duel cannot go on: /, 30)];
      check(/status 2\b/.test(problem) && /--level/.test(problem), 'the page says "' + problem + '"');
      const shown = await game.page.evaluate(() => !document.getElementById('problem').hidden);
      check(shown, 'the message is not on the page');
      await game.close();
    },
  },
  {
    name: 'a link cannot send the analytics or take the levels from another origin',
    run: async ({ context, address }) => {
      const elsewhere = 'http://elsewhere.invalid';
      const game = await GamePage.open(context, address, 'level=3&analytics-url=' + encodeURIComponent(elsewhere +
        '/collect') + '&assets=' + encodeURIComponent(elsewhere + '/assets') + '&replay=' + encodeURIComponent(elsewhere + '/r.json'), kPhone916);
      await game.waitForLine(/^Level 3 is ready/, 30);
      const leftOut = game.linesLike(/is left out: it is not an address of this page's origin/);
      check(leftOut.length === 3, 'left out: ' + JSON.stringify(leftOut));
      const reached = game.linesLike(/elsewhere\.invalid/).filter((line) => !leftOut.includes(line));
      check(reached.length === 0, 'the game was given the other origin: ' + JSON.stringify(reached));
      await game.close();
    },
  },
  {
    name: 'hiding the page pauses the match, and it stays paused when shown again',
    runtime: true,
    run: async ({ context, address }) => {
      const game = await GamePage.open(context, address, 'autoplay=careful&level=1&sound-log', kPhone916);
      await game.waitForLine(/^sound "Move"/, 40);
      const session = await game.page.createCDPSession();
      // What a phone does when another app comes to the front: the page is hidden, then shown again.
      await session.send('Emulation.setFocusEmulationEnabled', { enabled: false });
      await game.page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      await sleep(500);
      await game.page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
        document.dispatchEvent(new Event('visibilitychange'));
      });
      const back = game.lines.length;
      // The careful autoplayer moves every few seconds in a running match; a paused one moves no one.
      await sleep(6000);
      check(game.linesLike(/^sound "(AI )?Move"/, back).length === 0, 'the match went on after the page came back');
      await game.close();
    },
  },
];

function describe(measured) {
  return (measured.differingShare * 100).toFixed(2) + ' % of the pixels differ, by ' +
    measured.meanDifference.toFixed(2) + ' on average';
}

async function main() {
  const root = testSite();
  const server = await serveSite(root);
  const chromium = await launchChromium(puppeteer);
  await openLab(chromium.browser);
  // Whether this build has the browser's runtime: saves on IndexedDB come with it.
  const probe = await GamePage.open(chromium.browser, server.address, 'frames=1', kPhone916);
  await probe.waitForExit(60).catch(() => null);
  const hasRuntime = await probe.page.evaluate(() => typeof IDBFS !== 'undefined');
  await probe.close();
  const counts = { passed: 0, failed: 0, skipped: 0 };
  for (const test of tests) {
    if (only.length && !only.some((part) => test.name.includes(part))) continue;
    if (test.runtime && !hasRuntime) {
      console.log('SKIPPED ' + test.name + ': this build has no browser runtime (saves on IndexedDB) yet');
      counts.skipped++;
      continue;
    }
    const started = Date.now();
    const context = await chromium.browser.createBrowserContext();
    try {
      const note = await test.run({ browser: chromium.browser, context, address: server.address, root });
      console.log('PASSED ' + test.name + ' (' + ((Date.now() - started) / 1000).toFixed(1) + ' s)' + (note ? ': ' + note : ''));
      counts.passed++;
    } catch (error) {
      console.log('FAILED ' + test.name + ': ' + (error && error.message));
      counts.failed++;
    } finally {
      await context.close().catch(() => {});
    }
  }
  await chromium.close();
  server.stop();
  console.log('Pictures and replays are in ' + work);
  console.log(counts.passed + ' passed, ' + counts.failed + ' failed, ' + counts.skipped + ' skipped');
  process.exit(counts.failed ? 1 : 0);
}

main().catch((error) => {
  console.log('FAILED the suite could not run: ' + (error && error.stack));
  console.log('0 passed, 1 failed');
  process.exit(1);
});
