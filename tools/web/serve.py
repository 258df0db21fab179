#!/usr/bin/python3
"""Serves a folder over HTTP with gzip for the files that shrink (the program, its data, the
page), as a web host would: tools/web/serve.py DIR [--host HOST] [--port PORT] [--backend URL]
Port 0 picks a free one; the first line printed is "serving http://HOST:PORT/". With
--backend, whatever is not a file of DIR is passed on to that dominoes-server, so the page
finds a game server on its own origin (as dominoes-server --web-root gives it); each such
call is printed as "passed METHOD PATH STATUS"."""

import argparse
import functools
import gzip
import http.server
import io
import os
import sys
import urllib.error
import urllib.request

COMPRESSED = (".html", ".js", ".wasm", ".data", ".json", ".webmanifest", ".svg")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                             ".js": "text/javascript"})
    packed = {}
    backend = None

    def log_message(self, *args):
        pass

    def pass_on(self):
        """Hands a call that names no file to the game server; True when it did."""
        local = self.translate_path(self.path)
        if not self.backend or os.path.isfile(local) or os.path.isdir(local):
            return False
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else None
        headers = {k: v for k, v in self.headers.items() if k.lower() not in ("host", "accept-encoding", "connection")}
        request = urllib.request.Request(self.backend + self.path, data=body, headers=headers, method=self.command)
        try:
            with urllib.request.urlopen(request, timeout=10) as answer:
                status, data, kind = answer.status, answer.read(), answer.headers.get("Content-Type", "")
        except urllib.error.HTTPError as e:
            status, data, kind = e.code, e.read(), e.headers.get("Content-Type", "")
        except OSError:
            status, data, kind = 502, b"", "text/plain"
        print("passed %s %s %d" % (self.command, self.path, status), flush=True)
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)
        return True

    def do_GET(self):
        if not self.pass_on():
            super().do_GET()

    def do_POST(self):
        if not self.pass_on():
            self.send_error(405)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not (path.endswith(COMPRESSED) and "gzip" in self.headers.get("Accept-Encoding", "")
                and os.path.isfile(path)):
            return super().send_head()
        stamp = os.stat(path).st_mtime_ns
        if self.packed.get(path, (None,))[0] != stamp:
            with open(path, "rb") as f:
                self.packed[path] = (stamp, gzip.compress(f.read(), 6))
        body = self.packed[path][1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return io.BytesIO(body)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--backend", help="a dominoes-server to pass other calls to")
    args = parser.parse_args()
    Handler.backend = args.backend.rstrip("/") if args.backend else None
    handler = functools.partial(Handler, directory=args.dir)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    print("serving http://%s:%d/" % (args.host, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
