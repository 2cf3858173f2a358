"""The limiting curves of the models, fitted by the checker on its own, and the parameters each
model runs to 0 or infinity to reach them (the fewest, then the earliest in the model's list)."""
import math

import mpmath as mp
import numpy as np

import fitting
import formulas


class FaceFit:
    def __init__(self, kind, values, naming, jacobian=None):
        self.kind, self.values, self.naming, self.jacobian = kind, values, naming, jacobian
        self.sse = None

    def finish(self, data):
        self.sse = fitting.sse_of(self.values, data)
        return self


def mean(values):
    return mp.fsum(values) / len(values)


def levels_of(data):
    """The points grouped by their C, ascending: (c, [indices])."""
    groups = {}
    for i, c in enumerate(data.c):
        groups.setdefault(c, []).append(i)
    return sorted(groups.items())


def constant(data):
    return [mean(data.g)] * data.n, [[1] for _ in range(data.n)]


def line(data):
    s = mp.fsum(c * g for c, g in zip(data.c, data.g)) / mp.fsum(c * c for c in data.c)
    return [s * c for c in data.c], [[c] for c in data.c]


def step(data):
    """0 below c*, Qm above, any value in [0, Qm] at c*: the best of every place."""
    levels = levels_of(data)
    best = None
    for j in range(len(levels)):
        below = [i for _, idx in levels[:j] for i in idx]
        at = levels[j][1]
        above = [i for _, idx in levels[j + 1:] for i in idx]
        options = []
        if j > 0:  # between levels j − 1 and j
            rest = at + above
            options.append({i: 0 for i in below} | {i: mean([data.g[k] for k in rest])
                                                      for i in rest})
        if above:
            qm = mean([data.g[k] for k in above])
            v = mean([data.g[k] for k in at])
            if v <= qm:
                options.append({i: 0 for i in below} | {i: v for i in at} | {i: qm for i in above})
        for option in options:
            values = [option[i] for i in range(data.n)]
            sse = fitting.sse_of(values, data)
            if best is None or sse < best[1]:
                best = (values, sse)
    return best[0] if best else None


def broken_line(data):
    """min(s·C, Qm): the corner at a level, or between two where the closed form puts it."""
    levels = levels_of(data)
    best = None

    def offer(values):
        nonlocal best
        sse = fitting.sse_of(values, data)
        if best is None or sse < best[1]:
            best = (values, sse)

    for j, (cj, _) in enumerate(levels):
        shape = [min(c, cj) for c in data.c]
        s = mp.fsum(f * g for f, g in zip(shape, data.g)) / mp.fsum(f * f for f in shape)
        offer([s * f for f in shape])
        if j + 1 < len(levels):
            below = [i for i in range(data.n) if data.c[i] <= cj]
            above = [i for i in range(data.n) if data.c[i] > cj]
            s = mp.fsum(data.c[i] * data.g[i] for i in below) / mp.fsum(data.c[i] ** 2
                                                                        for i in below)
            qm = mean([data.g[i] for i in above])
            corner = qm / s
            if cj < corner < levels[j + 1][0]:
                offer([min(s * c, qm) for c in data.c])
    return best[0]


def line_drop(data):
    """s·C below c*, 0 above, any value up to s·c* at c*. Returns the values and c* (None for
    a place between two levels that contains 1, else the geometric middle or the level)."""
    levels = levels_of(data)
    best = None
    for j, (cj, at) in enumerate(levels):
        below = [i for i in range(data.n) if data.c[i] < cj]
        options = []
        # at level j: a value up to s·c_j there
        if below:
            s = mp.fsum(data.c[i] * data.g[i] for i in below) / mp.fsum(data.c[i] ** 2
                                                                        for i in below)
            v = min(mean([data.g[i] for i in at]), s * cj)
        else:
            s, v = mp.mpf(0), mean([data.g[i] for i in at])
        options.append(([s * c if c < cj else (v if c == cj else 0) for c in data.c], cj))
        # between levels j and j + 1
        if j + 1 < len(levels):
            upto = [i for i in range(data.n) if data.c[i] <= cj]
            s = mp.fsum(data.c[i] * data.g[i] for i in upto) / mp.fsum(data.c[i] ** 2
                                                                       for i in upto)
            nxt = levels[j + 1][0]
            corner = None if cj < 1 < nxt else mp.sqrt(cj * nxt)
            options.append(([s * c if c <= cj else 0 for c in data.c], corner))
        for values, corner in options:
            sse = fitting.sse_of(values, data)
            if best is None or sse < best[1]:
                best = (values, sse, corner)
    return best[0], best[2]


class SearchedFace:
    """A·exp(shape(x, ln C, C)) with one searched coordinate x."""

    def __init__(self, kind, shape_np, shape_mp, nodes):
        self.kind, self.shape_np, self.shape_mp, self.nodes = kind, shape_np, shape_mp, nodes
        self.dims = 1

    def log_shape(self, x, lnC):
        return self.shape_np(x[:, :1], lnC, np.exp(lnC))


def searched(face, data):
    nodes = face.nodes(data)
    if nodes is None:
        return None
    nodes = nodes[:, None]
    values = fitting.scan(face, data, nodes)
    found = []
    for x in fitting.start_nodes(face, nodes, values, most=6):
        y = fitting.polish_double(face, data, x)
        ln_a = fitting.amplitude_at(face, data, y)
        if ln_a is not None:
            sse = fitting.profile_np(face.log_shape(y[None, :], data.lnC),
                                     data.g_np / data.gmax)[0][0]
            found.append((sse, ln_a, y))
    found.sort(key=lambda item: item[0])

    def curve_of(w):
        return [mp.exp(w[0] + face.shape_mp(w[1], mp.log(c), c)) for c in data.c]

    best = None
    for _, ln_a, y in found[:2]:
        result = fitting.levenberg_marquardt(curve_of, [ln_a, mp.mpf(y[0])], data)
        if result is not None and (best is None or result.sse < best.sse):
            best = result
    return best


def power_faces(data):
    """The four searched faces, as (kind, Polished, exponent or rate)."""
    lnC = data.levels
    span = lnC[-1] - lnC[0]
    if span <= 0:
        return {}
    top_gap = lnC[-1] - lnC[-2]
    bottom_gap = lnC[1] - lnC[0]
    cs = np.exp(lnC)
    faces = {
        "power": SearchedFace(
            "power", lambda x, l, c: np.exp(x) * l, lambda x, l, c: mp.exp(x) * l,
            lambda d: np.arange(math.log(1e-22 / span), math.log(100 / top_gap), 0.05)),
        "unitpower": SearchedFace(
            "unitpower", lambda x, l, c: l / (1 + np.exp(-x)),
            lambda x, l, c: l * formulas.logistic_mp(x),
            lambda d: np.arange(-math.log(span / 1e-22), math.log(span / 1e-22), 0.05)),
        "lowpower": SearchedFace(
            "lowpower", lambda x, l, c: (1 - np.exp(x)) * l, lambda x, l, c: (1 - mp.exp(x)) * l,
            lambda d: np.arange(math.log(1e-22 / span), math.log(100 / bottom_gap), 0.05)),
        "decay": SearchedFace(
            "decay", lambda x, l, c: l - np.exp(x) * c, lambda x, l, c: l - mp.exp(x) * c,
            lambda d: np.arange(math.log(1e-22 / cs[-1]), math.log(100 / (cs[1] - cs[0])),
                                0.05)),
    }
    return {kind: (searched(face, data), face) for kind, face in faces.items()}


def _terms(*pairs):
    return " ".join(f"{symbol} {how}" for symbol, how in pairs)


def face_fits(model, data, powers):
    """Every limiting curve of the model, fitted, with the limit line's words."""
    fits = []

    def add(kind, values, naming, jacobian=None):
        if values is not None:
            fits.append(FaceFit(kind, values, naming, jacobian).finish(data))

    def add_searched(kind, naming_of):
        result = powers.get(kind, (None, None))[0]
        if result is not None:
            add(kind, result.values, naming_of(result.w[1]), result.jacobian)

    key = model.key
    if key in ("langmuir", "freundlich", "jovanovic", "sips", "toth", "khan"):
        add("constant", constant(data)[0], {"langmuir": "K infinite", "freundlich": "n infinite",
                                            "jovanovic": "K infinite", "sips": "K infinite",
                                            "toth": "K infinite", "khan": "b infinite"}[key])
    if key == "temkin":
        add("constant", constant(data)[0], "B zero AT infinite")
    if key in ("langmuir", "jovanovic", "sips", "toth", "redlich-peterson", "khan"):
        add("line", line(data)[0], {"langmuir": "gamma infinite K zero",
                                    "jovanovic": "Qm infinite K zero",
                                    "sips": "Qm infinite K zero",
                                    # t → ∞ with K·Cmax < 1: one parameter
                                    "toth": "t infinite",
                                    "redlich-peterson": "aR zero", "khan": "a zero"}[key])
    if key == "sips":
        add_searched("power", lambda x: "Qm infinite K zero")
        if data.levels.size > 1:
            add("step", step(data), "n infinite")
    if key == "toth":
        def toth_power(x):
            e = formulas.logistic_mp(x)
            if e == mp.mpf(1) / 2:
                return "Qm infinite t zero"
            return _terms(("Qm", "infinite"), ("K", "zero" if e > 0.5 else "infinite"),
                          ("t", "zero"))
        add_searched("unitpower", toth_power)
        add("brokenline", broken_line(data), "t infinite")
    if key == "redlich-peterson":
        add_searched("lowpower", lambda x: "KR infinite aR infinite")
        values, corner = line_drop(data)
        naming = "g infinite" if corner is None or corner == 1 else \
            ("aR zero g infinite" if corner > 1 else "aR infinite g infinite")
        add("linedrop", values, naming)
    if key == "khan":
        def khan_power(x):
            e = 1 - mp.exp(x)
            return "b infinite" if e == 0 else ("Qm zero b infinite" if e > 0 else
                                                "Qm infinite b infinite")
        add_searched("lowpower", khan_power)
        add_searched("decay", lambda x: "Qm infinite b zero a infinite")
    return fits


def naming_order(model, naming):
    """Fewest parameters named first, then the earliest in the model's list."""
    words = naming.split()
    symbols = words[0::2]
    return (len(symbols), [model.symbols.index(s) for s in symbols])
