// The browser version with fingers only, in Chromium emulating a phone and
// a tablet (touch, no keyboard event at all), against the headless program
// on the same keys and seed:
//   1. in each of four layouts (phone upright 390×844 at DPR 3, phone
//      sideways, tablet upright, tablet sideways 1024×768 at DPR 2), with
//      taps alone on the on-screen keypad and on the screen: one exercise
//      of each family answered to JUSTE (the answers of tests/data's
//      scripts), a course page opened and left, the report shown and the
//      program left; the frame at each shot of those scripts equal to the
//      headless picture; every key tapped must be offered by the keypad;
//      no key overlaps the screen's bottom bar; no keydown reached the page;
//   2. the system keyboard's path: the keypad's ⌨ key focuses the hidden
//      field; DevTools Input.insertText and Input.imeSetComposition (no
//      keydown with the key) type a wrong answer and a right one, the
//      pictures as headless; the screen stays whole above the keyboard once
//      it opens (the window shortened); "é", the digits and the signs reach the
//      program as themselves, once; a desktop key press in the field gives
//      exactly one character;
//   3. for each kind of wait met in 1 upright on the phone, every key the
//      keypad offers changes the screen at one of those waits (the headless
//      program's picture after the key differs from the one before).
// The keypad's coming and going and the system keyboard are tried on the
// phone upright and the tablet sideways. LAYOUT (phone_upright,
// tablet_sideways, phone_sideways, tablet_upright) runs one layout and what
// is tried in it, so that the layouts can run side by side; all of them
// without it.
// Exits 77 (skipped) when Chromium or puppeteer-core is missing.
// Usage: node touch_test.mjs SITE_DIR HEADLESS_PROGRAM OUTPUT_DIR [LAYOUT]
import fs from "node:fs";
import path from "node:path";
import { setUp, serveSite, startChromium, runHeadless, idleWaits, settled, frameAgainst } from "./support/site.mjs";

// The layouts, and what is tried in each besides the tour.
const layouts = {
  phone_upright: { name: "phone upright", width: 390, height: 844, deviceScaleFactor: 3, shots: true,
    comesAndGoes: true, systemKeyboard: true, offeredKeys: true },
  tablet_sideways: { name: "tablet sideways", width: 1024, height: 768, deviceScaleFactor: 2, shots: true,
    comesAndGoes: true, systemKeyboard: true },
  phone_sideways: { name: "phone sideways", width: 844, height: 390, deviceScaleFactor: 3 },
  tablet_upright: { name: "tablet upright", width: 768, height: 1024, deviceScaleFactor: 2 },
};
const only = process.argv[5];
if (only && !layouts[only]) {
  console.error(`touch_test.mjs: no layout ${only} (${Object.keys(layouts).join(", ")})`);
  process.exit(2);
}
const { argv: [site, program, out], puppeteer, chromium, fail, failures } = await setUp("touch_test.mjs");

// ---- the steps --------------------------------------------------------------------------
// A step: {key: NAME} (a script key name or a character), {click: [x, y]}
// or {shot: NAME}; a script's `type` becomes one key per character and its
// `burst` one key per key, as taps come one at a time.
const data = new URL("../data/", import.meta.url);
const kSeed = 224523276;
function scriptSteps(name, until) {
  const steps = [];
  for (const line of fs.readFileSync(new URL(`${name}.script`, data), "utf8").split("\n")) {
    const [word, ...rest] = line.trim().split(/\s+/);
    if (word === "key") steps.push({ key: rest[0] });
    // The keys of a burst come while the line is redrawn after the first:
    // the steering drops them.
    else if (word === "burst") steps.push({ key: rest[0] });
    else if (word === "type") Array.from(rest.join(" ")).forEach((c) => steps.push({ key: c }));
    else if (word === "click") steps.push({ click: [Number(rest[0]), Number(rest[1])] });
    else if (word === "shot") {
      steps.push({ shot: rest[0].replace(/\.png$/, "") });
      if (steps[steps.length - 1].shot === until) break;
    }
  }
  // The title screen takes a tap as Enter: the first touch, which brings
  // the keypad.
  if (steps[0].key === "Enter") steps[0] = { click: [320, 175] };
  return steps;
}
function scriptSeed(name) {
  const args = new URL(`${name}.args`, data);
  const m = fs.existsSync(args) && fs.readFileSync(args, "utf8").match(/--seed\s+(\d+)/);
  return m ? Number(m[1]) : kSeed;
}
const family = (name, script, until) => ({ name, seed: scriptSeed(script), steps: scriptSteps(script, until) });
const families = [
  family("typed equation", "find_equation", "juste_vertical"),
  family("line steered", "line_from_equation", "lfe_right"),
  family("cartesian line steered", "line_from_equation_cartesian", "lfc_right"),
  family("parallel", "parallels", "level1_juste"),
  family("perpendicular", "perpendiculars", "level2_juste_vertical"),
  family("system: case and solution", "equation_system", "systems_entry_right"),
  family("hatching", "inequalities_level3", "juste3"),
  {
    // The first presentation screen, its course page and back; the
    // report; the program left from it.
    name: "course, report, leaving", seed: kSeed, ends: true,
    steps: [{ click: [320, 175] }, { key: "Enter" }, { key: "Enter" }, { key: "Enter" }, { shot: "intro" },
      { key: "C" }, { shot: "course" }, { key: "Esc" }, { shot: "intro_again" }, { key: "Esc" }, { key: "Esc" },
      { key: "Up" }, { key: "Enter" }, { shot: "final_report" }, { key: "Esc" }],
  },
];
// The verdict cell's JUSTE fill, which each exercise's last shot shows.
const kJuste = [255, 255, 85];

const scriptLine = (s) => s.click ? `click ${s.click[0]} ${s.click[1]}` : s.shot ? `shot ${s.shot}.png`
  : `${s.key.length === 1 && s.key !== " " ? "type" : "key"} ${s.key}`;
// A key of the keypad by its data-key: keydown's name, "Ctrl+" before it,
// or the character.
const padNames = {
  Enter: "Enter", Esc: "Escape", Space: " ", Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight",
  "Ctrl+Left": "Ctrl+ArrowLeft", "Ctrl+Right": "Ctrl+ArrowRight", Backspace: "Backspace",
};
const padKey = (key) => padNames[key] || key;

// The headless pictures of each family.
const refs = path.join(out, "headless");
for (const f of families) {
  f.dir = path.join(refs, f.name.replace(/[^a-z]+/g, "_"));
  const status = runHeadless(program, f.dir, f.seed, f.steps.map(scriptLine));
  const want = f.ends ? 0 : 3;
  if (status !== want) fail(`${f.name}: the headless program ended with status ${status}, not ${want}`);
}

// ---- the browser -----------------------------------------------------------------------
const siteServer = await serveSite(site);
const chrome = await startChromium(puppeteer, chromium);
// Each wait met: its family, its place in the steps and the keys offered.
const waitsMet = [];

async function openPage(layout, seed) {
  const page = await chrome.browser.newPage();
  page.on("pageerror", (e) => fail(`page error: ${e.message}`));
  await page.emulate({
    userAgent: "Mozilla/5.0 (Linux; Android 14; Tablet) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126 Mobile Safari/537.36",
    viewport: { width: layout.width, height: layout.height, deviceScaleFactor: layout.deviceScaleFactor, isMobile: true, hasTouch: true },
  });
  await page.evaluateOnNewDocument(() => {
    window.keydowns = 0;
    window.addEventListener("keydown", () => window.keydowns++, true);
  });
  await page.goto(`${siteServer.url}?seed=${seed}`, { waitUntil: "load" });
  await settled(page, 0, "the start");
  return page;
}

// The keypad's keys and the screen's place, in CSS pixels.
const padState = (page) => page.evaluate(() => {
  const c = document.getElementById("screen").getBoundingClientRect();
  return {
    screen: { x: c.left, y: c.top, w: c.width, h: c.height },
    layout: window.vrWeb.keypad.layoutName,
    keys: Array.from(document.querySelectorAll("#vr-keypad button")).filter((b) => !b.hidden).map((b) => {
      const r = b.getBoundingClientRect();
      return { key: b.dataset.key, x: r.left, y: r.top, w: r.width, h: r.height };
    }),
  };
});

async function tapScreen(page, sx, sy) {
  const { screen } = await padState(page);
  await page.touchscreen.tap(screen.x + (sx + 0.5) * screen.w / 640, screen.y + (sy + 0.5) * screen.h / 350);
}

async function tapKey(page, key) {
  const st = await padState(page);
  const k = st.keys.find((b) => b.key === padKey(key));
  if (!k) throw new Error(`the keypad does not offer ${key} (it offers ${st.keys.map((b) => b.key).join(" ") || "nothing"}, layout ${st.layout})`);
  await page.touchscreen.tap(k.x + k.w / 2, k.y + k.h / 2);
}

// The keys against the screen's bottom bar (its last 22 of 350 rows), and
// their size.
function checkKeys(st, where) {
  const barTop = st.screen.y + st.screen.h * 328 / 350;
  for (const k of st.keys) {
    const overBar = k.x < st.screen.x + st.screen.w && k.x + k.w > st.screen.x && k.y < st.screen.y + st.screen.h && k.y + k.h > barTop;
    if (overBar) fail(`${where}: the key ${k.key} lies over the bottom bar`);
    if (k.w < 48 || k.h < 48) fail(`${where}: the key ${k.key} is ${k.w}×${k.h} CSS pixels`);
  }
}

async function compareShot(page, dir, name, where) {
  const r = await frameAgainst(page, path.join(dir, `${name}.png`));
  if (r.bad) fail(`${where}, ${name}: ${r.bad} pixels differ from the headless picture, first at ${r.first}`);
  return r.bad === 0;
}

async function playFamily(layout, f, record) {
  const page = await openPage(layout, f.seed);
  const where = `${layout.name}, ${f.name}`;
  let shots = 0, taps = 0, lastShot = "";
  try {
    for (let i = 0; i < f.steps.length; ++i) {
      const step = f.steps[i];
      if (step.shot) {
        if (await compareShot(page, f.dir, step.shot, where)) shots++;
        lastShot = step.shot;
        const st = await padState(page);
        checkKeys(st, `${where}, ${step.shot}`);
        if (layout.shots && ["figure_vertical", "juste3"].includes(step.shot)) {
          await page.screenshot({ path: path.join(out, `${layout.id}_${step.shot === "juste3" ? "hatching" : "exercise"}.png`) });
        }
        continue;
      }
      if (record) {
        const st = await padState(page);
        waitsMet.push({ family: f, at: i, keys: st.keys.map((k) => k.key).sort().join(" ") });
      }
      const before = await idleWaits(page);
      if (step.click) await tapScreen(page, step.click[0], step.click[1]);
      else await tapKey(page, step.key);
      taps++;
      if (f.ends && i === f.steps.length - 1) {
        await page.waitForFunction(() => window.vrWeb.ended, { timeout: 10000 }).catch(() => {});
      } else {
        await settled(page, before, `${where}: step ${i + 1} ${JSON.stringify(step)}`);
      }
    }
    if (f.ends) {
      const end = await page.evaluate(() => ({ ended: window.vrWeb.ended, status: window.vrWeb.status }));
      if (!end.ended || end.status !== 0) fail(`${where}: the program did not end (status ${end.status})`);
    } else {
      const cell = await page.evaluate(() => Array.from(window.vrWeb.frame.getContext("2d").getImageData(490, 338, 1, 1).data.slice(0, 3)));
      if (cell.join() !== kJuste.join()) fail(`${where}: the verdict cell at ${lastShot} is ${cell}, not JUSTE's`);
    }
    const keydowns = await page.evaluate(() => window.keydowns);
    if (keydowns !== 0) fail(`${where}: ${keydowns} keydown events reached the page`);
    console.log(`${where}: ${taps} taps, ${shots} shots as headless${f.ends ? ", the program left" : ", JUSTE"}`);
  } catch (e) {
    fail(`${where}: ${e.message}`);
    await page.screenshot({ path: path.join(out, `failure_${layout.name.replace(/ /g, "_")}.png`) }).catch(() => {});
  } finally {
    await page.close();
  }
}

// ---- 2: the system keyboard ------------------------------------------------------------
async function systemKeyboard(layout) {
  const f = families[0];
  const page = await openPage(layout, f.seed);
  const where = `${layout.name}, the system keyboard`;
  const cdp = await page.createCDPSession();
  const dir = path.join(refs, "system_keyboard");
  // Up to the figure by taps; then the keypad's ⌨ key.
  const toFigure = f.steps.slice(0, f.steps.findIndex((s) => s.shot === "figure_vertical"));
  const lines = [...toFigure.map(scriptLine), "type y1/2x+3/2", "key Enter", "shot wrong.png", "key Space",
    "type x-4", "key Enter", "shot right.png", "key Space", "shot next.png"];
  runHeadless(program, dir, f.seed, lines);
  try {
    for (const step of toFigure) {
      const before = await idleWaits(page);
      if (step.click) await tapScreen(page, step.click[0], step.click[1]);
      else await tapKey(page, step.key);
      await settled(page, before, `${where}: ${JSON.stringify(step)}`);
    }
    await tapKey(page, "system");
    const focus = await page.evaluate(() => ({ focused: document.activeElement && document.activeElement.id, layout: window.vrWeb.keypad.layoutName }));
    if (focus.focused !== "vr-text" || focus.layout !== "none") fail(`${where}: after ⌨, the focus on ${focus.focused}, the keypad ${focus.layout}`);
    // What the page queues from here on.
    await page.evaluate(() => {
      const s = window.vrWeb, push = s.push;
      s.pushed = [];
      s.push = (ev) => {
        s.pushed.push(ev);
        push(ev);
      };
    });
    const pushed = () => page.evaluate(() => window.vrWeb.pushed.splice(0));
    const enter = async () => {
      const before = await idleWaits(page);
      await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Enter", code: "Enter", windowsVirtualKeyCode: 13 });
      await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Enter", code: "Enter", windowsVirtualKeyCode: 13 });
      await settled(page, before, `${where}: Enter`);
    };
    const chars = (evs) => evs.filter((e) => e.ch).map((e) => String.fromCodePoint(e.ch)).join("");

    // A wrong answer as inserted text, Enter: FAUX.
    let before = await idleWaits(page);
    for (const piece of ["y1/", "2x+3", "/2"]) await cdp.send("Input.insertText", { text: piece });
    await settled(page, before, `${where}: the inserted text`);
    let got = chars(await pushed());
    if (got !== "y1/2x+3/2") fail(`${where}: insertText queued ${JSON.stringify(got)}`);
    await enter();
    await compareShot(page, dir, "wrong", where);
    before = await idleWaits(page);
    await cdp.send("Input.insertText", { text: " " });
    await settled(page, before, `${where}: the space`);
    await pushed();

    // The right one composed, as an Android keyboard does: each state of
    // the composition, then its commit.
    before = await idleWaits(page);
    for (const text of ["x", "x-", "x-5", "x-", "x-4"]) {
      await cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    }
    await cdp.send("Input.insertText", { text: "x-4" });
    await settled(page, before, `${where}: the composition`);
    const evs = await pushed();
    const typed = evs.map((e) => e.ch ? String.fromCodePoint(e.ch) : e.key ? "⌫" : "").join("");
    if (typed !== "x-5⌫4") fail(`${where}: the composition queued ${JSON.stringify(typed)}, not x-5⌫4`);
    const value = await page.evaluate(() => document.getElementById("vr-text").value);
    if (value !== "") fail(`${where}: the field holds ${JSON.stringify(value)} after the composition`);
    // The system keyboard opening takes the lower part of the window: the
    // whole screen stays above it.
    const open = { ...page.viewport(), height: Math.round(layout.height * 0.55) };
    await page.setViewport(open);
    await page.waitForFunction((h) => document.getElementById("screen").getBoundingClientRect().bottom <= h + 0.5, { timeout: 5000 }, open.height)
      .catch(() => fail(`${where}: the screen goes below a system keyboard that leaves ${open.height} CSS pixels`));
    if (layout.shots) await page.screenshot({ path: path.join(out, `${layout.id}_system_keyboard.png`) });
    await page.setViewport({ ...open, height: layout.height });
    await enter();
    await compareShot(page, dir, "right", where);
    before = await idleWaits(page);
    await cdp.send("Input.insertText", { text: " " });
    await settled(page, before, `${where}: the space`);
    await compareShot(page, dir, "next", where);
    await pushed();

    // Characters as themselves, once each; a desktop key press, once.
    const text = "é0123456789/,.+-";
    for (const c of text) await cdp.send("Input.insertText", { text: c });
    await page.keyboard.press("y");
    await new Promise((r) => setTimeout(r, 300));
    got = chars(await pushed());
    if (got !== `${text}y`) fail(`${where}: ${JSON.stringify(got)} queued for ${JSON.stringify(text + "y")}`);
    else console.log(`${where}: inserted text, a composition and a key press typed, each character once`);
  } catch (e) {
    fail(`${where}: ${e.message}`);
  } finally {
    await page.close();
  }
}

// ---- the keypad comes and goes -------------------------------------------------------------
// A touch brings it, a physical key sends it away, a touch brings it back;
// hidden with its button, touches leave it hidden until the button again.
async function comesAndGoes(layout) {
  const page = await openPage(layout, kSeed);
  const where = `${layout.name}, the keypad's coming and going`;
  const shown = () => page.evaluate(() => window.vrWeb.keypad.layoutName);
  const tapToggle = async () => {
    const r = await page.evaluate(() => {
      const b = document.getElementById("vr-pad-toggle").getBoundingClientRect();
      return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
    });
    await page.touchscreen.tap(r.x, r.y);
  };
  const seen = [];
  const step = async (what, act) => {
    const before = await idleWaits(page);
    await act();
    if (what !== "toggle") await settled(page, before, `${where}: ${what}`);
    seen.push(`${what}: ${await shown()}`);
  };
  try {
    await step("tap", () => tapScreen(page, 320, 175));            // the title, as Enter
    await step("tap", () => tapScreen(page, 320, 175));            // the notice, as Enter
    await step("key", () => page.keyboard.press("ArrowDown"));     // the menu
    await step("tap", () => tapScreen(page, 300, 122));            // an item lit
    await step("toggle", tapToggle);
    await step("tap", () => tapScreen(page, 300, 137));
    await step("toggle", tapToggle);
    const want = ["tap: below", "tap: below", "key: none", "tap: below", "toggle: none", "tap: none", "toggle: below"]
      .map((s) => layout.width / layout.height < 4 / 3 ? s : s.replace("below", "beside"));
    if (seen.join(", ") !== want.join(", ")) fail(`${where}: ${seen.join(", ")}; expected ${want.join(", ")}`);
    else console.log(`${where}: ${seen.join(", ")}`);

    // ↓ held for a second repeats, as the keyboard's arrow would, and looks
    // pressed while held; ↑ tapped gives one key.
    const keysQueued = () => page.evaluate(() => window.vrWeb.counts.key);
    const centre = async (key) => {
      const k = (await padState(page)).keys.find((b) => b.key === key);
      return { x: k.x + k.w / 2, y: k.y + k.h / 2 };
    };
    const cdp = await page.createCDPSession();
    let n = await keysQueued();
    const down = await centre("ArrowDown");
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [down] });
    await new Promise((r) => setTimeout(r, 1000));
    const looks = await page.evaluate(() => document.querySelector('#vr-keypad button[data-key="ArrowDown"]').classList.contains("down"));
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    const held = (await keysQueued()) - n;
    n = await keysQueued();
    await tapKey(page, "Up");
    await new Promise((r) => setTimeout(r, 600));
    const tapped = (await keysQueued()) - n;
    if (held < 4 || !looks || tapped !== 1) fail(`${where}: ↓ held 1 s gave ${held} keys (pressed look ${looks}), ↑ tapped ${tapped}`);
    else console.log(`${where}: ↓ held 1 s gave ${held} keys, ↑ tapped one`);
  } catch (e) {
    fail(`${where}: ${e.message}`);
  } finally {
    await page.close();
  }
}

// ---- 3: every key offered does something --------------------------------------------------
// For each family and set of keys offered, each key must change the
// headless picture at one of the waits where it was offered.
function offeredKeysAct() {
  const groups = new Map();
  for (const w of waitsMet) {
    const id = `${w.family.name}|${w.keys}`;
    if (!groups.has(id)) groups.set(id, []);
    groups.get(id).push(w);
  }
  const back = Object.fromEntries(Object.entries(padNames).map(([k, v]) => [v, k]));
  const dir = path.join(out, "offered");
  let runs = 0, checked = 0;
  for (const [id, waits] of groups) {
    for (const key of waits[0].keys.split(" ").filter((k) => k && k !== "system")) {
      const name = back[key] || key;
      let acted = false;
      for (const w of waits) {
        const prefix = w.family.steps.slice(0, w.at).filter((s) => !s.shot).map(scriptLine);
        const d = path.join(dir, String(runs++));
        const status = runHeadless(program, d, w.family.seed, [...prefix, "shot before.png", scriptLine({ key: name }), "shot after.png"]);
        const a = path.join(d, "before.png"), b = path.join(d, "after.png");
        // A key that ends the program changes the screen too.
        if (!fs.existsSync(a)) throw new Error(`${id}: the headless program did not reach the wait (status ${status})`);
        acted = fs.existsSync(b) ? !fs.readFileSync(a).equals(fs.readFileSync(b)) : status === 0;
        fs.rmSync(d, { recursive: true, force: true });
        if (acted) break;
      }
      checked++;
      if (!acted) fail(`${id.replace("|", ": offered ")}: the key ${name} changes nothing`);
    }
  }
  console.log(`offered keys: ${checked} keys of ${groups.size} kinds of wait each change the screen (${runs} headless runs)`);
}

try {
  for (const [id, layout] of Object.entries(layouts)) {
    if (only && id !== only) continue;
    layout.id = id;
    const t0 = Date.now();
    for (const f of families) await playFamily(layout, f, layout.offeredKeys);
    console.log(`${layout.name} (${layout.width}×${layout.height}, DPR ${layout.deviceScaleFactor}): the tour in ${Date.now() - t0} ms`);
    if (layout.comesAndGoes) await comesAndGoes(layout);
    if (layout.systemKeyboard) await systemKeyboard(layout);
    if (layout.offeredKeys) offeredKeysAct();
  }
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await chrome.close();
  await siteServer.stop();
}
console.log(failures() ? `${failures()} failure(s)` : "all passed");
process.exit(failures() ? 1 : 0);
