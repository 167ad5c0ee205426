"""Writes beside each text and wasm file of the web site its compressed
copies: NAME.gz (gzip, level 9) and NAME.br (brotli, the best quality) when
the brotli command or Python's brotli module is there. A copy no smaller
than its file is not written. The copies keep their file's time, so that a
server comparing times sees them as current.
Usage: python3 web_compress.py SITE_DIR"""
import gzip
import os
import shutil
import subprocess
import sys

SUFFIXES = (".html", ".js", ".wasm", ".svg", ".webmanifest", ".json", ".txt", ".css")


def brotli_bytes(data):
    try:
        import brotli  # Debian's python3-brotli
        return brotli.compress(data, quality=11)
    except ImportError:
        pass
    tool = shutil.which("brotli")
    if not tool:
        return None
    return subprocess.run([tool, "-c", "-q", "11"], input=data, stdout=subprocess.PIPE,
                          check=True).stdout


def write_copy(path, suffix, packed, size, stamp):
    copy = path + suffix
    if packed is None or len(packed) >= size:
        if os.path.exists(copy):
            os.remove(copy)
        return
    with open(copy, "wb") as f:
        f.write(packed)
    os.utime(copy, (stamp, stamp))


def main():
    site = sys.argv[1]
    warned = False
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not name.endswith(SUFFIXES) or not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        stamp = os.stat(path).st_mtime
        write_copy(path, ".gz", gzip.compress(data, compresslevel=9, mtime=0), len(data), stamp)
        packed = brotli_bytes(data)
        if packed is None and not warned:
            print("web_compress: no brotli (Debian's brotli package): the site has no .br copies",
                  file=sys.stderr)
            warned = True
        write_copy(path, ".br", packed, len(data), stamp)
    return 0


if __name__ == "__main__":
    sys.exit(main())
