// Debian's chromium for the suite: headless, WebGL 2 on SwiftShader (software, the same on every machine),
// kept off the network, on a fresh profile; and the site served by the game's own server on 127.0.0.1.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const kChromium = '/usr/bin/chromium';

function chromiumFlags() {
  const flags = [
    // WebGL 2 through ANGLE on SwiftShader's Vulkan: no GPU needed, and chromium allows it only when asked.
    '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    // Nothing of its own goes out: no updates, sync, field trials or QUIC probes.
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--disable-default-apps', '--disable-domain-reliability', '--no-pings',
    // Sound waits for the page's first touch, as on a phone, whatever this build of chromium defaults to.
    '--autoplay-policy=document-user-activation-required',
  ];
  // The sandbox needs user namespaces that root is not given; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return flags;
}

async function launchChromium(puppeteer) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'seesaw-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: chromiumFlags(),
    userDataDir: profile,
    protocolTimeout: 120000,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Serves `root` with scripts/web/serve on a free port of 127.0.0.1; resolves to its address and a stop.
function serveSite(root) {
  const script = path.join(__dirname, '..', '..', '..', 'scripts', 'web', 'serve');
  const server = spawn(process.execPath, [script, '--root', root, '--host', '127.0.0.1', '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(output);
      if (address) resolve({ address: address[0], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error('the server stopped (status ' + code + '): ' + output)));
  });
}

module.exports = { kChromium, chromiumFlags, launchChromium, serveSite };
