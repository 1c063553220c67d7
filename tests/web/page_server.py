#!/usr/bin/env python3
"""Serves the web player's page from a build folder on 127.0.0.1, and nothing else.

Only the page's own files are served (the rest of the build folder stays private), with
the types browsers want for them and no caching, so a rebuilt page is what is loaded.
  page_server.py BUILD_DIR [--port N]     serves until stopped (port 0: any free one)
As a module: PageServer(build_dir) is a server running on its own thread.
"""
import argparse
import http.server
import os
import sys
import threading

PAGE_FILES = {
    "escape.html": "text/html; charset=utf-8",
    "escape-web.js": "text/javascript; charset=utf-8",
    "escape.js": "text/javascript; charset=utf-8",
    "escape.wasm": "application/wasm",
    "escape.data": "application/octet-stream",
}


def handler_for(root):
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            name = self.path.split("?", 1)[0].lstrip("/") or "escape.html"
            if name not in PAGE_FILES:
                self.send_error(404)
                return
            try:
                with open(os.path.join(root, name), "rb") as f:
                    body = f.read()
            except OSError:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Type", PAGE_FILES[name])
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    return Handler


class PageServer:
    def __init__(self, root, port=0):
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler_for(os.path.abspath(root)))
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, query=""):
        return f"http://127.0.0.1:{self.port}/escape.html" + (f"?{query}" if query else "")

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.build_dir, "escape.html")):
        sys.exit(f"page_server: {args.build_dir} has no escape.html (build it with scripts/web)")
    server = PageServer(args.build_dir, args.port)
    print(f"Playing at {server.url()} (Ctrl-C stops)", flush=True)
    try:
        server.thread.join()
    except KeyboardInterrupt:
        server.close()


if __name__ == "__main__":
    main()
