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
(function () {
  "use strict";
  var VERSION = "@VERSION@";
  var WASM_BYTES = Number("@WASM_BYTES@") || 0;
  // As the worker names it: the build and the place (its scope, this folder).
  var CACHE = "vuridi-rezuruz-" + VERSION + " " + new URL("./", location.href).href;
  var v = "?v=" + VERSION;
  var JS = "vuridi-rezuruz.js" + v;
  var WASM = "vuridi-rezuruz.wasm" + v;
  var loader = { shown: [], done: false, failed: "", cached: false };
  window.vrLoader = loader;

  var box = document.getElementById("loading");
  var bar = document.getElementById("loading-bar");
  var text = document.getElementById("loading-text");
  function say(line) {
    loader.shown.push(line);
    if (text) text.textContent = line;
  }
  function fail(message) {
    if (loader.failed || loader.done) return;
    loader.failed = "vuridi-rezuruz: " + message;
    if (box) {
      box.className = "failed";
      box.hidden = false;
    }
    say(loader.failed);
    console.error(loader.failed);
  }
  loader.fail = fail;
  function progress(received) {
    var percent = WASM_BYTES > 0 ? Math.min(100, Math.floor(received * 100 / WASM_BYTES)) : 0;
    if (bar) bar.style.width = percent + "%";
    var line = "Chargement… " + percent + " %";
    if (loader.shown[loader.shown.length - 1] !== line) say(line);
  }

  placeButton();

  if (location.protocol === "file:") {
    fail("la page est ouverte comme un fichier, et le navigateur ne lui laisse pas charger le " +
      "programme : ouvrez ce dossier par un serveur web (dans les sources du programme : " +
      "tools/web ; dans ce dossier : python3 -m http.server), puis l'adresse http:// qu'il donne.");
    return;
  }
  if (window.origin === "null" || location.origin === "null") {
    fail("la page est dans un cadre restreint (iframe sandbox) qui l'empêche de charger le " +
      "programme : ouvrez-la dans son propre onglet, ou donnez au cadre « allow-scripts " +
      "allow-same-origin ».");
    return;
  }
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("ce navigateur ne sait pas faire marcher le programme (il lui manque WebAssembly) : " +
      "ouvrez la page dans un navigateur récent (Firefox, Chromium, Edge ou Safari).");
    return;
  }

  function missing(name, status) {
    return "le fichier " + name + " manque sur le serveur (réponse " + status + ") : copiez-y " +
      "le dossier du site en entier, puis rechargez la page.";
  }
  var noNetwork = "pas de réseau, le programme n'a pas pu être téléchargé : vérifiez la " +
    "connexion puis rechargez la page (après une première visite, il marche aussi sans réseau).";

  // The program's bytes, read as they come to follow the download.
  var wasm = fetch(WASM, { credentials: "same-origin" }).then(function (response) {
    if (!response.ok) throw new Error(missing("vuridi-rezuruz.wasm", response.status));
    var reader = response.body && response.body.getReader ? response.body.getReader() : null;
    if (!reader) return response.arrayBuffer().then(function (b) { return new Uint8Array(b); });
    var chunks = [], received = 0;
    progress(0);
    function next() {
      return reader.read().then(function (r) {
        if (r.done) {
          var bytes = new Uint8Array(received), at = 0;
          chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
          return bytes;
        }
        chunks.push(r.value);
        received += r.value.length;
        progress(received);
        return next();
      });
    }
    return next();
  }, function () {
    throw new Error(noNetwork);
  });

  wasm.catch(function (e) { fail(e.message); });

  var started = false;
  window.Module = {
    instantiateWasm: function (imports, receive) {
      wasm.then(function (bytes) {
        loader.wasmBytes = bytes;
        if (bar) bar.style.width = "100%";
        say("Démarrage…");
        return WebAssembly.instantiate(bytes, imports);
      }).then(function (r) {
        receive(r.instance, r.module);
      }).catch(function (e) {
        fail(e && e.message && e.message.indexOf(" ") > 0 && !(e instanceof WebAssembly.CompileError)
          ? e.message : "le programme n'a pas pu démarrer (" + e + ") : rechargez la page.");
      });
      return {};
    },
    onAbort: function (what) {
      if (!started) fail("le programme s'est arrêté au démarrage (" + what + ") : rechargez la page.");
    },
  };

  var script = document.createElement("script");
  script.src = JS;
  script.onerror = function () {
    // Whether the file is missing or the network gone, its status says.
    fetch(JS, { method: "HEAD", cache: "no-store" }).then(function (r) {
      fail(r.ok ? noNetwork : missing("vuridi-rezuruz.js", r.status));
    }, function () { fail(noNetwork); });
  };
  document.head.appendChild(script);

  window.addEventListener("vr-ended", function () {
    started = true;
    if (box && !loader.failed) box.hidden = true;
  });

  // The program is there: the loading box goes, the files are kept and
  // the worker that serves them next time is registered.
  window.addEventListener("vr-first-frame", function () {
    started = true;
    loader.done = true;
    if (box) box.hidden = true;
    keepFiles().catch(function () {}).then(function () {
      loader.cached = true;
      if ("serviceWorker" in navigator) {
        return navigator.serviceWorker.register("sw.js").catch(function () {});
      }
    });
  }, { once: true });

  // The full-screen button never covers the picture: it sits in the right
  // margin, or the top one, when there is room; where the picture fills the
  // window it is put away, and shows only while the pointer is at the top
  // edge of the window (or after a touch there), so that a click on the
  // picture always reaches the program.
  function placeButton() {
    var button = document.getElementById("full");
    if (!button) return;
    var size = 28, gap = 4, edge = 6;
    var peek = false, room = true;
    // The picture where it stands now (the on-screen keypad may have moved
    // it off the middle), else the largest 4:3 rectangle in the middle.
    function picture(w, h) {
      var c = document.getElementById("screen");
      var r = c && c.getBoundingClientRect();
      if (r && r.width > 0 && r.height > 0) return {left: r.left, top: r.top, right: r.right};
      var pw = Math.min(w, h * 4 / 3), ph = Math.min(h, w * 3 / 4);
      return {left: (w - pw) / 2, top: (h - ph) / 2, right: (w + pw) / 2};
    }
    function place() {
      var w = window.innerWidth, h = window.innerHeight;
      var p = picture(w, h);
      var side = w - p.right, top = p.top;
      var st = button.style;
      // The keypad's own button goes beside this one, under the same rule.
      var pad = document.getElementById("vr-pad-toggle");
      var right, at, padRight, padAt;
      room = side >= size + 2 * gap || top >= size + 2 * gap;
      if (side >= size + 2 * gap) {
        right = Math.floor((side - size) / 2);
        at = gap;
        if (side >= 2 * size + 3 * gap) {
          padRight = right + size + gap;
          padAt = at;
        } else {
          padRight = right;
          padAt = at + size + gap;
        }
      } else if (top >= size + 2 * gap) {
        right = Math.floor(side + gap);
        at = Math.floor((top - size) / 2);
        padRight = right + size + gap;
        padAt = at;
      } else {
        right = edge;
        at = edge;
        padRight = edge + size + gap;
        padAt = edge;
      }
      st.right = right + "px";
      st.top = at + "px";
      button.classList.toggle("away", !room && !peek);
      if (pad) {
        pad.style.right = padRight + "px";
        pad.style.top = padAt + "px";
        pad.classList.toggle("away", !room && !peek);
      }
    }
    function show(on) {
      if (peek === on) return;
      peek = on;
      place();
    }
    window.addEventListener("resize", place);
    window.addEventListener("pointermove", function (e) {
      if (room) return;
      if (e.clientY <= 2) show(true);
      else if (peek && e.clientY > size + 3 * edge && !button.contains(e.target)) show(false);
    }, true);
    window.addEventListener("pointerdown", function (e) {
      if (!room && e.pointerType === "touch" && e.clientY <= size + edge && !peek) {
        show(true);
        setTimeout(function () { show(false); }, 4000);
      }
    }, true);
    document.addEventListener("fullscreenchange", place);
    loader.button = { place: place, peek: function () { return peek; } };
    place();
  }

  // The responses received, into the cache the worker will serve from: the
  // program's bytes as they came, the other files from the browser's own
  // cache (force-cache: no new download when it has them). The icon, which
  // the browser may fetch later, is kept by the worker as it passes.
  function keepFiles() {
    if (!window.caches || !loader.wasmBytes) return Promise.resolve();
    return caches.open(CACHE).then(function (cache) {
      var kept = [cache.put(WASM, new Response(loader.wasmBytes, { headers: { "Content-Type": "application/wasm" } }))];
      // The page under its one name, "./", whatever its address's query.
      var files = [["./", location.pathname + location.search], ["loader.js" + v], [JS], ["manifest.webmanifest"]];
      files.forEach(function (f) {
        kept.push(fetch(f[1] || f[0], { cache: "force-cache", credentials: "same-origin" }).then(function (r) {
          if (r.ok) return cache.put(f[0], r);
        }));
      });
      return Promise.all(kept).then(function () { loader.wasmBytes = null; });
    });
  }
})();
