#!/usr/bin/env python3
# Plays greedy moves in the running game on $DISPLAY, reading the board off the screen: the
# built-in look, the main window at (0, 0), its board at (219, 126) with 56-pixel cells.
# Each move takes the ball that makes the longest line of its colour at a reachable cell.
# Usage: play_moves.py MOVES
import collections
import subprocess
import sys
import time

# Colours of an empty socket (0) and of the balls 1 … 8, sampled left of each ball's mark.
REFERENCE = {0: (84, 89, 136), 1: (212, 44, 44), 2: (44, 158, 61), 3: (35, 91, 207),
             4: (235, 199, 39), 5: (138, 61, 179), 6: (31, 184, 201), 7: (222, 222, 227),
             8: (27, 27, 31)}
BLACK = 8
BOARD_X, BOARD_Y = 219, 126


def centre(cell):
    return 34 + 56 * cell[0], 33 + 56 * cell[1]


def read_board():
    ppm = subprocess.run(['import', '-window', 'root', '-crop', f'520x520+{BOARD_X}+{BOARD_Y}',
                          '+repage', '-depth', '8', 'ppm:-'], capture_output=True, check=True).stdout
    _, size, _, data = ppm.split(b'\n', 3)
    width = int(size.split()[0])
    board = {}
    for cell in ((x, y) for y in range(9) for x in range(9)):
        cx, cy = centre(cell)
        total = [0, 0, 0]
        for dy in range(6):
            for dx in range(6):
                offset = ((cy + 2 + dy) * width + cx - 14 + dx) * 3
                for c in range(3):
                    total[c] += data[offset + c]
        mean = [t / 36 for t in total]
        board[cell] = min(REFERENCE, key=lambda code: sum(
            (mean[c] - REFERENCE[code][c]) ** 2 for c in range(3)))
    return board


def reachable(board, start):
    seen, queue = {start}, collections.deque([start])
    while queue:
        x, y = queue.popleft()
        for step in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if step in board and step not in seen and board[step] == 0:
                seen.add(step)
                queue.append(step)
    return seen - {start}


def line_length(board, cell, colour, leaving):
    best = 0
    for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
        length = 1
        for sign in (1, -1):
            x, y = cell[0] + sign * dx, cell[1] + sign * dy
            while (x, y) in board and (x, y) != leaving and board[(x, y)] in (colour, BLACK):
                length += 1
                x, y = x + sign * dx, y + sign * dy
        best = max(best, length)
    return best


def click(cell):
    x, y = centre(cell)
    subprocess.run(['xdotool', 'mousemove', str(BOARD_X + x), str(BOARD_Y + y), 'click', '1'],
                   check=True)


for _ in range(int(sys.argv[1])):
    board = read_board()
    moves = [(line_length(board, to, colour, ball) if colour != BLACK else 1, ball, to)
             for ball, colour in board.items() if colour
             for to in reachable(board, ball)]
    if not moves:
        break
    _, ball, to = max(moves)
    click(ball)
    time.sleep(0.3)
    click(to)
    time.sleep(1.6)
