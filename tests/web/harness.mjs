// What the browser tests and the browser benchmark share: finding Chromium,
// the flags that keep it headless and off the network, and tools/web's own
// server started on a site folder, whose responses are listed as it serves
// them.
import { spawn } from "node:child_process";
import path from "node:path";
import { findChromium, prepare } from "./support/site.mjs";

// Chromium found as the other browser tests find it.
export { findChromium };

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

// A browser test's start, as the others start (support/site.mjs's prepare:
// three arguments, skipped with status 77 without puppeteer-core, Chromium
// or the built site, the output folder emptied). Returns the arguments,
// puppeteer, Chromium's path, fail(what), which counts, and failures().
export async function setUp(name) {
  const { site, program, out, puppeteer, chromium } = await prepare(name);
  let failures = 0;
  const fail = (what) => {
    console.log(`FAIL ${what}`);
    failures++;
  };
  return { argv: [site, program, out], puppeteer, chromium, fail, failures: () => failures };
}
