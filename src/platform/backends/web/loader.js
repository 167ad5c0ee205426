// The page's loader: downloads the program, showing how far it has come on
// the page ("Chargement… 45 %"), then starts it; says in French on the page
// why it cannot (opened as a file, a sandboxed frame, no WebAssembly, no
// network, a file missing on the server), with what to do.
//
// Once the program shows its first frame, the responses the page has
// received go into the service worker's cache and the worker is
// registered: on a first visit each file crosses the network once. The
// files carry the site's version in their address (?v=), which the build
// writes here and into index.html and sw.js alike, so that a page never
// mixes the files of two builds.
//
// The build puts web/rules.js (`vrRules`) at the head of this file. The
// loader's state is `window.vrLoader`, which the served-site test reads
// (the lines shown, whether it failed or is done).
(function () {
  "use strict";

  // The loader's state: the build's files, the loading box and what it has
  // shown.
  function makeLoader() {
    var version = "@VERSION@";
    var v = "?v=" + version;
    return {
      shown: [], done: false, failed: "", cached: false, started: false,
      query: v, wasmBytes: null, totalBytes: Number("@WASM_BYTES@") || 0,
      // As the worker names it: the build and the place (its scope, this folder).
      cache: "vuridi-rezuruz-" + version + " " + new URL("./", location.href).href,
      js: "vuridi-rezuruz.js" + v, wasm: "vuridi-rezuruz.wasm" + v,
      box: document.getElementById("loading"),
      bar: document.getElementById("loading-bar"),
      text: document.getElementById("loading-text"),
    };
  }

  function say(loader, line) {
    loader.shown.push(line);
    if (loader.text) loader.text.textContent = line;
  }

  function fail(loader, message) {
    if (loader.failed || loader.done) return;
    loader.failed = "vuridi-rezuruz: " + message;
    if (loader.box) {
      loader.box.className = "failed";
      loader.box.hidden = false;
    }
    say(loader, loader.failed);
    console.error(loader.failed);
  }

  function progress(loader, received) {
    var total = loader.totalBytes;
    var percent = total > 0 ? Math.min(100, Math.floor(received * 100 / total)) : 0;
    if (loader.bar) loader.bar.style.width = percent + "%";
    var line = "Chargement… " + percent + " %";
    if (loader.shown[loader.shown.length - 1] !== line) say(loader, line);
  }

  // Why this page cannot run the program at all, or "".
  function refusal() {
    if (location.protocol === "file:") {
      return "la page est ouverte comme un fichier, et le navigateur ne lui laisse pas charger le " +
        "programme : ouvrez ce dossier par un serveur web (dans les sources du programme : " +
        "tools/web ; dans ce dossier : python3 -m http.server), puis l'adresse http:// qu'il donne.";
    }
    if (window.origin === "null" || location.origin === "null") {
      return "la page est dans un cadre restreint (iframe sandbox) qui l'empêche de charger le " +
        "programme : ouvrez-la dans son propre onglet, ou donnez au cadre « allow-scripts " +
        "allow-same-origin ».";
    }
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      return "ce navigateur ne sait pas faire marcher le programme (il lui manque WebAssembly) : " +
        "ouvrez la page dans un navigateur récent (Firefox, Chromium, Edge ou Safari).";
    }
    return "";
  }

  function missing(name, status) {
    return "le fichier " + name + " manque sur le serveur (réponse " + status + ") : copiez-y " +
      "le dossier du site en entier, puis rechargez la page.";
  }
  var NO_NETWORK = "pas de réseau, le programme n'a pas pu être téléchargé : vérifiez la " +
    "connexion puis rechargez la page (après une première visite, il marche aussi sans réseau).";

  // The program's bytes, read as they come to follow the download.
  function fetchProgram(loader) {
    return fetch(loader.wasm, { credentials: "same-origin" }).then(function (response) {
      if (!response.ok) throw new Error(missing("vuridi-rezuruz.wasm", response.status));
      var reader = response.body && response.body.getReader ? response.body.getReader() : null;
      if (!reader) return response.arrayBuffer().then(function (b) { return new Uint8Array(b); });
      progress(loader, 0);
      return readAll(loader, reader, [], 0);
    }, function () {
      throw new Error(NO_NETWORK);
    });
  }

  // The rest of a download from `reader`, after the `chunks` of `received`
  // bytes, in one array.
  function readAll(loader, reader, chunks, received) {
    return reader.read().then(function (r) {
      if (r.done) {
        var bytes = new Uint8Array(received), at = 0;
        chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
        return bytes;
      }
      chunks.push(r.value);
      progress(loader, received + r.value.length);
      return readAll(loader, reader, chunks, received + r.value.length);
    });
  }

  // emscripten's Module: the program instantiated from the bytes `wasm`
  // brings, its failures told on the page.
  function makeModule(loader, wasm) {
    return {
      instantiateWasm: function (imports, receive) {
        wasm.then(function (bytes) {
          loader.wasmBytes = bytes;
          if (loader.bar) loader.bar.style.width = "100%";
          say(loader, "Démarrage…");
          return WebAssembly.instantiate(bytes, imports);
        }).then(function (r) {
          receive(r.instance, r.module);
        }).catch(function (e) {
          fail(loader, e && e.message && e.message.indexOf(" ") > 0 && !(e instanceof WebAssembly.CompileError)
            ? e.message : "le programme n'a pas pu démarrer (" + e + ") : rechargez la page.");
        });
        return {};
      },
      onAbort: function (what) {
        if (!loader.started) fail(loader, "le programme s'est arrêté au démarrage (" + what + ") : rechargez la page.");
      },
    };
  }

  function addProgramScript(loader) {
    var script = document.createElement("script");
    script.src = loader.js;
    script.onerror = function () {
      // Whether the file is missing or the network gone, its status says.
      fetch(loader.js, { method: "HEAD", cache: "no-store" }).then(function (r) {
        fail(loader, r.ok ? NO_NETWORK : missing("vuridi-rezuruz.js", r.status));
      }, function () { fail(loader, NO_NETWORK); });
    };
    document.head.appendChild(script);
  }

  // The program's cues (web/page.js): at its end the loading box goes but
  // for a failure; at its first frame the box goes, the files are kept and
  // the worker that serves them next time is registered.
  function listenToProgram(loader) {
    window.addEventListener("vr-ended", function () {
      loader.started = true;
      if (loader.box && !loader.failed) loader.box.hidden = true;
    });
    window.addEventListener("vr-first-frame", function () {
      loader.started = true;
      loader.done = true;
      if (loader.box) loader.box.hidden = true;
      keepFiles(loader).catch(function () {}).then(function () {
        loader.cached = true;
        if ("serviceWorker" in navigator) {
          return navigator.serviceWorker.register("sw.js").catch(function () {});
        }
      });
    }, { once: true });
  }

  // The full-screen button never covers the picture: it sits in the right
  // margin, or the top one, when there is room (vrRules.buttonPlaces); where
  // the picture fills the window it is put away, and shows only while the
  // pointer is at the top edge of the window (or after a touch there), so
  // that a click on the picture always reaches the program. The keypad's
  // own button goes beside it, under the same rule. `loader.button` is
  // theirs: {place(), peek()}, which the keypad calls once it has moved
  // the picture.
  function startButtons(loader) {
    var button = document.getElementById("full");
    if (!button) return;
    var b = { element: button, peek: false, room: true };
    var size = 28, edge = 6;
    window.addEventListener("resize", function () { placeButtons(b); });
    window.addEventListener("pointermove", function (e) {
      if (b.room) return;
      if (e.clientY <= 2) peekButtons(b, true);
      else if (b.peek && e.clientY > size + 3 * edge && !button.contains(e.target)) peekButtons(b, false);
    }, true);
    window.addEventListener("pointerdown", function (e) {
      if (!b.room && e.pointerType === "touch" && e.clientY <= size + edge && !b.peek) {
        peekButtons(b, true);
        setTimeout(function () { peekButtons(b, false); }, 4000);
      }
    }, true);
    document.addEventListener("fullscreenchange", function () { placeButtons(b); });
    loader.button = { place: function () { placeButtons(b); }, peek: function () { return b.peek; } };
    placeButtons(b);
  }

  // The picture where it stands now (the on-screen keypad may have moved it
  // off the middle), else the largest 4:3 rectangle in the middle of the
  // w×h window: its left, top and right sides.
  function pictureSides(w, h) {
    var c = document.getElementById("screen");
    var r = c && c.getBoundingClientRect();
    if (r && r.width > 0 && r.height > 0) return { left: r.left, top: r.top, right: r.right };
    var p = vrRules.fitPicture(w, h);
    return { left: p.x, top: p.y, right: p.x + p.w };
  }

  function placeButtons(b) {
    var w = window.innerWidth;
    var p = pictureSides(w, window.innerHeight);
    var at = vrRules.buttonPlaces(w - p.right, p.top);
    var away = !at.room && !b.peek;
    b.room = at.room;
    b.element.style.right = at.full.right + "px";
    b.element.style.top = at.full.top + "px";
    b.element.classList.toggle("away", away);
    var pad = document.getElementById("vr-pad-toggle");
    if (pad) {
      pad.style.right = at.pad.right + "px";
      pad.style.top = at.pad.top + "px";
      pad.classList.toggle("away", away);
    }
  }

  function peekButtons(b, on) {
    if (b.peek === on) return;
    b.peek = on;
    placeButtons(b);
  }

  // The responses received, into the cache the worker will serve from: the
  // program's bytes as they came, the other files from the browser's own
  // cache (force-cache: no new download when it has them). The icon, which
  // the browser may fetch later, is kept by the worker as it passes.
  function keepFiles(loader) {
    if (!window.caches || !loader.wasmBytes) return Promise.resolve();
    return caches.open(loader.cache).then(function (cache) {
      var kept = [cache.put(loader.wasm, new Response(loader.wasmBytes, { headers: { "Content-Type": "application/wasm" } }))];
      // The page under its one name, "./", whatever its address's query.
      var files = [["./", location.pathname + location.search], ["loader.js" + loader.query], [loader.js],
        ["manifest.webmanifest"]];
      files.forEach(function (f) {
        kept.push(fetch(f[1] || f[0], { cache: "force-cache", credentials: "same-origin" }).then(function (r) {
          if (r.ok) return cache.put(f[0], r);
        }));
      });
      return Promise.all(kept).then(function () { loader.wasmBytes = null; });
    });
  }

  var loader = makeLoader();
  window.vrLoader = loader;
  loader.fail = function (message) { fail(loader, message); };
  startButtons(loader);
  var why = refusal();
  if (why) {
    fail(loader, why);
    return;
  }
  var wasm = fetchProgram(loader);
  wasm.catch(function (e) { fail(loader, e.message); });
  window.Module = makeModule(loader, wasm);
  addProgramScript(loader);
  listenToProgram(loader);
})();
