// The page side of the browser backend (web_backend.cpp): the functions the
// program calls, linked into vuridi-rezuruz.js with emscripten's
// --js-library. Each runs on the page's only thread; the page state lives in
// `window.vrWeb`, which the browser tests also read (frames, waits, events
// by type, printings), and each part of the page below works on it.
//
// The page knows no key codes: the program hands it at start the names
// (keydown's `key`) of the keys it takes, and a press of one of them is
// queued as its place in that list with the Ctrl and Shift states; the
// program turns it into its key. Characters are queued as they are. The
// numbers the program reads back, the events' types and the modifiers'
// bits, are handed over at start as well, by name: the page's events are
// named ("key", "move", "press", "quit") and numbered only as the program
// takes them (vr_web_poll).

mergeInto(LibraryManager.library, {
  // The page's parts, each working on the page state `s` it is given.
  $vrPage__deps: ['$vrAudio', '$vrKeypad', '$vrPresent'],
  $vrPage: {
    // The page state at start. `events` and `modifiers` are the program's
    // numbers by name (vrRules.numbers).
    state: function(events, modifiers) {
      var s = {
        queue: [], wake: null, waiting: false, idleWaits: 0, frames: 0,
        firstFrameMs: -1, firstWaitMs: -1, audio: null, gain: null, osc: null, hz: 0,
        printings: 0, printCalls: 0, ended: false, status: -1, unseen: false,
        events: events, modifiers: modifiers, counts: {},
      };
      // Events by type.
      Object.keys(events).forEach(function(type) { s.counts[type] = 0; });
      return s;
    },

    // The page's canvas, made when the page has none.
    canvas: function() {
      var canvas = document.getElementById("screen");
      if (!canvas) {
        canvas = document.createElement("canvas");
        canvas.id = "screen";
        document.body.appendChild(canvas);
      }
      return canvas;
    },

    // Queues the event `ev` ({type, ...}) and wakes the program's wait.
    // Moves in a row keep only the last. Every event comes in by s.push,
    // which calls this (the touch test listens there).
    queue: function(s, ev) {
      var q = s.queue;
      s.counts[ev.type]++;
      if (ev.type === "move" && q.length > 0 && q[q.length - 1].type === "move") {
        q[q.length - 1] = ev;
      } else {
        q.push(ev);
      }
      if (s.wake) {
        var w = s.wake;
        s.wake = null;
        w();
      }
    },

    // In full screen Esc is kept for the program where the browser allows
    // it (keyboard lock).
    toggleFullScreen: function() {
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
    },

    listenFullScreenButton: function(button) {
      if (!button) return;
      button.addEventListener("click", function(e) {
        e.preventDefault();
        vrPage.toggleFullScreen();
        button.blur();
      });
    },

    // The keyboard: F11 and Alt+Enter toggle full screen; the program's
    // keys (`taken`: their names to their places) and characters are
    // queued.
    listenKeys: function(s, taken) {
      window.addEventListener("keydown", function(e) {
        if (s.ended) return;
        vrAudio.open(s);
        var k = e.key;
        if (k === "F11" || (k === "Enter" && e.altKey)) {
          e.preventDefault();
          if (!e.repeat) vrPage.toggleFullScreen();
          return;
        }
        var ev = vrRules.keyEvent(taken, e);
        if (!ev) return;
        e.preventDefault();
        s.push(ev);
      });
    },

    // Presses on the page's own buttons are not the program's.
    keepsPointer: function(s, button, t) {
      return (button && button.contains(t)) || vrKeypad.contains(s.keypad, t);
    },

    // The pointer over the picture, in screen pixels; a pointer outside it
    // (its margins) is none of the program's.
    listenPointer: function(s, button) {
      var mine = function(e) {
        return !s.ended && !vrPage.keepsPointer(s, button, e.target) &&
          vrRules.onPicture(e.clientX, e.clientY, s.canvas.getBoundingClientRect());
      };
      var at = function(e) { return vrRules.toScreen(e.clientX, e.clientY, s.canvas.getBoundingClientRect()); };
      window.addEventListener("pointermove", function(e) {
        if (!mine(e)) return;
        var p = at(e);
        s.push({type: "move", x: p.x, y: p.y});
      });
      window.addEventListener("pointerdown", function(e) {
        if (!mine(e)) return;
        // Kept from selecting or scrolling, the press would no longer move the
        // keyboard into a page played inside a frame (a learning platform's):
        // it is moved there here.
        e.preventDefault();
        window.focus();
        vrAudio.open(s);
        var p = at(e);
        s.push({type: "move", x: p.x, y: p.y});
        s.push({type: "press", x: p.x, y: p.y});
      });
      window.addEventListener("contextmenu", function(e) { e.preventDefault(); });
    },

    // Leaving the page ends the run; while results are unseen the page
    // asks first (vr_web_unseen): s.askBeforeLeaving is that listener.
    listenLeaving: function(s) {
      window.addEventListener("pagehide", function(e) {
        if (!e.persisted) s.push({type: "quit"});
      });
      s.askBeforeLeaving = function(e) { vrPage.askBeforeLeaving(s, e); };
    },

    // A learning platform keeps the results (web/scorm.js): no question.
    askBeforeLeaving: function(s, e) {
      if (!s.unseen || s.ended || window.vrScorm) return;
      e.preventDefault();
      e.returnValue = "";
    },

    // The closing note on the frame: `text`, or the end of the session.
    closingNote: function(s, text) {
      var c = s.picture.frameCtx;
      c.fillStyle = "#000";
      c.fillRect(0, 0, 640, 350);
      c.fillStyle = "#aaa";
      c.font = "16px sans-serif";
      c.textAlign = "center";
      c.fillText(text || "Fin de la séance.", 320, 160);
      c.fillText(text ? "Réglages de l'adresse : ?seed=N (un nombre), ?no-mouse." : "Rechargez la page pour recommencer.", 320, 190);
      vrPresent.frameDrawn(s.picture);
    },

    // A printing's lines as the hidden printable page, one sheet per 66
    // lines.
    printout: function(lines) {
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
    },
  },

  // The square wave, on the page state `s`. Browsers start sound only after
  // a gesture: the first key or click (or tap on the keypad) opens the
  // audio.
  $vrAudio: {
    tone: function(s, hz) {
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
    },

    open: function(s) {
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
        vrAudio.tone(s, s.hz);
      } else {
        s.audio.suspend().catch(function() {});
      }
    },
  },

  // Sets up the page: the canvas and its scaling (web/present.js), the
  // audio, full screen, the listeners that queue input and the on-screen
  // keypad (web/keypad.js). `names` is the program's list of the keys it
  // takes, separated by spaces; `groups`, `events` and `modifiers` its
  // numbers by name, "name=number" separated by spaces: the groups of keys
  // a wait takes, the events' types and the modifiers' bits.
  vr_web_start__deps: ['$vrPage', '$vrAudio', '$vrKeypad', '$vrPresent'],
  vr_web_start: function(names, groups, events, modifiers) {
    var s = vrPage.state(vrRules.numbers(UTF8ToString(events)), vrRules.numbers(UTF8ToString(modifiers)));
    window.vrWeb = s;
    s.push = function(ev) { vrPage.queue(s, ev); };
    // The frame, its canvas and how it is painted; the frame canvas and
    // what the canvas shows, for the browser tests.
    s.picture = vrPresent.make(vrPage.canvas());
    s.canvas = s.picture.canvas;
    s.presenter = s.picture.kind;
    Object.defineProperty(s, "frame", {get: function() { return vrPresent.frameCanvas(s.picture); }});
    s.shownPixels = function() { return vrPresent.shownPixels(s.picture); };
    vrPresent.watchSize(s.picture);
    var button = document.getElementById("full");
    vrPage.listenFullScreenButton(button);
    var taken = vrRules.keyPlaces(UTF8ToString(names));
    vrPage.listenKeys(s, taken);
    vrKeypad.start(s, taken, vrRules.numbers(UTF8ToString(groups)));
    vrPage.listenPointer(s, button);
    vrPage.listenLeaving(s);
  },

  // Shows a frame: 640×350 colour indices at `indices`, of which the rows
  // y0 to y1 (excluded) changed, and the palette, 16 RGB triples at
  // `palette`, sent again when it changed.
  vr_web_present__deps: ['$vrPresent'],
  vr_web_present: function(indices, palette, paletteChanged, y0, y1) {
    var s = window.vrWeb;
    vrPresent.present(s.picture, indices, palette, paletteChanged !== 0, y0, y1);
    s.frames++;
    if (s.firstFrameMs < 0) {
      s.firstFrameMs = performance.now();
      window.dispatchEvent(new Event("vr-first-frame"));  // the loader's cue
    }
  },

  // Takes the oldest queued event into the six ints at `out` (type,
  // character, key's place, modifiers, x, y), in the program's numbers; 0
  // when there is none.
  vr_web_poll: function(out) {
    var s = window.vrWeb;
    var e = s.queue.shift();
    if (!e) return 0;
    var i = out >> 2;
    HEAP32[i] = s.events[e.type];
    HEAP32[i + 1] = e.ch || 0;
    HEAP32[i + 2] = e.key || 0;
    HEAP32[i + 3] = (e.ctrl ? s.modifiers.ctrl : 0) | (e.shift ? s.modifiers.shift : 0);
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
  vr_web_tone__deps: ['$vrAudio'],
  vr_web_tone: function(hz) { vrAudio.tone(window.vrWeb, hz); },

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
  vr_web_print__deps: ['$vrPage'],
  vr_web_print: function(title, text) {
    var s = window.vrWeb;
    var printed = UTF8ToString(text);
    var lines = printed.split("\r\n");
    if (printed.endsWith("\r\n")) lines.pop();
    vrPage.printout(lines);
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
  vr_web_ended__deps: ['$vrPage', '$vrAudio', '$vrKeypad'],
  vr_web_ended: function(status, message) {
    var s = window.vrWeb;
    var text = UTF8ToString(message);
    s.ended = true;
    s.status = status;
    if (s.keypad) vrKeypad.offer(s, 0);
    window.removeEventListener("beforeunload", s.askBeforeLeaving);
    window.dispatchEvent(new Event("vr-ended"));  // the loader's cue
    vrAudio.tone(s, 0);
    s.canvas.style.cursor = "default";
    document.body.style.cursor = "default";
    vrPage.closingNote(s, text);
  },
});
