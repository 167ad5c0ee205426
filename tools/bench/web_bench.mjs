// The browser version's benchmark, in Chromium (headless, driven by
// puppeteer-core from tests/web), the site served by tools/web's server:
//   - a first visit: the responses and bytes that cross the network, the
//     service worker's included;
//   - the first frame on an emulated slow shared link (400 kbit/s each way,
//     400 ms of latency), on a first visit and on the next one;
//   - the page's main-thread time (DevTools TaskDuration) per steering key
//     (a line steered with the arrows), per menu key and per new screen (the
//     level box opened and closed), at normal speed and with the CPU slowed
//     6× (Emulation.setCPUThrottlingRate); the same wait without a key is
//     measured too and taken off;
//   - the browser's own floor, measured the same way: a bare page whose
//     WebGL canvas, as large as the program's, is cleared at each key (the
//     least a key that changes the picture costs in this browser, on this
//     machine), the same with the canvas desynchronized (as the program's
//     is), and the same page drawing nothing (what the key's events alone
//     cost).
// Prints each figure's median with its lowest and highest repetition;
// asserts nothing.
// Usage: node tools/bench/web_bench.mjs SITE_DIR [SITE_DIR...]   (tools/bench/web)
//   REPETITIONS=N   keys per figure (default 15); LINK_REPETITIONS=N visits
//   on the slow link (default 3; 0: none); VR_CHROMIUM names another Chromium.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

const here = path.dirname(new URL(import.meta.url).pathname);
const source = path.resolve(here, "../..");
const require = createRequire(path.join(source, "tests/web/package.json"));
const puppeteer = (await import(require.resolve("puppeteer-core"))).default;
const sites = process.argv.slice(2);
if (!sites.length) {
  console.error("usage: node tools/bench/web_bench.mjs SITE_DIR [SITE_DIR...]");
  process.exit(2);
}
const keysN = Number(process.env.REPETITIONS || 15);
const linkN = Number(process.env.LINK_REPETITIONS || 3);
const { chromiumFlags, findChromium, serveSite } = await import(path.join(source, "tests/web/support/site.mjs"));
const chromium = findChromium();
if (!chromium) {
  console.error("no chromium on PATH (tools/deps test installs it; VR_CHROMIUM names another)");
  process.exit(2);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function serve(dir) {
  const s = await serveSite(dir);
  s.url += "?seed=1";
  return s;
}

const stats = (xs) => {
  const v = [...xs].sort((a, b) => a - b);
  return { median: v[Math.floor(v.length / 2)], low: v[0], high: v[v.length - 1] };
};
const show = (name, xs, unit, digits = 2) => {
  const s = stats(xs);
  console.log(`  ${name.padEnd(56)} ${s.median.toFixed(digits).padStart(9)} ${unit}  (${s.low.toFixed(digits)} – ${s.high.toFixed(digits)}, ${xs.length} runs)`);
};

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vr-bench-"));
const browser = await puppeteer.launch({ executablePath: chromium, headless: false, args: chromiumFlags(profile, { webgl: true }) });

async function settled(page) {
  for (let t0 = Date.now(); Date.now() - t0 < 60000; await sleep(20)) {
    const s = await page.evaluate(() => window.vrWeb && window.vrWeb.waiting && window.vrWeb.queue.length === 0);
    if (s) return;
  }
  throw new Error("the program does not settle");
}

// The main-thread time of one key: TaskDuration over a fixed wait after it,
// less the same wait without a key.
async function keyCost(page, cdp, keys, n) {
  const metric = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const span = async (key) => {
    const t0 = await metric();
    if (key) {
      await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: key.key, code: key.code, windowsVirtualKeyCode: key.vk });
      await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: key.key, code: key.code, windowsVirtualKeyCode: key.vk });
    }
    await sleep(250);
    return (await metric()) - t0;
  };
  const idle = [];
  for (let i = 0; i < 5; ++i) idle.push(await span(null));
  const base = stats(idle).median;
  const out = [];
  n += n % 2;  // pairs of keys, that leave the screen as it was
  for (let i = 0; i < n; ++i) out.push(Math.max(0, (await span(keys[i % keys.length])) - base) * 1000);
  await settled(page);
  return out;
}
const K = {
  Right: { key: "ArrowRight", code: "ArrowRight", vk: 39 }, Left: { key: "ArrowLeft", code: "ArrowLeft", vk: 37 },
  Down: { key: "ArrowDown", code: "ArrowDown", vk: 40 }, Up: { key: "ArrowUp", code: "ArrowUp", vk: 38 },
  Enter: { key: "Enter", code: "Enter", vk: 13 }, Esc: { key: "Escape", code: "Escape", vk: 27 },
};

// A page of its own (a fresh context) at `url`, 1000×750, with the DevTools
// performance metrics on, for keyCost.
async function measuredPage(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 750 });
  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  await page.goto(url, { waitUntil: "load" });
  return { context, page, cdp };
}

// The floor: the same keys on a page of nothing but a canvas.
{
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "vr-bench-floor-"));
  const bare = (draw, desynchronized) => `<!doctype html><html><body style="margin:0;background:#000">
<canvas id="c" width="1000" height="750"></canvas><script>
var gl = document.getElementById("c").getContext("webgl", {alpha: false, antialias: false, depth: false, desynchronized: ${desynchronized}});
var n = 0;
window.vrWeb = {waiting: true, queue: []};
addEventListener("keydown", function(e) { e.preventDefault(); ${draw ? "n++; gl.clearColor(n % 2, 0, 0, 1); gl.clear(gl.COLOR_BUFFER_BIT);" : ""} });
addEventListener("keyup", function(e) { e.preventDefault(); });
</script></body></html>`;
  fs.writeFileSync(path.join(dir, "index.html"), bare(true, false));
  fs.writeFileSync(path.join(dir, "desynchronized.html"), bare(true, true));
  fs.writeFileSync(path.join(dir, "still.html"), bare(false, false));
  const server = await serveSite(dir);
  console.log("the browser's floor:");
  for (const rate of [1, 6]) {
    for (const [name, file] of [["a key that clears a WebGL canvas", ""],
      ["the same, the canvas desynchronized", "desynchronized.html"], ["a key that draws nothing", "still.html"]]) {
      const { context, page, cdp } = await measuredPage(server.url + file);
      await sleep(300);
      await cdp.send("Emulation.setCPUThrottlingRate", { rate });
      show(`${name} (CPU ${rate === 1 ? "normal" : `${rate}× slowed`})`, await keyCost(page, cdp, [K.Right, K.Left], keysN), "ms");
      await context.close();
    }
  }
  await server.stop();
  fs.rmSync(dir, { recursive: true, force: true });
}

for (const site of sites) {
  console.log(`${site}:`);
  const server = await serve(site);

  // The first visit, then the first frame on the slow link.
  const visits = { first: [], second: [] };
  let firstVisit = null;
  for (let i = 0; i < linkN; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1000, height: 750 });
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 400, downloadThroughput: 400000 / 8, uploadThroughput: 400000 / 8 });
    const before = server.served.length;
    for (const which of ["first", "second"]) {
      await page.goto(server.url, { waitUntil: "load", timeout: 120000 });
      await page.waitForFunction(() => window.vrWeb && window.vrWeb.firstFrameMs > 0, { timeout: 120000, polling: 50 });
      visits[which].push(await page.evaluate(() => window.vrWeb.firstFrameMs / 1000));
      if (which === "first") {
        // The worker, if any, settled with its cache before the next visit.
        await sleep(3000);
        if (!firstVisit) {
          const got = server.served.slice(before);
          firstVisit = { requests: got.length, bytes: got.reduce((a, r) => a + r.bytes, 0) };
        }
      }
    }
    await context.close();
  }
  if (firstVisit) {
    console.log(`  first visit: ${firstVisit.requests} responses, ${firstVisit.bytes} bytes`);
    show("first frame, slow link, first visit", visits.first, "s");
    show("first frame, slow link, second visit", visits.second, "s");
  }

  // The keys, normal speed and 6× slowed.
  for (const present of ["", "&present=2d"]) {
    for (const rate of [1, 6]) {
      const { context, page, cdp } = await measuredPage(server.url + present);
      await settled(page);
      const kind = await page.evaluate(() => window.vrWeb.presenter || "2d (one path)");
      if (present && kind !== "2d") break;  // a site without the choice: measured once
      await cdp.send("Emulation.setCPUThrottlingRate", { rate });
      const step = async (k) => {
        await page.keyboard.press(k);
        await sleep(100 * rate);
        await settled(page);
      };
      await step("Enter");
      await step("Enter");  // the menu
      const menu = await keyCost(page, cdp, [K.Down, K.Up], keysN);
      const screens = await keyCost(page, cdp, [K.Enter, K.Esc], keysN);
      for (const k of ["Enter", "ArrowDown", "ArrowDown", "Enter", "Enter"]) await step(k);  // level 3: steering
      const steer = await keyCost(page, cdp, [K.Right, K.Left], keysN);
      const label = `${kind}, CPU ${rate === 1 ? "normal" : `${rate}× slowed`}`;
      show(`steering key (${label})`, steer, "ms");
      show(`menu key (${label})`, menu, "ms");
      show(`new screen (${label})`, screens, "ms");
      await context.close();
    }
  }
  await server.stop();
}
await browser.close();
fs.rmSync(profile, { recursive: true, force: true });
