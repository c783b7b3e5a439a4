#!/usr/bin/env python3
"""HTTP server for one directory that shows whether unpacking overlaps downloading.

Listens on 127.0.0.1 on a free port and prints "port <n>" first. Data archives (*.7z but the
metadata's *meta.7z) are served plainly, except that the first request for an archive of a second component is held until the
first component's watched file exists below --target (at most --bound seconds). It then prints
"held <first> until unpacked" or "held <first> in vain", serves the archive and goes on.
Stopped by the test through its process id.
"""
import argparse
import os
import sys
import threading
import time
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

STATE = {'first': None, 'held': False}
LOCK = threading.Lock()


class Handler(SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split('?')[0]
        if path.endswith('.7z') and not path.endswith('meta.7z'):
            self.hold(path.strip('/').split('/')[0])
        super().do_GET()

    def hold(self, component):
        with LOCK:
            if STATE['first'] is None:
                STATE['first'] = component
                return
            if STATE['held'] or component == STATE['first']:
                return
            STATE['held'] = True
        first = STATE['first']
        watched = os.path.join(ARGS.target, WATCH.get(first, ''))
        deadline = time.monotonic() + ARGS.bound
        while not os.path.exists(watched) and time.monotonic() < deadline:
            time.sleep(0.05)
        outcome = 'until unpacked' if os.path.exists(watched) else 'in vain'
        print('held %s %s' % (first, outcome), flush=True)


parser = argparse.ArgumentParser()
parser.add_argument('--directory', required=True)
parser.add_argument('--target', required=True)
parser.add_argument('--watch', action='append', default=[], help='<component>=<file below target>')
parser.add_argument('--bound', type=float, default=60)
ARGS = parser.parse_args()
WATCH = dict(item.split('=', 1) for item in ARGS.watch)
server = ThreadingHTTPServer(('127.0.0.1', 0), partial(Handler, directory=ARGS.directory))
print('port %d' % server.server_address[1], flush=True)
server.serve_forever()
