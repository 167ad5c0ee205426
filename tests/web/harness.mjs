// What the browser tests and the browser benchmark share: finding Chromium,
// the flags that keep it headless and off the network, and tools/web's own
// server started on a site folder, whose responses are listed as it serves
// them.
import { spawn } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

// Chromium: VR_CHROMIUM, or the first of its usual names on PATH; null when
// there is none.
export function findChromium() {
  if (process.env.VR_CHROMIUM) return process.env.VR_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch {}
    }
  }
  return null;
}

// Headless, a profile of its own, nothing fetched in the background; WebGL
// from the software rasteriser, so that the page's GPU present runs.
export function chromiumFlags(profile) {
  const args = ["--headless", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return args;
}

// tools/web_server.py on `dir`, on a free port. Resolves to { port, url,
// served: [{ method, path, bytes, encoding }], stop() }.
export async function serveSite(source, dir) {
  const child = spawn("python3", [path.join(source, "tools/web_server.py"), dir, "0"], {
    env: { ...process.env, VR_WEB_SERVER_LOG: "1" }, stdio: ["ignore", "pipe", "pipe"],
  });
  const s = { child, served: [] };
  let err = "";
  child.stderr.on("data", (d) => {
    err += d;
    const lines = err.split("\n");
    err = lines.pop();
    for (const l of lines) {
      const m = l.match(/^served (\S+) (\S+) (\d+) (\S+)$/);
      if (m) s.served.push({ method: m[1], path: m[2], bytes: Number(m[3]), encoding: m[4] });
      else if (l.trim()) console.log(`server: ${l}`);
    }
  });
  s.port = await new Promise((resolve, reject) => {
    let text = "";
    child.stdout.on("data", (d) => {
      text += d;
      const m = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve(Number(m[1]));
    });
    child.on("exit", (c) => reject(new Error(`tools/web_server.py ended (${c})`)));
  });
  s.url = `http://127.0.0.1:${s.port}/`;
  s.stop = () => new Promise((r) => {
    if (child.exitCode !== null) return r();
    child.on("exit", r);
    child.kill();
  });
  return s;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A browser test's start: its arguments checked against `usage` (three
// names), skipped (status 77) without puppeteer-core, Chromium or the built
// site in the first; its output folder emptied. Returns the arguments,
// puppeteer, Chromium's path, fail(what), which counts, and failures().
export async function setUp(usage) {
  const argv = process.argv.slice(2);
  if (argv.length < 3 || argv.slice(0, 3).some((a) => !a)) {
    console.error(`usage: ${usage}`);
    process.exit(2);
  }
  const [site, , out] = argv;
  const skip = (why) => {
    console.log(`SKIP: ${why}`);
    process.exit(77);
  };
  let puppeteer;
  try {
    puppeteer = (await import("puppeteer-core")).default;
  } catch {
    skip("puppeteer-core is not installed (npm ci in tests/web, which tools/test runs)");
  }
  const chromium = findChromium();
  if (!chromium) skip("no chromium on PATH (tools/deps test installs it; VR_CHROMIUM names another)");
  if (!fs.existsSync(path.join(site, "vuridi-rezuruz.wasm"))) skip(`no browser build in ${site} (tools/web --no-serve)`);
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  let failures = 0;
  const fail = (what) => {
    console.log(`FAIL ${what}`);
    failures++;
  };
  return { argv, puppeteer, chromium, fail, failures: () => failures };
}
