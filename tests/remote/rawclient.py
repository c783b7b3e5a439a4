#!/usr/bin/env python3
"""Drives the privileged helper over its socket with hand-made packets.

    rawclient.py SOCKET KEY SCENARIO

Prints one line per reply ("reply <command> <payload hex>") and "closed" when the helper closed the
connection, "open" when it still held it after the last step. Exit code 0; 2 when it cannot connect.
"""
import socket
import struct
import sys


def qstring(text):
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def packet(command, payload=b""):
    block = command.encode("latin-1") + b"\0" + payload
    return struct.pack("=i", len(block)) + block


def qvariant_string(text):
    return struct.pack(">IB", 10, 0) + qstring(text)


def qvariant_int(number):
    return struct.pack(">IBi", 2, 0, number)


def create_settings(application, scope=0, settings_format=0, organization="o"):
    return packet("Create", qstring("QSettings") + qvariant_string(application) + qvariant_string(organization)
                  + qvariant_int(scope) + qvariant_int(settings_format) + qvariant_string(""))


def raw_length(length):
    return struct.pack("=i", length)


def read_replies(sock, count, timeout):
    """Reads up to count replies; stops at the end of the stream."""
    sock.settimeout(timeout)
    buffer = b""
    replies = []
    closed = False
    try:
        while len(replies) < count:
            while len(buffer) >= 4:
                (length,) = struct.unpack("=i", buffer[:4])
                if len(buffer) < 4 + length:
                    break
                block = buffer[4:4 + length]
                buffer = buffer[4 + length:]
                command, _, payload = block.partition(b"\0")
                replies.append((command.decode("latin-1"), payload))
                if len(replies) == count:
                    break
            if len(replies) == count:
                break
            chunk = sock.recv(65536)
            if not chunk:
                closed = True
                break
            buffer += chunk
    except socket.timeout:
        pass
    except ConnectionResetError:
        closed = True
    return replies, closed


def wait_closed(sock, timeout):
    sock.settimeout(timeout)
    extra = b""
    try:
        while True:
            chunk = sock.recv(65536)
            if not chunk:
                return True, extra
            extra += chunk
    except socket.timeout:
        return False, extra
    except ConnectionResetError:
        return True, extra


def authorized_connection(path, authorize):
    """A connection that the helper authorized, or None when it closed it instead."""
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.connect(path)
    try:
        sock.sendall(authorize)
    except (BrokenPipeError, ConnectionResetError):
        sock.close()
        return None
    replies, _ = read_replies(sock, 1, 30)
    if not replies:
        sock.close()
        return None
    return sock


def crowd(path, authorize):
    """Holds as many connections as the helper serves, then tries one more, then one after another
    connection has ended."""
    held = []
    refusals = 0
    # Connections of earlier clients may still be winding down: a refusal counts once it persists.
    while len(held) < 64 and refusals < 200:
        sock = authorized_connection(path, authorize)
        if sock is None:
            refusals += 1
            continue
        refusals = 0
        held.append(sock)
    print("served", len(held))
    held.pop().close()
    # The helper counts the ended connection once its thread has finished.
    for _ in range(1000):
        sock = authorized_connection(path, authorize)
        if sock is not None:
            print("served after one ended")
            held.append(sock)
            break
    else:
        print("not served after one ended")
    for sock in held:
        sock.close()
    return 0


def main():
    path, key, scenario = sys.argv[1:4]
    if scenario == "crowd":
        return crowd(path, packet("Authorize", qstring(key)))
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        sock.connect(path)
    except OSError as error:
        print("cannot connect:", error)
        return 2
    authorize = packet("Authorize", qstring(key))
    steps = {
        # before authorization
        "request": ([packet("Create", qstring("QSettings"))], 0),
        "shutdown-unauthorized": ([packet("Shutdown")], 0),
        "wrong-key": ([packet("Authorize", qstring(key + "x"))], 1),
        "negative-length": ([raw_length(-1) + b"Authorize\0"], 0),
        "huge-length": ([raw_length(0x7FFFFFFF) + b"Authorize\0"], 0),
        "oversized": ([packet("Authorize", qstring("k" * 4096))], 0),
        "idle": ([], 0),
        # after authorization
        "authorize": ([authorize], 1),
        "unknown-create": ([authorize, packet("Create", qstring("Bogus"))], 2),
        "before-create": ([authorize, packet("AbstractArchive::list"), packet("QSettings::sync")], 3),
        "one-reply-each": ([authorize, packet(""), packet("Nonsense"), packet("Create", qstring("QProcess")),
                            packet("QProcess::readAll"), authorize], 6),
        "shutdown": ([authorize, packet("Shutdown")], 2),
        # values out of their range
        "read-channel": ([authorize, packet("Create", qstring("QProcess")),
                          packet("QProcess::setReadChannel", struct.pack(">i", -1)),
                          packet("QProcess::readAll")], 4),
        "large-read": ([authorize, packet("Create", qstring("QAbstractFileEngine")),
                        packet("QAbstractFileEngine::setFileName", qstring(__file__)),
                        packet("QAbstractFileEngine::open", struct.pack(">i", 0x21)),  # read-only, unbuffered
                        packet("QAbstractFileEngine::read", struct.pack(">q", 64 * 1024 * 1024))], 5),
        "settings-format": ([authorize, create_settings("a", settings_format=1000),
                             packet("QSettings::applicationName")], 3),
        "settings-scope": ([authorize, create_settings("a", scope=-1), packet("QSettings::applicationName")], 3),
        "settings-nul": ([authorize, create_settings("a\0"),
                          packet("QSettings::setValue", qstring("k") + qvariant_int(1)),
                          packet("QSettings::sync"), packet("QSettings::applicationName")], 5),
        "list-count": ([authorize, packet("Create", qstring("QProcess")),
                        packet("QProcess::setEnvironment", struct.pack(">I", 0xFFFFFFFF)),
                        packet("QProcess::readAll")], 4),
        "settings-slash": ([authorize, create_settings("../a"), packet("QSettings::applicationName")], 3),
    }
    sent, expected = steps[scenario]
    try:
        for data in sent:
            sock.sendall(data)
    except (BrokenPipeError, ConnectionResetError):
        print("closed")
        return 0
    replies, closed = read_replies(sock, expected, 30) if expected else ([], False)
    for index, (command, payload) in enumerate(replies):
        if command == "Error":
            print("reply Error")  # the reason is for the log
        elif scenario == "large-read" and index == len(sent) - 1 and len(payload) >= 12:
            # The count read and the length of the data that came with it.
            (count, length) = struct.unpack(">qI", payload[:12])
            print("read", count, length)
        else:
            print("reply", command, payload.hex())
    if not closed:
        # Either the helper closes now (within its authorization time-out at the latest) or it keeps
        # the connection for more requests.
        closed, extra = wait_closed(sock, 15 if scenario in ("idle",) or expected == 0 or
                                    scenario in ("wrong-key", "shutdown") else 1)
        if extra:
            print("extra", extra.hex())
    print("closed" if closed else "open")
    return 0


if __name__ == "__main__":
    sys.exit(main())
