"""The nine isotherm models, written for the checker alone: their curves at 60 digits, and the
coordinates in which the checker's own grid searches them (the amplitude exact for each node).

Nothing here comes from the program: the formulas are those of the models' definitions, the
search coordinates are chosen so that a grid in them resolves every turn of a curve."""
import math

import mpmath as mp
import numpy as np

DOMAIN_LOG = math.log(1e100)  # every parameter lies between 1e-100 and 1e100


def softplus_mp(x):
    return x + mp.log1p(mp.exp(-x)) if x > 0 else mp.log1p(mp.exp(x))


def logistic_mp(x):
    if x >= 0:
        return 1 / (1 + mp.exp(-x))
    e = mp.exp(x)
    return e / (1 + e)


def softplus_np(x):
    return np.logaddexp(0.0, x)


class Model:
    """key, symbols; `dims` searched coordinates (0: closed form). log_shape(x, lnC) gives
    ln φ at the nodes x (m × dims) for every point (m × n); theta(lnA, x) the parameters of
    A·φ; coords(theta) the inverse. curve(theta, c) at 60 digits."""

    def __init__(self, key, symbols, dims):
        self.key, self.symbols, self.dims = key, symbols, dims

    @property
    def p(self):
        return len(self.symbols)


class Langmuir(Model):
    def __init__(self):
        super().__init__("langmuir", ["gamma", "K"], 1)

    def curve(self, t, c):
        return t[0] * t[1] * c / (1 + t[1] * c)

    def log_shape(self, x, lnC):
        return -softplus_np(-(x[:, :1] + lnC))

    def theta(self, lnA, x):
        return [mp.exp(lnA), mp.exp(x[0])]

    def coords(self, t):
        return [mp.log(t[1])]


class Henry(Model):
    def __init__(self):
        super().__init__("henry", ["KH"], 0)

    def curve(self, t, c):
        return t[0] * c


class Freundlich(Model):
    # x = ln(1/n)
    def __init__(self):
        super().__init__("freundlich", ["KF", "n"], 1)

    def curve(self, t, c):
        return t[0] * mp.exp(mp.log(c) / t[1])

    def log_shape(self, x, lnC):
        return np.exp(x[:, :1]) * lnC

    def theta(self, lnA, x):
        return [mp.exp(lnA), mp.exp(-x[0])]

    def coords(self, t):
        return [-mp.log(t[1])]


class Temkin(Model):
    def __init__(self):
        super().__init__("temkin", ["B", "AT"], 0)

    def curve(self, t, c):
        return t[0] * (mp.log(t[1]) + mp.log(c))


class Jovanovic(Model):
    def __init__(self):
        super().__init__("jovanovic", ["Qm", "K"], 1)

    def curve(self, t, c):
        return -t[0] * mp.expm1(-t[1] * c)

    def log_shape(self, x, lnC):
        k = np.exp(x[:, :1] + lnC)
        with np.errstate(divide="ignore"):
            return np.where(k > 0.69, np.log1p(-np.exp(-k)), np.log(-np.expm1(-k)))

    def theta(self, lnA, x):
        return [mp.exp(lnA), mp.exp(x[0])]

    def coords(self, t):
        return [mp.log(t[1])]


def turn_edges(j, bound, s):
    """Sips' and Toth's coordinates (e·ln K, ln e) with ln θ_j at a bound of the domain and
    the other nonlinear parameter's ln at s: j = 1 for K, 2 for the exponent."""
    if j == 1:
        return np.column_stack([np.exp(s) * bound, s])
    return np.column_stack([math.exp(bound) * s, np.full(len(s), bound)])


def plain_edges(j, bound, s):
    """Redlich–Peterson's and Khan's coordinates (ln θ_1, ln θ_2) with one at a bound."""
    fixed = np.full(len(s), bound)
    return np.column_stack([fixed, s]) if j == 1 else np.column_stack([s, fixed])


class Sips(Model):
    edges = staticmethod(turn_edges)

    # x0 = n·ln K, x1 = ln n: φ = logistic(x0 + n·ln C)
    def __init__(self):
        super().__init__("sips", ["Qm", "K", "n"], 2)

    def curve(self, t, c):
        return t[0] * logistic_mp(t[2] * mp.log(t[1] * c))

    def log_shape(self, x, lnC):
        n = np.exp(x[:, 1:2])
        return -softplus_np(-(x[:, :1] + n * lnC))

    def theta(self, lnA, x):
        n = mp.exp(x[1])
        return [mp.exp(lnA), mp.exp(x[0] / n), n]

    def coords(self, t):
        return [t[2] * mp.log(t[1]), mp.log(t[2])]


class Toth(Model):
    edges = staticmethod(turn_edges)

    # x0 = t·ln K, x1 = ln t: ln φ = ln C − softplus(x0 + t·ln C)/t, amplitude Qm·K
    def __init__(self):
        super().__init__("toth", ["Qm", "K", "t"], 2)

    def curve(self, t, c):
        z = mp.log(t[1] * c)
        return t[0] * mp.exp(z - softplus_mp(t[2] * z) / t[2])

    def log_shape(self, x, lnC):
        t = np.exp(x[:, 1:2])
        return lnC - softplus_np(x[:, :1] + t * lnC) / t

    def theta(self, lnA, x):
        t = mp.exp(x[1])
        k = mp.exp(x[0] / t)
        return [mp.exp(lnA) / k, k, t]

    def coords(self, t):
        return [t[2] * mp.log(t[1]), mp.log(t[2])]


class RedlichPeterson(Model):
    edges = staticmethod(plain_edges)

    # x0 = ln aR, x1 = ln g
    def __init__(self):
        super().__init__("redlich-peterson", ["KR", "aR", "g"], 2)

    def curve(self, t, c):
        return t[0] * c * logistic_mp(-(mp.log(t[1]) + t[2] * mp.log(c)))

    def log_shape(self, x, lnC):
        g = np.exp(x[:, 1:2])
        return lnC - softplus_np(x[:, :1] + g * lnC)

    def theta(self, lnA, x):
        return [mp.exp(lnA), mp.exp(x[0]), mp.exp(x[1])]

    def coords(self, t):
        return [mp.log(t[1]), mp.log(t[2])]


class Khan(Model):
    edges = staticmethod(plain_edges)

    # x0 = ln b, x1 = ln a
    def __init__(self):
        super().__init__("khan", ["Qm", "b", "a"], 2)

    def curve(self, t, c):
        z = mp.log(t[1] * c)
        return t[0] * mp.exp(z - t[2] * softplus_mp(z))

    def log_shape(self, x, lnC):
        z = x[:, :1] + lnC
        return z - np.exp(x[:, 1:2]) * softplus_np(z)

    def theta(self, lnA, x):
        return [mp.exp(lnA), mp.exp(x[0]), mp.exp(x[1])]

    def coords(self, t):
        return [mp.log(t[1]), mp.log(t[2])]


MODELS = [Langmuir(), Henry(), Freundlich(), Temkin(), Jovanovic(), Sips(), Toth(),
          RedlichPeterson(), Khan()]
BY_KEY = {model.key: model for model in MODELS}


def in_domain(model, theta):
    """The nonlinear parameters within 1e-100..1e100; the amplitude is not bounded."""
    return all(abs(mp.log(x)) <= DOMAIN_LOG * (1 + 1e-12) for x in theta[1:])


# ---- the nodes of the checker's grids -------------------------------------------------------

def _windows(centres, half, step, low, high):
    """Nodes `step` apart within `half` of any centre, clipped to [low, high]."""
    centres = np.sort(np.asarray(centres, dtype=float))
    spans = []
    for c in centres:
        a, b = max(c - half, low), min(c + half, high)
        if a > b:
            continue
        if spans and a <= spans[-1][1] + step:
            spans[-1][1] = max(spans[-1][1], b)
        else:
            spans.append([a, b])
    parts = [np.arange(a, b + step / 2, step) for a, b in spans]
    if not parts:
        return np.empty(0)
    # a few coarse nodes between windows, so that the flat stretches are seen too
    nodes = np.concatenate(parts)
    if len(spans) > 1:
        gaps = [np.linspace(spans[k][1], spans[k + 1][0], 6)[1:-1] for k in range(len(spans) - 1)]
        nodes = np.concatenate([nodes] + gaps)
    return np.unique(nodes)


def grid(model, levels):
    """The nodes (m × dims) of the checker's scan for a model, over the domain. `levels` are
    the distinct ln C, ascending."""
    levels = np.asarray(levels, dtype=float)
    span = levels[-1] - levels[0]
    if model.dims == 1:
        x = np.arange(-DOMAIN_LOG, DOMAIN_LOG, 0.05)
        return x[:, None]
    if span <= 0:
        return np.empty((0, 2))
    gap = np.min(np.diff(levels))
    low1 = math.log(1e-22 / (span + 1))
    high1 = {"sips": math.log(60 / gap), "redlich-peterson": math.log(60 / gap),
             "toth": max(math.log(60 / gap), math.log(1e12)),
             "khan": math.log(1e22)}[model.key]
    rows = np.arange(max(low1, -DOMAIN_LOG), min(high1, DOMAIN_LOG), 0.1)
    nodes = []
    for x1 in rows:
        e = math.exp(x1)
        if model.key in ("sips", "toth"):
            bound = e * DOMAIN_LOG  # x0 = e·ln K
            x0 = _windows(-e * levels, 40, 0.25 if e * gap < 20 else 0.5, -bound, bound)
        elif model.key == "redlich-peterson":
            x0 = _windows(-e * levels, 40, 0.25 if e * gap < 20 else 0.5, -DOMAIN_LOG, DOMAIN_LOG)
        else:  # khan: turns where b·C = 1 and, for a > 1, where a·b·C = 1
            low = -levels[-1] - max(0.0, x1) - 40
            x0 = np.arange(max(low, -DOMAIN_LOG), min(-levels[0] + 40, DOMAIN_LOG), 0.25)
        nodes.append(np.column_stack([x0, np.full(len(x0), x1)]))
    return np.concatenate(nodes) if nodes else np.empty((0, 2))
