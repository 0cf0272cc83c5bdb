#!/usr/bin/env python3
"""A minute of the app's ordinary calls from many clients at once, against a server on loopback.

  tools/hostile/load.py                 starts build/release/bin/velquor-server, plain and then with TLS
  tools/hostile/load.py --tls-only      only with TLS (a certificate made for the run, which the clients trust)
  tools/hostile/load.py --server URL    a server that is already running; --pid PID adds its memory

Each client is a process with an account of its own and one kept connection, which it opens again when the server ends
it; it makes the calls of a mix of the app's screens in turn until the time is up. Prints the calls, the errors (any
reply but a 200, and failed connections) and the server's memory."""

import argparse
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402


def client(arguments):
    url, certificate, seconds, start_at = arguments
    server = common.Server(url, certificate=certificate)
    token = common.register(server)
    calls = 0
    errors = {}
    connection = None
    while time.monotonic() < start_at:
        time.sleep(0.01)
    end_at = start_at + seconds
    while time.monotonic() < end_at:
        method, path, body = common.APP_CALLS[calls % len(common.APP_CALLS)]
        try:
            connection = connection or server.connection(timeout=30)
            status, _ = common.call(connection, method, path, token, body)
            if status != 200:
                errors[status] = errors.get(status, 0) + 1
        except Exception as error:
            errors[type(error).__name__] = errors.get(type(error).__name__, 0) + 1
            connection.close()
            connection = None
        calls += 1
    if connection:
        connection.close()
    return calls, errors


def run(server, clients, seconds):
    start_at = time.monotonic() + 5  # time for every client to register first
    average_before = common.load_average()
    with multiprocessing.Pool(clients) as pool:
        results = pool.map(client, [(server.url, server.certificate, seconds, start_at)] * clients)
    calls = sum(result[0] for result in results)
    errors = {}
    for _, some in results:
        for kind, count in some.items():
            errors[kind] = errors.get(kind, 0) + count
    memory = server.memory()
    print(f"{server.url}: {clients} clients, {seconds} s: {calls} calls, {sum(errors.values())} errors {errors or ''}"
          f"; load average {average_before} before, {common.load_average()} after, {os.cpu_count()} cores"
          + (f"; server RSS {memory[0] // common.MB} MB, peak {memory[1] // common.MB} MB" if memory else ""),
          flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--server", help="the address of a running server, such as http://127.0.0.1:8470")
    parser.add_argument("--pid", type=int, help="the running server's process, for its memory")
    parser.add_argument("--certificate", help="the certificate that a running TLS server shows")
    parser.add_argument("--binary", default=common.DEFAULT_BINARY, help="the server to start")
    parser.add_argument("--tls-only", action="store_true")
    parser.add_argument("--plain-only", action="store_true")
    parser.add_argument("--clients", type=int, default=64)
    parser.add_argument("--seconds", type=float, default=60)
    options = parser.parse_args()
    options.seconds = min(options.seconds, 600)
    if options.server:
        run(common.Server(options.server, options.pid, certificate=options.certificate), options.clients,
            options.seconds)
        return
    kinds = [False] if options.plain_only else [True] if options.tls_only else [False, True]
    for tls in kinds:
        server = common.Server.start(options.binary, tls=tls)
        try:
            run(server, options.clients, options.seconds)
        finally:
            server.stop()


if __name__ == "__main__":
    main()
