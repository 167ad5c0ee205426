// The browser backend, on emscripten.
//
// The program runs on the page's only thread. Its one blocking call,
// WaitEvent, gives the thread back to the browser: the wasm stack is put
// aside (Asyncify) until the next input event or the timeout resolves a
// promise, so a page waiting for the pupil runs no code at all. Input events
// are queued by the page's listeners and read by PollEvent.
//
// Choices worth knowing:
// - Characters come from keydown's `key`, which is what the keyboard layout
//   and the dead keys have made of the press (AZERTY "é", "^" then "e" as
//   "ê"); they go through the code page 437 table, and those it lacks are
//   dropped. Ctrl+letter and the system's shortcuts stay with the browser.
//   The keys the program takes are kept from scrolling or navigating.
// - F11 and Alt+Enter toggle full screen (as does the small button); in
//   full screen Esc is kept for the program where the browser allows it
//   (keyboard lock), since the pupil leaves every screen with it.
// - The page's style gives the canvas the largest 4:3 rectangle of the
//   window; the canvas has as many pixels as the screen shows there. As in
//   the window, the 640×350 frame is first blown up by whole factors
//   (nearest pixel), then scaled to the canvas with smoothing: sharp text
//   without uneven rows. The frame itself is kept in `vrWeb.frame`.
// - Browsers start sound only after a gesture: the first key or click opens
//   the audio; tones before it are silent.
// - A printing becomes a hidden printable page, one sheet per 66 lines as on
//   a line printer, and the print dialog opens on it once the program waits.
// - Leaving the page (closing the tab) ends the run as closing the window
//   does; a page the browser keeps to come back to (back-forward cache)
//   carries on where it was.
//
// The page state lives in `window.vrWeb`, which the browser test also reads
// (frames, waits, events by type, printings).
#include "platform/backends/web_backend.h"

#include <emscripten.h>

#include <cstdio>
#include <iostream>
#include <vector>

#include "platform/gfx/cp437.h"
#include "platform/devices/png_image.h"

// ---- the page side ------------------------------------------------------------
// (No newlines survive the macros: every statement ends with a semicolon.)

EM_JS(void, vr_web_start, (), {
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
  s.ctx = canvas.getContext("2d", {alpha: false});
  s.frame = document.createElement("canvas");
  s.frame.width = 640;
  s.frame.height = 350;
  s.frameCtx = s.frame.getContext("2d", {alpha: false});
  s.image = s.frameCtx.createImageData(640, 350);
  s.scaled = document.createElement("canvas");
  s.deviceW = 640;
  s.deviceH = 350;

  s.paint = function() {
    var w = s.deviceW, h = s.deviceH;
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    var c = s.ctx;
    var fx = Math.ceil(w / 640), fy = Math.ceil(h / 350);
    if (w === 640 * fx && h === 350 * fy) {
      c.imageSmoothingEnabled = false;
      c.drawImage(s.frame, 0, 0, w, h);
      return;
    }
    if (s.scaled.width !== 640 * fx || s.scaled.height !== 350 * fy) {
      s.scaled.width = 640 * fx;
      s.scaled.height = 350 * fy;
      s.scaledCtx = s.scaled.getContext("2d", {alpha: false});
    }
    s.scaledCtx.imageSmoothingEnabled = false;
    s.scaledCtx.drawImage(s.frame, 0, 0, s.scaled.width, s.scaled.height);
    c.imageSmoothingEnabled = true;
    c.imageSmoothingQuality = "high";
    c.drawImage(s.scaled, 0, 0, w, h);
  };
  s.resize = function(w, h) {
    w = Math.round(w);
    h = Math.round(h);
    if (w < 1 || h < 1) return;  /* hidden (printing): the picture is kept */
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

  var control = {Enter: 13, Escape: 27, Backspace: 8};
  var extended = {
    ArrowUp: [72, 72], ArrowDown: [80, 80], ArrowLeft: [75, 115], ArrowRight: [77, 116],
    Home: [71, 119], End: [79, 117], PageUp: [73, 132], PageDown: [81, 118],
    Insert: [82, 82], Delete: [83, 83]
  };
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
    if (control[k] !== undefined) {
      ev = {t: 1, ctl: control[k]};
    } else if (k === "Tab") {
      ev = e.shiftKey ? {t: 1, scan: 15} : {t: 1, ctl: 9};
    } else if (extended[k]) {
      ev = {t: 1, scan: extended[k][e.ctrlKey ? 1 : 0]};
    } else if (k.length >= 2 && k.length <= 3 && k[0] === "F" && +k.substring(1) >= 1 && +k.substring(1) <= 10) {
      ev = {t: 1, scan: 58 + (+k.substring(1))};
    } else if (Array.from(k).length === 1 && !(e.ctrlKey && !e.altKey) && !e.metaKey) {
      ev = {t: 1, ch: k.codePointAt(0)};
    }
    if (!ev) return;
    e.preventDefault();
    s.push(ev);
  });

  s.toScreen = function(e) {
    var r = canvas.getBoundingClientRect();
    var x = r.width > 0 ? Math.floor((e.clientX - r.left) * 640 / r.width) : 0;
    var y = r.height > 0 ? Math.floor((e.clientY - r.top) * 350 / r.height) : 0;
    return {x: Math.min(639, Math.max(0, x)), y: Math.min(349, Math.max(0, y))};
  };
  window.addEventListener("pointermove", function(e) {
    if (s.ended || (button && button.contains(e.target))) return;
    var p = s.toScreen(e);
    s.push({t: 2, x: p.x, y: p.y});
  });
  window.addEventListener("pointerdown", function(e) {
    if (s.ended || (button && button.contains(e.target))) return;
    e.preventDefault();
    s.openAudio();
    var p = s.toScreen(e);
    s.push({t: 2, x: p.x, y: p.y});
    s.push({t: 3, x: p.x, y: p.y});
  });
  window.addEventListener("contextmenu", function(e) { e.preventDefault(); });
  window.addEventListener("pagehide", function(e) {
    if (!e.persisted) s.push({t: 4});
  });
});

EM_JS(void, vr_web_present, (const uint8_t* rgba), {
  var s = window.vrWeb;
  s.image.data.set(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4));
  s.frameCtx.putImageData(s.image, 0, 0);
  s.paint();
  s.frames++;
  if (s.firstFrameMs < 0) s.firstFrameMs = performance.now();
});

EM_JS(int, vr_web_poll, (int* out), {
  var e = window.vrWeb.queue.shift();
  if (!e) return 0;
  var i = out >> 2;
  HEAP32[i] = e.t;
  HEAP32[i + 1] = e.ch || 0;
  HEAP32[i + 2] = e.ctl || 0;
  HEAP32[i + 3] = e.scan || 0;
  HEAP32[i + 4] = e.x || 0;
  HEAP32[i + 5] = e.y || 0;
  return 1;
});

EM_ASYNC_JS(void, vr_web_wait, (int timeoutMs), {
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

EM_JS(void, vr_web_now, (int* out), {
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
});

EM_JS(void, vr_web_tone, (int hz), { window.vrWeb.setTone(hz); });

EM_JS(void, vr_web_cursor, (int visible), {
  var s = window.vrWeb;
  s.canvas.style.cursor = visible ? "default" : "none";
  document.body.style.cursor = visible ? "default" : "none";
});

EM_JS(void, vr_web_query, (char* out, int size), {
  stringToUTF8(location.search || "", out, size);
});

EM_JS(void, vr_web_print, (const char* title, const char* text), {
  var s = window.vrWeb;
  var lines = UTF8ToString(text).split("\n");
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
});

EM_JS(void, vr_web_ended, (int status, const char* message), {
  var s = window.vrWeb;
  var text = UTF8ToString(message);
  s.ended = true;
  s.status = status;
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
  s.paint();
});

// ---- the program side ---------------------------------------------------------

namespace platform {
namespace {

class WebBackend final : public Backend {
 public:
  WebBackend() : rgba_(static_cast<size_t>(kScreenWidth) * kScreenHeight * 4, 0) {
    vr_web_start();
    start_ = emscripten_get_now();
  }

  void Present(const uint8_t* indices, const Rgb palette[16]) override {
    const size_t n = static_cast<size_t>(kScreenWidth) * kScreenHeight;
    for (size_t i = 0; i < n; ++i) {
      const Rgb& c = palette[indices[i] & 0x0F];
      uint8_t* p = &rgba_[i * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = 0xFF;
    }
    vr_web_present(rgba_.data());
  }

  bool PollEvent(InputEvent& event) override {
    int v[6];
    while (vr_web_poll(v) != 0) {
      InputEvent ev;
      ev.type = static_cast<InputEvent::Type>(v[0]);
      switch (ev.type) {
        case InputEvent::kKey:
          if (v[3] != 0) {
            ev.scan = static_cast<uint8_t>(v[3]);
          } else if (v[2] != 0) {
            ev.code = static_cast<uint8_t>(v[2]);
          } else {
            // The screen font's graphic characters (below 32 and 127) would
            // read as control keys: dropped, as are characters it lacks.
            const int c = UnicodeToCp437(static_cast<char32_t>(v[1]));
            if (c < 32 || c == 127 || c > 255) continue;
            ev.code = static_cast<uint8_t>(c);
          }
          break;
        case InputEvent::kMouseMove:
        case InputEvent::kMouseDown:
          ev.x = v[4];
          ev.y = v[5];
          break;
        case InputEvent::kQuit:
          break;
        default:
          continue;
      }
      event = ev;
      return true;
    }
    return false;
  }

  void WaitEvent(int timeoutMs) override { vr_web_wait(timeoutMs); }

  uint32_t NowMs() override { return static_cast<uint32_t>(emscripten_get_now() - start_); }

  LocalTime Now() override {
    int v[8];
    vr_web_now(v);
    return LocalTime{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
  }

  void Tone(int hz) override { vr_web_tone(hz > 0 ? hz : 0); }

  void ShowPointer(bool visible) override { vr_web_cursor(visible ? 1 : 0); }

  // A page cannot move the system pointer.
  void MovePointer(int, int) override {}

 private:
  std::vector<uint8_t> rgba_;
  double start_ = 0;
};

class WebPrinter final : public PrinterDevice {
 public:
  // The print dialog is always there to take a printing.
  bool Ready() override { return true; }
  bool Open(const std::string& title) override {
    title_ = title;
    text_.clear();
    lines_ = 0;
    open_ = true;
    return true;
  }
  bool WriteLine(const std::string& cp437) override {
    if (!open_) return false;
    if (lines_++ > 0) text_ += '\n';
    text_ += Cp437ToUtf8(cp437);
    return true;
  }
  bool Close() override {
    if (!open_) return false;
    open_ = false;
    vr_web_print(title_.c_str(), text_.c_str());
    return true;
  }

 private:
  std::string title_;
  std::string text_;
  int lines_ = 0;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<Backend> CreateWebBackend() { return std::make_unique<WebBackend>(); }

std::unique_ptr<PrinterDevice> CreateWebPrinter() { return std::make_unique<WebPrinter>(); }

std::vector<std::string> WebPageArguments() {
  std::vector<char> buf(1024, '\0');
  vr_web_query(buf.data(), static_cast<int>(buf.size()));
  std::string query(buf.data());
  std::vector<std::string> args{"vuridi-rezuruz"};
  if (!query.empty() && query[0] == '?') query.erase(0, 1);
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string item = query.substr(start, end - start);
    start = end + 1;
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    const std::string name = item.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
    if (name == "seed") {
      args.push_back("--seed");
      args.push_back(value);
    } else if (name == "no-mouse") {
      args.push_back("--no-mouse");
    } else {
      std::cerr << "vuridi-rezuruz: " << name << " n'est pas un réglage de la page (seed=N, no-mouse)\n";
    }
  }
  return args;
}

void WebProgramEnded(int status, const std::string& message) {
  vr_web_ended(status, message.c_str());
}

// Pictures of the screen are a feature of headless runs, which the page does
// not offer; nothing calls these in the browser.
bool WritePng(const std::string&, const uint8_t*, const Rgb*, int, int, std::string& error) {
  error = "les images PNG ne sont pas faites dans le navigateur";
  return false;
}

bool ReadPng(const std::string&, std::vector<Rgb>&, int&, int&) { return false; }

}  // namespace platform
