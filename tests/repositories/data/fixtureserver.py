#!/usr/bin/env python3
"""HTTP server with injectable faults for the download tests.

Listens on 127.0.0.1 (port 0 unless given) and prints the port on its first output line. Stopped by
the test through its process id. Routes:
  /data/<size>          <size> pattern bytes (byte i is (i * 7 + 3) % 251); honours Range with 206
                          ?stall=<n>      a request without Range sends n bytes, then hangs
                          ?stallall=1     every request hangs (ranged ones before any byte)
                          ?norange=1      ignores Range: always 200 with the whole body
                          ?rangestatus=<code>  answers ranged requests with that status
                          ?auth=1         needs basic authentication user:secret (realm "Fixture")
  /chain/<name>         redirect table below; /hop/<n> redirects to /hop/<n+1> forever
  /r?to=<url>           302 to the given URL
  /status/<code>        that status with a small body
  /files/<path>         a file below --root
  /private/<path>       the same, with basic authentication user:secret (realm "Fixture")
  /log                  the requests seen so far, as JSON
  http://<any host>/... a request in proxy form needs proxy authentication proxy:pass (realm
                          "FixtureProxy"), then takes the route of its path
  anything else         404
"""
import argparse
import base64
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

CHAIN = {
    'a': '/chain/b', 'b': '/chain/c', 'c': '/data/1000',
    'la': '/chain/lb', 'lb': '/chain/lc', 'lc': '/chain/lb',
    'file': 'file:///etc/hostname',
}
LOG = []
LOG_LOCK = threading.Lock()
ROOT = '.'
HANG_SECONDS = 120


def pattern(size):
    return bytes((i * 7 + 3) % 251 for i in range(size))


class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def send_body(self, code, body, headers=()):
        self.send_response(code)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.send_body(302, b'moved', [('Location', location)])

    def hang(self):
        time.sleep(HANG_SECONDS)
        self.close_connection = True

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        with LOG_LOCK:
            LOG.append({'path': self.path, 'range': self.headers.get('Range', ''),
                        'authorization': self.headers.get('Authorization', '')})
        if self.path.startswith('http://') and not self.proxy_authorized():
            return self.send_body(407, b'proxy says no',
                                  [('Proxy-Authenticate', 'Basic realm="FixtureProxy"')])
        parts = url.path.strip('/').split('/', 1)
        head, rest = parts[0], (parts[1] if len(parts) > 1 else '')
        if head == 'data':
            return self.data(int(rest), query)
        if head == 'chain' and rest in CHAIN:
            return self.redirect(CHAIN[rest])
        if head == 'hop':
            return self.redirect('/hop/%d' % (int(rest) + 1))
        if head == 'r':
            return self.redirect(query['to'])
        if head == 'status':
            return self.send_body(int(rest), b'error body')
        if head == 'private' and not self.authorized():
            return self.send_body(401, b'who are you', [('WWW-Authenticate', 'Basic realm="Fixture"')])
        if head in ('files', 'private'):
            path = os.path.join(ROOT, rest)
            if os.path.isfile(path):
                with open(path, 'rb') as f:
                    return self.send_body(200, f.read())
        if head == 'log':
            with LOG_LOCK:
                return self.send_body(200, json.dumps(LOG).encode())
        self.send_body(404, b'not here')

    def proxy_authorized(self):
        expected = 'Basic ' + base64.b64encode(b'proxy:pass').decode()
        return self.headers.get('Proxy-Authorization', '') == expected

    def authorized(self):
        expected = 'Basic ' + base64.b64encode(b'user:secret').decode()
        return self.headers.get('Authorization', '') == expected

    def data(self, size, query):
        if query.get('auth') and not self.authorized():
            return self.send_body(401, b'who are you', [('WWW-Authenticate', 'Basic realm="Fixture"')])
        body = pattern(size)
        ranged = self.headers.get('Range', '')
        if query.get('stallall'):
            if not ranged:
                self.send_response(200)
                self.send_header('Content-Length', str(size))
                self.end_headers()
                self.wfile.write(body[:int(query.get('stall', '0'))])
                self.wfile.flush()
            return self.hang()
        if ranged and query.get('rangestatus'):
            return self.send_body(int(query['rangestatus']), b'no range for you')
        if ranged and not query.get('norange'):
            start = int(ranged.split('=')[1].split('-')[0])
            if start >= size:
                return self.send_body(416, b'', [('Content-Range', 'bytes */%d' % size)])
            return self.send_body(206, body[start:],
                                  [('Content-Range', 'bytes %d-%d/%d' % (start, size - 1, size))])
        if not ranged and 'stall' in query:
            self.send_response(200)
            self.send_header('Content-Length', str(size))
            self.end_headers()
            self.wfile.write(body[:int(query['stall'])])
            self.wfile.flush()
            return self.hang()
        self.send_body(200, body)


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients drop connections on purpose (cancel, refused certificates)


def main():
    global ROOT
    parser = argparse.ArgumentParser()
    parser.add_argument('--port', type=int, default=0)
    parser.add_argument('--root', default='.')
    parser.add_argument('--cert')
    parser.add_argument('--key')
    args = parser.parse_args()
    ROOT = args.root
    server = Server(('127.0.0.1', args.port), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == '__main__':
    sys.exit(main())
