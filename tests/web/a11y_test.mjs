// The browser version for a pupil who cannot see the screen, in a real
// Chromium (headless, puppeteer-core) on the built site:
//   1. after each step of a seeded session (the title, the menu and a move in
//      it, the level box, the presentation screen, an exercise, a key typed,
//      a verdict), the accessibility tree (DevTools Accessibility.getFullAXTree)
//      holds the screen's description, its first line as a heading, and the
//      last announcement in a live region; the canvas is absent from the tree;
//      axe-core finds no violation on the page;
//   2. a blind pupil's path: the question of "find the equation of a drawn
//      line" read from the accessibility tree alone, the answer computed from
//      the two points it names and typed, and JUSTE announced.
// Exits 77 (skipped) when Chromium, puppeteer-core, axe-core or the site is
// missing.
// Usage: node a11y_test.mjs SITE_DIR
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { findChromium, idleWaits as waitsOn, press as pressOn, serveSite, settled as settledOn, startChromium } from "./support/site.mjs";

const site = process.argv[2] && path.resolve(process.argv[2]);
if (!site) {
  console.error("usage: node a11y_test.mjs SITE_DIR");
  process.exit(2);
}
const skip = (why) => {
  console.log(`SKIP: ${why}`);
  process.exit(77);
};
let puppeteer, axePath;
try {
  puppeteer = (await import("puppeteer-core")).default;
  axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
} catch {
  skip("puppeteer-core or axe-core is not installed (npm ci in tests/web)");
}
const chromium = findChromium();
if (!chromium) skip("no chromium on PATH (tools/deps test installs it; VR_CHROMIUM names another)");
if (!fs.existsSync(path.join(site, "vuridi-rezuruz.wasm"))) skip(`no browser build in ${site} (tools/web --no-serve)`);

let failures = 0;
const fail = (what) => {
  console.log(`FAIL ${what}`);
  failures++;
};

const server = await serveSite(site);
const url = `${server.url}?seed=224523276`;

// Kept off the network, as the other browser tests.
const chrome = await startChromium(puppeteer, chromium, { extra: ["--force-renderer-accessibility"] });
const browser = chrome.browser;

try {
  const page = await browser.newPage();
  page.on("pageerror", (e) => fail(`page error: ${e.message}`));
  page.on("console", (m) => {
    if (m.type() === "error") console.log(`console ${m.type()}: ${m.text()}`);
  });
  await page.setViewport({ width: 1000, height: 750 });
  const cdp = await page.createCDPSession();
  await cdp.send("Accessibility.enable");

  // Until the program waits for input with nothing queued, one wait more
  // than before, for 100 ms.
  const idleWaits = () => waitsOn(page);
  const settled = (before, what) => settledOn(page, before, what);

  // What assistive technology is given: the tree's nodes not ignored.
  async function tree() {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const shown = nodes.filter((n) => !n.ignored);
    return {
      nodes: shown,
      names: shown.map((n) => (n.name && n.name.value) || "").map((t) => t.replace(/\u00a0/g, " ").trim()),
      roles: shown.map((n) => n.role && n.role.value),
    };
  }

  // The checks of one step: the description in the tree (the heading its
  // first line), the announcement, no canvas, and axe-core's verdict.
  let axeLoaded = false;
  async function check(step) {
    const said = await page.evaluate(() => ({ d: window.vrWeb.description || "", a: window.vrWeb.announced || "" }));
    const t = await tree();
    const lines = said.d.split("\n").filter((l) => l !== "");
    if (lines.length === 0) fail(`${step}: no description`);
    lines.forEach((line, i) => {
      const at = t.names.findIndex((n) => n === line);
      if (at < 0) fail(`${step}: the tree lacks the description's line « ${line} »`);
      else if (i === 0 && t.roles[at] !== "heading") fail(`${step}: « ${line} » is a ${t.roles[at]}, not a heading`);
    });
    if (said.a && !t.names.some((n) => n === said.a)) fail(`${step}: the tree lacks the announcement « ${said.a} »`);
    const live = t.nodes.find((n) => n.role && n.role.value === "status");
    if (!live) fail(`${step}: no live region (status) in the tree`);
    else {
      const polite = (live.properties || []).find((p) => p.name === "live");
      if (!polite || polite.value.value !== "polite") fail(`${step}: the live region is not polite`);
    }
    if (t.roles.includes("Canvas") || t.roles.includes("canvas")) fail(`${step}: the canvas is in the tree`);
    if (!axeLoaded) {
      await page.addScriptTag({ path: axePath });
      axeLoaded = true;
    }
    const violations = await page.evaluate(async () => (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`));
    for (const v of violations) fail(`${step}: axe-core: ${v}`);
    console.log(`${step}: « ${lines[0] || ""} » — « ${said.a} »`);
    return { description: said.d, announced: said.a, names: t.names };
  }

  const press = (key, what) => pressOn(page, key, what);

  await page.goto(url, { waitUntil: "load" });
  await settled(-1, "the start");
  const lang = await page.evaluate(() => document.documentElement.lang);
  if (lang !== "fr") fail(`the page's language is « ${lang} », not fr`);
  await check("title");
  await press("Enter", "the title");
  await check("notice");
  await press("Enter", "the notice");
  const menu = await check("menu");
  if (!menu.description.includes("Rechercher l'équation réduite d'une droite tracée.")) fail("menu: the list lacks item 2");
  await press("ArrowDown", "a move in the menu");
  const moved = await check("menu, item 2");
  if (!moved.announced.startsWith("Rechercher l'équation réduite")) fail(`menu: the move announced « ${moved.announced} »`);
  await press("Enter", "item 2");
  await check("levels");
  await press("Enter", "level 1");
  await check("presentation");
  await press("Enter", "the presentation");

  // The blind pupil's path: the question from the tree alone.
  const question = await check("exercise");
  const sentence = question.names.find((n) => /tracée ; elle passe par/.test(n));
  if (!sentence) throw new Error("the exercise's question is not in the tree");
  const num = (s) => (s.startsWith("moins ") ? -Number(s.slice(6)) : Number(s));
  const n = "(moins \\d+|\\d+)";
  let answer;
  let m;
  if ((m = sentence.match(new RegExp(`verticale .* coordonnées ${n} ; ${n}`)))) {
    answer = `x${num(m[1])}`;
  } else if ((m = sentence.match(new RegExp(`horizontale .* coordonnées ${n} ; ${n}`)))) {
    answer = `y${num(m[2])}`;
  } else if ((m = sentence.match(new RegExp(`coordonnées ${n} ; ${n} et ${n} ; ${n}`)))) {
    const [x1, y1, x2, y2] = m.slice(1, 5).map(num);
    const gcd = (a, b) => (b === 0 ? Math.abs(a) : gcd(b, a % b));
    let dy = y2 - y1, dx = x2 - x1;
    if (dx < 0) { dx = -dx; dy = -dy; }
    const g = gcd(dy, dx);
    dy /= g; dx /= g;
    // The intercept y1 - (dy/dx) x1 = (dx y1 - dy x1) / dx, a whole number at this level.
    const p = (dx * y1 - dy * x1) / dx;
    answer = `y${dy < 0 ? "-" : ""}${Math.abs(dy)}${dx === 1 ? "" : `/${dx}`}x${p === 0 ? "" : p > 0 ? `+${p}` : p}`;
  } else {
    throw new Error(`the question cannot be read: « ${sentence} »`);
  }
  console.log(`read: « ${sentence} »; typed: ${answer}`);
  const before = await idleWaits();
  await page.keyboard.type(answer);
  await settled(before, "the typed answer");
  const typed = await check("typed answer");
  if (!typed.announced.startsWith(answer[0] === "x" ? "x égale" : "y égale")) fail(`the typed answer was announced « ${typed.announced} »`);
  await press("Enter", "the answer");
  const verdict = await check("verdict");
  if (!verdict.announced.startsWith("JUSTE")) fail(`the verdict announced is « ${verdict.announced} », not JUSTE`);
} catch (e) {
  fail(e.message);
} finally {
  await chrome.close();
  await server.stop();
}
if (failures) {
  console.log(`${failures} failure(s)`);
  process.exit(1);
}
console.log("ok");
