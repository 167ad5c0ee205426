// The page side of the browser backend (web_backend.cpp): the functions the
// program calls, linked into vuridi-rezuruz.js with emscripten's
// --js-library. Each runs on the page's only thread; the page state lives in
// `window.vrWeb`, which the browser test also reads (frames, waits, events
// by type, printings).
//
// The page knows no key codes: the program hands it at start the names
// (keydown's `key`) of the keys it takes, and a press of one of them is
// queued as its place in that list with the Ctrl and Shift states; the
// program turns it into its key. Characters are queued as they are.

mergeInto(LibraryManager.library, {
  // Sets up the page: the canvas and its scaling, the audio, full screen and
  // the listeners that queue input. `names` is the program's list of the
  // keys it takes, separated by spaces. The on-screen keypad is
  // web/keypad.js; the frame is drawn by web/present.js.
  vr_web_start__deps: ['$vrKeypadStart', '$vrMakePresenter'],
  vr_web_start: function(names) {
    var s = {
      queue: [], wake: null, waiting: false, idleWaits: 0, frames: 0,
      firstFrameMs: -1, firstWaitMs: -1, audio: null, gain: null, osc: null, hz: 0,
      printings: 0, printCalls: 0, ended: false, status: -1
    };
    window.vrWeb = s;
    var canvas = document.getElementById("screen");
    if (!canvas) {
      canvas = document.createElement("canvas");
      canvas.id = "screen";
      document.body.appendChild(canvas);
    }
    s.canvas = canvas;
    // The frame, its canvas and how it is painted: web/present.js.
    vrMakePresenter(s, canvas);
    canvas = s.canvas;
    s.resize = function(w, h) {
      w = Math.round(w);
      h = Math.round(h);
      if (w < 1 || h < 1) return;  // hidden (printing): the picture is kept
      if (w === s.deviceW && h === s.deviceH) return;
      s.deviceW = w;
      s.deviceH = h;
      s.paint();
    };
    if (window.ResizeObserver) {
      var watch = new ResizeObserver(function(entries) {
        var e = entries[entries.length - 1];
        var box = e.devicePixelContentBoxSize && e.devicePixelContentBoxSize[0];
        if (box) {
          s.resize(box.inlineSize, box.blockSize);
        } else {
          s.resize(e.contentRect.width * (window.devicePixelRatio || 1), e.contentRect.height * (window.devicePixelRatio || 1));
        }
      });
      try {
        watch.observe(canvas, {box: "device-pixel-content-box"});
      } catch (e) {
        watch.observe(canvas);
      }
    }
    var button = document.getElementById("full");

    // Events by type: 1 key, 2 pointer move, 3 press, 4 leaving. Moves in a
    // row keep only the last.
    s.counts = [0, 0, 0, 0, 0];
    s.push = function(ev) {
      var q = s.queue;
      s.counts[ev.t]++;
      if (ev.t === 2 && q.length > 0 && q[q.length - 1].t === 2) {
        q[q.length - 1] = ev;
      } else {
        q.push(ev);
      }
      if (s.wake) {
        var w = s.wake;
        s.wake = null;
        w();
      }
    };

    s.setTone = function(hz) {
      s.hz = hz;
      var a = s.audio;
      if (!a) return;
      if (hz > 0) {
        if (!s.osc) {
          s.osc = a.createOscillator();
          s.osc.type = "square";
          s.osc.frequency.value = hz;
          s.osc.connect(s.gain);
          s.osc.start();
        } else {
          s.osc.frequency.value = hz;
        }
        if (a.state === "suspended") a.resume().catch(function() {});
      } else if (s.osc) {
        s.osc.stop();
        s.osc.disconnect();
        s.osc = null;
        a.suspend().catch(function() {});
      }
    };
    // Browsers start sound only after a gesture: the first key or click
    // opens the audio.
    s.openAudio = function() {
      if (s.audio) return;
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      try {
        s.audio = new Ctx();
      } catch (e) {
        s.audio = null;
        return;
      }
      s.gain = s.audio.createGain();
      s.gain.gain.value = 0.08;
      s.gain.connect(s.audio.destination);
      if (s.hz > 0) {
        s.setTone(s.hz);
      } else {
        s.audio.suspend().catch(function() {});
      }
    };

    // In full screen Esc is kept for the program where the browser allows
    // it (keyboard lock).
    s.toggleFullScreen = function() {
      var d = document;
      if (d.fullscreenElement) {
        if (navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
        d.exitFullscreen().catch(function() {});
      } else if (d.documentElement.requestFullscreen) {
        d.documentElement.requestFullscreen().then(function() {
          if (navigator.keyboard && navigator.keyboard.lock) {
            navigator.keyboard.lock(["Escape"]).catch(function() {});
          }
        }).catch(function() {});
      }
    };
    if (button) {
      button.addEventListener("click", function(e) {
        e.preventDefault();
        s.toggleFullScreen();
        button.blur();
      });
    }

    // The program's keys by name, each to its place in the list (from 1).
    var taken = new Map();
    UTF8ToString(names).split(" ").forEach(function(name, i) {
      if (name) taken.set(name, i + 1);
    });
    window.addEventListener("keydown", function(e) {
      if (s.ended) return;
      s.openAudio();
      var k = e.key;
      if (k === "F11" || (k === "Enter" && e.altKey)) {
        e.preventDefault();
        if (!e.repeat) s.toggleFullScreen();
        return;
      }
      var ev = null;
      if (taken.has(k)) {
        ev = {t: 1, key: taken.get(k), ctrl: e.ctrlKey, shift: e.shiftKey};
      } else if (Array.from(k).length === 1 && !(e.ctrlKey && !e.altKey) && !e.metaKey) {
        ev = {t: 1, ch: k.codePointAt(0)};
      }
      if (!ev) return;
      e.preventDefault();
      s.push(ev);
    });

    vrKeypadStart(s, taken);
    // Presses on the page's own buttons are not the program's.
    s.keepsPointer = function(t) {
      return (button && button.contains(t)) || s.keypad.contains(t);
    };

    // The pointer in screen pixels, clamped to the picture.
    s.toScreen = function(e) {
      var r = canvas.getBoundingClientRect();
      var x = r.width > 0 ? Math.floor((e.clientX - r.left) * 640 / r.width) : 0;
      var y = r.height > 0 ? Math.floor((e.clientY - r.top) * 350 / r.height) : 0;
      return {x: Math.min(639, Math.max(0, x)), y: Math.min(349, Math.max(0, y))};
    };
    // A pointer outside the picture (its margins) is none of the program's.
    s.onPicture = function(e) {
      var r = canvas.getBoundingClientRect();
      return e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
    };
    window.addEventListener("pointermove", function(e) {
      if (s.ended || s.keepsPointer(e.target) || !s.onPicture(e)) return;
      var p = s.toScreen(e);
      s.push({t: 2, x: p.x, y: p.y});
    });
    window.addEventListener("pointerdown", function(e) {
      if (s.ended || s.keepsPointer(e.target) || !s.onPicture(e)) return;
      // Kept from selecting or scrolling, the press would no longer move the
      // keyboard into a page played inside a frame (a learning platform's):
      // it is moved there here.
      e.preventDefault();
      window.focus();
      s.openAudio();
      var p = s.toScreen(e);
      s.push({t: 2, x: p.x, y: p.y});
      s.push({t: 3, x: p.x, y: p.y});
    });
    window.addEventListener("contextmenu", function(e) { e.preventDefault(); });
    // Leaving the page ends the run; while results are unseen the page
    // asks first (vr_web_unseen).
    window.addEventListener("pagehide", function(e) {
      if (!e.persisted) s.push({t: 4});
    });
    s.unseen = false;
    // A learning platform keeps the results (web/scorm.js): no question.
    s.askBeforeLeaving = function(e) {
      if (!s.unseen || s.ended || window.vrScorm) return;
      e.preventDefault();
      e.returnValue = "";
    };
  },

  // Shows a frame: 640×350 colour indices at `indices`, of which the rows
  // y0 to y1 (excluded) changed, and the palette, 16 RGB triples at
  // `palette`, sent again when it changed.
  vr_web_present: function(indices, palette, paletteChanged, y0, y1) {
    var s = window.vrWeb;
    s.present(indices, palette, paletteChanged !== 0, y0, y1);
    s.frames++;
    if (s.firstFrameMs < 0) {
      s.firstFrameMs = performance.now();
      window.dispatchEvent(new Event("vr-first-frame"));  // the loader's cue
    }
  },

  // Takes the oldest queued event into the six ints at `out` (type,
  // character, key's place, Ctrl 1 + Shift 2, x, y); 0 when there is none.
  vr_web_poll: function(out) {
    var e = window.vrWeb.queue.shift();
    if (!e) return 0;
    var i = out >> 2;
    HEAP32[i] = e.t;
    HEAP32[i + 1] = e.ch || 0;
    HEAP32[i + 2] = e.key || 0;
    HEAP32[i + 3] = (e.ctrl ? 1 : 0) | (e.shift ? 2 : 0);
    HEAP32[i + 4] = e.x || 0;
    HEAP32[i + 5] = e.y || 0;
    return 1;
  },

  // Gives the thread back to the browser until an event comes or
  // `timeoutMs` have passed (-1: no time limit, the program waits for the
  // pupil). The wasm stack is put aside meanwhile (Asyncify).
  vr_web_wait__deps: ['$Asyncify'],
  vr_web_wait: function(timeoutMs) {
    return Asyncify.handleAsync(async function() {
      var s = window.vrWeb;
      if (s.queue.length > 0 || timeoutMs === 0) return;
      if (timeoutMs < 0) {
        s.waiting = true;
        s.idleWaits++;
        if (s.firstWaitMs < 0) s.firstWaitMs = performance.now();
      }
      await new Promise(function(resolve) {
        var timer = 0;
        s.wake = function() {
          if (timer) clearTimeout(timer);
          resolve();
        };
        if (timeoutMs > 0) {
          timer = setTimeout(function() {
            s.wake = null;
            resolve();
          }, timeoutMs);
        }
      });
      s.waiting = false;
    });
  },

  // The page's clock into the eight ints at `out`: year, month, day, day of
  // the week, hours, minutes, seconds, hundredths.
  vr_web_now: function(out) {
    var d = new Date();
    var i = out >> 2;
    HEAP32[i] = d.getFullYear();
    HEAP32[i + 1] = d.getMonth() + 1;
    HEAP32[i + 2] = d.getDate();
    HEAP32[i + 3] = d.getDay();
    HEAP32[i + 4] = d.getHours();
    HEAP32[i + 5] = d.getMinutes();
    HEAP32[i + 6] = Math.min(d.getSeconds(), 59);
    HEAP32[i + 7] = Math.floor(d.getMilliseconds() / 10);
  },

  // The square wave at `hz`, or silence for 0.
  vr_web_tone: function(hz) { window.vrWeb.setTone(hz); },

  vr_web_cursor: function(visible) {
    var s = window.vrWeb;
    s.canvas.style.cursor = visible ? "default" : "none";
    document.body.style.cursor = visible ? "default" : "none";
  },

  // The page address's query ("?seed=1"), at most `size` bytes with its end
  // (none when `size` is 0); returns the bytes the whole query takes with its
  // end, for the program to ask again with room enough.
  vr_web_query: function(out, size) {
    var query = location.search || "";
    if (size > 0) stringToUTF8(query, out, size);
    return lengthBytesUTF8(query) + 1;
  },

  // A printing: `text` is its lines, each ending with CR LF. It becomes a
  // hidden printable page, one sheet per 66 lines as on a line printer, and
  // the print dialog opens on it once the program waits.
  vr_web_print: function(title, text) {
    var s = window.vrWeb;
    var printed = UTF8ToString(text);
    var lines = printed.split("\r\n");
    if (printed.endsWith("\r\n")) lines.pop();
    var out = document.getElementById("printout");
    if (!out) {
      out = document.createElement("div");
      out.id = "printout";
      document.body.appendChild(out);
    }
    out.textContent = "";
    for (var i = 0; i < lines.length; i += 66) {
      var sheet = document.createElement("pre");
      sheet.className = "sheet";
      sheet.textContent = lines.slice(i, i + 66).join("\n");
      out.appendChild(sheet);
    }
    s.printings++;
    var name = UTF8ToString(title);
    setTimeout(function() {
      var saved = document.title;
      if (name) document.title = name;
      s.printCalls++;
      window.print();
      document.title = saved;
    }, 0);
  },

  // Whether the run holds results not yet seen on the final report: the
  // page then asks before it is left.
  vr_web_unseen: function(held) {
    var s = window.vrWeb;
    s.unseen = held !== 0;
    if (s.unseen) window.addEventListener("beforeunload", s.askBeforeLeaving);
    else window.removeEventListener("beforeunload", s.askBeforeLeaving);
  },

  // The end of the run: the closing note, or why the program could not run.
  vr_web_ended: function(status, message) {
    var s = window.vrWeb;
    var text = UTF8ToString(message);
    s.ended = true;
    s.status = status;
    if (s.keypad) s.keypad.offer(0);
    window.removeEventListener("beforeunload", s.askBeforeLeaving);
    window.dispatchEvent(new Event("vr-ended"));  // the loader's cue
    s.setTone(0);
    s.canvas.style.cursor = "default";
    document.body.style.cursor = "default";
    var c = s.frameCtx;
    c.fillStyle = "#000";
    c.fillRect(0, 0, 640, 350);
    c.fillStyle = "#aaa";
    c.font = "16px sans-serif";
    c.textAlign = "center";
    c.fillText(text || "Fin de la séance.", 320, 160);
    c.fillText(text ? "Réglages de l'adresse : ?seed=N (un nombre), ?no-mouse." : "Rechargez la page pour recommencer.", 320, 190);
    s.frameDrawn();
  },
});
