#!/bin/bash
# A throw-away PostgreSQL server for the school tests: Debian's postgresql-15
# run as the user postgres on a cluster in FOLDER, listening only on a socket
# in FOLDER, its output in FOLDER/server.log, in its own process group.
#
#   TestServer.sh start FOLDER   makes and starts it (or notes in
#                                FOLDER/unavailable why it cannot)
#   TestServer.sh stop FOLDER    stops it and removes FOLDER, keeping the
#                                server's log beside it as FOLDER.log
#   TestServer.sh kill FOLDER    ends the server and every backend at once
#                                with SIGKILL, as a power cut would
#   TestServer.sh restart FOLDER starts a killed server again (it recovers
#                                from its write-ahead log)
set -euo pipefail
command=$1
folder=$2
bin=/usr/lib/postgresql/15/bin

stop() {
  if [ -f "$folder/data/postmaster.pid" ]; then
    runuser -u postgres -- "$bin/pg_ctl" -D "$folder/data" -m immediate -w -t 30 stop >/dev/null 2>&1 || true
  fi
  if [ -f "$folder/server.log" ]; then cp "$folder/server.log" "$folder.log"; fi
  rm -rf "$folder"
}

run() {
  runuser -u postgres -- setsid "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
    -o "-k $folder -c listen_addresses= -c max_connections=60 -c fsync=off" start >/dev/null
}

case $command in
  kill)
    pid=$(head -1 "$folder/data/postmaster.pid")
    group=$(ps -o pgid= -p "$pid" | tr -d ' ')
    kill -KILL -- "-$group"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    ;;
  restart)
    run
    ;;
  start)
    stop
    mkdir -p "$folder"
    if [ "$(id -u)" -ne 0 ] || ! id postgres >/dev/null 2>&1 || [ ! -x "$bin/initdb" ]; then
      echo "The school tests need root, the user postgres and $bin (postgresql-15)." > "$folder/unavailable"
      exit 0
    fi
    chown postgres "$folder"
    chmod 700 "$folder"
    runuser -u postgres -- "$bin/initdb" -D "$folder/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 \
      >"$folder/initdb.log" 2>&1
    # The superuser postgres needs no password on the socket; every other
    # role gives its password (the class roles' come from a ~/.pgpass line).
    printf 'local all postgres trust\nlocal all all scram-sha-256\n' > "$folder/data/pg_hba.conf"
    run
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: $0 start|stop|kill|restart FOLDER" >&2
    exit 2
    ;;
esac
