"""Proves what each request of the application does and which number it gets, who may ask, and that
the log holds nothing of a record.
usage: tests/support/isolated python3 test_protocol.py BUILD_FOLDER"""

import json
import re
import socket
import sqlite3
import stat
import subprocess
import threading
import time
import unittest

from service import PROGRAM, USER, Client, Service, new_folder, run


class Requests(unittest.TestCase):
    def setUp(self):
        self.service = self.enterContext(Service())
        self.client = Client(self.service)
        self.addCleanup(self.client.connection.close)

    def test_records_come_back_as_they_went_in(self):
        memo = "\"\\/\b\f\n\r\t\u0001é\U0001f600' + %41 &"
        self.assertEqual(self.client.insert(User="a", Memo=memo, UserGroupID=-5, ShopID=str(2**31 - 1)), 0)
        expected = {"ID": 1, "ShopID": 2**31 - 1, "UserGroupID": -5, "User": "a", "Password": "p",
                    "Memo": memo}
        self.assertEqual(self.client.select("ID=1"), [expected])
        self.assertEqual(self.client.update(ID="1", User="b", Memo="z" * 65535), 0)
        self.assertEqual(self.client.select("User='b'")[0]["Memo"], "z" * 65535)
        self.assertEqual([self.client.delete("ID=1"), self.client.delete("ID = 1")], [(0, 200), (3, 404)])
        self.assertEqual(self.client.delete("User='b'"), (0, 200))
        self.assertEqual(self.client.select("1=1"), [])
        self.assertEqual(self.client.insert(User="c"), 0)
        self.assertEqual(self.client.select("1=1")[0]["ID"], 2, "a key is not given twice")

    def test_names_are_there_once_by_their_bytes(self):
        for table, column in (("User", "User"), ("UserGroup", "Name")):
            self.assertEqual([self.client.insert(table, **{column: name}) for name in ("a", "A", "a", "a ")],
                             [0, 0, 4, 0])
            self.assertEqual(self.client.update(table, **{"ID": "2", column: "a"}), 0, "a rename is not tested")
        self.assertEqual([self.client.insert("Stock"), self.client.insert("Stock")], [0, 0])

    def test_bodies_that_are_no_record(self):
        whole = json.dumps(USER)
        bodies = ["", "{}", "[]", "null", "1", whole[:-1], whole + "x", whole + whole, f"[{whole}]",
                  json.dumps(USER | {"More": ""}), json.dumps({k: USER[k] for k in list(USER)[1:]}),
                  whole[:-1] + ',"Memo":""}', whole.replace("Memo", "memo")]
        for column, value in [("ID", ""), ("ID", "a"), ("ID", "1.0"), ("ID", 1.5), ("ID", True), ("ID", None),
                              ("ShopID", "2147483648"), ("ShopID", -2**31 - 1), ("ShopID", " 1"), ("ShopID", []),
                              ("User", 1), ("User", None), ("User", {}), ("User", "\0"), ("Memo", "z" * 65536),
                              ("Memo", "é" * 32768)]:
            bodies.append(json.dumps(USER | {column: value}))
        bodies += [whole.replace('"u"', '"\xff"').encode("latin1"), whole.replace('"u"', '"\\ud800"'),
                   whole.replace('"u"', '"a\nb"'), json.dumps(USER | {"User": "é"}, ensure_ascii=False).encode()[:-1]]
        for body in bodies:
            self.assertEqual(self.client.number("/records/User?OPERATION=INSERT", body), (1, 400), body[:99])
        self.assertEqual(self.client.insert(ID="1"), 1)
        self.assertEqual(self.client.update(ID="0"), 1)
        self.assertEqual(self.client.update(ID="7"), 3)
        self.assertEqual(self.client.select("1=1"), [])

    def test_addresses_that_are_none(self):
        long = "ID=" + "1" * 40_000
        for target, expected in [("/records/Nothing?OPERATION=INSERT", (1, 404)), ("/", (1, 404)),
                                 ("/records/sqlite_sequence?OPERATION=DELETE&CLAUSE=name='a'", (1, 404)),
                                 ("/records/user?OPERATION=INSERT", (1, 404)),
                                 ("/records/User", (1, 400)), ("/records/User?OPERATION=DROP", (1, 400)),
                                 ("/records/User?OPERATION=DELETE", (1, 400)),
                                 ("/records/User?OPERATION=INSERT&CLAUSE=1=1", (1, 400)),
                                 ("/records/User?OPERATION=DELETE&OPERATION=INSERT&CLAUSE=ID=1", (1, 400)),
                                 ("/records/User?CLAUSE=ID=1&OPERATION=DELETE", (1, 400)),
                                 ("/records/User?OPERATION=DELETE&CLAUSE=" + long, (2, 400)),
                                 ("/records/User?OPERATION=DELETE&CLAUSE=ID=1&CLAUSE=ID=2", (2, 400)),
                                 ("/records/User?OPERATION=DELETE&CLAUSE=ID=1&FROM=0&STEP=1", (2, 400))]:
            self.assertEqual(self.client.number(target), expected, target[:99])
        for method in ("GET", "PUT", "DELETE", "OPTIONS"):
            self.assertEqual(self.client.number("/records/User?OPERATION=INSERT", method=method), (1, 405))
        self.assertEqual(self.client.select("1=1", table="Nothing")[0], "1")
        # A "+" is a plus and an escape is read once.
        self.client.insert(User="a+b%2541")
        self.assertEqual(self.client.request("/records/User?OPERATION=SELECT&CLAUSE=User='a+b%252541'")[1][:15],
                         b'{"RESULT":[{"ID')
        for size in (70_000, 3_000_000):  # past every limit, and the client hears of it
            client = Client(self.service)
            self.assertEqual(client.number("/records/User?OPERATION=DELETE&CLAUSE=" + "x" * size), (1, 414))
            self.assertEqual(client.number("/records/User?OPERATION=INSERT", b"x" * max(size * 20, 3_000_000)),
                             (1, 413))
            self.assertEqual(client.select("x" * size)[0], "1")

    def test_expected_bodies_and_kept_connections(self):
        raw = socket.create_connection(("127.0.0.1", self.service.port), timeout=10)
        self.addCleanup(raw.close)
        body = json.dumps(USER).encode()
        head = ("POST /records/User?OPERATION=INSERT HTTP/1.1\r\nHost: a\r\nAuthorization: "
                f"{self.client.headers['Authorization']}\r\nContent-Length: {len(body)}\r\n")
        raw.sendall(head.encode() + b"Expect: 100-continue\r\n\r\n")
        self.assertEqual(raw.recv(100), b"HTTP/1.1 100 Continue\r\n\r\n")
        second = head.encode() + b"\r\n" + body
        raw.sendall(body + second + second[:70])  # and the next before the reply
        replies = b""
        while replies.count(b"HTTP/1.1") < 2 or not replies.endswith(b"\n"):
            replies += raw.recv(4096)
        self.assertEqual(re.findall(rb"\r\n\r\n(\d)", replies), [b"0", b"4"])

    def test_what_is_not_http_gets_no_reply(self):
        for bytes_ in (b"HELLO\r\n\r\n", b"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03" + b"a" * 200, b"\0" * 99):
            with socket.create_connection(("127.0.0.1", self.service.port), timeout=10) as raw:
                raw.sendall(bytes_)
                self.assertEqual(raw.recv(100), b"")

    def test_the_log_has_a_line_for_each_request_and_nothing_of_a_record(self):
        self.client.insert(User="confidential", Password="confidential")
        self.client.select("Memo='confidential'")
        self.client.delete("Memo=confidential")
        Client(self.service, "writer", "confidential").select("1=1")
        Client(self.service, "confidential\nx", "confidential").select("1=1")
        Client(self.service, None).number("/records/confidential?OPERATION=confidential")
        lines = self.service.log().splitlines()
        shape = r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (writer|-) (INSERT|SELECT|DELETE|-) (User|-) \d \d+\.\dms"
        for line in lines:
            self.assertRegex(line, f"^{shape}$")
        self.assertEqual([line.split()[4] for line in lines], list("002666"))

    def test_health_and_metrics(self):
        anybody = Client(self.service, None)
        self.assertEqual(anybody.request("/records/healthz", method="GET"), (200, b""))
        self.assertEqual(anybody.request("/records/metrics", method="GET")[0], 401)
        self.client.insert()
        text = self.client.request("/records/metrics", method="GET")[1].decode()
        self.assertIn('requests_total{operation="INSERT",status="0"} 1\n', text)
        for line in text.splitlines():
            self.assertRegex(line, r'^(# (HELP|TYPE) \w+ .*|\w+(\{operation="[A-Z-]+",status="\d"\})? [\d.]+)$')


class Access(unittest.TestCase):
    def test_roles_and_passwords(self):
        with Service() as service:
            reader = Client(service, "reader", "hidden")
            self.assertEqual([reader.insert(), reader.update(ID="1"), reader.delete("ID=1")[0]], [6, 6, 6])
            self.assertEqual(reader.select("1=1"), [])
            for account, password in ((None, ""), ("writer", "hidden"), ("writer", ""), ("nobody", "secret")):
                began = time.monotonic()
                client = Client(service, account, password)
                self.assertEqual(client.number("/records/User?OPERATION=INSERT", json.dumps(USER)), (6, 401))
                if account:
                    self.assertGreater(time.monotonic() - began, 0.45)
                self.assertEqual(client.select("1=1")[0], "6")
            writer = Client(service)
            for header in ("Basic !!!", "Bearer x", "Basic", "Basic " + "QQ" * 9000):
                self.assertEqual(writer.number("/records/User?OPERATION=INSERT",
                                               headers={"Authorization": header})[1], 401)
                writer = Client(service)
            self.assertEqual(writer.number("/records/User?OPERATION=DELETE&CLAUSE=ID=1",
                                           headers={"Origin": "http://localhost"}), (6, 403))
            self.assertEqual(writer.insert(), 0)

    def test_guessing_is_slowed_for_the_guesser(self):
        target = "/records/User?OPERATION=SELECT&CLAUSE=1=1"
        guesser = {"X-Forwarded-For": "10.0.0.2, 10.0.0.1"}  # the first one is what the client claims

        with Service("--behind-proxy") as service:
            known = Client(service, "reader", "hidden")
            self.assertEqual(known.request(target, headers=guesser)[0], 200)
            threads = [threading.Thread(target=lambda: Client(service, "writer", "x").request(target, headers=guesser))
                       for _ in range(8)]
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
            self.assertEqual(Client(service).request(target, headers=guesser)[0], 429)
            self.assertEqual(known.request(target, headers=guesser)[0], 200)
            self.assertEqual(Client(service).request(target, headers={"X-Forwarded-For": "10.0.0.2"})[0], 200)
            self.assertEqual(Client(service).request(target, headers=guesser)[0], 200,
                             "a password that was checked elsewhere is known")

    def test_the_first_start_makes_an_account_and_says_it_once(self):
        folder = new_folder()
        def start():
            process = subprocess.Popen([PROGRAM, "serve", "--listen", "127.0.0.1:0"],
                                       env={"XDG_STATE_HOME": str(folder)}, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
            lines = [process.stdout.readline()]
            if "ready" not in lines[0]:
                lines.append(process.stdout.readline())
            process.terminate()
            process.stdout.close()
            self.assertEqual(process.wait(20), 0)
            return lines
        said = start()
        self.assertRegex(said[0], r"http://toolvane:\w{24}@127\.0\.0\.1:\d+/records/$")
        self.assertEqual(len(start()), 1)
        state = folder / "toolvane-records"
        self.assertEqual(sorted(path.name for path in state.iterdir()), ["accounts", "records.sqlite3", "records.sqlite3.lock"])
        for path in [state, *state.iterdir()]:
            self.assertEqual(stat.S_IMODE(path.stat().st_mode) & 0o077, 0, path)
        self.assertNotIn(re.search(r":(\w{24})@", said[0])[1], (state / "accounts").read_text())

    def test_accounts_come_and_go_while_it_serves(self):
        with Service() as service:
            file = service.folder / "accounts"
            kept = Client(service)
            self.assertEqual(kept.insert(), 0)
            self.assertEqual(run("account", "list", "--accounts", file).stdout, "reader reader\nwriter writer\n")
            self.assertEqual(run("account", "remove", "writer", "--accounts", file).returncode, 0)
            self.assertNotEqual(run("account", "remove", "writer", "--accounts", file).returncode, 0)
            run("account", "add", "new.one", "--role", "writer", "--accounts", file, input="p:a ß\n")
            time.sleep(1.1)
            self.assertEqual(kept.insert(User="late"), 6)
            self.assertEqual(Client(service, "new.one", "p:a ß").insert(User="new"), 0)
        for arguments in (["add", "a:b", "--role", "writer"], ["add", "a", "--role", "king"], ["add", "a"], ["rename", "a"]):
            self.assertEqual(run("account", *arguments, "--accounts", file, input="x\n").returncode, 64)
        self.assertNotEqual(run("account", "add", "a", "--role", "writer", "--accounts", file, input="\n").returncode, 0)

    def test_refuses_to_start(self):
        folder = new_folder()
        place = ["--database", f"sqlite:{folder}/r", "--accounts", folder / "a"]
        for arguments, words in [(["--listen", "0.0.0.0:0"], "--behind-proxy"), (["--listen", "[::]:0"], "--tls-cert"),
                                 (["--listen", "nowhere:1"], "--listen"), (["--tls-key", "x"], "--tls-certificate"),
                                 (["--base", "x"], "--base"), (["--database", "other:x"], "--database"), (["--x"], "x")]:
            refused = run("serve", *place, *arguments)
            self.assertEqual(refused.returncode, 64, refused)
            self.assertIn(words, refused.stderr)
        with Service() as service:
            again = run("serve", "--listen", "127.0.0.1:0", "--database", f"sqlite:{service.database}")
            self.assertIn("another service", again.stderr)
            link = folder / "link"
            link.symlink_to(service.database)
            again = run("serve", "--listen", "127.0.0.1:0", "--database", f"sqlite:{link}", "--accounts", folder / "a")
            self.assertIn("another service", again.stderr)
            other = run("serve", *place, "--listen", f"127.0.0.1:{service.port}")
            self.assertIn("in use", other.stderr)


class Database(unittest.TestCase):
    def refuses(self, service, client):
        """Whether every request is answered with "not now", and the file stays as it is."""
        before = service.database.read_bytes()
        self.assertEqual(client.insert(User="more"), 5)
        self.assertEqual(client.select("1=1")[0], "5")
        self.assertEqual(client.request("/records/healthz", method="GET")[0], 503)
        self.assertEqual(service.database.read_bytes(), before)
        self.assertIn(" database: ", service.log())

    def test_made_by_a_newer_version_or_no_database_at_all(self):
        for spoil in (lambda file: sqlite3.connect(file).execute("PRAGMA user_version=2").connection.close(),
                      lambda file: file.write_bytes(b"SQLite format 3\0" + b"\x10" * 5000),
                      lambda file: file.write_bytes(b"a letter to a friend " * 900),
                      lambda file: sqlite3.connect(file).execute("CREATE TABLE User(ID, Other)").connection.close()):
            folder = new_folder()
            spoil(folder / "records.sqlite3")
            with Service(folder=folder) as service:
                client = Client(service)
                self.refuses(service, client)
                service.database.unlink()  # and it goes on once there is a good one
                client.insert(User="a")
                self.assertEqual(len(client.select("1=1")), 1)

    def test_damage_in_the_middle(self):
        with Service() as service:
            client = Client(service)
            for i in range(50):
                client.insert(User=f"{i}", Memo="m" * 2000)
        data = bytearray(service.database.read_bytes())
        data[4096 * 3:] = b"\xa5" * (len(data) - 4096 * 3)
        service.database.write_bytes(data)
        with Service(folder=service.folder) as service:
            self.assertEqual(Client(service).select("1=1")[0], "5")

    def test_locks_from_outside(self):
        with Service() as service:
            client = Client(service)
            self.assertEqual(client.insert(), 0)
            other = sqlite3.connect(service.database, isolation_level=None)
            other.execute("BEGIN IMMEDIATE")
            self.assertEqual(client.insert(User="refused"), 5)
            self.assertEqual(len(client.select("1=1")), 1, "readers go on")
            other.execute("ROLLBACK")
            self.assertEqual(client.insert(User="v"), 0)
            self.assertEqual([row["User"] for row in client.select("1=1")], ["u", "v"])
            other.close()

    def test_a_database_of_the_application_can_be_served(self):
        folder = new_folder()
        with sqlite3.connect(folder / "records.sqlite3") as made:
            made.execute("CREATE TABLE UserGroup(ID INTEGER PRIMARY KEY AUTOINCREMENT,ShopID INTEGER,Name TEXT,Permission TEXT,Memo TEXT)")
            made.execute("INSERT INTO UserGroup(ShopID,Name) VALUES(0,'g')")
        made.close()
        with Service(folder=folder) as service:
            client = Client(service)
            self.assertEqual(client.select("1=1", table="UserGroup"),
                             [{"ID": 1, "ShopID": 0, "Name": "g", "Permission": None, "Memo": None}])
            self.assertEqual(client.insert("UserGroup"), 4)

    def test_replies_of_more_than_64_MiB_are_asked_for_in_pages(self):
        with Service() as service:
            client = Client(service)
            with sqlite3.connect(service.database) as database:
                database.executemany("INSERT INTO Stock(ShopID,UserGroupID,User,Password,Memo) VALUES(0,0,'','',?)",
                                     [("z" * 60000,)] * 1200)
            database.close()
            self.assertRegex(client.select("1=1", table="Stock"), "^5 .*pages")
            self.assertEqual(len(client.select("1=1", table="Stock", page="&FROM=0&STEP=98")), 100)


if __name__ == "__main__":
    unittest.main(verbosity=2)
