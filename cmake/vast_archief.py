"""Makes an archive the same bytes on every build: members in sorted order,
folders and programs 0755 and other files 0644 whatever the builder's
umask, owner 0:0 (root), every time SOURCE_DATE_EPOCH, and no name or time
in the gzip header.
  vast_archief.py ARCHIEF           packs a .tar.gz or .zip again, in place;
                                    sets a .deb's members to 0644
  vast_archief.py ZIP MAP           packs the folder MAP, under its own name
CPack writes its tarballs and zips in the order it finds the files on disk
and with their modes there; this puts that right after it."""

import gzip
import io
import os
import sys
import tarfile
import time
import zipfile

# zip counts from 1980: an older time is taken as its first day.
ZIP_BEGIN = 315532800


def tijd():
    return int(os.environ.get("SOURCE_DATE_EPOCH", "0"))


def modus(map_, uitvoerbaar):
    return 0o755 if map_ or uitvoerbaar else 0o644


def schrijf_zip(pad, leden):
    """leden: (name, is a folder, is a program, bytes), in any order."""
    datum = time.gmtime(max(tijd(), ZIP_BEGIN))[:6]
    with zipfile.ZipFile(pad, "w") as z:
        for naam, map_, uitvoerbaar, inhoud in sorted(leden):
            info = zipfile.ZipInfo(naam.rstrip("/") + ("/" if map_ else ""), date_time=datum)
            info.create_system = 3
            info.external_attr = ((0o040000 if map_ else 0o100000) | modus(map_, uitvoerbaar)) << 16 | (0x10 if map_ else 0)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, inhoud, compresslevel=9)


def schrijf_tar_gz(pad, leden):
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w", format=tarfile.GNU_FORMAT) as tar:
        for naam, map_, uitvoerbaar, inhoud in sorted(leden):
            info = tarfile.TarInfo(naam.rstrip("/"))
            info.type = tarfile.DIRTYPE if map_ else tarfile.REGTYPE
            info.mode = modus(map_, uitvoerbaar)
            info.uid = info.gid = 0
            info.uname = info.gname = "root"
            info.mtime = tijd()
            info.size = len(inhoud)
            tar.addfile(info, io.BytesIO(inhoud))
    with open(pad, "wb") as uit, gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=uit, mtime=0) as gz:
        gz.write(buffer.getvalue())


def deb_modi(pad):
    """A .deb is an ar archive: its members 0644, as dpkg-deb writes them.
    CPack takes the modes of its own files, which follow the umask."""
    with open(pad, "r+b") as f:
        assert f.read(8) == b"!<arch>\n", pad
        while True:
            kop = f.read(60)
            if len(kop) < 60:
                break
            f.seek(-60 + 40, os.SEEK_CUR)
            f.write(b"100644  ")
            grootte = int(kop[48:58])
            f.seek(60 - 48 + grootte + grootte % 2, os.SEEK_CUR)


def lees(pad):
    leden = []
    if pad.endswith(".zip"):
        with zipfile.ZipFile(pad) as z:
            for info in z.infolist():
                leden.append((info.filename, info.is_dir(), bool((info.external_attr >> 16) & 0o111), z.read(info)))
    else:
        with tarfile.open(pad) as tar:
            for info in tar.getmembers():
                if not (info.isdir() or info.isfile()):
                    sys.exit(f"{pad}: {info.name} is geen map of bestand")
                inhoud = tar.extractfile(info).read() if info.isfile() else b""
                leden.append((info.name, info.isdir(), bool(info.mode & 0o111), inhoud))
    return leden


def map_leden(map_):
    basis = os.path.dirname(map_)
    leden = []
    for pad, mappen, bestanden in os.walk(map_):
        naam = os.path.relpath(pad, basis)
        leden.append((naam, True, True, b""))
        for b in bestanden:
            with open(os.path.join(pad, b), "rb") as f:
                leden.append((os.path.join(naam, b), False, os.access(os.path.join(pad, b), os.X_OK), f.read()))
    return leden


def main():
    if len(sys.argv) == 2 and sys.argv[1].endswith(".deb"):
        return deb_modi(sys.argv[1])
    if len(sys.argv) == 2:
        pad = sys.argv[1]
        leden = lees(pad)
    else:
        pad, leden = sys.argv[1], map_leden(os.path.abspath(sys.argv[2]))
    (schrijf_zip if pad.endswith(".zip") else schrijf_tar_gz)(pad, leden)


if __name__ == "__main__":
    main()
