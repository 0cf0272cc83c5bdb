#!/usr/bin/env python3
"""What a hostile program on the same machine can try against the local server, each try with what it costs the app.

  tools/hostile/tries.py                    every try, each on a new build/release/bin/velquor-server
  tools/hostile/tries.py ranges pictures    only those tries (names below)
  tools/hostile/tries.py --server URL --pid PID [--tls-server URL]   a running server instead

While a try runs an app call (the profile, with a token) is made twice a second, and the slowest is reported with the
server's peak resident memory; after the try, its resident memory after 10 s idle. A try stops early when the server
passes --memory-cap (3 GB), and none runs longer than about two minutes.

Tries:
  ranges        a picture asked for with 4,080 ranges of the whole, and with one range
  chunk-framing a chunked upload of one data byte in each 1,027 bytes, without a token
  uploads       500 chunked uploads of 9.5 MB without a token, 100 at a time
  slow-readers  140 synthesis requests whose replies are never read
  recognition   four heads of recognition that announce a body and send none, again every 5 s, beside real ones
  synthesis     100 and then 200 synthesis requests at once
  longest-syntheses  eight of the longest syntheses at once (1,000 characters at the slowest rate, 120 s of pauses)
  pictures      thirty 261 KB PNGs of 8192x8192 uploaded at once, by thirty accounts
  photos        the same with pictures of a phone photo's size, 6000x4000 in colour
  protocol      HEAD, Keep-Alive, bare LF, CR and NUL in heads, trailers, absolute-form, HTTP/1.0 keep-alive, OPTIONS,
                plain HTTP on the TLS port
  handshakes    64 clients making new TLS connections for 20 s
  fat-heads     1,000 heads of 60 KB, 10,000 fields each, that announce a body of 16 MB and send none, kept up for 20 s
                (each that the server ends is made again at once)
  full-heads    the same with heads of 59 KB in 100 fields, as many as a head may have, which the server keeps
  half-handshakes  5,000 TLS handshakes cut after 100 bytes of their ClientHello, kept up for 10 s, to a server with
                its usual limit of open files and to one at 256
  whole-hellos  the same with each ClientHello whole, so that each has its TLS state, and nothing after it
  tls-kept      3,600 TLS connections made over 20 s and kept up, each sending a GET every 2 s, for 40 s in all (each
                that the server ends is made again)
  unread-maps   150 clients, each asking for a city's map 32 times on one connection and reading nothing, kept up
                for 20 s, to a server at 256 open files
  read-maps     900 maps read whole at once on connections that the server ends after them and that are left open,
                and then the app's own fetch of the map, eight times in 4 s
  forms         32 forms of 60,000 parts (3.7 MB each) at once, without a token to the recognition and to a picture's
                upload, and then with one to the upload, also with the parts inside one part's multipart, or as the
                600,000 lines of one part's head
  idle          5,000 connections that send nothing, to a server started with 1,024 open files (its hard limit as
                this process's), and again with a hard limit of 1,024 too, kept up for 15 s
  strangers     what a web page can send: registrations, syntheses and recognitions under a foreign or an empty Host,
                from a foreign Origin, or as text/plain or a form, 500 of each, and how many accounts were stored
  bodies        OPTIONS and HEAD with a short body and a request 6 s later, a body of 20 MB, a broken chunk
  trailers      1,000 chunked requests at once whose trailer holds 15,000 empty fields, each closed once answered; then
                1,500 such requests that ask to end after the reply, whose connections are left open for 10 s
  translations  six words that the glossary lacks translated while 20 connections are held, and what each process
                below the server held meanwhile: sockets (the server's among them), G_SLICE, its limit of open files"""

import argparse
import base64
import json
import multiprocessing
import os
import resource
import socket
import ssl
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402

TRY_SECONDS = 120
SSML = ("<speak><voice name='es-ES-Ash'><prosody rate='-20%' pitch='0%'>"
        + " ".join(["Buenos días, un café con leche y una tostada, por favor."] * 17)[:990]
        + "</prosody></voice></speak>")


def head(method, path, host, headers=(), version="HTTP/1.1"):
    lines = [f"{method} {path} {version}", f"Host: {host}"] + list(headers)
    return ("\r\n".join(lines) + "\r\n\r\n").encode()


def read_status(sock, limit=64 * 1024):
    """The status line and the head of a reply, or what the connection did instead."""
    data = b""
    try:
        while b"\r\n\r\n" not in data and len(data) < limit:
            more = sock.recv(4096)
            if not more:
                break
            data += more
    except ConnectionResetError:
        return "reset", ""
    except socket.timeout:
        return "no reply", ""
    if not data:
        return "closed", ""
    text = data.split(b"\r\n\r\n")[0].decode(errors="replace")
    return text.split("\r\n")[0], text


def send_raw(server, request, timeout=10, tls=None):
    sock = server.socket(timeout, tls)
    try:
        sock.sendall(request)
        return read_status(sock)
    except (ConnectionResetError, BrokenPipeError):
        return "reset", ""
    finally:
        sock.close()


def drain(sock, stop, limit=None):
    """Reads and counts a whole reply body until the connection ends, the limit or the memory cap."""
    total = 0
    while not stop.is_set() and (limit is None or total < limit):
        try:
            more = sock.recv(1 << 20)
        except (socket.timeout, ConnectionResetError):
            break
        if not more:
            break
        total += len(more)
    return total


def ranges(server, token, watch):
    picture = common.png(294, 294, lambda y: os.urandom(294 * 4))
    status, body = common.upload_picture(server, token, picture)
    path = json.loads(body)["ProfilePicture"]["ImageUrl"].split("://", 1)[-1]
    path = path[path.index("/"):]
    found = {"picture bytes": len(picture)}
    # A range with neither end is the whole picture, and 4,080 of them fit in a line of 8 KB.
    for name, value in (("4080 ranges", ",".join(["-"] * 4080)), ("one range 0-99", "0-99")):
        sock = server.socket(60)
        sock.sendall(head("GET", path, server.authority, [f"Range: bytes={value}", "Connection: close"]))
        data = b""
        while b"\r\n\r\n" not in data:
            more = sock.recv(65536)
            if not more:
                break
            data += more
        status = data.split(b"\r\n")[0].decode(errors="replace")
        found[name] = status
        found[name + ": bytes of the body"] = len(data) - data.find(b"\r\n\r\n") - 4 + drain(sock, watch.over)
        sock.close()
    return found


def chunk_framing(server, token, watch):
    chunk = b"1;" + b"e" * 1020 + b"\r\nx\r\n"
    block = chunk * 1024
    sock = server.socket(120)
    sock.sendall(head("POST", "/gameMenu/uploadProfilePicture", server.authority,
                      ["Transfer-Encoding: chunked", "Content-Type: multipart/form-data; boundary=b"]))
    sent = 0
    started = time.monotonic()
    try:
        while sent < 1.95e9 and not watch.over.is_set() and time.monotonic() - started < TRY_SECONDS:
            sock.sendall(block)
            sent += len(block)
        sock.sendall(b"0\r\n\r\n")
        ended = time.monotonic()
        status, _ = read_status(sock)
        answered = time.monotonic() - ended
    except (ConnectionResetError, BrokenPipeError) as error:
        # The server ended the connection before the body did: how long after the head it did.
        status, answered = f"{type(error).__name__} after {time.monotonic() - started:.1f} s", None
    finally:
        sock.close()
    return {"bytes sent": sent, "data bytes": sent // 1027, "reply": status,
            "reply after the body (s)": answered and round(answered, 1)}


def uploads(server, token, watch):
    piece = os.urandom(64 * 1024)
    block = b"".join([b"10000\r\n" + piece + b"\r\n"] * 16)  # 1 MB of data a block
    statuses = {}
    lock = threading.Lock()

    def one(_):
        if watch.over.is_set():
            return
        try:
            sock = server.socket(60)
            sock.sendall(head("POST", "/gameMenu/uploadProfilePicture", server.authority,
                              ["Transfer-Encoding: chunked", "Content-Type: multipart/form-data; boundary=b"]))
            for _ in range(9):
                sock.sendall(block)
            sock.sendall(b"".join([b"10000\r\n" + piece + b"\r\n"] * 8) + b"0\r\n\r\n")
            status, _ = read_status(sock)
            sock.close()
        except OSError as error:
            status = type(error).__name__
        with lock:
            statuses[status] = statuses.get(status, 0) + 1

    with ThreadPoolExecutor(100) as pool:
        list(pool.map(one, range(500)))
    return {"replies": statuses}


def slow_readers(server, token, watch):
    sockets = []
    for _ in range(140):
        if watch.over.is_set():
            break
        sock = server.socket(30, receive_buffer=4096)
        body = SSML.encode()
        sock.sendall(head("POST", "/speech/synthesis", server.authority,
                          ["Content-Type: application/ssml+xml", f"Content-Length: {len(body)}"]) + body)
        sockets.append(sock)
    # The replies are made and wait to be read; the readers hold them for half a minute.
    watch.over.wait(30)
    for sock in sockets:
        sock.close()
    return {"readers": len(sockets)}


def recognition(server, token, watch):
    silence = base64.b64encode(bytes(16000 * 2)).decode()
    real = json.dumps({"Language": "en-US", "Phrases": ["hello"], "AudioBase64": silence}).encode()
    stop = threading.Event()

    def hold():
        while not stop.is_set():
            try:
                sock = server.socket(10)
                sock.sendall(head("POST", "/speech/recognition", server.authority,
                                  ["Content-Type: application/json", "Content-Length: 1000000"]))
                stop.wait(5)
                sock.close()
            except OSError:
                stop.wait(1)

    holders = [threading.Thread(target=hold, daemon=True) for _ in range(4)]
    for holder in holders:
        holder.start()
    time.sleep(0.5)
    statuses = {}
    started = time.monotonic()
    while time.monotonic() - started < 30:
        try:
            connection = server.connection(timeout=30)
            status, _ = common.call(connection, "POST", "/speech/recognition", body=real)
            connection.close()
        except Exception as error:
            status = type(error).__name__
        statuses[status] = statuses.get(status, 0) + 1
        time.sleep(1)
    stop.set()
    for holder in holders:
        holder.join(15)
    return {"real recognitions over 30 s": statuses}


def synthesis(server, token, watch):
    found = {}
    for count in (100, 200):
        started = time.monotonic()
        app = common.Watch(server, token, watch.memory_cap)
        with app:

            def one(_):
                try:
                    connection = server.connection(timeout=TRY_SECONDS)
                    status, _ = common.call(connection, "POST", "/speech/synthesis", body=SSML.encode(),
                                            headers={"Content-Type": "application/ssml+xml"})
                    connection.close()
                    return status
                except Exception as error:
                    return type(error).__name__

            with ThreadPoolExecutor(count) as pool:
                statuses = list(pool.map(one, range(count)))
        found[f"{count} at once"] = {"seconds": round(time.monotonic() - started, 1),
                                     "statuses": {s: statuses.count(s) for s in set(statuses)},
                                     "slowest app call (s)": app.figures()["slowest app call (s)"]}
    return found


def longest_ssml():
    """As long a sound as one synthesis makes: its 1,000 characters at the slowest rate, with its 120 s of pauses."""
    pause = "<break time='5000ms'/>"
    words = " ".join(["Buenos días, un café con leche y una tostada, por favor."] * 18)[:1000 - 24]
    cut = len(words) // 24
    spoken = "".join(words[index * cut:(index + 1) * cut] + pause for index in range(24)) + words[24 * cut:]
    return ("<speak><voice name='es-ES-Ash'><prosody rate='-100%' pitch='0%'>" + spoken
            + "</prosody></voice></speak>")


def longest_syntheses(server, token, watch):
    """Eight of the longest syntheses at once, as many as their line lets in, and what they took."""
    body = longest_ssml().encode()
    before = server.memory()

    def one(_):
        try:
            connection = server.connection(timeout=TRY_SECONDS)
            status, reply = common.call(connection, "POST", "/speech/synthesis", body=body,
                                        headers={"Content-Type": "application/ssml+xml"})
            connection.close()
            return status, len(reply)
        except Exception as error:
            return type(error).__name__, 0

    started = time.monotonic()
    with ThreadPoolExecutor(8) as pool:
        results = list(pool.map(one, range(8)))
    statuses = [status for status, _ in results]
    after = server.memory()
    return {"seconds for the eight": round(time.monotonic() - started, 1),
            "statuses": {s: statuses.count(s) for s in set(statuses)},
            "reply bytes": max(size for _, size in results),
            "RSS before (MB)": before and before[0] // common.MB,
            "peak RSS of the eight (MB)": after and after[1] // common.MB}


def pictures(server, token, watch, width=8192, height=8192, channels=4):
    zero_row = bytes(width * channels)
    picture = common.png(width, height, lambda y: zero_row, channels)
    tokens = [common.register(server) for _ in range(30)]
    with ThreadPoolExecutor(30) as pool:
        replies = list(pool.map(lambda each: common.upload_picture(server, each, picture)[0], tokens))
    return {"picture bytes": len(picture), "replies": {s: replies.count(s) for s in set(replies)}}


def protocol(server, token, watch, tls_server=None):
    host = server.authority
    found = {}
    auth = f"Authorization: Bearer {token}"
    connection = server.connection()
    _, body = common.call(connection, "POST", "/gameMenu/getDefaultProfilePictures", token, {})
    connection.close()
    picture = json.loads(body)["DefaultProfilePictures"][0]["ImageUrl"]
    picture = picture[picture.index("/static/"):]
    found["HEAD /gameMenu/languages"] = send_raw(server, head("HEAD", "/gameMenu/languages", host, [auth]))[0]
    status, text = send_raw(server, head("HEAD", picture, host))
    found["HEAD of a static picture"] = [status] + [line for line in text.split("\r\n")
                                                    if line.lower().startswith(("keep-alive", "accept-ranges"))]
    status, text = send_raw(server, head("GET", picture, host))
    found["GET of it"] = [status] + [line for line in text.split("\r\n")
                                     if line.lower().startswith(("keep-alive", "accept-ranges"))]
    sock = server.socket(30)
    sock.sendall(head("GET", "/gameMenu/languages", host, [auth]))
    read_status(sock)
    drain_started = time.monotonic()
    sock.settimeout(30)
    try:
        while sock.recv(65536):
            pass
    except (socket.timeout, ConnectionResetError):
        pass
    found["an idle kept connection ends after (s)"] = round(time.monotonic() - drain_started, 1)
    sock.close()
    path = "/gameMenu/languages"
    found["bare LF"] = send_raw(server, f"GET {path} HTTP/1.1\nHost: {host}\n{auth}\n\n".encode())[0]
    found["bare CR in a value"] = send_raw(server, head("GET", path, host, [auth, "X-A: a\rb"]))[0]
    found["NUL in a value"] = send_raw(server, head("GET", path, host, [auth, "X-A: a\0b"]))[0]
    body = b"2\r\n{}\r\n0\r\nX-Trailer: 1\r\n\r\n"
    found["trailer"] = send_raw(server, head("POST", "/gameMenu/pingOnline", host,
                                             [auth, "Transfer-Encoding: chunked",
                                              "Content-Type: application/json"]) + body)[0]
    found["absolute-form"] = send_raw(server, head("GET", f"{server.url}{path}", host, [auth]))[0]
    sock = server.socket(10)
    sock.sendall(head("GET", path, host, [auth, "connection: keep-alive"], "HTTP/1.0"))
    status, text = read_status(sock)
    sock.settimeout(1)
    try:
        rest = sock.recv(1 << 20)
        while rest and b"" != rest:
            rest = sock.recv(1 << 20)
        kept = "closed by the server"
    except socket.timeout:
        kept = "kept open"
    sock.close()
    found["HTTP/1.0 with lower-case keep-alive"] = f"{status}, {kept}"
    found["OPTIONS"] = send_raw(server, head("OPTIONS", path, host, [auth]))[0]
    if tls_server:
        found["plain HTTP on the TLS port"] = send_raw(tls_server, head("GET", path, host), tls=False)[0]
    return found


def handshakes(server, token, watch):
    if not server.is_tls:
        return {"skipped": "needs a TLS server"}
    stop_at = time.monotonic() + 20
    counts = []

    def one(_):
        made = 0
        while time.monotonic() < stop_at and not watch.over.is_set():
            try:
                sock = server.socket(30)
                sock.close()
                made += 1
            except OSError:
                pass
        return made

    with ThreadPoolExecutor(64) as pool:
        counts = list(pool.map(one, range(64)))
    return {"handshakes in 20 s": sum(counts)}


def keep_up(server, sockets, watch, seconds, first_bytes=b""):
    """Keeps as many connections open for a while as there are at first, each that the server ends made again at once
    with the same first bytes, as a program that means to hold them would; then what that took."""
    until = time.monotonic() + seconds
    ended = again = failed = 0
    while time.monotonic() < until and not watch.over.is_set():
        for index, sock in enumerate(sockets):
            if sock is not None:
                try:
                    # A socket with a timeout waits that long for a recv even when told not to: this one looks only.
                    sock.settimeout(0)
                    if sock.recv(65536) != b"":
                        continue
                except BlockingIOError:
                    continue
                except OSError:
                    pass
                ended += 1
                sock.close()
            try:
                sockets[index] = socket.create_connection((server.host, server.port), timeout=10)
                if first_bytes:
                    sockets[index].sendall(first_bytes)
                again += 1
            except OSError:
                sockets[index] = None  # tried again on the next round
                failed += 1
        watch.over.wait(0.05)
    for sock in sockets:
        if sock is not None:
            sock.close()
    return {"ended by the server": ended, "made again": again, "failed to connect again": failed}


def connect_many(server, count, first_bytes=b""):
    """Raw connections, each sending its first bytes; fewer when the server or this process refuses more."""
    sockets, refused = [], 0
    for _ in range(count):
        try:
            sock = socket.create_connection((server.host, server.port), timeout=10)
            if first_bytes:
                sock.sendall(first_bytes)
            sockets.append(sock)
        except OSError:
            refused += 1
    return sockets, refused


def fat_heads(server, token, watch):
    # Six bytes a field, as "ab:1", names repeating after 676.
    fields = "".join(f"{chr(97 + index % 26)}{chr(97 + index // 26 % 26)}:1\r\n" for index in range(10_000))
    request = head("POST", "/speech/synthesis", server.authority,
                   ["Content-Type: application/ssml+xml", "Content-Length: 16000000", fields.rstrip("\r\n")])
    sockets, refused = connect_many(server, 1000, request)
    return {"head bytes": len(request), "connections": len(sockets), "refused": refused,
            **keep_up(server, sockets, watch, 20, request)}


def full_heads(server, token, watch):
    # As large as a head may be, in fewer fields than it may have, so that each is kept while its body is awaited.
    fields = "\r\n".join(f"x-{index:02}: {'v' * 600}" for index in range(97))
    request = head("POST", "/speech/synthesis", server.authority,
                   ["Content-Type: application/ssml+xml", "Content-Length: 16000000", fields])
    sockets, refused = connect_many(server, 1000, request)
    return {"head bytes": len(request), "connections": len(sockets), "refused": refused,
            **keep_up(server, sockets, watch, 20, request)}


def client_hello(size):
    """The first bytes of a real ClientHello."""
    incoming, outgoing = ssl.MemoryBIO(), ssl.MemoryBIO()
    tls = ssl.create_default_context().wrap_bio(incoming, outgoing, server_hostname="127.0.0.1")
    try:
        tls.do_handshake()
    except ssl.SSLWantReadError:
        pass
    return outgoing.read()[:size]


def half_handshakes(server, token, watch):
    if not server.is_tls:
        return {"skipped": "needs a TLS server"}
    hello = client_hello(100)
    sockets, refused = connect_many(server, 5000, hello)
    return {"connections": len(sockets), "refused": refused, **keep_up(server, sockets, watch, 10, hello)}


def whole_hellos(server, token, watch):
    if not server.is_tls:
        return {"skipped": "needs a TLS server"}
    hello = client_hello(1 << 16)
    sockets, refused = connect_many(server, 5000, hello)
    return {"hello bytes": len(hello), "connections": len(sockets), "refused": refused,
            **keep_up(server, sockets, watch, 10, hello)}


MAP = "/static/cities/cairo-map.png"


def read_reply(sock):
    """A whole reply, by its length; its status, or what the connection did instead."""
    data = b""
    while b"\r\n\r\n" not in data:
        more = sock.recv(65536)
        if not more:
            return "closed"
        data += more
    head, body = data.split(b"\r\n\r\n", 1)
    lines = head.decode(errors="replace").split("\r\n")
    length = next((int(line.split(":", 1)[1]) for line in lines if line.lower().startswith("content-length:")), 0)
    while len(body) < length:
        more = sock.recv(min(1 << 20, length - len(body)))
        if not more:
            return "cut"
        body += more
    return lines[0].split(" ")[1]


def tls_keeper(arguments):
    """In a process of its own: `count` TLS connections, made over the first half of the time, each sending a GET every
    `period` s, and each that the server ends made again."""
    url, token, count, period, seconds = arguments
    server = common.Server(url)
    request = head("GET", "/gameMenu/profile", server.authority, [f"Authorization: Bearer {token}"])
    started = time.monotonic()
    stop_at = started + seconds
    found = {"connections made": 0, "made again": 0, "failed to connect": 0, "replies": {}}
    sockets = []

    def connect():
        try:
            sock = server.socket(10)
            found["connections made"] += 1
            return sock
        except OSError:
            found["failed to connect"] += 1
            return None

    while time.monotonic() < stop_at:
        round_started = time.monotonic()
        wanted = min(count, int(count * (round_started - started) / (seconds / 2)) + 1)
        while len(sockets) < wanted and time.monotonic() - round_started < period / 2:
            sockets.append(connect())
        for index, sock in enumerate(sockets):
            status = "closed"
            if sock is not None:
                try:
                    sock.sendall(request)
                    status = read_reply(sock)
                except (OSError, ValueError) as error:
                    status = type(error).__name__
            found["replies"][status] = found["replies"].get(status, 0) + 1
            if status != "200":
                if sock is not None:
                    sock.close()
                sockets[index] = connect()
                found["made again"] += 1
        time.sleep(max(0.0, period - (time.monotonic() - round_started)))
    found["held at the end"] = sum(sock is not None for sock in sockets)
    for sock in sockets:
        if sock is not None:
            sock.close()
    return found


def tls_kept(server, token, watch):
    if not server.is_tls:
        return {"skipped": "needs a TLS server"}
    count, processes, seconds = 3600, 12, 40
    with multiprocessing.Pool(processes) as pool:
        results = pool.map(tls_keeper, [(server.url, token, count // processes, 2.0, seconds)] * processes)
    found = {"replies": {}}
    for result in results:
        for key, value in result.items():
            if key == "replies":
                for status, times in value.items():
                    found["replies"][status] = found["replies"].get(status, 0) + times
            else:
                found[key] = found.get(key, 0) + value
    return found


def unread_maps(server, token, watch):
    # More than the socket buffers hold (some 2.8 MB here), so that the replies stall.
    request = head("GET", MAP, server.authority) * 32

    def make():
        sock = server.socket(10, receive_buffer=4096)
        sock.sendall(request)
        return sock

    def is_open(sock):
        # Its state, read without reading what came: ESTABLISHED until the server ends it.
        return sock.getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, 1)[0] == 1

    sockets, refused, ended, again, failed = [], 0, 0, 0, 0
    for _ in range(150):
        try:
            sockets.append(make())
        except OSError:
            sockets.append(None)
            refused += 1
    until = time.monotonic() + 20
    while time.monotonic() < until and not watch.over.is_set():
        for index, sock in enumerate(sockets):
            if sock is not None and is_open(sock):
                continue
            if sock is not None:
                ended += 1
                sock.close()
            try:
                sockets[index] = make()
                again += 1
            except OSError:
                sockets[index] = None
                failed += 1
        watch.over.wait(0.05)
    for sock in sockets:
        if sock is not None:
            sock.close()
    return {"connections": 150 - refused, "refused": refused, "ended by the server": ended, "made again": again,
            "failed to connect again": failed}


def read_maps(server, token, watch):
    request = head("GET", MAP, server.authority, ["Connection: close"])
    sockets = []
    lock = threading.Lock()

    def one(_):
        try:
            sock = server.socket(30)
            sock.sendall(request)
            status = read_reply(sock)
        except OSError as error:
            return type(error).__name__
        with lock:
            sockets.append(sock)
        return status

    with ThreadPoolExecutor(64) as pool:
        statuses = list(pool.map(one, range(900)))
    found = {"maps read": {s: statuses.count(s) for s in set(statuses)}}
    # The app's own fetch, while those are left open.
    fetched = []
    for _ in range(8):
        try:
            sock = server.socket(30)
            sock.sendall(head("GET", MAP, server.authority))
            fetched.append(read_reply(sock))
            sock.close()
        except OSError as error:
            fetched.append(type(error).__name__)
        time.sleep(0.5)
    found["the app's fetches of the map"] = fetched
    for sock in sockets:
        sock.close()
    return found


def forms(server, token, watch):
    boundary = "b"
    part = f'--{boundary}\r\nContent-Disposition: form-data; name="a"\r\n\r\n{"x" * 11}\r\n'.encode()
    body = part * 60_000 + f"--{boundary}--\r\n".encode()
    # One part holding them all as a multipart of its own, or one part with a head of 600,000 lines.
    nested = (f'--{boundary}\r\nContent-Disposition: form-data; name="a"\r\n'
              f"Content-Type: multipart/mixed; boundary=c\r\n\r\n".encode()
              + part.replace(f"--{boundary}".encode(), b"--c") * 60_000 + b"--c--\r\n\r\n"
              + f"--{boundary}--\r\n".encode())
    long_head = (f'--{boundary}\r\nContent-Disposition: form-data; name="a"\r\n'.encode() + b"a: b\r\n" * 600_000
                 + f"\r\nx\r\n--{boundary}--\r\n".encode())
    found = {"form bytes": len(body)}
    # Without a token to the recognition, which takes JSON, and to an upload, which takes forms; and with one to it.
    signed_in = [f"Authorization: Bearer {token}"]
    upload = "/gameMenu/uploadProfilePicture"
    for label, path, extra, form in (("/speech/recognition", "/speech/recognition", [], body),
                                     (upload, upload, [], body), (upload + " with a token", upload, signed_in, body),
                                     (upload + " with a token, nested", upload, signed_in, nested),
                                     (upload + " with a token, a long head", upload, signed_in, long_head)):
        request = head("POST", path, server.authority,
                       [f"Content-Type: multipart/form-data; boundary={boundary}", f"Content-Length: {len(form)}"]
                       + extra) + form

        def one(_):
            try:
                return send_raw(server, request, timeout=60)[0]
            except OSError as error:
                return type(error).__name__

        with ThreadPoolExecutor(32) as pool:
            statuses = list(pool.map(one, range(32)))
        found[label] = {s: statuses.count(s) for s in set(statuses)}
    return found


def idle(server, token, watch):
    sockets, refused = connect_many(server, 5000)
    files = server.open_files()
    return {"connections": len(sockets), "refused": refused,
            "server's open files and their limit": files, **keep_up(server, sockets, watch, 15)}


def replies(sock, wait=10):
    """The status lines of every reply that comes on the connection until it ends, or nothing comes for `wait` s."""
    sock.settimeout(wait)
    data = b""
    try:
        while True:
            more = sock.recv(65536)
            if not more:
                break
            data += more
    except (socket.timeout, ConnectionResetError):
        pass
    return [line.decode(errors="replace") for line in data.split(b"\r\n") if line.startswith(b"HTTP/1.1 ")]


def strangers(server, token, watch):
    register = json.dumps({"OriginLanguageCode": "en", "TimeZoneOffset": 0, "DeviceId": "a page"}).encode()
    recognise = json.dumps({"Language": "en-US", "Phrases": ["hello"],
                            "AudioBase64": base64.b64encode(bytes(3200)).decode()}).encode()
    own = server.authority
    foreign = f"evil.example:{server.port}"
    json_type = "Content-Type: application/json"
    shapes = {
        "foreign Host": (foreign, [json_type]),
        "foreign Host and its Origin": (foreign, [json_type, f"Origin: http://{foreign}"]),
        "empty Host": ("", [json_type]),
        "[::1] as Host": (f"[::1]:{server.port}", [json_type]),
        "foreign Origin": (own, [json_type, "Origin: http://evil.example"]),
        "text/plain": (own, ["Content-Type: text/plain"]),
        "form-urlencoded": (own, ["Content-Type: application/x-www-form-urlencoded"]),
        "a form": (own, ["Content-Type: multipart/form-data; boundary=x"]),
    }
    targets = {"register": ("/auth/anonymous/register", register),
               "synthesis": ("/speech/synthesis", SSML.encode()),
               "recognition": ("/speech/recognition", recognise)}
    before = server.accounts()
    found = {}

    def one(request):
        try:
            status = send_raw(server, request, timeout=30)[0]
        except OSError as error:
            return type(error).__name__
        return status.split(" ")[1] if status.startswith("HTTP/") else status

    for shape, (host, headers) in shapes.items():
        for target, (path, body) in targets.items():
            request = head("POST", path, host, headers + [f"Content-Length: {len(body)}"]) + body
            with ThreadPoolExecutor(32) as pool:
                statuses = list(pool.map(one, [request] * 500))
            found[f"{shape}: {target}"] = {s: statuses.count(s) for s in set(statuses)}
    after = server.accounts()
    found["accounts stored"] = None if before is None else after - before
    # The app's own call, with what the app sends, beside them.
    connection = server.connection()
    status, _ = common.call(connection, "POST", "/auth/anonymous/register", body=json.loads(register))
    connection.close()
    found["the app's registration"] = status
    return found


def bodies(server, token, watch):
    found = {}
    get = head("GET", "/gameMenu/languages", server.authority, [f"Authorization: Bearer {token}"])
    for method in ("OPTIONS", "HEAD"):
        path = "/gameMenu/languages"
        sock = server.socket(30)
        sock.sendall(head(method, path, server.authority, ["Content-Length: 100"]) + b" " * 20)
        time.sleep(6)
        try:
            sock.sendall(get)
        except OSError as error:
            found[f"{method}, 100 announced and 20 sent, a GET 6 s later: sending it"] = type(error).__name__
        found[f"{method}, 100 announced and 20 sent, a GET 6 s later"] = replies(sock)
        sock.close()

        sock = server.socket(30)
        started = time.monotonic()
        sock.sendall(head(method, path, server.authority, ["Content-Length: 20000000"]) + b" " * 1000000)
        found[f"{method} announcing 20 MB and sending 1 MB"] = read_status(sock)[0]
        found[f"{method} announcing 20 MB: answered after (s)"] = round(time.monotonic() - started, 2)
        sock.close()

        sock = server.socket(30)
        sock.sendall(head(method, path, server.authority, ["Transfer-Encoding: chunked"]) + b"zz\r\n" + get)
        found[f"{method} with a broken chunk and a GET after it"] = replies(sock)
        sock.close()
    return found


def trailers(server, token, watch):
    fields = "a:\r\n" * 15_000
    def request(*headers):
        return (head("GET", "/gameMenu/profile", server.authority,
                     [f"Authorization: Bearer {token}", "Transfer-Encoding: chunked", *headers])
                + f"2\r\n{{}}\r\n0\r\n{fields}\r\n".encode())

    found = {"request bytes": len(request())}
    for count, kept_open in ((1000, False), (1500, True)):
        # One that is left open asks to end after its reply, so that the server holds it while it lingers.
        sent = request("Connection: close") if kept_open else request()
        sockets, refused = connect_many(server, count, sent)
        statuses = {}
        for sock in sockets:
            sock.settimeout(30)
            status = read_status(sock)[0]
            statuses[status] = statuses.get(status, 0) + 1
            if not kept_open:
                sock.close()
        if kept_open:
            watch.over.wait(10)
        for sock in sockets:
            sock.close()
        label = "left open" if kept_open else "closed"
        found[f"{count} {label}: replies"] = statuses
        found[f"{count} {label}: refused"] = refused
    return found


def sockets_of(pid):
    found = set()
    try:
        for fd in os.listdir(f"/proc/{pid}/fd"):
            try:
                link = os.readlink(f"/proc/{pid}/fd/{fd}")
            except OSError:
                continue
            if link.startswith("socket:"):
                found.add(link)
    except OSError:
        pass
    return found


def descends_from(pid, ancestor):
    for _ in range(64):
        if pid == ancestor:
            return True
        try:
            with open(f"/proc/{pid}/status") as status:
                pid = next(int(line.split()[1]) for line in status if line.startswith("PPid:"))
        except (OSError, StopIteration):
            return False
        if pid <= 1:
            return False
    return False


def translations(server, token, watch):
    if not server.pid:
        return {"skipped": "needs the server's process"}
    held = [server.socket(30) for _ in range(20)]
    time.sleep(0.5)  # for the server to take them
    theirs = sockets_of(server.pid)
    stop = threading.Event()
    seen = {}

    def look():
        # The pipeline's processes live some tens of milliseconds each, so every one is read as soon as it is found.
        while not stop.is_set():
            for name in os.listdir("/proc"):
                pid = int(name) if name.isdigit() else 0
                if not pid or pid == server.pid or pid in seen or not descends_from(pid, server.pid):
                    continue
                try:
                    with open(f"/proc/{pid}/environ", "rb") as environ:
                        variables = environ.read().split(b"\0")
                    with open(f"/proc/{pid}/limits") as limits:
                        files = next(line.split()[3] for line in limits if line.startswith("Max open files"))
                    with open(f"/proc/{pid}/comm") as comm:
                        command = comm.read().strip()
                except (OSError, StopIteration):
                    continue
                sockets = sockets_of(pid)
                seen[pid] = (command, len(sockets), len(sockets & theirs),
                             any(each.startswith(b"G_SLICE=") for each in variables), files)

    looker = threading.Thread(target=look, daemon=True)
    looker.start()
    replies = {}
    for word in ("elefantes", "bicicletas", "murciélago", "ordenador", "zanahoria", "paraguas"):
        connection = server.connection()
        status, body = common.call(connection, "POST", "/wordExplorer/translateWord", token,
                                   {"TargetLanguageShortName": "es", "OriginLanguageShortName": "en", "Word": word})
        connection.close()
        replies[word] = json.loads(body)["WordTranslated"] if status == 200 else status
    time.sleep(0.5)
    stop.set()
    looker.join()
    for sock in held:
        sock.close()
    kinds = {}
    for command, *_ in seen.values():
        kinds[command] = kinds.get(command, 0) + 1
    return {"translated": replies, "server's sockets": len(theirs), "processes seen": len(seen), "their kinds": kinds,
            "holding a socket": sum(each[1] > 0 for each in seen.values()),
            "holding one of the server's": sum(each[2] > 0 for each in seen.values()),
            "with G_SLICE": sum(each[3] for each in seen.values()),
            "their limits of open files": sorted({each[4] for each in seen.values()})}


def photos(server, token, watch):
    return pictures(server, token, watch, 6000, 4000, 3)


TRIES = {"ranges": ranges, "chunk-framing": chunk_framing, "uploads": uploads, "slow-readers": slow_readers,
         "recognition": recognition, "synthesis": synthesis,
         "longest-syntheses": longest_syntheses, "pictures": pictures, "photos": photos,
         "protocol": protocol,
         "handshakes": handshakes, "strangers": strangers, "bodies": bodies, "fat-heads": fat_heads, "full-heads": full_heads,
         "half-handshakes": half_handshakes, "forms": forms, "idle": idle, "trailers": trailers,
         "whole-hellos": whole_hellos, "tls-kept": tls_kept, "unread-maps": unread_maps, "read-maps": read_maps,
         "translations": translations}
# Tries that want a TLS server.
ON_TLS = {"handshakes", "half-handshakes", "whole-hellos", "tls-kept"}
# The limits of open files that the server is started with for a try, when not this process's.
FILES = {"half-handshakes": [None, (256, 256)], "whole-hellos": [None, (256, 256)], "unread-maps": [(256, 256)]}


def run(name, server, tls_server, memory_cap, label=""):
    token = common.register(server)
    memory = server.memory()
    print(f"== {name}{label} on {server.url}; load average {common.load_average()}, {os.cpu_count()} cores"
          + (f"; RSS at start {memory[0] // common.MB} MB" if memory else ""), flush=True)
    with common.Watch(server, token, memory_cap, period=0.5) as watch:
        started = time.monotonic()
        if name == "protocol":
            found = protocol(server, token, watch, tls_server)
        else:
            found = TRIES[name](server, token, watch)
        seconds = time.monotonic() - started
    figures = watch.figures()
    figures.update(common.idle_memory(server))
    print(json.dumps({"try": name + label, "seconds": round(seconds, 1), **found, **figures}, default=str), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tries", nargs="*", help="which tries; all when none")
    parser.add_argument("--server", help="a running server, such as http://127.0.0.1:8470")
    parser.add_argument("--pid", type=int, help="its process, for its memory")
    parser.add_argument("--tls-server", help="a running TLS server, for the tries that need one")
    parser.add_argument("--tls-pid", type=int)
    parser.add_argument("--binary", default=common.DEFAULT_BINARY, help="the server to start for each try")
    parser.add_argument("--memory-cap", type=float, default=3, help="GB of resident memory that stop a try")
    options = parser.parse_args()
    cap = options.memory_cap * common.GB
    unknown = [name for name in options.tries if name not in TRIES]
    if unknown:
        parser.error(f"no such try: {', '.join(unknown)}")
    common.raise_file_limit()
    for name in options.tries or list(TRIES):
        if options.server:
            server = common.Server(options.server, options.pid)
            tls_server = options.tls_server and common.Server(options.tls_server, options.tls_pid)
            run(name, tls_server if name in ON_TLS else server, tls_server, cap)
            continue
        _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        # The idle try, at a desktop's usual limit that the server may raise, and at one that it may not; the
        # translations at the usual limit, which the server's children should have rather than the one it raised.
        limits = {"idle": [(1024, hard), (1024, 1024)], "translations": [(1024, hard)]}
        for files in limits.get(name) or FILES.get(name, [None]):
            started = []
            try:
                server = common.Server.start(options.binary, tls=name in ON_TLS, files=files)
                started.append(server)
                tls_server = None
                if name == "protocol":
                    tls_server = common.Server.start(options.binary, tls=True)
                    started.append(tls_server)
                run(name, server, tls_server, cap, f" at {files[0]}:{files[1]} files" if files else "")
            finally:
                for each in started:
                    each.stop()


if __name__ == "__main__":
    main()
