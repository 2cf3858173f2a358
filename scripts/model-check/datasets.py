"""Data sets for the check, each made from its own seed: data of every model from known
parameters (exact and noisy), near each limit, with an outlier, with repeated C, in the style
of published sets, at magnitudes from 1e-9 to 1e9, with few points, and shapes no model
follows."""
import math
import random

import mpmath as mp

import formulas

KEYS = [m.key for m in formulas.MODELS]


class DataSet:
    def __init__(self, name, conc, ads, decimals=None):
        self.name, self.conc, self.ads, self.decimals = name, conc, ads, decimals

    def text(self):
        if self.decimals:
            dc, dg = self.decimals
            return "".join(f"{c:.{dc}f}\t{g:.{dg}f}\n" for c, g in zip(self.conc, self.ads))
        return "".join(f"{c!r}\t{g!r}\n" for c, g in zip(self.conc, self.ads))


def log_uniform(rng, low, high):
    return 10 ** rng.uniform(math.log10(low), math.log10(high))


def concentrations(rng, n):
    """C over one to three decades, log-spaced or even, with jitter; ascending."""
    low = log_uniform(rng, 0.01, 10)
    high = low * log_uniform(rng, 10, 1000)
    if rng.random() < 0.5:
        cs = [low * (high / low) ** (k / (n - 1)) for k in range(n)]
    else:
        cs = [low + (high - low) * k / (n - 1) for k in range(n)]
    cs = [c * (1 + rng.uniform(-0.15, 0.15) / n) for c in cs]
    return sorted(cs)


def middle(cs):
    return math.sqrt(cs[0] * cs[-1])


def parameters(rng, key, cs, regime="plain"):
    """Parameters of a model whose curve turns within the data (plain), or near a limit."""
    cm = middle(cs)
    amp = log_uniform(rng, 0.1, 1000)
    if key == "langmuir":
        kc = {"plain": log_uniform(rng, 0.03, 30), "line": log_uniform(rng, 1e-8, 1e-3) * cm / cs[-1],
              "flat": log_uniform(rng, 1e3, 1e8) * cm / cs[0]}[regime]
        return [amp, kc / cm]
    if key == "henry":
        return [amp / cm]
    if key == "freundlich":
        n = {"plain": rng.uniform(0.3, 6), "flat": log_uniform(rng, 30, 1e4),
             "line": rng.uniform(0.95, 1.05)}[regime]
        return [amp / cm ** (1 / n), n]
    if key == "temkin":
        b = amp / 10
        return [b, rng.uniform(1.5, 60) / cs[0] if regime == "plain" else
                math.exp(log_uniform(rng, 10, 300)) / cs[0]]
    if key == "jovanovic":
        kc = {"plain": log_uniform(rng, 0.03, 10), "line": log_uniform(rng, 1e-8, 1e-3) * cm / cs[-1],
              "flat": log_uniform(rng, 30, 300) * cm / cs[0]}[regime]
        return [amp, kc / cm]
    if key == "sips":
        kc, n = log_uniform(rng, 0.1, 10), log_uniform(rng, 0.3, 5)
        if regime == "step":
            n = log_uniform(rng, 10, 200)
        elif regime == "flat":
            n = log_uniform(rng, 1e-4, 3e-2)
        elif regime == "line":
            kc = log_uniform(rng, 1e-6, 1e-2) * cm / cs[-1]
        return [amp, kc / cm, n]
    if key == "toth":
        kc, t = log_uniform(rng, 0.1, 10), log_uniform(rng, 0.2, 5)
        if regime == "step":
            t = log_uniform(rng, 10, 300)
        elif regime == "flat":
            t = log_uniform(rng, 1e-3, 3e-2)
        elif regime == "line":
            kc = log_uniform(rng, 1e-6, 1e-2) * cm / cs[-1]
        return [amp / (kc / cm), kc / cm, t]
    if key == "redlich-peterson":
        g = rng.uniform(0.3, 1.0) if rng.random() < 0.8 else rng.uniform(1.0, 1.6)
        w = log_uniform(rng, 0.1, 10)
        if regime == "step":
            g = log_uniform(rng, 3, 40)
        elif regime == "line":
            w = log_uniform(rng, 1e-7, 1e-3)
        elif regime == "flat":
            w = log_uniform(rng, 1e3, 1e7)
        return [amp * (1 + w) / cm, w / cm ** g, g]
    if key == "khan":
        bc, a = log_uniform(rng, 0.1, 10), rng.uniform(0.2, 2.0)
        if regime == "step":  # towards the decay s·C·exp(−λ·C)
            a = log_uniform(rng, 30, 1e4)
            bc = log_uniform(rng, 0.3, 3) / a
        elif regime == "line":
            a = log_uniform(rng, 1e-6, 1e-3)
        elif regime == "flat":
            bc, a = log_uniform(rng, 1e3, 1e6), rng.uniform(0.9, 1.1)
        return [amp, bc / cm, a]
    raise KeyError(key)


def curve(key, theta, c):
    model = formulas.BY_KEY[key]
    return float(model.curve([mp.mpf(t) for t in theta], mp.mpf(c)))


def from_model(rng, key, n, noise=0.0, regime="plain", cs=None):
    cs = cs or concentrations(rng, n)
    theta = parameters(rng, key, cs, regime)
    gs = [curve(key, theta, c) * (1 + noise * rng.gauss(0, 1)) for c in cs]
    return cs, gs, theta


def positive(cs, gs):
    return all(c > 0 for c in cs) and all(g > 0 and math.isfinite(g) for g in gs)


def published(rng):
    """Dye or metal on carbon, as papers print it: C in mg/L or mmol/L with two to four
    decimals, q with one to three."""
    n = rng.randint(6, 30)
    metal = rng.random() < 0.4
    key = rng.choice(["langmuir", "freundlich", "sips", "toth", "redlich-peterson", "temkin"])
    low, high = (0.005, 5) if metal else (0.2, 500)
    c0 = log_uniform(rng, low, high / 20)
    ratio = log_uniform(rng, 20, high / c0)
    cs = [c0 * ratio ** (k / (n - 1)) * (1 + rng.uniform(-0.2, 0.2) / n) for k in range(n)]
    theta = parameters(rng, key, cs)
    qmax = log_uniform(rng, 0.2, 3) if metal else log_uniform(rng, 10, 400)
    raw = [curve(key, theta, c) for c in cs]
    scale = qmax / max(raw)
    noise = log_uniform(rng, 0.005, 0.06)
    gs = [g * scale * (1 + noise * rng.gauss(0, 1)) for g in raw]
    dc = rng.choice([3, 4]) if metal else rng.choice([2, 2, 3])
    dg = rng.choice([3, 4]) if metal else rng.choice([1, 2, 2])
    cs = [round(c, dc) for c in cs]
    gs = [round(g, dg) for g in gs]
    return f"published-{'metal' if metal else 'dye'}-{key}", cs, gs, (dc, dg)


def shapes(rng):
    n = rng.randint(5, 20)
    cs = concentrations(rng, n)
    kind = rng.choice(["falling", "constant", "line", "step", "hump", "offset-line"])
    level = log_uniform(rng, 0.1, 100)
    noise = rng.choice([0, 1e-6, 1e-3, 0.02])
    if kind == "falling":
        gs = [level * (cs[0] / c) ** rng.uniform(0.1, 1) for c in cs]
    elif kind == "constant":
        gs = [level] * n
    elif kind == "line":
        gs = [level * c / cs[-1] for c in cs]
    elif kind == "step":
        cut = rng.randint(1, n - 1)
        gs = [level * (0.05 if k < cut else 1) for k in range(n)]
    elif kind == "hump":
        peak = middle(cs)
        gs = [level * c / peak * math.exp(1 - c / peak) for c in cs]
    else:
        gs = [level * (0.5 + c / cs[-1]) for c in cs]
    gs = [g * (1 + noise * rng.gauss(0, 1)) for g in gs]
    return f"shape-{kind}", cs, gs


def make(seed, index):
    """The data set of a seed and an index: the same every time."""
    rng = random.Random(f"{seed}:{index}")
    for _ in range(100):
        kind = rng.choices(["exact", "noisy", "limit", "outlier", "repeated", "published",
                            "magnitude", "few", "shape"],
                           weights=[12, 20, 16, 6, 6, 14, 10, 6, 10])[0]
        key = rng.choice(KEYS)
        decimals = None
        if kind == "exact":
            cs, gs, _ = from_model(rng, key, rng.randint(6, 30))
            name = f"exact-{key}"
        elif kind == "noisy":
            noise = log_uniform(rng, 0.001, 0.1)
            cs, gs, _ = from_model(rng, key, rng.randint(6, 30), noise)
            name = f"noisy-{key}"
        elif kind == "limit":
            regimes = {"langmuir": ["line", "flat"], "freundlich": ["flat", "line"],
                       "temkin": ["flat"], "jovanovic": ["line", "flat"],
                       "henry": ["plain"]}.get(key, ["step", "flat", "line"])
            regime = rng.choice(regimes)
            noise = rng.choice([0, 0, 1e-9, 1e-6, 1e-3])
            cs, gs, _ = from_model(rng, key, rng.randint(6, 30), noise, regime)
            name = f"limit-{key}-{regime}"
        elif kind == "outlier":
            cs, gs, _ = from_model(rng, key, rng.randint(6, 30), rng.choice([0, 0.01]))
            k = rng.randrange(len(gs))
            gs[k] *= rng.choice([rng.uniform(1.5, 4), 1 / rng.uniform(1.5, 4)])
            name = f"outlier-{key}"
        elif kind == "repeated":
            base = concentrations(rng, rng.randint(4, 12))
            cs = sorted(c for c in base for _ in range(rng.randint(2, 3)))
            cs, gs, _ = from_model(rng, key, len(cs), log_uniform(rng, 0.003, 0.05), cs=cs)
            name = f"repeated-{key}"
        elif kind == "published":
            name, cs, gs, decimals = published(rng)
        elif kind == "magnitude":
            sc, sg = 10 ** rng.uniform(-9, 9), 10 ** rng.uniform(-9, 9)
            cs, gs, _ = from_model(rng, key, rng.randint(6, 20), rng.choice([0, 0.01]))
            cs, gs = [c * sc for c in cs], [g * sg for g in gs]
            name = f"magnitude-{key}-C{math.log10(sc):+.0f}-G{math.log10(sg):+.0f}"
        elif kind == "few":
            n = rng.choice([2, 3, 3, 4, 4])
            cs, gs, _ = from_model(rng, key, n, rng.choice([0, 0.02]))
            name = f"few-{n}-{key}"
        else:
            name, cs, gs = shapes(rng)
        if positive(cs, gs) and len(set(cs)) >= 2:
            return DataSet(f"{index}-{name}", cs, gs, decimals)
    raise RuntimeError(f"no data set from seed {seed}, index {index}")
