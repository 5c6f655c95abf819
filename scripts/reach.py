#!/usr/bin/env python3
"""Finds the code that reaches a container without being an installer, and prints each place as FILE:LINE: TEXT.

Services come by constructor or Construct, and windows through their commands. An installer is a function that takes
the container it fills as a parameter (`Container& container`), whatever its name: it may bind, resolve and hand the
container to other installers, but not keep it. Anywhere else the container is not named, nor looked up, nor used to
make a `Lazy<T>` or `Factory<T>` by hand, and only the window and HUD code holds their controllers. The container
itself, the scenes that own one and the factories of windows and widgets are exempt.

Usage: reach.py [TREE]; it checks TREE/src and exits 1 if it found a way round.
"""

import re
import sys
from pathlib import Path

EXEMPT = re.compile(r"src/(engine/di/|engine/scene/|engine/engine\.|engine/fwd\.h|core/windows/window_factories\.|"
                    r"core/hud/hud_controller\.)")
WINDOW_CODE = re.compile(r"src/core/(windows|hud)/")

# Neither comments, texts nor preprocessor lines count. Each is blanked with its line breaks kept.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|^[ \t]*#[^\n]*',
                      re.S | re.M)

WAYS_ROUND = [
    re.compile(r"(?<![\w.>])Container\b"),  # The type, by any name it is given later.
    re.compile(r"\bGetContainer\b"),
    re.compile(r"\b(Resolve|TryResolve|ResolveAll|ResolveTransient)\s*<|\bResolveInto\s*\("),
    re.compile(r"[Cc]ontainer\w*(\(\))?\s*(\.|->)\s*(Create|New|Inject|Bind\w*|Override)\s*[<(]"),
]
CONTROLLERS = re.compile(r"\b(WindowsController|HudController)\b")
MADE_BY_HAND = re.compile(r"\b(Lazy|Factory)\s*<")
STATEMENTS = {"if", "for", "while", "switch", "catch", "return", "do", "else", "try", "namespace", "class", "struct",
              "enum"}
NOT_A_NAME = STATEMENTS | {"requires", "decltype", "noexcept", "sizeof", "alignas", "operator", "void", "bool", "int"}
CONTAINER_PARAMETER = re.compile(r"^\s*(const\s+)?(engine::)?Container\s*&\s*(\w*)")


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def closing(text, start, open_, close):
    """The index just past the bracket that closes the one at `start`."""
    depth = 0
    for i in range(start, len(text)):
        depth += (text[i] == open_) - (text[i] == close)
        if depth == 0:
            return i + 1
    return len(text)


def split_parameters(text):
    parameters, depth, start = [], 0, 0
    for i, char in enumerate(text):
        depth += (char in "(<[{") - (char in ")>]}")
        if char == "," and depth == 0:
            parameters.append(text[start:i])
            start = i + 1
    return parameters + [text[start:]]


def installer_container(head):
    """The name of the container parameter if `head` opens the definition of a function that takes one."""
    words = re.match(r"\s*(\w+)", head)
    if not words or words.group(1) in STATEMENTS:
        return None
    for call in re.finditer(r"(\w+)\s*\(", head):
        if call.group(1) in NOT_A_NAME:
            continue
        open_ = call.end() - 1
        for parameter in split_parameters(head[open_ + 1:closing(head, open_, "(", ")") - 1]):
            if found := CONTAINER_PARAMETER.match(parameter):
                return found.group(3) or "_"
        return None
    return None


def installers(code):
    """The spans of the installers, each from its signature to its closing brace (or to the semicolon that ends its
    declaration), with its container's name."""
    spans, braces, parens, head = [], [], 0, 0
    for token in re.finditer(r"[{}();]", code):
        char, at = token.group(0), token.start()
        inside = any(brace for brace in braces)
        if char == "(":
            parens += 1
        elif char == ")":
            parens -= 1
        elif char == ";" and parens == 0:
            if not inside and installer_container(code[head:at]):
                spans.append((head, at + 1, "_"))
            head = at + 1
        elif char == "{":
            name = installer_container(code[head:at]) if parens == 0 and not inside else None
            braces.append((head, name) if name else None)
            head = at + 1
        elif char == "}":
            opened = braces.pop() if braces else None
            if opened:
                spans.append((opened[0], at + 1, opened[1]))
            head = at + 1
    return spans


def made_by_hand(line):
    """`Lazy<T>(c)`, `Lazy<T>{c}`, `Lazy<T> x(c)` and `x{c}`: a lazy service or a factory not given by the container."""
    for template in MADE_BY_HAND.finditer(line):
        rest = line[closing(line, template.end() - 1, "<", ">"):]
        if re.match(r"\s*[({]|\s*\w+\s*(\(\s*[^\s)]|\{\s*[^\s}])", rest):
            return True
    return False


def ways_round(path, source):
    code = NOT_CODE.sub(blank, source)
    spans = installers(code)
    starts = [0] + [i + 1 for i, char in enumerate(code) if char == "\n"]
    found = []
    for number, start in enumerate(starts, 1):
        end = starts[number] - 1 if number < len(starts) else len(code)
        outside, kept = [], False
        at = start
        for first, last, container in spans:
            if last <= start or first >= end:
                continue
            outside.append(code[at:max(first, at)])
            body = code[max(first, start):min(last, end)]
            # An installer that keeps its container lets others reach it later.
            kept |= container != "_" and bool(re.search(rf"[^=!<>]=\s*&?\s*{container}\s*[;,)]", body)) and \
                not re.search(r"\bContainer\s*&\s*\w+\s*=", body)
            at = min(last, end)
        outside.append(code[at:end])
        text = " ".join(outside)
        if kept or any(rule.search(text) for rule in WAYS_ROUND) or made_by_hand(text) or \
                (CONTROLLERS.search(text) and not WINDOW_CODE.match(path)):
            found.append(f"{path}:{number}: {source.splitlines()[number - 1]}")
    return found


def main():
    tree = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = []
    for file in sorted(p for p in (tree / "src").rglob("*") if p.suffix in (".cpp", ".h")):
        path = file.relative_to(tree).as_posix()
        if not EXEMPT.match(path):
            found += ways_round(path, file.read_text(encoding="utf-8"))
    if found:
        print("\n".join(found), file=sys.stderr)
        print("only installers, which take the container as a parameter, and the factories of windows and widgets "
              "reach a container; windows and widgets open through their command providers", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
