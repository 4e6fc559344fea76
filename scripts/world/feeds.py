"""The demo's feeds: live MP3 streams from a real Icecast, and folders of recordings, each with a tone of its own."""
import os
import socket
import subprocess
import urllib.request
from dataclasses import dataclass

from .processes import wait_until


@dataclass(frozen=True)
class Feed:
    mount: str
    icao: str
    city: str
    frequency: str
    position: tuple  # latitude and longitude of the airport, degrees
    tone: int  # Hz; mixed under the speech, tells the feeds apart in a recording
    speech: str


FEEDS = (
    Feed("cyyz_tower", "CYYZ", "Toronto ON - Tower Pearson Intl", "118.70", (43.677, -79.631), 700,
         "Toronto Tower. Air Canada one five six, wind two four zero at eight, runway two four right, cleared to land."),
    Feed("egll_approach", "EGLL", "London - Heathrow Director", "119.72", (51.477, -0.461), 1100,
         "Heathrow Director. Speedbird two seven, descend to altitude three thousand feet, turn left heading one eight zero."),
    Feed("kjfk_tower", "KJFK", "New York NY - Kennedy Tower", "119.10", (40.640, -73.779), 1600,
         "Kennedy Tower. Delta four one two, runway three one left, line up and wait, traffic on a four mile final."),
)

# The recorded chatter that ships with Quillon.
RECORDINGS = {
    "CYYZ_T": ("Charlie golf alpha bravo kilo, contact ground on one two one decimal niner.",
               "Charlie foxtrot lima mike november, wind two four zero at eight, runway two four right, cleared for take off.",
               "Traffic on final, hold short of runway two three."),
    "Kestrune - YPPH_A": ("Victor hotel alpha tango delta, Perth Approach, descend to flight level one two zero.",
                          "Victor hotel kilo zulu papa, expect the visual approach, runway two one.",
                          "All stations, Perth information delta is now current."),
    "Kestrune-Los Angeles-Tower": ("November four two one papa sierra, runway two four left, cleared to land.",
                                   "November eight niner whiskey, traffic holding in position.",
                                   "November six five kilo, taxi via alpha alpha, hold short of runway two five right."),
}

RADIO = "highpass=f=350,lowpass=f=2800,acompressor,volume=1.5"  # the band that a radio passes


def speak(path, speech, voice="en", *encoding):
    wave = path.with_suffix(".speech.wav")
    subprocess.run(["espeak-ng", "-v", voice, "-s", "165", "-w", wave, speech], check=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", wave, "-af", RADIO, "-ac", "1", *encoding, path], check=True)
    wave.unlink()


def make_sound(path, speech, tone, seconds, *encoding):
    """Speech as heard over a radio, mixed with a soft tone."""
    wave = path.with_suffix(".radio.wav")
    speak(wave, speech)
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", "-i", wave, "-f", "lavfi", "-i", f"sine=frequency={tone}:sample_rate=22050",
         "-filter_complex", "[0]apad[s];[1]volume=1.2[t];[s][t]amix=inputs=2:normalize=0", "-t", str(seconds),
         "-ac", "1", *encoding, path], check=True)
    wave.unlink()


def make_recordings(atc_folder):
    for folder, texts in RECORDINGS.items():
        (atc_folder / folder).mkdir(parents=True, exist_ok=True)
        for number, text in enumerate(texts, 1):
            path = atc_folder / folder / f"message {number}.wav"
            if not path.exists():
                make_sound(path, text, 2200 + 100 * number, 4)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def answers(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


CONFIG = """<icecast>
  <limits><clients>50</clients><sources>10</sources><burst-size>8192</burst-size></limits>
  <authentication><source-password>demo</source-password><admin-user>admin</admin-user>
    <admin-password>demo</admin-password></authentication>
  <listen-socket><port>{port}</port><bind-address>127.0.0.1</bind-address></listen-socket>
  <paths><logdir>{folder}</logdir><webroot>/usr/share/icecast2/web</webroot>
    <adminroot>/usr/share/icecast2/admin</adminroot></paths>
  <logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog></logging>
  <security><chroot>0</chroot>{owner}</security>
</icecast>
"""


class FeedServer:
    """Icecast with a live source for every feed."""

    def __init__(self, processes, folder, sounds):
        self.port = free_port()
        self.sources = {}
        folder.mkdir()
        # Icecast refuses to run as root, so it switches to a user who may write its logs.
        owner = "<changeowner><user>nobody</user><group>nogroup</group></changeowner>" if os.geteuid() == 0 else ""
        folder.chmod(0o777)
        config = folder / "icecast.xml"
        config.write_text(CONFIG.format(port=self.port, folder=folder, owner=owner))
        self.server = processes.start("icecast", ["icecast2", "-c", config])
        wait_until("Icecast", lambda: answers(self.port), 10)
        for feed in FEEDS:
            sound = sounds / f"{feed.mount}.mp3"
            if not sound.exists():
                make_sound(sound, feed.speech, feed.tone, 20, "-b:a", "32k")
            self.start_source(processes, sounds, feed)
        for feed in FEEDS:
            self.await_source(processes, sounds, feed)

    def start_source(self, processes, sounds, feed):
        self.sources[feed] = processes.start(f"source-{feed.mount}", [
            "ffmpeg", "-v", "error", "-re", "-stream_loop", "-1", "-i", sounds / f"{feed.mount}.mp3", "-c", "copy",
            "-f", "mp3", "-content_type", "audio/mpeg", f"icecast://source:demo@127.0.0.1:{self.port}/{feed.mount}"])

    def await_source(self, processes, sounds, feed):
        """Icecast may turn sources away that come too early, which ends them."""
        def taken():
            if self.sources[feed].poll() is not None:
                self.start_source(processes, sounds, feed)
            return self.offers(feed)
        wait_until(feed.mount, taken, 20)

    def offers(self, feed):
        try:
            with urllib.request.urlopen(self.address(feed), timeout=2) as answer:
                return answer.status == 200
        except OSError:
            return False

    def address(self, feed):
        return f"http://127.0.0.1:{self.port}/{feed.mount}"

    def catalogue(self):
        lines = ["// Live feeds of this demonstration"]
        lines += [f"{feed.icao}|{feed.city}|{self.address(feed)}|{feed.frequency}" for feed in FEEDS]
        return "".join(line + "\r\n" for line in lines)
