// The browser version as a school serves it, in a real Chromium, headless,
// the site served by tools/web's own server (tools/web_server.py) from a copy
// of the built site:
//   1. the first visit: the progress bar shown from the start, climbing to
//      100 %, then gone (and under way on a slow link); each file crosses the network once, the service
//      worker's fetches counted; the program's files compressed; a reload
//      offline starts the program from the worker;
//   2. a second deployment (a changed loader, a new version): the next
//      visit still runs the old files whole, the one after runs the new ones
//      whole, and no old file is asked for once the new version is there;
//   3. the server's answers by Accept-Encoding: br, gzip or none, each with
//      its Content-Encoding and Content-Type, and the same bytes once
//      decoded;
//   4. what goes wrong said on the page in French: the wasm missing on the
//      server, the page opened as a file, no WebAssembly, a sandboxed frame,
//      no JavaScript (the noscript text);
//   5. the full-screen button covers no pixel of the picture at 1000×750 and
//      1024×768 and a click at its place reaches the program; with a margin
//      it sits there; a click in the margin is no click of the program;
//      without one, the pointer at the top edge or a tap there shows it;
//   6. the page asks before it is left (beforeunload) after a judged answer,
//      and not once the program has ended;
//   7. the WebGL present against the 2D one: the canvas read back from each
//      on the same screen, equal within the smoothing's rounding.
// Times are printed, never asserted (tools/bench/web_bench.mjs measures).
// Exits 77 (skipped) when Chromium or puppeteer-core is missing.
// Usage: node webperf_test.mjs SITE_DIR SOURCE_DIR OUTPUT_DIR
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";
import { press, serveSite, settled, setUp, sleep, startChromium } from "./support/site.mjs";

const { argv: [site, source, out], puppeteer, chromium, fail, failures } = await setUp("webperf_test.mjs");

// ---- the site and its server ----------------------------------------------------------

// A copy of the built site, which the test may change.
function copySite(name, omit = () => false) {
  const dir = path.join(out, name);
  fs.mkdirSync(dir, { recursive: true });
  for (const f of fs.readdirSync(site)) if (!omit(f)) fs.copyFileSync(path.join(site, f), path.join(dir, f));
  return dir;
}
// The build's version, which names the worker's cache (with the place).
const version = fs.readFileSync(path.join(site, "sw.js"), "utf8").match(/const CACHE = PREFIX \+ "([0-9a-f]+) "/)[1];

const chrome = await startChromium(puppeteer, chromium, { webgl: true });
const browser = chrome.browser;

async function newPage(context, viewport = { width: 1000, height: 750 }) {
  // Chromium may refuse a new tab while it is still tearing down a worker of
  // a page closed just before ("Session with given id not found"): a moment
  // later it opens it.
  let page;
  for (let tries = 1; !page; tries++) {
    try {
      page = await (context || browser).newPage();
    } catch (e) {
      if (tries === 5 || !/Session with given id not found/.test(e.message)) throw e;
      await sleep(200 * tries);
    }
  }
  page.on("pageerror", (e) => fail(`page error: ${e.message}`));
  await page.setViewport(viewport);
  return page;
}
async function loaderState(page) {
  return page.evaluate(() => window.vrLoader && {
    shown: window.vrLoader.shown, failed: window.vrLoader.failed, done: window.vrLoader.done,
    hidden: document.getElementById("loading").hidden,
    text: document.getElementById("loading-text").textContent,
  });
}
async function waitFailed(page, what) {
  try {
    await page.waitForFunction(() => window.vrLoader && window.vrLoader.failed, { timeout: 20000 });
  } catch {
    fail(`${what}: no message on the page`);
    return "";
  }
  const s = await loaderState(page);
  const visible = await page.evaluate(() => {
    const r = document.getElementById("loading-text").getBoundingClientRect();
    return r.width > 0 && r.height > 0;
  });
  if (!visible) fail(`${what}: the message is not shown`);
  return s.text;
}

let primary;
try {
  // ---- 1: the first visit ---------------------------------------------------------------
  const first = copySite("site");
  primary = await serveSite(first);
  let page = await newPage();
  // The loading box as the parser puts it in the page, before any script of
  // ours has run (laid out there and then), and when the first frame comes.
  // How soon that frame comes is the machine's (a busy one draws it after the
  // program has started) and is only told.
  await page.evaluateOnNewDocument(() => {
    const seen = (box) => {
      const r = box.getBoundingClientRect();
      return { ms: performance.now(), shown: r.width > 0 && r.height > 0 && !box.hidden && !window.vrLoader };
    };
    const watch = new MutationObserver(() => {
      const box = document.getElementById("loading");
      if (box && !window.vrBoxParsed) {
        window.vrBoxParsed = seen(box);
        watch.disconnect();
      }
    });
    watch.observe(document, { childList: true, subtree: true });
    requestAnimationFrame(() => { window.vrFirstFrame = performance.now(); });
  });
  await page.goto(primary.url + "?seed=1", { waitUntil: "load" });
  await settled(page, 0, "the first start");
  const boxSeen = await page.evaluate(() => ({ ...window.vrBoxParsed, frame: window.vrFirstFrame }));
  if (!boxSeen.shown) fail(`the loading box as the page is read: ${JSON.stringify(boxSeen)}`);
  else console.log(`the loading box shown as the page is read, ${boxSeen.ms.toFixed(0)} ms after navigation; the first frame at ${boxSeen.frame.toFixed(0)} ms`);
  const st = await loaderState(page);
  const percents = st.shown.map((l) => l.match(/^Chargement… (\d+) %$/)).filter(Boolean).map((m) => Number(m[1]));
  if (percents.length < 2 || percents[percents.length - 1] !== 100 || percents.some((p, i) => i > 0 && p < percents[i - 1])) {
    fail(`the progress shown: ${JSON.stringify(st.shown)}`);
  } else if (!st.hidden || st.shown[st.shown.length - 1] !== "Démarrage…") {
    fail(`after the start the loading box: hidden ${st.hidden}, last "${st.shown[st.shown.length - 1]}"`);
  } else console.log(`progress: ${percents.length} steps to 100 %, then "Démarrage…", then the box gone`);

  // The worker installed, its cache complete.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
    }
  });
  await sleep(500);
  const byPath = new Map();
  for (const r of primary.served) byPath.set(r.path.split("?")[0], (byPath.get(r.path.split("?")[0]) || 0) + 1);
  const twice = [...byPath].filter(([, n]) => n > 1);
  const bytes = primary.served.reduce((a, r) => a + r.bytes, 0);
  const summary = primary.served.map((r) => `${r.path} ${r.bytes} ${r.encoding}`).join(", ");
  if (twice.length) fail(`first visit: fetched more than once: ${twice.map(([p, n]) => `${p} ×${n}`).join(", ")} (${summary})`);
  else console.log(`first visit: ${primary.served.length} responses, ${bytes} bytes, each file once: ${summary}`);
  for (const want of ["/", "/loader.js", "/vuridi-rezuruz.js", "/vuridi-rezuruz.wasm", "/sw.js"]) {
    if (!byPath.has(want)) fail(`first visit: ${want} never served`);
  }
  for (const r of primary.served) {
    if (/\.(wasm|js)$/.test(r.path.split("?")[0]) && r.encoding === "identity") fail(`first visit: ${r.path} not compressed`);
  }
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const c = await caches.open(names[0]);
    return { names, keys: (await c.keys()).map((r) => r.url.replace(location.origin, "")) };
  });
  if (kept.names.length !== 1 || !kept.names[0].startsWith(`vuridi-rezuruz-${version} http`) || kept.keys.length !== 5) {
    fail(`the worker's cache: ${JSON.stringify(kept)}`);
  }

  // Offline: the reload starts from the worker, no request reaches the server.
  const before = primary.served.length;
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await settled(page, 0, "the offline start");
  const frames = await page.evaluate(() => window.vrWeb.frames);
  // (The icon, which only the manifest names, the worker keeps as it passes.)
  const reached = primary.served.slice(before).filter((r) => r.path !== "/icon.svg");
  if (!(frames > 0) || reached.length) fail(`offline reload: ${frames} frames, requests ${reached.map((r) => r.path)}`);
  else console.log("offline: the reload started the program from the worker");
  await page.setOfflineMode(false);

  // ---- 2: a second deployment ---------------------------------------------------------------
  const next = "0123456789abcdef";
  for (const f of ["index.html", "loader.js", "sw.js"]) {
    let text = fs.readFileSync(path.join(first, f), "utf8").split(version).join(next);
    if (f === "loader.js") text = text.replace('"use strict";', '"use strict";\n  window.vrDeployment = 2;');
    fs.writeFileSync(path.join(first, f), text);
  }
  for (const f of fs.readdirSync(first)) if (/\.(gz|br)$/.test(f)) fs.rmSync(path.join(first, f));
  spawnSync("python3", [path.join(source, "cmake/web_compress.py"), first]);
  const servedBefore = primary.served.length;
  const visit = async () => {
    await page.goto(primary.url + "?seed=1", { waitUntil: "load" });
    await settled(page, 0, "a start after the deployment");
    return page.evaluate(() => ({
      deployment: window.vrDeployment || 1,
      scripts: Array.from(document.scripts).map((s) => s.src.replace(location.origin, "")),
    }));
  };
  const second = await visit();
  // The new worker fills its cache whole while the old page runs; once the
  // pupil has left that page, it takes over and drops the old cache. (While
  // the old page is open, Chromium may keep the old worker on for half a
  // minute more, the next visit then still whole on the old files.)
  const replaced = (v) => caches.keys().then((k) => k.length === 1 && k[0].startsWith(`vuridi-rezuruz-${v} `));
  await page.waitForFunction((v) => navigator.serviceWorker.getRegistration().then((r) =>
    (r && r.waiting && r.waiting.state === "installed") ||
    caches.keys().then((k) => k.length === 1 && k[0].startsWith(`vuridi-rezuruz-${v} `))), { timeout: 20000 }, next)
    .catch(() => fail("the new worker did not fill its cache"));
  const left = page;
  page = await newPage();
  await page.goto(primary.url + "manifest.webmanifest");
  await left.close();
  await page.waitForFunction(replaced, { timeout: 20000 }, next)
    .catch(() => fail("the new worker's cache did not replace the old one"));
  const third = await visit();
  const oldAfter = primary.served.slice(servedBefore).filter((r) => r.path.includes(version));
  const mixed = (v) => v.scripts.some((s) => s.includes("?v=") && !s.includes(v.deployment === 2 ? next : version));
  if (second.deployment !== 1 || mixed(second)) fail(`the visit after the deployment: ${JSON.stringify(second)}`);
  else if (third.deployment !== 2 || mixed(third)) fail(`the next visit: ${JSON.stringify(third)}`);
  else if (oldAfter.length) fail(`old files asked for after the deployment: ${oldAfter.map((r) => r.path)}`);
  else console.log("a new deployment: the next visit whole on the old files, the one after whole on the new ones");
  await page.close().catch(() => {});

  // ---- 3: the server's encodings ---------------------------------------------------------------
  const get = (p, accept) => new Promise((resolve, reject) => {
    http.get({ host: "127.0.0.1", port: primary.port, path: p, headers: accept ? { "Accept-Encoding": accept } : {} }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({ headers: res.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
  const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: (b) => b };
  for (const [file, type] of [["vuridi-rezuruz.wasm", "application/wasm"], ["vuridi-rezuruz.js", "text/javascript"], ["index.html", "text/html"]]) {
    const whole = fs.readFileSync(path.join(first, file));
    for (const [accept, want] of [["gzip, deflate, br", "br"], ["gzip", "gzip"], ["br;q=0, gzip", "gzip"], ["", undefined]]) {
      const r = await get(`/${file}`, accept);
      const enc = r.headers["content-encoding"];
      const same = enc === want && Buffer.compare(decode[enc](r.body), whole) === 0;
      if (!same || !r.headers["content-type"].startsWith(type) || !/accept-encoding/i.test(r.headers.vary || "")) {
        fail(`${file} asked with "${accept}": ${enc}, ${r.headers["content-type"]}, ${r.body.length} bytes, decoded the same ${same}`);
      }
    }
    const br = (await get(`/${file}`, "br")).body.length, gz = (await get(`/${file}`, "gzip")).body.length;
    console.log(`${file}: ${whole.length} bytes, gzip ${gz}, brotli ${br}`);
  }

  // ---- 4: what goes wrong ----------------------------------------------------------------------
  const context = await browser.createBrowserContext();
  const noWasm = await serveSite(copySite("no-wasm", (f) => f.startsWith("vuridi-rezuruz.wasm")));
  page = await newPage(context);
  await page.goto(noWasm.url, { waitUntil: "load" });
  let text = await waitFailed(page, "the wasm missing");
  if (!/vuridi-rezuruz: .*vuridi-rezuruz\.wasm manque sur le serveur/.test(text)) fail(`the wasm missing: "${text}"`);
  else console.log(`the wasm missing: "${text}"`);
  await noWasm.stop();

  await page.goto("file://" + path.join(first, "index.html"), { waitUntil: "load" });
  text = await waitFailed(page, "the page as a file");
  if (!/ouvrez ce dossier par un serveur web.*tools\/web/.test(text)) fail(`the page as a file: "${text}"`);
  else console.log(`the page as a file: "${text}"`);

  const noWasmApi = await newPage(context);
  await noWasmApi.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await noWasmApi.goto(primary.url, { waitUntil: "load" });
  text = await waitFailed(noWasmApi, "no WebAssembly");
  if (!/WebAssembly/.test(text) || !text.startsWith("vuridi-rezuruz: ")) fail(`no WebAssembly: "${text}"`);
  else console.log(`no WebAssembly: "${text}"`);
  await noWasmApi.close().catch(() => {});

  // A frame sandboxed with scripts but its own origin taken away.
  const framing = http.createServer((req, res) => {
    res.writeHead(200, { "Content-Type": "text/html" });
    res.end(`<iframe sandbox="allow-scripts" src="${primary.url}" width="800" height="400"></iframe>`);
  });
  await new Promise((r) => framing.listen(0, "127.0.0.1", r));
  await page.goto(`http://127.0.0.1:${framing.address().port}/`, { waitUntil: "load" });
  const frame = await (await page.waitForSelector("iframe")).contentFrame();
  const framed = await frame.waitForFunction(() => window.vrLoader && window.vrLoader.failed, { timeout: 20000 })
    .then(() => frame.evaluate(() => window.vrLoader.failed)).catch(() => "");
  if (!/cadre restreint/.test(framed)) fail(`a sandboxed frame: "${framed}"`);
  else console.log(`a sandboxed frame: "${framed}"`);
  framing.close();

  const noScript = await newPage(context);
  await noScript.setJavaScriptEnabled(false);
  await noScript.goto(primary.url, { waitUntil: "load" });
  const noScriptText = await noScript.evaluate(() => document.body.innerText);
  if (!/besoin de JavaScript/.test(noScriptText)) fail(`scripts off: the page says "${noScriptText}"`);
  else console.log("scripts off: the page says the program needs JavaScript");
  await noScript.close().catch(() => {});
  await page.close().catch(() => {});
  await context.close();

  // On a slow link (400 kbit/s) the bar climbs while the program comes.
  const slowContext = await browser.createBrowserContext();
  page = await newPage(slowContext);
  const slowCdp = await page.createCDPSession();
  await slowCdp.send("Network.enable");
  await slowCdp.send("Network.emulateNetworkConditions", { offline: false, latency: 400, downloadThroughput: 50000, uploadThroughput: 50000 });
  await page.goto(primary.url, { waitUntil: "domcontentloaded", timeout: 60000 });
  const midway = await page.waitForFunction(() => {
    const t = document.getElementById("loading-text").textContent.match(/^Chargement… (\d+) %$/);
    return t && Number(t[1]) >= 30 && Number(t[1]) < 90 && t[0];
  }, { timeout: 60000, polling: 50 }).then((h) => h.jsonValue()).catch(() => "");
  if (!midway) fail("on a slow link the bar did not show the download under way");
  else {
    await page.screenshot({ path: path.join(out, "progress_slow_link.png") });
    console.log(`a slow link: "${midway}" on the page (progress_slow_link.png)`);
  }
  await slowCdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.close().catch(() => {});

  // ---- 5: the full-screen button ---------------------------------------------------------------
  page = await newPage(null, { width: 1000, height: 750 });
  await page.goto(primary.url + "?seed=1", { waitUntil: "load" });
  await settled(page, 0, "the start");
  await page.screenshot({ path: path.join(out, "button_1000x750.png") });
  for (const [w, h, margin] of [[1000, 750, false], [1024, 768, false], [1200, 750, true], [1000, 900, true]]) {
    await page.setViewport({ width: w, height: h });
    await sleep(200);
    const geo = await page.evaluate(() => {
      const b = document.getElementById("full"), c = document.getElementById("screen");
      const r = b.getBoundingClientRect(), p = c.getBoundingClientRect();
      const st = getComputedStyle(b);
      return { b: { l: r.left, t: r.top, r: r.right, bt: r.bottom }, p: { l: p.left, t: p.top, r: p.right, bt: p.bottom },
        visible: st.visibility !== "hidden" && st.display !== "none", clickable: st.pointerEvents !== "none" };
    });
    if (w === 1200) await page.screenshot({ path: path.join(out, "button_1200x750_margin.png") });
    const overlaps = geo.b.l < geo.p.r && geo.b.r > geo.p.l && geo.b.t < geo.p.bt && geo.b.bt > geo.p.t;
    const covers = overlaps && (geo.visible || geo.clickable);
    if (covers || (margin && !geo.visible)) fail(`${w}×${h}: the button ${JSON.stringify(geo)}`);
    // A click at the button's place: on the picture, a press of the program.
    const cx = (geo.b.l + geo.b.r) / 2, cy = (geo.b.t + geo.b.bt) / 2;
    const presses = await page.evaluate(() => window.vrWeb.counts.press);
    await page.mouse.click(cx, cy);
    await sleep(100);
    const after = await page.evaluate(() => ({ n: window.vrWeb.counts.press, full: !!document.fullscreenElement }));
    if (!margin && (after.n !== presses + 1 || after.full)) fail(`${w}×${h}: a click at the button's place: ${after.n - presses} presses, full screen ${after.full}`);
    if (margin) {
      if (!after.full) fail(`${w}×${h}: the button in the margin does not toggle full screen`);
      await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
      // A click in the margin, away from the button: nothing for the program.
      const mx = geo.p.l > 20 ? geo.p.l / 2 : (geo.p.l + geo.p.r) / 2, my = geo.p.l > 20 ? geo.p.bt - 10 : geo.p.bt + (h - geo.p.bt) / 2;
      const n0 = await page.evaluate(() => window.vrWeb.counts.move + window.vrWeb.counts.press);
      await page.mouse.click(mx, my);
      await sleep(100);
      const n1 = await page.evaluate(() => window.vrWeb.counts.move + window.vrWeb.counts.press);
      if (n1 !== n0) fail(`${w}×${h}: a click in the margin at (${mx}, ${my}) reached the program`);
    }
    console.log(`${w}×${h}: the button at (${geo.b.l}, ${geo.b.t})–(${geo.b.r}, ${geo.b.bt}), the picture (${geo.p.l}, ${geo.p.t})–(${geo.p.r}, ${geo.p.bt}), ${margin ? "in the margin" : "put away"}`);
  }
  // Where there is no margin, the pointer at the window's top edge shows it.
  await page.setViewport({ width: 1000, height: 750 });
  await sleep(200);
  await page.mouse.move(500, 300);
  await page.mouse.move(980, 1);
  await sleep(100);
  const peeked = await page.evaluate(() => getComputedStyle(document.getElementById("full")).visibility);
  await page.screenshot({ path: path.join(out, "button_1000x750_top_edge.png") });
  await page.mouse.move(500, 300);
  await sleep(100);
  const away = await page.evaluate(() => getComputedStyle(document.getElementById("full")).visibility);
  if (peeked !== "visible" || away !== "hidden") fail(`the button at the top edge: ${peeked}, then ${away}`);
  else console.log("1000×750: the button shows while the pointer is at the top edge");
  // A finger has no pointer to bring to the edge. A first tap brings the
  // keypad, which leaves the button a margin; with the keypad sent away by
  // its own button, a tap at the top edge shows the button for a few
  // seconds.
  await page.setViewport({ width: 1000, height: 750, hasTouch: true });
  await sleep(200);
  const buttonShown = () => page.evaluate(() => getComputedStyle(document.getElementById("full")).visibility);
  await page.touchscreen.tap(500, 300);
  await sleep(200);
  const withKeypad = await buttonShown();
  const toggle = await page.evaluate(() => {
    const r = document.getElementById("vr-pad-toggle").getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await page.touchscreen.tap(toggle.x, toggle.y);
  await sleep(200);
  const keypadAway = await buttonShown();
  await page.touchscreen.tap(500, 12);
  await sleep(100);
  const afterEdgeTap = await buttonShown();
  await sleep(4500);
  const later = await buttonShown();
  if (withKeypad !== "visible" || keypadAway !== "hidden" || afterEdgeTap !== "visible" || later !== "hidden") {
    fail(`the button by touch: ${withKeypad} with the keypad, ${keypadAway} once it is sent away, ` +
      `${afterEdgeTap} after a tap at the top edge, ${later} 4.6 s later`);
  } else console.log("1000×750: a tap at the top edge shows the button for a few seconds (the keypad sent away)");
  await page.setViewport({ width: 1000, height: 750 });

  // ---- 7: the WebGL present against the 2D one -------------------------------------------------
  const shown = async (p) => p.evaluate(() => ({ kind: window.vrWeb.presenter, w: window.vrWeb.canvas.width, h: window.vrWeb.canvas.height,
    px: Array.from(window.vrWeb.shownPixels()) }));
  // The title screen in each, on pages of their own.
  // What reaches the screen (the page's screenshot) is what the canvas
  // holds, on the title screen and on the next one, drawn over it.
  const onScreen = async (p, what) => {
    const png = (await p.screenshot({ encoding: "base64" }));
    const r = await p.evaluate(async (data) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const c = window.vrWeb.canvas, w = c.width, h = c.height, box = c.getBoundingClientRect();
      const ref = new OffscreenCanvas(w, h).getContext("2d");
      ref.drawImage(img, box.left, box.top, w, h, 0, 0, w, h);
      const seen = ref.getImageData(0, 0, w, h).data, held = window.vrWeb.shownPixels();
      let bad = 0;
      for (let i = 0; i < seen.length; i += 4) {
        if (Math.max(Math.abs(seen[i] - held[i]), Math.abs(seen[i + 1] - held[i + 1]), Math.abs(seen[i + 2] - held[i + 2])) > 2) bad++;
      }
      return { bad, n: seen.length / 4 };
    }, png);
    if (r.bad > 0) fail(`${what}: the screen differs from the canvas on ${r.bad} of ${r.n} pixels`);
    return r;
  };
  const titleShown = async (query) => {
    const p = await newPage(null, { width: 1000, height: 750 });
    await p.goto(primary.url + "?seed=1" + query, { waitUntil: "load" });
    await settled(p, 0, `the start (${query || "webgl"})`);
    const r = await shown(p);
    await onScreen(p, `the title screen (${r.kind})`);
    await press(p, "Enter");
    await onScreen(p, `the screen after the title (${r.kind})`);
    await p.close().catch(() => {});
    return r;
  };
  const gl = await titleShown("");
  const two = await titleShown("&present=2d");
  if (gl.kind !== "webgl" || two.kind !== "2d") {
    console.log(`the presents: ${gl.kind} and ${two.kind}; WebGL is not there to compare`);
  } else if (gl.w !== two.w || gl.h !== two.h) {
    fail(`the WebGL canvas ${gl.w}×${gl.h}, the 2D one ${two.w}×${two.h}`);
  } else {
    const hist = new Map();
    let worst = 0, over = 0;
    for (let i = 0; i < gl.px.length; i += 4) {
      const d = Math.max(Math.abs(gl.px[i] - two.px[i]), Math.abs(gl.px[i + 1] - two.px[i + 1]), Math.abs(gl.px[i + 2] - two.px[i + 2]));
      worst = Math.max(worst, d);
      if (d > 8) over++;
      hist.set(d > 8 ? ">8" : d, (hist.get(d > 8 ? ">8" : d) || 0) + 1);
    }
    const n = gl.px.length / 4;
    console.log(`the screen as the canvas holds it, with each present, on the title screen and the next`);
    console.log(`WebGL against 2D on the title screen, ${gl.w}×${gl.h}: largest difference ${worst}, ${over} of ${n} pixels beyond 8 (${JSON.stringify([...hist].sort())})`);
    if (over > n / 100) fail(`WebGL against 2D: ${over} of ${n} pixels differ by more than 8`);
  }
  await page.close().catch(() => {});

  // ---- 6: beforeunload ------------------------------------------------------------------------
  page = await newPage();
  const dialogs = [];
  page.on("dialog", (d) => {
    dialogs.push(d.type());
    d.accept();
  });
  await page.goto(primary.url + "?seed=1", { waitUntil: "load" });
  await settled(page, 0, "the start");
  for (const k of ["Enter", "Enter", "ArrowDown", "Enter", "Enter", "Enter"]) await press(page, k);
  let unseen = await page.evaluate(() => window.vrWeb.unseen);
  if (unseen) fail("the page holds unseen results before any answer");
  // A wrong answer, counted once the pupil goes on (Space).
  await page.keyboard.type("y9");
  await press(page, "Enter");
  await press(page, " ");
  unseen = await page.evaluate(() => window.vrWeb.unseen);
  await page.reload({ waitUntil: "load" });
  await settled(page, 0, "the start after the reload");
  if (!unseen || dialogs.join() !== "beforeunload") fail(`after a judged answer: unseen ${unseen}, dialogs ${dialogs}`);
  else console.log("after a judged answer, leaving the page asks first");
  // An answer, then the final report: the program ends, the page leaves without asking.
  for (const k of ["Enter", "Enter", "ArrowDown", "Enter", "Enter", "Enter"]) await press(page, k);
  // Three wrong answers: the answer shown; then back to the topic list.
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.type("y9");
    await press(page, "Enter");
    await press(page, " ");
  }
  await press(page, "Escape");
  await press(page, "Escape");
  // The topic list on the second item: twice up is the last, the exit.
  await press(page, "ArrowUp");
  await press(page, "ArrowUp");
  await page.keyboard.press("Enter");
  await sleep(500);
  // The final report shown, the results seen: Esc leaves it and ends the run.
  const onReport = await page.evaluate(() => window.vrWeb.unseen);
  if (onReport) fail("on the final report the page still holds unseen results");
  for (let i = 0; i < 6 && !(await page.evaluate(() => window.vrWeb.ended)); ++i) {
    await page.keyboard.press("Escape");
    await sleep(400);
  }
  await page.screenshot({ path: path.join(out, "after_final_report.png") });
  const ended = await page.evaluate(() => ({ ended: window.vrWeb.ended, unseen: window.vrWeb.unseen }));
  dialogs.length = 0;
  await page.reload({ waitUntil: "load" });
  if (!ended.ended || dialogs.length) fail(`after the final report: ${JSON.stringify(ended)}, dialogs ${dialogs}`);
  else console.log("after the final report the program ended; leaving the page does not ask");
  await page.close().catch(() => {});
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await chrome.close();
  if (primary) await primary.stop();
}
console.log(failures() ? `${failures()} failure(s)` : "all passed");
process.exit(failures() ? 1 : 0);
