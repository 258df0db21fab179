#!/usr/bin/python3
"""Serves a folder over HTTP with gzip for the files that shrink (the program, its data, the
page), as a web host would: tools/web/serve.py DIR [--host HOST] [--port PORT]
Port 0 picks a free one; the first line printed is "serving http://HOST:PORT/"."""

import argparse
import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSED = (".html", ".js", ".wasm", ".data", ".json", ".webmanifest", ".svg")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                             ".js": "text/javascript"})
    packed = {}

    def log_message(self, *args):
        pass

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
    args = parser.parse_args()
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
