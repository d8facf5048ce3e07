// The game's page as a test sees it: opened at a viewport, its log lines gathered across reloads, a finger
// on its canvas, and its pictures measured (the Play button's place, how far two frames differ).
'use strict';

const kPlayGreen = [76, 199, 89];  // the Play button's face, as the menu paints it
const kColourSlack = 28;           // per channel, for SwiftShader's and Mesa's rounding and the scene's light

// Pictures are measured in a blank page of their own: one running the game may leave no time for it.
let lab = null;
async function openLab(browser) {
  const context = await browser.createBrowserContext();
  lab = await context.newPage();
}

// Runs in the page before its scripts, for a picture of a run's last frame however late it is taken: the
// game's WebGL canvas keeps what was last drawn on it (else the browser may show a frame half begun, or
// nothing, once it has composited the page again), and a canvas asked to become 0 x 0 keeps its size (SDL
// shrinks a closing window's canvas to nothing).
function keepLastFrame() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function(kind, attributes) {
    const kept = kind === 'webgl2' || kind === 'webgl' ? { ...(attributes || {}), preserveDrawingBuffer: true } : attributes;
    return getContext.call(this, kind, kept);
  };
  for (const side of ['width', 'height']) {
    const property = Object.getOwnPropertyDescriptor(HTMLCanvasElement.prototype, side);
    Object.defineProperty(HTMLCanvasElement.prototype, side, {
      configurable: true,
      get() { return property.get.call(this); },
      set(value) {
        if (Number(value) === 0) return;
        property.set.call(this, value);
      },
    });
  }
}

class GamePage {
  constructor(page, address) {
    this.page = page;
    this.address = address;
    this.lines = [];  // every line the game printed since the page was made, reloads included
    page.on('console', (message) => this.lines.push(message.text()));
  }

  // With `lastFrame`, a run that ends (a replay, --frames) leaves its last frame on the canvas for a picture.
  static async open(context, address, query, viewport, { lastFrame = false } = {}) {
    const page = await context.newPage();
    await page.setViewport({ ...viewport, hasTouch: true, isMobile: true });
    if (lastFrame) await page.evaluateOnNewDocument(keepLastFrame);
    const game = new GamePage(page, address);
    await game.go(query);
    return game;
  }

  async go(query) {
    await this.page.goto(this.address + (query ? '?' + query : ''), { waitUntil: 'load' });
  }

  // Resolves to the first line at or after `from` that matches `pattern`; fails after `seconds`, or at once
  // when the page shows a problem. Only the page's console is read: each call into the page would count as
  // a gesture of the user's, and let sound start before any touch.
  async waitForLine(pattern, seconds, from = 0) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const index = this.lines.findIndex((line, i) => i >= from && pattern.test(line));
      if (index >= 0) return index;
      const problem = this.lines.find((line, i) => i >= from && line.startsWith('Seesaw Duel cannot go on: '));
      if (problem) throw new Error('the page shows a problem: ' + problem);
      if (Date.now() > deadline) {
        throw new Error('no line like ' + pattern + ' in ' + seconds + ' s; the last ones: ' +
          this.lines.slice(-4).join(' | '));
      }
      await sleep(100);
    }
  }

  linesLike(pattern, from = 0) {
    return this.lines.slice(from).filter((line) => pattern.test(line));
  }

  async waitForExit(seconds, from = 0) {
    const line = this.lines[await this.waitForLine(/^Seesaw Duel ended with status/, seconds, from)];
    return Number(/(-?\d+)$/.exec(line)[1]);
  }

  async canvasSize() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return { width: canvas.width, height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight };
    });
  }

  // The canvas as shown, at its own pixels (the viewport's pixel ratio), as a PNG.
  async picture() {
    return this.page.screenshot({ type: 'png', captureBeyondViewport: false });
  }

  async tap(x, y) {
    await this.page.touchscreen.touchStart(x, y);
    await sleep(80);
    await this.page.touchscreen.touchEnd();
  }

  async hold(x, y, seconds) {
    await this.page.touchscreen.touchStart(x, y);
    await sleep(seconds * 1000);
    await this.page.touchscreen.touchEnd();
  }

  // Where the Play button is drawn, in the page's CSS pixels: the middle of its green face, found on the
  // canvas; null when no button-sized patch of that green is there.
  async findPlayButton() {
    const shot = await this.picture();
    const found = await measure(shot, null, kPlayGreen, kColourSlack);
    const ratio = await this.page.evaluate(() => window.devicePixelRatio);
    if (found.greenPixels < found.pixels * 0.02) return null;
    return { x: found.greenX / ratio, y: found.greenY / ratio, share: found.greenPixels / found.pixels };
  }

  async close() {
    await this.page.close();
  }
}

function sleep(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

// Measures PNG `shot` in the browser (it decodes PNG): the share of its pixels within `slack` of `colour`
// and their centre, and, against PNG `reference` of the same size, how many pixels differ by more than
// `slack` in any channel and the mean difference over all channels. With `region` ({x, y, width, height} in
// the pictures' pixels) only that part of both is measured.
async function measure(shot, reference, colour, slack, region = null) {
  return lab.evaluate(async (shotUrl, referenceUrl, colour, slack, region) => {
    const pixelsOf = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const part = region || { x: 0, y: 0, width: image.width, height: image.height };
      const canvas = new OffscreenCanvas(part.width, part.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, -part.x, -part.y);
      return { width: part.width, height: part.height, data: context.getImageData(0, 0, part.width, part.height).data };
    };
    const a = await pixelsOf(shotUrl);
    const result = { width: a.width, height: a.height, pixels: a.width * a.height, greenPixels: 0, greenX: 0, greenY: 0 };
    for (let i = 0; i < a.data.length; i += 4) {
      if (Math.abs(a.data[i] - colour[0]) <= slack && Math.abs(a.data[i + 1] - colour[1]) <= slack &&
          Math.abs(a.data[i + 2] - colour[2]) <= slack) {
        const pixel = i / 4;
        result.greenPixels++;
        result.greenX += pixel % a.width;
        result.greenY += Math.floor(pixel / a.width);
      }
    }
    if (result.greenPixels) {
      result.greenX /= result.greenPixels;
      result.greenY /= result.greenPixels;
    }
    if (referenceUrl) {
      const b = await pixelsOf(referenceUrl);
      if (b.width !== a.width || b.height !== a.height) throw new Error('the pictures differ in size: ' +
        a.width + 'x' + a.height + ' and ' + b.width + 'x' + b.height);
      let differing = 0;
      let total = 0;
      for (let i = 0; i < a.data.length; i += 4) {
        let largest = 0;
        for (let c = 0; c < 3; c++) {
          const difference = Math.abs(a.data[i + c] - b.data[i + c]);
          total += difference;
          largest = Math.max(largest, difference);
        }
        if (largest > slack) differing++;
      }
      result.differingShare = differing / result.pixels;
      result.meanDifference = total / (result.pixels * 3);
    }
    return result;
  }, 'data:image/png;base64,' + shot.toString('base64'),
  reference ? 'data:image/png;base64,' + reference.toString('base64') : null, colour, slack, region);
}

module.exports = { GamePage, openLab, measure, sleep, kPlayGreen, kColourSlack };
