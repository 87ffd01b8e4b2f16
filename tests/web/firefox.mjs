// SPDX-License-Identifier: MIT
// Debian's firefox-esr for the browser tests, driven over WebDriver BiDi by
// puppeteer-core (which downloads no browser), behind a small line protocol:
// each line on stdin is one JSON command {op, ...}, answered by one JSON line
// on stdout, {value} or {error}. The first line out names the browser's PID,
// so that whoever started this can end the browser too. Works with Node 18 on.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";
import puppeteer from "puppeteer-core";

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "dentaku-firefox-"));
const browser = await puppeteer.launch({
  browser: "firefox",
  executablePath: process.env.DENTAKU_FIREFOX || "/usr/bin/firefox-esr",
  headless: true,
  userDataDir: profile,
  defaultViewport: {width: 1024, height: 768},
  // No watching of the network: nothing here asks for it, and Firefox holds
  // each of the page's requests while it tells the driver of them (the
  // WebAssembly asked of the server some 7 ms later), which no user's
  // browser does.
  networkEnabled: false,
  extraPrefsFirefox: {
    // No host but 127.0.0.1: every other request goes to a proxy that is not there.
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.no_proxies_on": "127.0.0.1",
    "network.dns.disablePrefetch": true,
    // The page's language, which its decimal separator follows (ja unless said).
    "intl.accept_languages": process.env.DENTAKU_FIREFOX_LANGUAGES || "ja",
    "dom.serviceWorkers.testing.enabled": true,
    // The caller's own, as JSON (forced colours, say).
    ...JSON.parse(process.env.DENTAKU_FIREFOX_PREFS || "{}")
  }
});
const page = (await browser.pages())[0] || (await browser.newPage());
let messages = [];
page.on("console", (message) => messages.push({level: message.type(), text: message.text()}));
page.on("pageerror", (error) => messages.push({level: "error", text: String(error)}));

const MODIFIERS = new Set(["Control", "Shift", "Alt", "Meta"]);

async function Keys(chords) {
  for (const chord of chords) {
    if (typeof chord === "string") {
      await page.keyboard.type(chord);
      continue;
    }
    const held = chord.filter((key) => MODIFIERS.has(key));
    for (const key of held) await page.keyboard.down(key);
    for (const key of chord) if (!MODIFIERS.has(key)) await page.keyboard.press(key);
    for (const key of held.reverse()) await page.keyboard.up(key);
  }
}

const OPS = {
  async get({url}) {
    await page.goto(url, {waitUntil: "load", timeout: 20000});
  },
  async js({script, args}) {
    // Run as the protocol's own script, which the page's policy does not govern.
    const call = "(function () {" + script + "\n}).apply(null, " + JSON.stringify(args) + ")";
    const value = await page.evaluate(call);
    return value === undefined ? null : value;
  },
  async jsAsync({script, args}) {
    // Selenium's way: the script's last argument is the callback with its answer.
    const call = "new Promise(function (done) { (function () {" + script + "\n}).apply(null, " +
        JSON.stringify(args) + ".concat([done])); })";
    const value = await page.evaluate(call);
    return value === undefined ? null : value;
  },
  async click({id}) {
    await page.click("#" + id);
  },
  async keys({chords}) {
    await Keys(chords);
  },
  async screenshot({file}) {
    await page.screenshot({path: file});
  },
  async viewport({width, height}) {
    await page.setViewport({width, height});
  },
  async console() {
    const out = messages;
    messages = [];
    return out;
  },
  async quit() {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
    process.exit(0);
  }
};

process.stdout.write(JSON.stringify({pid: browser.process().pid}) + "\n");
for await (const line of readline.createInterface({input: process.stdin})) {
  const command = JSON.parse(line);
  try {
    const value = await OPS[command.op](command);
    process.stdout.write(JSON.stringify({value: value === undefined ? null : value}) + "\n");
  } catch (error) {
    process.stdout.write(JSON.stringify({error: String(error && error.stack || error)}) + "\n");
  }
}
await browser.close();
