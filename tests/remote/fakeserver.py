#!/usr/bin/env python3
"""A stand-in helper for client tests: accepts connections on SOCKET, answers "Authorize" with true
and every other request with the default reply, and prints each request's command on a line. The
request "Test::half" gets three bytes of a reply, then the process dies of SIGKILL.

    fakeserver.py SOCKET
"""
import os
import signal
import socket
import struct
import sys
import threading


def qstring(text):
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def reply(payload):
    block = b"Reply\0" + payload
    return struct.pack("=i", len(block)) + block


def serve(conn):
    buffer = b""
    while True:
        chunk = conn.recv(65536)
        if not chunk:
            return
        buffer += chunk
        while len(buffer) >= 4:
            (length,) = struct.unpack("=i", buffer[:4])
            if len(buffer) < 4 + length:
                break
            command = buffer[4:4 + length].partition(b"\0")[0].decode("latin-1")
            buffer = buffer[4 + length:]
            print(command, flush=True)
            if command == "Authorize":
                conn.sendall(reply(b"\x01"))
            elif command == "Test::half":
                conn.sendall(reply(qstring("DefaultReply"))[:3])
                os.kill(os.getpid(), signal.SIGKILL)
            else:
                conn.sendall(reply(qstring("DefaultReply")))


def main():
    path = sys.argv[1]
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    print("listening", flush=True)
    while True:
        conn, _ = server.accept()
        threading.Thread(target=serve, args=(conn,), daemon=True).start()


if __name__ == "__main__":
    main()
