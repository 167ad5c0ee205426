// The page's present (a --js-library of its own, beside page.js): the
// 640×350 frame onto the canvas, blown up by whole factors (nearest pixel),
// then scaled to the canvas with smoothing: sharp text without uneven rows,
// as in the window.
//
// The program sends colour indices and the palette. Where the browser has
// WebGL, the indices are a texture of which only the rows that changed are
// sent, the palette a texture of 16 colours, and one shader does all on the
// GPU: for each pixel of the canvas it mixes the colours of the four
// nearest pixels of the blown-up frame (bilinear), each read by whole
// factors. Elsewhere the changed rows are turned into colours here, and the
// 2D canvas does the same in two drawImage, over those rows only.
//
// `vrWeb.frame` is a 2D canvas holding the frame in colours (brought up to
// date when it is read); `vrWeb.shownPixels()` reads back what the canvas shows, for the
// browser test; `vrWeb.presenter` says which path is taken ("webgl", "2d").

mergeInto(LibraryManager.library, {
  $vrMakePresenter: function(s, canvas) {
    var W = 640, H = 350, ROW = W * 4;
    var frame = document.createElement("canvas");
    frame.width = W;
    frame.height = H;
    var frameCtx = frame.getContext("2d", {alpha: false});
    var image = frameCtx.createImageData(W, H);
    var pixels = new Uint32Array(image.data.buffer);
    // The palette as pixels of `image` (RGBA in memory order), and where
    // the program keeps the indices of the frame.
    var colours = new Uint32Array(16), paletteRgb = new Uint8Array(16 * 4), indicesAt = 0;
    var takePalette = function(at) {
      for (var i = 0; i < 16; ++i) {
        var r = HEAPU8[at + i * 3], g = HEAPU8[at + i * 3 + 1], b = HEAPU8[at + i * 3 + 2];
        paletteRgb.set([r, g, b, 255], i * 4);
        colours[i] = ((255 << 24) | (b << 16) | (g << 8) | r) >>> 0;
      }
    };
    var toColours = function(y0, y1) {
      for (var i = y0 * W, end = y1 * W; i < end; ++i) pixels[i] = colours[HEAPU8[indicesAt + i] & 15];
    };
    // Rows of the frame canvas behind the program's frame; none once the
    // page has drawn on it itself (the end of the run).
    var staleFrom = H, staleTo = 0, drawnHere = false;
    s.frameCtx = frameCtx;
    s.deviceW = W;
    s.deviceH = H;
    Object.defineProperty(s, "frame", {
      get: function() {
        if (staleTo > staleFrom && !drawnHere) {
          toColours(staleFrom, staleTo);
          frameCtx.putImageData(image, 0, 0, 0, staleFrom, W, staleTo - staleFrom);
        }
        staleFrom = H;
        staleTo = 0;
        return frame;
      },
    });
    function fitCanvas() {
      if (canvas.width !== s.deviceW || canvas.height !== s.deviceH) {
        canvas.width = s.deviceW;
        canvas.height = s.deviceH;
      }
    }

    var gl = null;
    // Desynchronized: the canvas reaches the screen without waiting for the
    // page's next frame, which saves the page's main thread most of a
    // frame's work at each key (a browser without it ignores the word).
    if (!/[?&]present=2d(&|$)/.test(location.search)) {
      try {
        gl = canvas.getContext("webgl", {alpha: false, antialias: false, depth: false, stencil: false,
          premultipliedAlpha: false, preserveDrawingBuffer: false, powerPreference: "low-power",
          desynchronized: true});
      } catch (e) {
        gl = null;
      }
    }
    var program = gl && (function() {
      var vs = "attribute vec2 a; void main() { gl_Position = vec4(a, 0.0, 1.0); }";
      // out: the canvas's size; big: the blown-up frame's; factor: whole
      // factors. Pixel centres are at .5; the canvas's rows go downwards.
      var fs = "precision highp float;" +
        "uniform sampler2D frame, palette, drawn; uniform vec2 outSize, big, factor; uniform float direct;" +
        "vec4 at(vec2 i) { i = clamp(i, vec2(0.0), big - 1.0);" +
        "  vec2 uv = (floor(i / factor) + 0.5) / vec2(640.0, 350.0);" +
        "  if (direct > 0.5) return texture2D(drawn, uv);" +
        "  float k = mod(floor(texture2D(frame, uv).r * 255.0 + 0.5), 16.0);" +
        "  return texture2D(palette, vec2((k + 0.5) / 16.0, 0.5)); }" +
        "void main() {" +
        "  vec2 p = vec2(gl_FragCoord.x, outSize.y - gl_FragCoord.y);" +
        "  vec2 t = p * big / outSize - 0.5; vec2 i = floor(t); vec2 f = t - i;" +
        "  gl_FragColor = mix(mix(at(i), at(i + vec2(1.0, 0.0)), f.x)," +
        "                     mix(at(i + vec2(0.0, 1.0)), at(i + vec2(1.0, 1.0)), f.x), f.y);" +
        "}";
      function shader(type, text) {
        var sh = gl.createShader(type);
        gl.shaderSource(sh, text);
        gl.compileShader(sh);
        return gl.getShaderParameter(sh, gl.COMPILE_STATUS) ? sh : null;
      }
      var v = shader(gl.VERTEX_SHADER, vs), f = shader(gl.FRAGMENT_SHADER, fs);
      if (!v || !f) return null;
      var p = gl.createProgram();
      gl.attachShader(p, v);
      gl.attachShader(p, f);
      gl.linkProgram(p);
      return gl.getProgramParameter(p, gl.LINK_STATUS) ? p : null;
    })();
    if (gl && !program) {
      // A WebGL without the shader: the canvas has taken a WebGL context and
      // can take no other, so a fresh canvas takes its place.
      var fresh = canvas.cloneNode(false);
      canvas.parentNode.replaceChild(fresh, canvas);
      canvas = s.canvas = fresh;
      gl = null;
    }

    if (gl) {
      s.presenter = "webgl";
      gl.useProgram(program);
      var quad = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, quad);
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
      var a = gl.getAttribLocation(program, "a");
      gl.enableVertexAttribArray(a);
      gl.vertexAttribPointer(a, 2, gl.FLOAT, false, 0, 0);
      // Unit 0: the indices; 1: the palette; 2: a frame the page drew.
      var texture = function(unit, format, w, h, data) {
        var t = gl.createTexture();
        gl.activeTexture(gl.TEXTURE0 + unit);
        gl.bindTexture(gl.TEXTURE_2D, t);
        [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER].forEach(function(k) { gl.texParameteri(gl.TEXTURE_2D, k, gl.NEAREST); });
        [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T].forEach(function(k) { gl.texParameteri(gl.TEXTURE_2D, k, gl.CLAMP_TO_EDGE); });
        gl.texImage2D(gl.TEXTURE_2D, 0, format, w, h, 0, format, gl.UNSIGNED_BYTE, data);
        gl.activeTexture(gl.TEXTURE0);
        return t;
      };
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
      texture(2, gl.RGBA, W, H, image.data);
      texture(1, gl.RGBA, 16, 1, paletteRgb);
      texture(0, gl.LUMINANCE, W, H, new Uint8Array(W * H));
      gl.uniform1i(gl.getUniformLocation(program, "palette"), 1);
      gl.uniform1i(gl.getUniformLocation(program, "drawn"), 2);
      var uOut = gl.getUniformLocation(program, "outSize");
      var uBig = gl.getUniformLocation(program, "big");
      var uFactor = gl.getUniformLocation(program, "factor");
      var uDirect = gl.getUniformLocation(program, "direct");
      gl.uniform1i(gl.getUniformLocation(program, "frame"), 0);
      var draw = function() {
        fitCanvas();
        var w = canvas.width, h = canvas.height;
        var fx = Math.ceil(w / W), fy = Math.ceil(h / H);
        gl.viewport(0, 0, w, h);
        gl.uniform2f(uOut, w, h);
        gl.uniform2f(uBig, W * fx, H * fy);
        gl.uniform2f(uFactor, fx, fy);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
      };
      s.paint = draw;
      s.present = function(indices, palette, paletteChanged, y0, y1) {
        indicesAt = indices;
        if (paletteChanged) {
          takePalette(palette);
          gl.activeTexture(gl.TEXTURE1);
          gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, 16, 1, gl.RGBA, gl.UNSIGNED_BYTE, paletteRgb);
          gl.activeTexture(gl.TEXTURE0);
        }
        staleFrom = Math.min(staleFrom, y0);
        staleTo = Math.max(staleTo, y1);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, y0, W, y1 - y0, gl.LUMINANCE, gl.UNSIGNED_BYTE,
          HEAPU8.subarray(indices + y0 * W, indices + y1 * W));
        draw();
      };
      // What the page drew on the frame canvas is shown as it stands.
      s.frameDrawn = function() {
        drawnHere = true;
        gl.activeTexture(gl.TEXTURE2);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, W, H, gl.RGBA, gl.UNSIGNED_BYTE, frameCtx.getImageData(0, 0, W, H).data);
        gl.activeTexture(gl.TEXTURE0);
        gl.uniform1f(uDirect, 1);
        draw();
      };
      s.shownPixels = function() {
        draw();
        var w = canvas.width, h = canvas.height;
        var up = new Uint8Array(w * h * 4), down = new Uint8ClampedArray(w * h * 4);
        gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, up);
        for (var y = 0; y < h; ++y) down.set(up.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
        return down;
      };
      return;
    }

    s.presenter = "2d";
    // Desynchronized too, for the same saving as the WebGL canvas.
    var ctx = canvas.getContext("2d", {alpha: false, desynchronized: true});
    var scaled = document.createElement("canvas"), scaledCtx = null;
    // The rows y0..y1 of the frame onto the canvas (all of it by default).
    var paint = function(y0, y1) {
      if (y0 === undefined) {
        y0 = 0;
        y1 = H;
      }
      var resized = canvas.width !== s.deviceW || canvas.height !== s.deviceH;
      fitCanvas();
      var w = canvas.width, h = canvas.height;
      var fx = Math.ceil(w / W), fy = Math.ceil(h / H);
      if (w === W * fx && h === H * fy) {
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(s.frame, 0, y0, W, y1 - y0, 0, y0 * fy, w, (y1 - y0) * fy);
        return;
      }
      if (scaled.width !== W * fx || scaled.height !== H * fy) {
        scaled.width = W * fx;
        scaled.height = H * fy;
        scaledCtx = scaled.getContext("2d", {alpha: false});
        resized = true;
      }
      if (resized) {
        y0 = 0;
        y1 = H;
      }
      scaledCtx.imageSmoothingEnabled = false;
      scaledCtx.drawImage(s.frame, 0, y0, W, y1 - y0, 0, y0 * fy, W * fx, (y1 - y0) * fy);
      // The smoothing reaches a row beyond the changed ones: the canvas's
      // rows from one above to one below, the whole picture drawn through
      // that band.
      var top = Math.max(0, Math.floor((y0 - 1) * h / H)), bottom = Math.min(h, Math.ceil((y1 + 1) * h / H));
      ctx.save();
      ctx.beginPath();
      ctx.rect(0, top, w, bottom - top);
      ctx.clip();
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = "high";
      ctx.drawImage(scaled, 0, 0, w, h);
      ctx.restore();
    };
    s.paint = function() { paint(); };
    s.present = function(indices, palette, paletteChanged, y0, y1) {
      indicesAt = indices;
      if (paletteChanged) takePalette(palette);
      toColours(y0, y1);
      frameCtx.putImageData(image, 0, 0, 0, y0, W, y1 - y0);
      paint(y0, y1);
    };
    s.frameDrawn = function() {
      drawnHere = true;
      paint();
    };
    s.shownPixels = function() { return ctx.getImageData(0, 0, canvas.width, canvas.height).data; };
  },
});
