#!/usr/bin/env python3
"""Writes the lumaro-cli manual page from the program's own help texts, so the two never disagree.

Usage: make_cli_man.py LUMARO_CLI OUTPUT
"""
import re
import subprocess
import sys

COMMANDS = ["list", "send", "receive", "identity", "cloud", "devices", "share"]


def help_of(cli, *args):
    run = subprocess.run([cli, *args, "--help"], capture_output=True, text=True, timeout=30)
    if run.returncode != 0:
        sys.exit(f"{cli} {' '.join(args)} --help failed ({run.returncode}): {run.stderr}")
    return run.stdout.rstrip("\n")


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\n".join(("\\&" + line) if line.startswith((".", "'")) else line for line in text.split("\n"))


def section(help_text):
    """Usage line, description paragraphs, then Options/Arguments as tagged paragraphs."""
    out = []
    lines = help_text.split("\n")
    usage = lines[0]
    if usage.startswith("Usage: "):
        usage = usage[len("Usage: "):]
    out += [".PP", ".B " + roff(usage).replace('"', '\\(dq')]
    block, items, current = None, [], None
    description = []
    for line in lines[1:]:
        heading = re.fullmatch(r"(Options|Arguments):", line.strip())
        if heading:
            block = heading.group(1)
            continue
        if block is None:
            description.append(line)
            continue
        start = re.match(r"^  (\S.*?)(?:\s{2,}(.*))?$", line)
        if start and not line.startswith("    "):
            current = [start.group(1), start.group(2) or ""]
            items.append(current)
        elif current is not None and line.strip():
            current[1] += " " + line.strip()
    para = []
    for line in description + [""]:
        if line.strip():
            para.append(line.strip())
        elif para:
            out += [".PP", roff("\n".join(para))]
            para = []
    for option, text in items:
        out += [".TP", "\\fB" + roff(option) + "\\fR", roff(text.strip())]
    return out


def main():
    cli, output = sys.argv[1], sys.argv[2]
    version = subprocess.run([cli, "--version"], capture_output=True, text=True, timeout=30).stdout.strip()
    top = help_of(cli).split("\n")
    summary = next((l for l in top[1:] if l.strip()), "").strip().rstrip(".")
    page = [
        '.TH LUMARO\\-CLI 1 "" "%s" "User Commands"' % roff(version),
        ".SH NAME",
        "lumaro\\-cli \\- " + roff(summary[0].lower() + summary[1:]),
        ".SH SYNOPSIS",
        ".B lumaro\\-cli",
        "\\fICOMMAND\\fR [\\fIOPTIONS\\fR]",
        ".SH DESCRIPTION",
    ]
    body = []
    for line in top[1:]:
        body.append(line)
    page += [".nf", roff("\n".join(body).strip()), ".fi", ".SH COMMANDS"]
    for command in COMMANDS:
        page += [".SS " + command]
        page += section(help_of(cli, command))
    page += [
        ".SH ENVIRONMENT",
        ".TP", "\\fBNO_COLOR\\fR", "When set, no colour or cursor codes are written, even on a terminal.",
        ".TP", "\\fBLUMARO_CLOUD_API_URL\\fR", "The cloud service to use instead of the built-in one.",
        ".SH SEE ALSO",
        ".BR lumaro (1)",
    ]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
