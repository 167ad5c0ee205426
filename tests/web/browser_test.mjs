// The browser version in a real Chromium, headless, driven by puppeteer-core
// through a small static server of its own on 127.0.0.1. Against the
// headless program run on the same seed, clock and events:
//   1. the title screen, the menu walked by keys, clicks and a tap, the level
//      box, the presentation screen, the report and the first page of
//      INFO.DOC: the page's frame equal to the headless pictures at sampled
//      points, and the canvas shown (scaled to 1000×750) the same at the
//      centres of those pixels;
//   2. the first exercise of "find the equation of a drawn line", level 1,
//      answered right (typed as a French keyboard sends it: keydown's `key`
//      differs from the key's position) and the next one wrong
//      (keyboard.type) three times: JUSTE, FAUX and REPONSE in the verdict
//      cell, the pictures, and the beep as a 400 Hz square wave; F9 opens
//      the course pages from the presentation screen; a line steered with
//      the arrows, Ctrl+arrows, + and - (the first item, level 3), and F12,
//      which reaches the program as the window's F12 does;
//   3. the report printed (PgUp) and INFO.DOC printed: the printable pages
//      hold the very lines the headless program writes to its --printer
//      file, 66 to a sheet, one A4 page each in the print layout, and the
//      print dialog was asked for each;
//   4. full screen on and off with F11 and with the button; idle for 5 s on
//      the last screen of the tour, the program waiting for a key: the
//      page's main thread busy under 0.03 s (DevTools Performance.getMetrics,
//      TaskDuration);
//   5. the server stopped and the browser offline, a reload still starts the
//      program (from the service worker) on the same title screen;
//   6. leaving the page ends the program with status 0; a seed that is no
//      number is refused, also behind more than 1 KB of the address.
// Prints the wasm size, the time to the first frame and the idle CPU time.
// Exits 77 (skipped) when Chromium or puppeteer-core is missing.
// Usage: node browser_test.mjs SITE_DIR HEADLESS_PROGRAM OUTPUT_DIR
import fs from "node:fs";
import path from "node:path";
import { setUp, serveSite, startChromium, runHeadless, kClock, idleWaits as waitsOn, settled as settledOn, referenceInPage, sleep }
  from "./support/site.mjs";

const { argv: [site, program, out], puppeteer, chromium, fail, failures } = await setUp("browser_test.mjs");

// ---- the headless reference --------------------------------------------------------

// Runs the headless program on the steps in `dir`; returns its status.
function headless(dir, seed, steps, extra = []) {
  const lines = [];
  for (const s of steps) {
    if (s.key) lines.push(`key ${s.key}`);
    else if (s.type) lines.push(`type ${s.type}`);
    else if (s.click) lines.push(`click ${s.click[0]} ${s.click[1]}`);
    else if (s.shot) lines.push(`shot ${s.shot}.png`);
  }
  return runHeadless(program, dir, seed, lines, extra);
}

// Item 1 of the menu, level 1, from the title screen: its first figure.
const toFirstExercise = [
  { key: "Enter" }, { key: "Enter" }, { key: "Down" }, { key: "Enter" }, { key: "Enter" }, { key: "Enter" },
];

// A seed whose first line there is vertical, so that its answer is x = K:
// three wrong answers make the program show it.
function findSeed() {
  const wrong = [{ type: "y9" }, { key: "Enter" }, { key: "Space" }];
  for (let seed = 1; seed < 300; ++seed) {
    const dir = path.join(out, "seeds", String(seed));
    headless(dir, seed, [...toFirstExercise, ...wrong, ...wrong, ...wrong]);
    const trace = fs.readFileSync(path.join(dir, "trace.txt"), "utf8").split("\n");
    const at = trace.findIndex((l) => l.endsWith(": REPONSE") || l.endsWith(":    REPONSE"));
    const answer = at < 0 ? null : trace.slice(at).map((l) => l.match(/size 2 colour 1: x = (-?\d+)$/)).find((m) => m);
    fs.rmSync(dir, { recursive: true, force: true });
    if (answer) return { seed, x: Number(answer[1]) };
  }
  return null;
}
const found = findSeed();
fs.rmSync(path.join(out, "seeds"), { recursive: true, force: true });
if (!found) {
  fail("no seed below 300 starts item 1 on a vertical line");
  process.exit(1);
}
const { seed } = found;
const rightAnswer = `x${found.x}`;
console.log(`seed ${seed}: the first line is x = ${found.x}`);

// The tour, played headless and in the browser alike.
const tour = [
  { shot: "title" },
  { key: "Enter" }, { key: "Enter" },
  { shot: "menu" },
  { key: "Down" }, { key: "Down" }, { key: "Up" },
  { click: [300, 152] },            // " Droites parallèles. " highlighted
  { click: [300, 122], tap: true }, // the second item highlighted (a tap)...
  { click: [300, 122] },            // ... and chosen: its level box
  { shot: "levels" },
  { key: "Enter" },                 // level 1: the presentation screen
  { shot: "intro" },
  { key: "F9" },                    // F9 as C: the course pages of the item
  { shot: "course" },
  { key: "Esc" },                   // back to the presentation screen
  { key: "Enter" },                 // the first figure
  { shot: "figure" },
  { type: rightAnswer, azerty: true }, { key: "Enter" },
  { shot: "juste", verdict: 14 },
  { key: "Space" },                 // the next exercise
  { type: "y9" }, { key: "Enter" },
  { shot: "faux", verdict: 12 },
  { key: "Space" }, { type: "y9" }, { key: "Enter" },
  { key: "Space" }, { type: "y9" }, { key: "Enter" },
  { key: "Space" },                 // after the third FAUX: the answer, a beep
  { shot: "reponse", verdict: 11 },
  { key: "Esc" },                   // the prompt: back to the level box
  { key: "Esc" },                   // the topic list
  ...Array(6).fill({ key: "Down" }),
  { key: "Enter" },                 // " Bilan intermédiaire. "
  { shot: "report" },
  { key: "PgUp" },                  // PgUp as I: printed
  { printout: "report" },
  { shot: "printed" },
  { key: "Esc" },
  { shot: "menu_back" },
  { key: "Down" }, { key: "Down" }, { key: "Enter" }, // " Informations. "
  { shot: "information" },
  { key: "Enter" },                 // the first page of INFO.DOC
  { shot: "info_page" },
  { key: "Esc" },
  { shot: "menu_after_info" },
  { key: "Enter" }, { key: "i" },   // INFO.DOC printed behind its title page
  { printout: "info" },
  { shot: "info_printed" },
  { key: "Esc" },
  ...Array(9).fill({ key: "Up" }),  // the first item, level 3: a line steered
  { key: "Enter" }, { key: "Down" }, { key: "Down" }, { key: "Enter" }, { key: "Enter" },
  { shot: "steering" },
  { key: "Up" }, { key: "Right" }, { key: "Left" }, { key: "Right" }, { type: "+" }, { type: "-" }, { type: "+" },
  { key: "Ctrl+Right" }, { key: "Ctrl+Right" }, { key: "Ctrl+Left" }, { key: "Ctrl+Right" },
  { key: "Scan+134" },              // F12 as the window sends it: the line stays
  { shot: "steered" },
];
const refDir = path.join(out, "headless");
const printerFile = path.join(refDir, "printed.txt");
fs.mkdirSync(refDir, { recursive: true });
fs.writeFileSync(printerFile, "");
// INFO.DOC, which the browser version holds, in the headless run's folder.
fs.copyFileSync(new URL("../../data/INFO.DOC", import.meta.url), path.join(refDir, "INFO.DOC"));
const status = headless(refDir, seed, tour, ["--printer", printerFile]);
if (status !== 3) fail(`headless reference: status ${status}, expected 3 (script used up)`);
const printed = fs.readFileSync(printerFile, "utf8");

// ---- the site ------------------------------------------------------------------------

const siteServer = await serveSite(site);
const url = `${siteServer.url}?seed=${seed}`;
const chrome = await startChromium(puppeteer, chromium);
const browser = chrome.browser;

let page;
try {
  page = await browser.newPage();
  page.on("pageerror", (e) => fail(`page error: ${e.message}`));
  // After judged answers the page asks before it is left: the reload goes on.
  page.on("dialog", (d) => (d.type() === "beforeunload" ? d.accept() : d.dismiss()));
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") console.log(`console ${m.type()}: ${m.text()}`);
  });
  await page.setViewport({ width: 1000, height: 750 });
  // The page's clock stands still at the headless run's start, so that the
  // printed date and times are the same; print() is counted, not shown.
  await page.evaluateOnNewDocument((clock) => {
    const RealDate = Date;
    const fixed = new RealDate(clock[0], clock[1] - 1, clock[2], clock[3], clock[4], 0).getTime();
    class StillDate extends RealDate {
      constructor(...a) {
        if (a.length === 0) super(fixed);
        else super(...a);
      }
      static now() { return fixed; }
    }
    window.Date = StillDate;
    window.print = () => { window.printDialogs = (window.printDialogs || 0) + 1; };
    // Each tone the page plays: its wave, pitch and length.
    window.tones = [];
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
      const o = create.call(this);
      const tone = { type: "", hz: 0, ms: -1 };
      window.tones.push(tone);
      const start = o.start.bind(o), stop = o.stop.bind(o);
      let t0 = 0;
      o.start = (...a) => {
        tone.type = o.type;
        tone.hz = o.frequency.value;
        t0 = performance.now();
        return start(...a);
      };
      o.stop = (...a) => {
        tone.ms = performance.now() - t0;
        return stop(...a);
      };
      return o;
    };
  }, kClock.split(/[- :]/).map(Number));

  // Waits until the program sits waiting for input with nothing queued,
  // after at least one wait more than `before`, and stays so for 100 ms.
  const idleWaits = () => waitsOn(page);
  const settled = (before, what) => settledOn(page, before, what);

  // Screen pixel (sx, sy) to the centre of that pixel on the page.
  async function pagePoint(sx, sy) {
    const r = await page.evaluate(() => {
      const b = document.getElementById("screen").getBoundingClientRect();
      return { x: b.left, y: b.top, w: b.width, h: b.height };
    });
    return [r.x + (sx + 0.5) * r.w / 640, r.y + (sy + 0.5) * r.h / 350];
  }

  // A French keyboard: the character in `key`, the key's position in `code`.
  const azerty = {
    x: ["KeyX", 0], y: ["KeyY", 0], "-": ["Digit6", 0], "+": ["Equal", 8], "/": ["Period", 8],
    0: ["Digit0", 8], 1: ["Digit1", 8], 2: ["Digit2", 8], 3: ["Digit3", 8], 4: ["Digit4", 8],
    5: ["Digit5", 8], 6: ["Digit6", 8], 7: ["Digit7", 8], 8: ["Digit8", 8], 9: ["Digit9", 8],
  };
  const cdp = await page.createCDPSession();
  async function typeAzerty(text) {
    // A dead key first (the circumflex, alone): it gives no character.
    await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Dead", code: "BracketLeft" });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Dead", code: "BracketLeft" });
    for (const ch of text) {
      const [code, modifiers] = azerty[ch];
      await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: ch, code, text: ch, unmodifiedText: ch, modifiers });
      await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: ch, code, modifiers });
    }
  }

  const keyNames = {
  Enter: "Enter", Esc: "Escape", Space: " ", Down: "ArrowDown", Up: "ArrowUp", Left: "ArrowLeft", Right: "ArrowRight",
  PgUp: "PageUp", "Scan+134": "F12",
};

  // The canvas against a headless picture: every 5th pixel of every 5th row,
  // shifted by one each row, and the verdict cell whole.
  async function compareShot(name) {
    await referenceInPage(page, path.join(refDir, `${name}.png`));
    const r = await page.evaluate(() => {
      const want = window.vrReference;
      const got = window.vrWeb.frame.getContext("2d").getImageData(0, 0, 640, 350).data;
      // The canvas shown, scaled: at the centre of a pixel whose neighbours
      // all have its colour, that colour.
      const screen = document.getElementById("screen");
      const shown = window.vrWeb.shownPixels();
      const sx = screen.width / 640, sy = screen.height / 350;
      let scaledPoints = 0, scaledBad = 0, scaledFirst = "";
      const same = (a, b) => a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
      const at = (d, w, x, y) => d.slice((y * w + x) * 4, (y * w + x) * 4 + 3);
      const checkScaled = (x, y) => {
        if (x < 1 || y < 1 || x > 638 || y > 348) return;
        const c = at(want, 640, x, y);
        for (let dy = -1; dy <= 1; ++dy) for (let dx = -1; dx <= 1; ++dx) if (!same(at(want, 640, x + dx, y + dy), c)) return;
        const v = at(shown, screen.width, Math.floor((x + 0.5) * sx), Math.floor((y + 0.5) * sy));
        scaledPoints++;
        if (Math.abs(v[0] - c[0]) > 2 || Math.abs(v[1] - c[1]) > 2 || Math.abs(v[2] - c[2]) > 2) {
          if (!scaledBad) scaledFirst = `(${x}, ${y}): ${v} instead of ${c}`;
          scaledBad++;
        }
      };
      let points = 0, bad = 0, first = "";
      const check = (x, y) => {
        const i = (y * 640 + x) * 4;
        points++;
        if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) {
          if (!bad) first = `(${x}, ${y}): ${got.slice(i, i + 3)} instead of ${want.slice(i, i + 3)}`;
          bad++;
        }
      };
      for (let y = 0; y < 350; y += 5) for (let x = y % 5; x < 640; x += 5) {
        check(x, y);
        checkScaled(x, y);
      }
      for (let y = 331; y <= 344; ++y) for (let x = 401; x <= 499; ++x) check(x, y);
      return { points, bad, first, scaledPoints, scaledBad, scaledFirst, w: screen.width, h: screen.height };
    });
    if (r.bad) fail(`${name}: ${r.bad} of ${r.points} sampled pixels differ from the headless picture, first at ${r.first}`);
    else console.log(`${name}: ${r.points} sampled pixels as headless; ${r.scaledPoints} pixel centres the same on the ${r.w}×${r.h} canvas`);
    if (r.scaledPoints < 1000 || r.scaledBad) {
      fail(`${name}: on the ${r.w}×${r.h} canvas shown, ${r.scaledBad} of ${r.scaledPoints} pixel centres differ, first at ${r.scaledFirst}`);
    }
  }

  // The fill of the verdict cell, right of its text.
  async function verdictColour() {
    return page.evaluate(() => Array.from(window.vrWeb.frame.getContext("2d").getImageData(490, 338, 1, 1).data.slice(0, 3)));
  }
  const palette = { 11: [85, 255, 255], 12: [255, 85, 85], 14: [255, 255, 85] };

  // ---- 1 to 3: the tour --------------------------------------------------------------
  const started = Date.now();
  await page.goto(url, { waitUntil: "load" });
  await settled(0, "the start");
  const timing = await page.evaluate(() => ({ frame: window.vrWeb.firstFrameMs, title: window.vrWeb.firstWaitMs }));
  console.log(`first frame after ${timing.frame.toFixed(0)} ms, title screen waiting after ${timing.title.toFixed(0)} ms (first visit, page load from navigation start)`);

  // A printing just made: its lines, and its sheets as the print dialog
  // lays them out, one A4 page per sheet of 66 lines.
  const printouts = [];
  async function capturePrintout(name) {
    const p = await page.evaluate(() => ({
      sheets: Array.from(document.querySelectorAll("#printout .sheet")).map((s) => s.textContent),
      printings: window.vrWeb.printings,
    }));
    if (p.printings !== printouts.length + 1) fail(`${name}: ${p.printings} printings, ${printouts.length + 1} expected`);
    const lines = p.sheets.join("\n").split("\n");
    const expectSheets = Math.ceil(lines.length / 66);
    if (p.sheets.length !== expectSheets || p.sheets.some((t, i) => i < p.sheets.length - 1 && t.split("\n").length !== 66)) {
      fail(`${name}: ${p.sheets.length} sheets for ${lines.length} lines, not 66 a sheet`);
    }
    await page.emulateMediaType("print");
    const pdf = Buffer.from(await page.pdf({ preferCSSPageSize: true }));
    await page.emulateMediaType(null);
    fs.writeFileSync(path.join(out, `${name}.pdf`), pdf);
    const pdfPages = (pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g) || []).length;
    if (pdfPages !== expectSheets) fail(`${name}: the print layout has ${pdfPages} page(s), expected ${expectSheets}`);
    else console.log(`${name}: ${lines.length} lines printed, ${pdfPages} page(s) in the print layout`);
    printouts.push({ name, lines });
  }

  for (const step of tour) {
    const before = await idleWaits();
    if (step.printout) {
      await capturePrintout(step.printout);
      continue;
    }
    if (step.shot) {
      await compareShot(step.shot);
      if (step.verdict) {
        const c = await verdictColour();
        if (c.join() !== palette[step.verdict].join()) fail(`${step.shot}: the verdict cell is ${c}, not colour ${step.verdict}`);
        else console.log(`${step.shot}: the verdict cell in colour ${step.verdict}`);
      }
      continue;
    }
    if (step.key) {
      const ctrl = step.key.startsWith("Ctrl+");
      const key = ctrl ? step.key.slice(5) : step.key;
      if (ctrl) await page.keyboard.down("Control");
      await page.keyboard.press(keyNames[key] || key);
      if (ctrl) await page.keyboard.up("Control");
    } else if (step.type) {
      if (step.azerty) await typeAzerty(step.type);
      else await page.keyboard.type(step.type);
    } else if (step.click) {
      const [x, y] = await pagePoint(step.click[0], step.click[1]);
      if (step.tap) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
    }
    await settled(before, JSON.stringify(step));
  }

  // The one beep of the tour, with the answer after the third wrong one.
  const tones = await page.evaluate(() => window.tones);
  if (tones.length !== 1 || tones[0].type !== "square" || tones[0].hz !== 400 || !(tones[0].ms >= 80 && tones[0].ms < 1000)) {
    fail(`tones played: ${JSON.stringify(tones)}; one square wave of 400 Hz for 100 ms expected`);
  } else {
    console.log(`the beep: a square wave of 400 Hz for ${tones[0].ms.toFixed(0)} ms`);
  }

  // The printings: the printable pages' lines, one after the other, are
  // the lines the headless program printed into its file.
  const want = printed.split("\r\n");
  if (want[want.length - 1] === "") want.pop();
  const got = printouts.flatMap((p) => p.lines);
  if (want.length === 0) fail("the headless program printed nothing");
  const dialogs = await page.evaluate(() => window.printDialogs || 0);
  if (dialogs !== printouts.length) fail(`${dialogs} print dialogs for ${printouts.length} printings`);
  if (got.join("\n") !== want.join("\n")) {
    const i = got.findIndex((l, k) => l !== want[k]);
    fail(`the printable pages differ from the printed file at line ${i + 1}: ${JSON.stringify(got[i])} instead of ${JSON.stringify(want[i])}`);
  } else {
    console.log(`the printable pages: the ${want.length} printed lines, in ${printouts.map((p) => `${p.name} ${p.lines.length}`).join(", ")}`);
  }
  console.log(`tour played in ${Date.now() - started} ms`);

  // Full screen and back, by F11 and by the button: the program sees none of it.
  const events = () => page.evaluate(() => `${window.vrWeb.counts.key} keys, ${window.vrWeb.counts.press} presses`);
  const eventsBefore = await events();
  for (const how of ["F11", "button"]) {
    for (const on of [true, false]) {
      if (how === "F11") await page.keyboard.press("F11");
      else {
        // The picture fills the window: the button shows at its top edge.
        await page.mouse.move(980, 0);
        await page.click("#full");
      }
      try {
        await page.waitForFunction((want) => !!document.fullscreenElement === want, { timeout: 5000 }, on);
      } catch {
        fail(`full screen ${on ? "on" : "off"} by ${how}: not done`);
      }
    }
  }
  await sleep(200);
  const eventsAfter = await events();
  if (eventsAfter !== eventsBefore) fail(`the full-screen keys or clicks reached the program: ${eventsBefore}, then ${eventsAfter}`);
  else console.log("full screen on and off by F11 and by the button");

  // ---- 4: idle ---------------------------------------------------------------------------
  await cdp.send("Performance.enable");
  await sleep(300);
  const metric = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const m0 = await metric();
  await sleep(5000);
  const m1 = await metric();
  const busy = m1.TaskDuration - m0.TaskDuration;
  const script = m1.ScriptDuration - m0.ScriptDuration;
  console.log(`idle for 5 s, the program waiting on the steering screen: main thread busy ${busy.toFixed(4)} s, of which script ${script.toFixed(4)} s`);
  if (!(busy < 0.03)) fail(`idle page busy ${busy.toFixed(4)} s in 5 s`);

  // ---- 5: offline ------------------------------------------------------------------------
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
    }
  });
  await siteServer.stop();
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await settled(0, "the offline start");
  await compareShot("title");
  console.log("offline: the program started again from the service worker");

  // ---- 6: leaving the page ---------------------------------------------------------------
  const end = await page.evaluate(async () => {
    window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: false }));
    for (let i = 0; i < 100 && !window.vrWeb.ended; ++i) await new Promise((r) => setTimeout(r, 20));
    return { ended: window.vrWeb.ended, status: window.vrWeb.status };
  });
  if (!end.ended || end.status !== 0) fail(`leaving the page: ended ${end.ended}, status ${end.status}`);
  else console.log("leaving the page ends the program, status 0");

  // A seed that is no number: the page says so and the program does not start.
  await page.goto(url.replace(/seed=\d+/, "seed=abc"), { waitUntil: "load" });
  await page.waitForFunction(() => window.vrWeb && window.vrWeb.ended, { timeout: 20000 }).catch(() => {});
  const bad = await page.evaluate(() => window.vrWeb && { ended: window.vrWeb.ended, status: window.vrWeb.status, frames: window.vrWeb.frames });
  if (!bad || !bad.ended || bad.status !== 2 || bad.frames !== 0) fail(`?seed=abc: ${JSON.stringify(bad)}; the program refused (status 2) expected`);
  else console.log("?seed=abc: refused, status 2");

  // A long address is read whole: a seed behind some 1 KB or 5 KB of other
  // settings is still read, and "12abc" refused (cut at "12", it would run).
  for (const pad of [1012, 1030, 5000]) {
    const long = `${url.replace(/\?.*$/, "")}?p=${"x".repeat(pad)}&seed=12abc`;
    await page.goto(long, { waitUntil: "load" });
    await page.waitForFunction(() => window.vrWeb && window.vrWeb.ended, { timeout: 20000 }).catch(() => {});
    const got = await page.evaluate(() => window.vrWeb && { ended: window.vrWeb.ended, status: window.vrWeb.status, frames: window.vrWeb.frames });
    if (!got || !got.ended || got.status !== 2 || got.frames !== 0) fail(`seed=12abc behind ${pad} letters: ${JSON.stringify(got)}; the program refused (status 2) expected`);
    else console.log(`seed=12abc behind ${pad} letters: refused, status 2`);
  }
} catch (e) {
  fail(e.stack || String(e));
  if (page) await page.screenshot({ path: path.join(out, "failure.png") }).catch(() => {});
} finally {
  await chrome.close();
  await siteServer.stop();
}

const wasm = fs.statSync(path.join(site, "vuridi-rezuruz.wasm")).size;
console.log(`wasm: ${wasm} bytes (${(wasm / 1024).toFixed(0)} KiB)`);
console.log(failures() ? `${failures()} failure(s)` : "all passed");
process.exit(failures() ? 1 : 0);
