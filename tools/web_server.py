#!/usr/bin/env python3
"""Serves the browser version's site (a folder) on 127.0.0.1 as a school's
web server should: each file with its type (application/wasm for the
program), and compressed when the browser accepts it, from the copies the
build writes beside the files (NAME.br, NAME.gz), with Content-Encoding and
Vary: Accept-Encoding. The page and the service worker are revalidated at
each visit (Cache-Control: no-cache); the versioned files may be kept.
With VR_WEB_SERVER_LOG set, writes one line a response on the standard
error: "served METHOD PATH BYTES ENCODING".
Prints "Serving SITE on http://127.0.0.1:PORT/" once it listens (port 0:
a free one).
Usage: web_server.py SITE_DIR [PORT]"""
import http.server
import os
import sys
import threading
import urllib.parse

LOG_LOCK = threading.Lock()

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".css": "text/css; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
}


def accepted(header):
    """The encodings of an Accept-Encoding header the server has copies for,
    without those refused (q=0)."""
    codings = set()
    for item in header.split(","):
        parts = [p.strip() for p in item.split(";")]
        name = parts[0].lower()
        q = 1.0
        for p in parts[1:]:
            if p.startswith("q="):
                try:
                    q = float(p[2:])
                except ValueError:
                    q = 0.0
        if q > 0:
            codings.add(name)
    return codings


class Handler(http.server.BaseHTTPRequestHandler):
    site = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def do_HEAD(self):
        self.serve(body=False)

    def do_GET(self):
        self.serve(body=True)

    def serve(self, body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        root = os.path.realpath(self.site)
        file = os.path.realpath(os.path.join(root, path.lstrip("/")))
        if not file.startswith(root + os.sep) or not os.path.isfile(file):
            self.send_error(404)
            return
        ext = os.path.splitext(file)[1]
        encoding = None
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in codings and os.path.isfile(file + suffix):
                encoding, file = name, file + suffix
                break
        with open(file, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        query = urllib.parse.urlsplit(self.path).query
        self.send_header("Cache-Control", "max-age=31536000, immutable" if "v=" in query else "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)
        if os.environ.get("VR_WEB_SERVER_LOG"):
            # One line a response, for the tests and the benchmark.
            line = f"served {self.command} {self.path} {len(data)} {encoding or 'identity'}\n"
            with LOG_LOCK:  # whole lines, whatever the threads
                sys.stderr.write(line)
                sys.stderr.flush()


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    Handler.site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8018
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print(f"Serving {Handler.site} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
