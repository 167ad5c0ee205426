// The SCORM packages on a learning platform: scorm-again (the npm package,
// its version pinned in package-lock.json) plays the platform in a host page
// of this test's own, the packages unpacked and served on 127.0.0.1 under
// sub-paths and played inside an iframe, every request to another address
// refused. For each edition, SCORM 1.2 and SCORM 2004 4th Edition:
//   1. a seeded session with right and wrong answers in three families (a
//      line steered, an equation typed, a system: its lines, the number of
//      its solutions, its pair), the frame given the keyboard by a click,
//      left through the final report; the data committed, field by field,
//      against the headless program's --results file for the same events
//      and seed: one interaction per judged answer with its id, type,
//      response and result (its objective, its description in 2004), the
//      objectives with their rates, the score, the statuses, the session
//      time, suspend_data within 4096 characters and holding the book; a
//      commit after every judged answer; the session finished once, exit
//      normal; the checks scorm-again does not make itself (ids in ASCII
//      without blanks, responses within 255 characters, Moodle's time
//      formats);
//   2. a short session whose tab is left: committed, exit suspend, finished
//      once; then a second attempt resumed from its data, the same events
//      played again: the book holds the sum of both (suspend_data, score)
//      and the exercises are numbered on;
//   3. the package opened with no platform at all: the program runs as it
//      does on its own (the title screen as headless, nothing sought
//      further, the end of the run when the page is left).
// The answers are found as a pupil would from the questions the results
// file states (the given equation, the points of the drawn line, the
// system), the headless program playing the session up to each question.
// Exits 77 (skipped) when Chromium, puppeteer-core, scorm-again, the site
// or the packages (beside the site, or in PACKAGES_DIR) are missing.
// Usage: node scorm_test.mjs SITE_DIR HEADLESS_PROGRAM OUTPUT_DIR [PACKAGES_DIR]
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { contentTypes, frameAgainst, idleWaits, prepare, runHeadless, sendFile, settled as settledOn, startChromium } from "./support/site.mjs";

const { site, program, out, puppeteer, chromium } = await prepare("scorm_test.mjs");
const packages = process.argv[5] || path.dirname(site);
const skip = (why) => {
  console.log(`SKIP: ${why}`);
  process.exit(77);
};
const againDir = path.join(path.dirname(fileURLToPath(import.meta.url)), "node_modules", "scorm-again", "dist");
if (!fs.existsSync(path.join(againDir, "scorm12.js"))) skip("scorm-again is not installed (npm ci in tests/web)");
const editions = ["scorm12", "scorm2004"];
for (const e of editions) {
  if (!fs.existsSync(path.join(packages, `vuridi-rezuruz-${e}.zip`))) skip(`no ${e} package in ${packages} (tools/web --no-serve)`);
}

let failures = 0;
const fail = (what) => {
  console.log(`FAIL ${what}`);
  failures++;
};
const check = (ok, what) => {
  if (!ok) fail(what);
  return ok;
};

// The packages unpacked, as a platform does.
const unpacked = {};
for (const e of editions) {
  const dir = path.join(out, "packages", e);
  fs.mkdirSync(dir, { recursive: true });
  const r = spawnSync("cmake", ["-E", "tar", "xf", path.resolve(packages, `vuridi-rezuruz-${e}.zip`)], { cwd: dir });
  if (r.status !== 0) {
    fail(`${e}: the package does not unpack`);
    process.exit(1);
  }
  unpacked[e] = dir;
}
const manifest12 = fs.readFileSync(path.join(unpacked.scorm12, "imsmanifest.xml"), "utf8");
const manifest2004 = fs.readFileSync(path.join(unpacked.scorm2004, "imsmanifest.xml"), "utf8");
const mastery = manifest12.match(/<adlcp:masteryscore>([^<]+)</)[1];
const passing = manifest2004.match(/<imsss:minNormalizedMeasure>([^<]+)</)[1];

// ---- the headless program, and the answers found from its questions ----------------

const kSeed = 224523276;

// One line of the results file, its fields by name.
function readResults(file) {
  if (!fs.existsSync(file)) return [];
  const text = fs.readFileSync(file, "utf8");
  const rows = [];
  let row = [], field = "", quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') {
        field += '"';
        ++i;
      } else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ";") {
      row.push(field);
      field = "";
    } else if (c === "\n") {
      row.push(field);
      rows.push(row);
      row = [];
      field = "";
    } else field += c;
  }
  const [head, ...lines] = rows;
  return lines.map((l) => Object.fromEntries(head.map((h, i) => [h, l[i]])));
}

// Runs the headless program on `steps`; its status and its results file.
let runs = 0;
function headless(steps, name = `probe${++runs}`) {
  const dir = path.join(out, "headless", name);
  fs.rmSync(dir, { recursive: true, force: true });
  const lines = steps.map((s) => (s.key ? `key ${s.key}` : s.type ? `type ${s.type}` : `click ${s.click[0]} ${s.click[1]}`));
  const status = runHeadless(program, dir, kSeed, lines, ["--results", "results.csv"]);
  return { status, rows: readResults(path.join(dir, "results.csv")), dir };
}

// The last judged answer of a session so far (it must be there).
function lastAnswer(steps, what) {
  const { rows } = headless(steps);
  if (!rows.length) throw new Error(`no answer judged at ${what}`);
  return rows[rows.length - 1];
}

const gcd = (a, b) => (b === 0 ? Math.abs(a) : gcd(b, a % b));
// num/den in lowest terms, as the program writes it: "-3/2", "4".
function fraction(num, den) {
  if (den < 0) [num, den] = [-num, -den];
  const g = gcd(num, den) || 1;
  [num, den] = [num / g, den / g];
  return den === 1 ? String(num) : `${num}/${den}`;
}
// The keys that type y = (mNum/mDen)x + (pNum/pDen) in the answer box.
function typedLine(mNum, mDen, pNum, pDen) {
  const m = fraction(mNum, mDen), p = fraction(pNum, pDen);
  if (mNum === 0) return `y${p}`;
  const slope = m === "1" ? "" : m === "-1" ? "-" : m;
  return `y${slope}x${pNum === 0 ? "" : (pNum > 0 ? "+" : "") + p}`;
}
// The keys that steer a line from `from` to y = (dy/dx) x + p (dx > 0).
function steering(from, to) {
  const keys = [];
  const repeat = (n, step) => { for (let i = 0; i < Math.abs(n); ++i) keys.push(step); };
  repeat(to.dy - from.dy, to.dy > from.dy ? { key: "Up" } : { key: "Down" });
  repeat(to.dx - from.dx, to.dx > from.dx ? { key: "Right" } : { key: "Left" });
  repeat(to.p - from.p, to.p > from.p ? { type: "+" } : { type: "-" });
  return keys;
}
// "-7/6x-5", "x+2", "-x", "3": the reduced equation after "y=".
function parseReduced(text) {
  const m = text.match(/^y=(?:(-?)(\d*)(?:\/(\d+))?x)?([+-]?\d+)?$/);
  if (!m) throw new Error(`not a reduced equation: ${text}`);
  const hasX = text.includes("x");
  const dy = hasX ? (m[1] ? -1 : 1) * (m[2] === "" ? 1 : Number(m[2])) : 0;
  return { dy, dx: hasX && m[3] ? Number(m[3]) : 1, p: m[4] ? Number(m[4]) : 0 };
}
// "-6x+5y=10" as a x + b y = c.
function parseSystemEquation(text) {
  const m = text.match(/^(?:(-?\d*)x)?(?:([+-]?\d*)y)?=(-?\d+)$/);
  if (!m) throw new Error(`not a system equation: ${text}`);
  const coef = (s, present) => (!present ? 0 : s === "" || s === "+" ? 1 : s === "-" ? -1 : Number(s));
  return { a: coef(m[1], m[1] !== undefined), b: coef(m[2], m[2] !== undefined), c: Number(m[3]) };
}

const S = (...names) => names.map((k) => ({ key: k }));
// The title screen left by a click, which also gives the frame the
// keyboard; the notice; the main menu.
const opening = [{ click: [320, 200] }, ...S("Enter")];

// Builds the main session: each family's question read from the results of
// the session played so far, its right answer then given.
function mainSession() {
  const steps = [...opening];
  // Item 0, level 1: the line to steer. A first Enter at once judges the
  // start line y = x wrong; the key after FAUX; the line steered; JUSTE;
  // Esc ends the series; Esc leaves its level box.
  steps.push(...S("Enter", "Enter", "Enter", "Enter"));
  const given = lastAnswer(steps, "the steered line").question.split(" : ")[1];
  steps.push(...S("Space"), ...steering({ dy: 1, dx: 1, p: 0 }, parseReduced(given)), ...S("Enter", "Esc", "Esc"));
  // Item 1, level 1: the equation of a drawn line, a wrong one, then the
  // right one found from its two points; Esc at the prompt, then Esc.
  steps.push(...S("Down", "Enter", "Enter", "Enter"), { type: "y9" }, ...S("Enter"));
  const [x1, y1, x2, y2] = lastAnswer(steps, "the drawn line").question.match(/-?\d+/g).map(Number);
  const typed = x1 === x2 ? `x${x1}` : typedLine(y2 - y1, x2 - x1, y1 * (x2 - x1) - x1 * (y2 - y1), x2 - x1);
  steps.push(...S("Space"), { type: typed }, ...S("Enter", "Esc", "Esc"));
  // Item 5, level 1: a system; its lines judged wrong at once, then
  // steered onto the system's; the number of solutions, wrong then right;
  // the pair when there is one, wrong then right; Esc at its verdict.
  steps.push(...S("Down", "Down", "Down", "Down", "Enter", "Enter", "Enter", "Enter"));
  const system = lastAnswer(steps, "the system").question.split(" : ")[1].split(" ; ").map(parseSystemEquation);
  const lines = system.map(({ a, b, c }) => ({ dy: b < 0 ? a : -a, dx: Math.abs(b), p: c / b }));
  steps.push(...steering({ dy: 1, dx: 1, p: 0 }, lines[0]), ...S("Space"), ...steering({ dy: 1, dx: 1, p: 2 }, lines[1]), ...S("Enter"));
  const [l1, l2] = system;
  const det = l1.a * l2.b - l2.a * l1.b;
  const sameLine = det === 0 && l1.a * l2.c === l2.a * l1.c && l1.b * l2.c === l2.b * l1.c;
  const solutions = det !== 0 ? 0 : sameLine ? 1 : 2;
  const wrong = (solutions + 1) % 3;
  steps.push(...Array(wrong).fill({ key: "Down" }), ...S("Enter"));
  steps.push(...Array((solutions - wrong + 3) % 3).fill({ key: "Down" }), ...S("Enter"));
  if (solutions === 0) {
    const x = (l1.c * l2.b - l2.c * l1.b) / det, y = (l1.a * l2.c - l2.a * l1.c) / det;
    steps.push({ type: String(x + 1) }, ...S("Enter"), { type: String(y) }, ...S("Enter", "Space"));
    steps.push({ type: String(x) }, ...S("Enter"), { type: String(y) }, ...S("Enter"));
  }
  steps.push(...S("Esc", "Esc"));
  // " Sortie et bilan final. ", the last item; the final report left.
  steps.push(...S("Down", "Down", "Down", "Down", "Down", "Enter", "Esc"));
  return steps;
}

// The short session whose tab is left: the drawn line, right at once.
function shortSession() {
  const steps = [...opening, ...S("Down", "Enter", "Enter", "Enter"), { type: "y9" }, ...S("Enter")];
  const [x1, y1, x2, y2] = lastAnswer(steps, "the drawn line").question.match(/-?\d+/g).map(Number);
  steps.pop();
  steps.pop();
  const typed = x1 === x2 ? `x${x1}` : typedLine(y2 - y1, x2 - x1, y1 * (x2 - x1) - x1 * (y2 - y1), x2 - x1);
  return [...steps, { type: typed }, ...S("Enter", "Esc")];
}

const main = mainSession();
const mainRef = headless(main, "main");
check(mainRef.status === 0, `the main session, headless: status ${mainRef.status}, 0 expected (left through the final report)`);
const verdicts = mainRef.rows.map((r) => r.verdict).join(" ");
console.log(`the main session: ${main.length} events, ${mainRef.rows.length} answers judged (${verdicts})`);
for (const family of ["Tracer une droite d'équation réduite donnée", "Équation réduite d'une droite tracée", "Systèmes d'équations"]) {
  const of = mainRef.rows.filter((r) => r.famille === family).map((r) => r.verdict);
  check(of.includes("juste") && of.includes("faux"), `the main session judges ${family} right and wrong: ${of.join(" ")}`);
}
const short = shortSession();
const shortRef = headless(short, "short");
check(shortRef.status === 3 && shortRef.rows.length === 1 && shortRef.rows[0].verdict === "juste",
  `the short session, headless: status ${shortRef.status}, ${JSON.stringify(shortRef.rows.map((r) => r.verdict))}`);

// ---- the platform: a host page of the test's own, scorm-again in it ----------------

// Each host page the test opens: the edition, the data the platform starts
// the attempt with, and the package's launch address.
const hosts = new Map();
const hostPage = (id) => {
  const h = hosts.get(id);
  const v12 = h.edition === "scorm12";
  return `<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>Plateforme de test</title>
<style>html, body { margin: 0; background: #ddd; } iframe { border: 0; width: 800px; height: 600px; margin: 40px; }</style>
<script src="/again/${v12 ? "scorm12" : "scorm2004"}.js"></script>
<script>
  // What the platform receives: the data model at each commit and at the end.
  const host = window.host = { commits: [], initializes: 0, finishes: 0, refused: [] };
  const api = new ${v12 ? "Scorm12API" : "Scorm2004API"}({ autocommit: false, logLevel: 5 });
  api.loadFromJSON(${JSON.stringify(h.initial)});
  const names = ${JSON.stringify(v12 ? { init: "LMSInitialize", commit: "LMSCommit", finish: "LMSFinish" } : { init: "Initialize", commit: "Commit", finish: "Terminate" })};
  api.on(names.init, () => host.initializes++);
  api.on(names.commit, () => host.commits.push(api.renderCMIToJSONObject().cmi));
  api.on(names.finish, () => { host.finishes++; host.final = api.renderCMIToJSONObject().cmi; });
  window.${v12 ? "API" : "API_1484_11"} = api;
  host.now = () => api.renderCMIToJSONObject().cmi;
</script></head>
<body><iframe id="sco" src="${h.launch}"></iframe></body></html>`;
};

const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://127.0.0.1");
  const p = decodeURIComponent(url.pathname);
  let file = null;
  const host = p.match(/^\/host\/(\w+)\.html$/);
  if (host && hosts.has(host[1])) {
    res.writeHead(200, { "Content-Type": contentTypes[".html"], "Cache-Control": "no-store" }).end(hostPage(host[1]));
    return;
  }
  const again = p.match(/^\/again\/(scorm12|scorm2004)\.js$/);
  const pkg = p.match(/^\/platform\/content\/(scorm12|scorm2004)\/(.*)$/);
  if (again) file = path.join(againDir, `${again[1]}.js`);
  else if (pkg) file = path.join(unpacked[pkg[1]], path.normalize(pkg[2] || "index.html"));
  if (!file || (pkg && !file.startsWith(unpacked[pkg[1]]))) {
    if (p !== "/favicon.ico") console.log(`not found: ${p}`);
    res.writeHead(404).end();
    return;
  }
  sendFile(res, file);
});
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const origin = `http://127.0.0.1:${server.address().port}`;
// The package under a sub-path, launched with a query of the platform's own
// beside the seed.
const launch = (edition) => `${origin}/platform/content/${edition}/index.html?seed=${kSeed}&attempt=1`;

const { browser, close: closeChromium } = await startChromium(puppeteer, chromium);

let refusedElsewhere = 0;
const warnings = [];
async function openPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 750 });
  page.on("pageerror", (e) => fail(`page error: ${e.message}`));
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") {
      warnings.push(m.text());
      console.log(`console ${m.type()}: ${m.text()}`);
    }
  });
  // Nothing but the test's own server.
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    // (A picture the test decodes in the page is no request.)
    if (r.url().startsWith(`${origin}/`) || r.url().startsWith("data:")) r.continue();
    else {
      refusedElsewhere++;
      console.log(`refused: ${r.url()}`);
      r.abort("accessdenied");
    }
  });
  return page;
}

// The program's frame in the host page (or the page itself).
const programFrame = (page) => page.frames().find((f) => f.url().includes("/platform/content/")) || page.mainFrame();

// The program settled in `frame`, or ended (by the final report).
const settled = (frame, before, what) => settledOn(frame, before, what, true);

// The keys of the steps as puppeteer names them.
const keyNames = { Enter: "Enter", Esc: "Escape", Space: " ", Down: "ArrowDown", Up: "ArrowUp", Left: "ArrowLeft", Right: "ArrowRight" };

// Plays the steps in the program's frame; keys go where the keyboard is,
// given to the frame by the first click.
async function play(page, steps) {
  const frame = programFrame(page);
  await settled(frame, 0, "the start");
  for (const step of steps) {
    const before = await idleWaits(frame);
    if (step.key) await page.keyboard.press(keyNames[step.key] || step.key);
    else if (step.type) await page.keyboard.type(step.type);
    else if (step.click) {
      const r = await frame.evaluate(() => {
        const b = document.getElementById("screen").getBoundingClientRect();
        return { x: b.left, y: b.top, w: b.width, h: b.height };
      });
      const box = frame === page.mainFrame() ? { x: 0, y: 0 } : await (await frame.frameElement()).boundingBox();
      await page.mouse.click(box.x + r.x + (step.click[0] + 0.5) * r.w / 640, box.y + r.y + (step.click[1] + 0.5) * r.h / 350);
    }
    await settled(frame, before, JSON.stringify(step));
  }
}

// ---- what the platform must have received ------------------------------------------

const familyKeys = {
  "Tracer une droite d'équation réduite donnée": "droite-reduite",
  "Équation réduite d'une droite tracée": "equation-reduite",
  "Tracer une droite d'équation cartésienne donnée": "droite-cartesienne",
  "Droites parallèles": "paralleles",
  "Droites perpendiculaires": "perpendiculaires",
  "Systèmes d'équations": "systemes",
  "Systèmes d'inéquations": "inequations",
};
// The type of a judged answer, from what its question asks.
function typeOf(row) {
  if (row.question.startsWith("Nombre de solutions")) return "choice";
  if (/^(Tracez|Tracer|Hachurer)/.test(row.question)) return "performance";
  return "fill-in";
}
// The interactions the results file says the platform must have.
function expectedInteractions(rows, v12, exerciseShift = 0) {
  return rows.map((r) => {
    const type = typeOf(r);
    const step = r.question.startsWith("Hachurer") ? "hachures[.]" : "trace[.]";
    const objective = `${familyKeys[r.famille]}-n${r.niveau}`;
    return {
      id: `${objective}-ex${Number(r.exercice) + exerciseShift}-essai${r.essai}`,
      type,
      response: v12 || type !== "performance" ? r["réponse"] : step + r["réponse"],
      result: r.verdict === "juste" ? "correct" : v12 ? "wrong" : "incorrect",
      objective,
      // The 2004 description: the question, then what went wrong and the
      // hints asked for, in at most 250 characters.
      description: [...(r.question +
        (r.verdict === "faux" && r.diagnostic ? ` Diagnostic : ${r.diagnostic}` : "") +
        (Number(r.indices) > 0 ? ` Indices : ${r.indices}.` : ""))].slice(0, 250).join(""),
    };
  });
}
// Each family and level's rate, and the whole one, from the verdicts (the
// sessions judge every attempt they make).
function rates(rows) {
  const by = new Map();
  let right = 0;
  for (const r of rows) {
    const id = `${familyKeys[r.famille]}-n${r.niveau}`;
    const o = by.get(id) || { right: 0, all: 0 };
    o.all++;
    if (r.verdict === "juste") {
      o.right++;
      right++;
    }
    by.set(id, o);
  }
  const rate = (o) => Math.floor((100 * o.right) / o.all);
  return { rate: rows.length ? Math.floor((100 * right) / rows.length) : -1, objectives: new Map([...by].map(([id, o]) => [id, rate(o)])) };
}
// The score book in suspend_data ("b1/row/row...", each row 0 or fourteen
// counters: exercises, attempts, successes by level, the two totals).
function book(text) {
  const rows = text.split("/");
  if (rows[0] !== "b1" || rows.length !== 8) return null;
  return rows.slice(1).map((r) => (r === "0" ? Array(14).fill(0) : r.split(",").map(Number)));
}
const topics = Object.values(familyKeys);
// The attempts and successes each row of the book must hold after `rows`.
function bookCounts(rows, times = 1) {
  const counts = topics.map(() => ({ attempts: 0, successes: 0 }));
  for (const r of rows) {
    const c = counts[topics.indexOf(familyKeys[r.famille])];
    c.attempts += times;
    if (r.verdict === "juste") c.successes += times;
  }
  return counts;
}

// Moodle's formats (mod/scorm's datamodels), which scorm-again does not
// hold to: an id in printable ASCII without blanks, a response of 255
// characters at most, its times.
const moodle = {
  id: /^[\u0021-\u007e]{1,255}$/,
  timespan12: /^([0-9]{2,4}):([0-9]{2}):([0-9]{2})(\.[0-9]{1,2})?$/,
  time12: /^([0-2][0-9]):([0-5][0-9]):([0-5][0-9])(\.[0-9]{1,2})?$/,
  duration: /^P(\d+Y)?(\d+M)?(\d+D)?(T(((\d+H)(\d+M)?(\d+(\.\d{1,2})?S)?)|((\d+M)(\d+(\.\d{1,2})?S)?)|((\d+(\.\d{1,2})?S))))?$/,
  time2004: /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}$/,
};

// The interactions, field by field, against the results file's lines.
function checkInteractions(what, cmi, rows, v12, shift = 0, already = 0) {
  const got = Object.values(cmi.interactions || {});
  const want = expectedInteractions(rows, v12, shift);
  check(got.length === already + want.length, `${what}: ${got.length} interactions, ${already + want.length} expected`);
  want.forEach((w, k) => {
    const g = got[already + k];
    if (!check(!!g, `${what}: no interaction ${already + k}`)) return;
    const response = v12 ? g.student_response : g.learner_response;
    const say = `${what}, interaction ${already + k} (${w.id})`;
    check(g.id === w.id, `${say}: id ${g.id}`);
    check(moodle.id.test(g.id), `${say}: the id is not ASCII without blanks`);
    check(g.type === w.type, `${say}: type ${g.type}, ${w.type} expected`);
    check(response === w.response, `${say}: response ${JSON.stringify(response)}, ${JSON.stringify(w.response)} expected`);
    check([...response].length <= 255, `${say}: a response of ${[...response].length} characters`);
    check(g.result === w.result, `${say}: result ${g.result}, ${w.result} expected`);
    check(g.objectives?.[0]?.id === w.objective, `${say}: objective ${JSON.stringify(g.objectives)}`);
    if (v12) {
      check(moodle.timespan12.test(g.latency), `${say}: latency ${g.latency}`);
      check(moodle.time12.test(g.time), `${say}: time ${g.time}`);
    } else {
      check(moodle.duration.test(g.latency), `${say}: latency ${g.latency}`);
      check(moodle.time2004.test(g.timestamp), `${say}: timestamp ${g.timestamp}`);
      check(g.description === w.description,
        `${say}: description ${JSON.stringify(g.description)}, ${JSON.stringify(w.description)} expected`);
    }
  });
}

// The objectives, the score, the statuses and the book.
function checkScore(what, cmi, rows, v12, bookTimes = 1) {
  const r = rates(rows);
  const score = v12 ? cmi.core.score : cmi.score;
  check(score.raw === String(r.rate) && score.min === "0" && score.max === "100",
    `${what}: score ${JSON.stringify(score)}, raw ${r.rate} of 0 to 100 expected`);
  const passed = r.rate >= (v12 ? Number(mastery) : 100 * Number(passing));
  if (v12) {
    check(cmi.core.lesson_status === (passed ? "passed" : "failed"), `${what}: lesson_status ${cmi.core.lesson_status}`);
  } else {
    check(Math.abs(Number(cmi.score.scaled) - r.rate / 100) < 1e-9, `${what}: score.scaled ${cmi.score.scaled}`);
    check(cmi.success_status === (passed ? "passed" : "failed"), `${what}: success_status ${cmi.success_status}`);
  }
  const objectives = Object.values(cmi.objectives || {});
  check(objectives.length === r.objectives.size, `${what}: ${objectives.length} objectives, ${r.objectives.size} expected`);
  for (const o of objectives) {
    check(r.objectives.get(o.id) === Number(o.score.raw), `${what}: objective ${o.id} at ${o.score.raw}, ${r.objectives.get(o.id)} expected`);
  }
  check(cmi.suspend_data.length <= 4096, `${what}: suspend_data of ${cmi.suspend_data.length} characters`);
  const b = book(cmi.suspend_data);
  if (check(!!b, `${what}: suspend_data holds no book: ${cmi.suspend_data}`)) {
    bookCounts(rows, bookTimes).forEach((c, t) => {
      check(b[t][12] === c.attempts && b[t][13] === c.successes,
        `${what}: the book's ${topics[t]} row ${b[t]}, ${c.attempts} attempts and ${c.successes} successes expected`);
    });
  }
}

// Each judged answer committed at once: a commit holds it.
function checkCommits(what, commits, answers, already = 0) {
  const counts = new Set(commits.map((c) => Object.keys(c.interactions || {}).length));
  for (let n = already + 1; n <= already + answers; ++n) check(counts.has(n), `${what}: no commit just after answer ${n}`);
}

// ---- 1 and 2: the sessions on the platform -----------------------------------------

const results = {};
try {
  for (const edition of editions) {
    const v12 = edition === "scorm12";
    const started = Date.now();
    // 1. A first entry, left through the final report.
    const first = v12 ? { core: { entry: "ab-initio", student_id: "e42", student_name: "Dupont, Jeanne" }, student_data: { mastery_score: mastery } }
      : { entry: "ab-initio", learner_id: "e42", learner_name: "Dupont, Jeanne", scaled_passing_score: passing };
    hosts.set(`${edition}main`, { edition, initial: first, launch: launch(edition) });
    let page = await openPage();
    await page.goto(`${origin}/host/${edition}main.html`, { waitUntil: "load" });
    await play(page, main);
    const ended = await programFrame(page).evaluate(() => ({ ended: window.vrWeb.ended, status: window.vrWeb.status }));
    check(ended.ended && ended.status === 0, `${edition}: the program did not end with status 0 after the final report: ${JSON.stringify(ended)}`);
    let host = await page.evaluate(() => window.host);
    let cmi = host.final;
    const what = `${edition}, the session`;
    check(host.initializes === 1 && host.finishes === 1, `${what}: initialized ${host.initializes}, finished ${host.finishes} times, once each expected`);
    if (cmi) {
      checkInteractions(what, cmi, mainRef.rows, v12);
      checkScore(what, cmi, mainRef.rows, v12);
      checkCommits(what, host.commits, mainRef.rows.length);
      if (v12) {
        check(cmi.core.exit === "", `${what}: exit ${JSON.stringify(cmi.core.exit)}, normal ("") expected`);
        check(moodle.timespan12.test(cmi.core.session_time) && /^\d{2,4}:\d{2}:\d{2}$/.test(cmi.core.session_time), `${what}: session_time ${cmi.core.session_time}`);
      } else {
        check(cmi.exit === "normal", `${what}: exit ${cmi.exit}`);
        check(cmi.completion_status === "completed", `${what}: completion_status ${cmi.completion_status}`);
        check(/^PT\d+H\d+M\d+S$/.test(cmi.session_time) && moodle.duration.test(cmi.session_time), `${what}: session_time ${cmi.session_time}`);
      }
      const seconds = (Date.now() - started) / 1000;
      const t = v12 ? cmi.core.session_time.split(":").map(Number) : cmi.session_time.match(/\d+/g).map(Number);
      const told = t[0] * 3600 + t[1] * 60 + t[2];
      check(told >= 1 && told <= seconds + 1, `${what}: a session time of ${told} s for a session of ${seconds.toFixed(1)} s`);
      // Before the first answer, the attempt stood incomplete.
      const before = host.commits[0];
      check((v12 ? before.core.lesson_status : before.completion_status) === "incomplete", `${what}: the first commit's status is not incomplete`);
      results[edition] = cmi;
    } else fail(`${what}: never finished`);
    await page.close();

    // 2. A short session whose tab is left.
    hosts.set(`${edition}short`, { edition, initial: first, launch: launch(edition) });
    page = await openPage();
    await page.goto(`${origin}/host/${edition}short.html`, { waitUntil: "load" });
    await play(page, short);
    // The frame taken away, as a tab closes: its page is left for good.
    await page.evaluate(() => document.getElementById("sco").remove());
    await page.waitForFunction(() => window.host.finishes > 0, { timeout: 5000 }).catch(() => {});
    host = await page.evaluate(() => window.host);
    const left = `${edition}, the tab left`;
    check(host.finishes === 1, `${left}: finished ${host.finishes} times, once expected`);
    cmi = host.final;
    if (cmi) {
      check((v12 ? cmi.core.exit : cmi.exit) === "suspend", `${left}: exit ${v12 ? cmi.core.exit : cmi.exit}, suspend expected`);
      if (!v12) check(cmi.completion_status === "incomplete", `${left}: completion_status ${cmi.completion_status}`);
      checkInteractions(left, cmi, shortRef.rows, v12);
      checkScore(left, cmi, shortRef.rows, v12);
    }
    await page.close();
    if (!cmi) continue;

    // The next attempt resumed from that data, the same events again.
    const resumed = JSON.parse(JSON.stringify(cmi));
    if (v12) resumed.core.entry = "resume";
    else resumed.entry = "resume";
    for (const k of ["exit", "session_time"]) {
      if (v12) delete resumed.core[k];
      else delete resumed[k];
    }
    hosts.set(`${edition}resumed`, { edition, initial: resumed, launch: launch(edition) });
    page = await openPage();
    await page.goto(`${origin}/host/${edition}resumed.html`, { waitUntil: "load" });
    await play(page, short);
    const now = await page.evaluate(() => window.host.now());
    const again = `${edition}, the attempt resumed`;
    // The book goes on: both sessions' counts, the exercises numbered on.
    checkInteractions(again, now, shortRef.rows, v12, 1, shortRef.rows.length);
    checkScore(again, now, [...shortRef.rows, ...shortRef.rows], v12, 1);
    const b = book(now.suspend_data);
    if (b) check(b[1][0] === 2, `${again}: the book counts ${b[1][0]} exercises at the level, 2 expected`);
    await page.close();
  }

  // ---- 3: no platform at all -------------------------------------------------------------
  const page = await openPage();
  await page.goto(launch("scorm12"), { waitUntil: "load" });
  const frame = page.mainFrame();
  await settled(frame, 0, "the start without a platform");
  const aloneDir = path.join(out, "headless", "alone");
  runHeadless(program, aloneDir, kSeed, ["shot title.png"]);
  const titleRef = path.join(aloneDir, "title.png");
  const titleAsHeadless = async (what) => {
    const same = await frameAgainst(page, titleRef);
    const scorm = await page.evaluate(() => "vrScorm" in window);
    check(same.bad === 0, `${what}: ${same.bad} pixels of the title screen differ from the headless one, first at ${same.first}`);
    check(!scorm, `${what}: a learning platform's session was started`);
    return same.bad === 0 && !scorm;
  };
  const asAlone = await titleAsHeadless("no platform");
  // The service worker of the package's sub-path keeps the page: loaded
  // again, its address's query and all, the program starts the same.
  const worker = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
    }
    return navigator.serviceWorker.controller.scriptURL;
  });
  check(worker === `${origin}/platform/content/scorm12/sw.js`, `no platform: the page's service worker is ${worker}`);
  await page.reload({ waitUntil: "load" });
  await settled(frame, 0, "the start again");
  const again = await titleAsHeadless("no platform, the page loaded again");
  const served = await page.evaluate(() => performance.getEntriesByType("navigation")[0].workerStart > 0);
  check(served, "no platform: the page loaded again did not go through its service worker");
  const end = await page.evaluate(async () => {
    window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: false }));
    for (let i = 0; i < 100 && !window.vrWeb.ended; ++i) await new Promise((r) => setTimeout(r, 20));
    return { ended: window.vrWeb.ended, status: window.vrWeb.status };
  });
  check(end.ended && end.status === 0, `no platform: leaving the page: ${JSON.stringify(end)}`);
  if (asAlone && again) console.log("no platform: the program runs as on its own, and again from its service worker");
  await page.close();
} catch (e) {
  fail(e.stack || String(e));
} finally {
  await closeChromium();
  server.close();
}

check(refusedElsewhere === 0, `${refusedElsewhere} request(s) to another address than the test's server`);
const refusals = warnings.filter((w) => w.includes("vuridi-rezuruz: la plateforme"));
check(refusals.length === 0, `the platform refused: ${refusals.join(" | ")}`);

// The data of one session, as a platform receives it, kept for a look.
for (const [edition, cmi] of Object.entries(results)) {
  fs.writeFileSync(path.join(out, `${edition}-committed.json`), JSON.stringify(cmi, null, 2) + "\n");
  const rows = Object.values(cmi.interactions).map((i) => `  ${i.id}  ${i.student_response ?? i.learner_response}  ${i.result}`);
  console.log(`${edition}: the interactions as a report lists them (id, response, result):\n${rows.join("\n")}`);
}
console.log(failures ? `${failures} failure(s)` : "all passed");
process.exit(failures ? 1 : 0);
