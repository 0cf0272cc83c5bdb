"""What the load client and the hostile tries share: a server to talk to, an account, the app's calls, the server's
memory and a watch on how long an app call waits while a try runs."""

import http.client
import json
import os
import re
import resource
import shutil
import socket
import sqlite3
import ssl
import struct
import subprocess
import tempfile
import threading
import time
import uuid
import zlib
from urllib.parse import urlsplit

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_BINARY = os.path.join(ROOT, "build", "release", "bin", "velquor-server")
GB = 1024**3
MB = 1024**2


class Server:
    """A server on loopback: one that this process starts (and ends), or one given by its address and its process."""

    def __init__(self, url, pid=None, process=None, folder=None, certificate=None):
        parts = urlsplit(url)
        self.url = url
        self.host = parts.hostname
        self.port = parts.port
        # What its requests name in `Host`: the address and the port that it listens on.
        self.authority = f"{self.host}:{self.port}"
        self.is_tls = parts.scheme == "https"
        self.pid = pid
        self.process = process
        self.folder = folder
        self.certificate = certificate

    @staticmethod
    def start(binary=DEFAULT_BINARY, tls=False, extra=(), files=None):
        """`files`: the soft and hard limits of open files that the server starts with, if not this process's."""
        folder = tempfile.mkdtemp(prefix="velquor-hostile-")
        options = [binary, "--port", "0", "--data-dir", os.path.join(folder, "data")]
        certificate = None
        if tls:
            certificate, key = make_certificate(folder)
            options += ["--certificate", certificate, "--key", key]
        limit = (lambda: resource.setrlimit(resource.RLIMIT_NOFILE, files)) if files else None
        process = subprocess.Popen(options + list(extra), stdout=subprocess.PIPE, text=True, preexec_fn=limit)
        line = process.stdout.readline()
        found = re.search(r"(https?://127\.0\.0\.1:\d+)", line)
        if not found:
            process.kill()
            raise RuntimeError(f"The server did not start: {line!r}")
        return Server(found.group(1), process.pid, process, folder, certificate)

    def stop(self):
        if self.process:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def open_files(self):
        """How many files it has open, and its soft limit of them."""
        try:
            count = len(os.listdir(f"/proc/{self.pid}/fd"))
            with open(f"/proc/{self.pid}/limits") as limits:
                soft = next(int(line.split()[3]) for line in limits if line.startswith("Max open files"))
            return count, soft
        except (OSError, StopIteration, TypeError):
            return None


    def accounts(self):
        """How many accounts the server has stored, or None when its database is not known."""
        if not self.folder:
            return None
        database = sqlite3.connect(os.path.join(self.folder, "data", "server.sqlite"))
        try:
            return database.execute("SELECT COUNT(*) FROM accounts").fetchone()[0]
        finally:
            database.close()

    def memory(self):
        """Resident and peak resident bytes, or None when there is no process to read."""
        if not self.pid:
            return None
        try:
            with open(f"/proc/{self.pid}/status") as status:
                text = status.read()
        except OSError:
            return None
        kib = {key: int(value) * 1024 for key, value in re.findall(r"^(VmRSS|VmHWM):\s+(\d+) kB", text, re.M)}
        return kib.get("VmRSS", 0), kib.get("VmHWM", 0)

    def context(self):
        """TLS for the app's calls: trusting the self-made certificate when there is one."""
        if not self.is_tls:
            return None
        if self.certificate:
            return ssl.create_default_context(cafile=self.certificate)
        context = ssl.create_default_context()
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE
        return context

    def connection(self, timeout=30):
        if self.is_tls:
            return http.client.HTTPSConnection(self.host, self.port, timeout=timeout, context=self.context())
        return http.client.HTTPConnection(self.host, self.port, timeout=timeout)

    def socket(self, timeout=30, tls=None, receive_buffer=None):
        """A raw connection, for what an ordinary client would not send. A small receive buffer makes a slow reader."""
        raw = socket.socket()
        if receive_buffer:
            raw.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
        raw.settimeout(timeout)
        raw.connect((self.host, self.port))
        if tls if tls is not None else self.is_tls:
            return unverified_context().wrap_socket(raw, server_hostname=self.host)
        return raw


_UNVERIFIED = []


def unverified_context():
    """One TLS context for every raw connection of a process, trusting any certificate: making one reads the system's
    certificates, which takes longer than the handshake."""
    if not _UNVERIFIED:
        context = ssl.create_default_context()
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE
        _UNVERIFIED.append(context)
    return _UNVERIFIED[0]


def make_certificate(folder):
    certificate = os.path.join(folder, "certificate.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days",
         "30", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
         certificate],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return certificate, key


def call(connection, method, path, token=None, body=None, headers=None):
    """One request on a kept connection; returns the status and the body."""
    sent = {"Content-Type": "application/json"} if body is not None else {}
    if token:
        sent["Authorization"] = f"Bearer {token}"
    sent.update(headers or {})
    data = json.dumps(body).encode() if isinstance(body, (dict, list)) else body
    connection.request(method, path, body=data, headers=sent)
    reply = connection.getresponse()
    return reply.status, reply.read()


def register(server):
    """A new anonymous account's access token."""
    connection = server.connection()
    try:
        status, body = call(connection, "POST", "/auth/anonymous/register",
                            body={"OriginLanguageCode": "en", "TimeZoneOffset": 0, "DeviceId": str(uuid.uuid4())})
        if status != 200:
            raise RuntimeError(f"Registering failed with {status}: {body[:200]!r}")
        return json.loads(body)["AccessToken"]
    finally:
        connection.close()


# The app's ordinary calls, which need an account and change nothing.
APP_CALLS = [
    ("GET", "/gameMenu/profile", None),
    ("POST", "/gameMenu/cities", {}),
    ("GET", "/gameMenu/languages", None),
    ("POST", "/gameMenu/getDefaultProfilePictures", {}),
    ("POST", "/gameMenu/pingOnline", {}),
]


def multipart(fields, file_bytes, file_name="picture.png", content_type="image/png"):
    boundary = uuid.uuid4().hex
    parts = []
    for name, value in fields.items():
        parts.append(f'--{boundary}\r\nContent-Disposition: form-data; name="{name}"\r\n\r\n{value}\r\n'.encode())
    parts.append(f'--{boundary}\r\nContent-Disposition: form-data; name="File"; filename="{file_name}"\r\n'
                 f"Content-Type: {content_type}\r\n\r\n".encode() + file_bytes + b"\r\n")
    parts.append(f"--{boundary}--\r\n".encode())
    return b"".join(parts), f"multipart/form-data; boundary={boundary}"


def png(width, height, rows, channels=4):
    """A PNG of one, three or four channels (grey, colour, with transparency) from a function of the row number to its
    bytes, compressed a row at a time so that a large picture never needs its pixels in memory."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    deflate = zlib.compressobj(9)
    compressed = [deflate.compress(b"\0" + rows(y)) for y in range(height)]
    compressed.append(deflate.flush())
    header = struct.pack(">IIBBBBB", width, height, 8, {1: 0, 3: 2, 4: 6}[channels], 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", b"".join(compressed)) + chunk(b"IEND", b"")


def upload_picture(server, token, picture):
    body, content_type = multipart({}, picture)
    connection = server.connection(timeout=120)
    try:
        return call(connection, "POST", "/gameMenu/uploadProfilePicture", token, body, {"Content-Type": content_type})
    finally:
        connection.close()


class Watch:
    """While a try runs: an app call once a second, on a new connection as an app that woke up would make it, and the
    server's memory five times a second. Sets `over` when the server passes `memory_cap` resident bytes, so that the
    try stops before it takes the machine down."""

    def __init__(self, server, token, memory_cap=3 * GB, period=1.0):
        self.server = server
        self.token = token
        self.memory_cap = memory_cap
        self.period = period
        self.over = threading.Event()
        self.done = threading.Event()
        self.waits = []
        self.errors = []
        # When each failed call was made, in seconds from the start of the watch.
        self.failed_at = []
        self.peak = 0
        self.threads = []

    def _calls(self):
        first = time.monotonic()
        while not self.done.is_set():
            started = time.monotonic()
            failed = len(self.errors)
            try:
                connection = self.server.connection(timeout=60)
                status, _ = call(connection, "GET", "/gameMenu/profile", self.token)
                connection.close()
                if status != 200:
                    self.errors.append(status)
            except Exception as error:
                self.errors.append(type(error).__name__)
            waited = time.monotonic() - started
            self.waits.append(waited)
            if len(self.errors) > failed:
                self.failed_at.append(round(started - first, 2))
            self.done.wait(max(0.0, self.period - waited))

    def _memory(self):
        while not self.done.is_set():
            memory = self.server.memory()
            if memory:
                self.peak = max(self.peak, memory[0])
                if memory[0] > self.memory_cap:
                    self.over.set()
            self.done.wait(0.2)

    def __enter__(self):
        self.threads = [threading.Thread(target=self._calls, daemon=True),
                        threading.Thread(target=self._memory, daemon=True)]
        for thread in self.threads:
            thread.start()
        return self

    def __exit__(self, *_):
        self.done.set()
        for thread in self.threads:
            thread.join(70)

    def figures(self):
        slowest = max(self.waits) if self.waits else None
        median = sorted(self.waits)[len(self.waits) // 2] if self.waits else None
        return {"app calls": len(self.waits), "slowest app call (s)": round(slowest, 3) if slowest else None,
                "median app call (s)": round(median, 3) if median else None,
                "app call errors": self.errors[:10], "app calls failed": len(self.errors),
                "failed calls made at (s)": self.failed_at[:10],
                "peak RSS (MB)": self.peak // MB,
                "stopped at the memory cap": self.over.is_set()}


def raise_file_limit():
    """So that this process can hold as many connections as a try needs."""
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))


def idle_memory(server, seconds=10):
    """Resident and peak memory after the try's connections are gone and the server has been idle."""
    time.sleep(seconds)
    memory = server.memory()
    if not memory:
        return {}
    return {"RSS after 10 s idle (MB)": memory[0] // MB, "VmHWM (MB)": memory[1] // MB}


def load_average():
    with open("/proc/loadavg") as average:
        return " ".join(average.read().split()[:3])
