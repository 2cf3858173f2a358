"""The monolayer's minimax optimum found by the checker: max |Г·К·C/(1 + К·C) − G| least over
Г, К > 0. For a fixed К the best Г is found by bisection at 60 digits; ln К is scanned in
double by the pairs' formula (the least largest deviation of A·φ is the largest of
(φ_a·G_b − φ_b·G_a)/(φ_a + φ_b) over all pairs), then placed by golden sections."""
import mpmath as mp
import numpy as np
from scipy.optimize import minimize_scalar

import formulas


def inner(phi, g):
    """min over A of max |A·φ_i − G_i|, and that A: U(A) = max (A·φ_i − G_i) rises, D(A) =
    max (G_i − A·φ_i) falls; steps to where their active lines cross, bisecting whenever a step
    leaves the bracket, until the lines at the crossing are the lines active there."""
    low = min(gi / p for gi, p in zip(g, phi))
    high = max(gi / p for gi, p in zip(g, phi))
    a = (low + high) / 2
    for _ in range(400):
        ups = [a * p - gi for gi, p in zip(g, phi)]
        downs = [-u for u in ups]
        i, j = max(range(len(ups)), key=ups.__getitem__), max(range(len(ups)),
                                                                key=downs.__getitem__)
        if ups[i] < downs[j]:
            low = a
        else:
            high = a
        crossing = (g[i] + g[j]) / (phi[i] + phi[j])
        if crossing == a or high - low <= 8 * mp.eps * high:
            break
        a = crossing if low < crossing < high else (low + high) / 2
    return max(abs(a * p - gi) for gi, p in zip(g, phi)), a


def inner_by_bisection(phi, g):
    """The same by bisection alone, slower: the check of the answer."""
    low = min(gi / p for gi, p in zip(g, phi))
    high = max(gi / p for gi, p in zip(g, phi))
    for _ in range(400):
        if high - low <= 8 * mp.eps * high:
            break
        middle = (low + high) / 2
        if max(middle * p - gi for gi, p in zip(g, phi)) < max(gi - middle * p
                                                             for gi, p in zip(g, phi)):
            low = middle
        else:
            high = middle
    a = (low + high) / 2
    return max(abs(a * p - gi) for gi, p in zip(g, phi))


def shape_mp(x, c):
    k = mp.exp(x)
    return [k * ci / (1 + k * ci) for ci in c]


def pairs_np(phi, g):
    """The pairs' formula at every row of φ (m × n)."""
    a = phi[:, :, None] * g[None, None, :] - phi[:, None, :] * g[None, :, None]
    return np.max(a / (phi[:, :, None] + phi[:, None, :]), axis=(1, 2))


def scan_values(x, lnC, g):
    out = np.empty(len(x))
    for start in range(0, len(x), 500):
        part = x[start:start + 500]
        phi = np.exp(-formulas.softplus_np(-(part[:, None] + lnC[None, :])))
        phi = phi / np.max(phi, axis=1, keepdims=True)
        out[start:start + len(part)] = pairs_np(phi, g)
    return out


def optimum(data):
    """(value, edge or None): the least largest deviation over the interior and both edges."""
    g = data.g_np / data.gmax
    x = np.arange(-formulas.DOMAIN_LOG, formulas.DOMAIN_LOG, 0.05)
    values = scan_values(x, data.lnC, g)
    constant = (max(data.g) - min(data.g)) / 2
    line = inner(data.c, data.g)[0]
    best = (constant, "K-infinite") if constant <= line else (line, "K-zero")
    minima = [k for k in range(1, len(x) - 1)
              if values[k] < values[k - 1] and values[k] <= values[k + 1]]
    minima.sort(key=lambda k: values[k])
    for k in minima[:3]:
        found = minimize_scalar(lambda y: scan_values(np.array([y]), data.lnC, g)[0],
                                bounds=(x[k - 1], x[k + 1]), method="bounded",
                                options={"xatol": 1e-13})
        v, at = golden(data, mp.mpf(found.x), mp.mpf(x[k - 1]), mp.mpf(x[k + 1]))
        v = inner_by_bisection(shape_mp(at, data.c), data.g)
        if v < best[0]:
            best = (v, None)
    return best


def golden(data, centre, lowest, highest):
    """Golden sections at 60 digits on the exact inner problem, in a window about centre that
    widens while the least lies at its edge."""
    ratio = (mp.sqrt(5) - 1) / 2

    def value(y):
        return inner(shape_mp(y, data.c), data.g)[0]

    width = mp.mpf("1e-6") * (1 + abs(centre))
    while True:
        low, high = max(centre - width, lowest), min(centre + width, highest)
        a, b = high - ratio * (high - low), low + ratio * (high - low)
        fa, fb = value(a), value(b)
        while high - low > mp.mpf("1e-32") * (1 + abs(centre)):
            if fa <= fb:
                high, b, fb = b, a, fa
                a = high - ratio * (high - low)
                fa = value(a)
            else:
                low, a, fa = a, b, fb
                b = low + ratio * (high - low)
                fb = value(b)
        at = a if fa <= fb else b
        near_edge = min(at - (centre - width), centre + width - at) < width / 1000
        if not near_edge or (centre - width <= lowest and centre + width >= highest):
            return min(fa, fb), at
        width *= 100


def deviations(gamma, k, data):
    return [gamma * k * c / (1 + k * c) - g for c, g in zip(data.c, data.g)]


def edge_value(edge, data):
    if edge == "K-infinite":
        return (max(data.g) - min(data.g)) / 2
    return inner(data.c, data.g)[0]


def printing_floor(gamma, k, data):
    """How far each deviation may move by the printing of Г and К with 17 digits."""
    floors = []
    for c in data.c:
        f = gamma * k * c / (1 + k * c)
        floors.append(mp.mpf("1e-16") * (abs(f) + abs(f / (1 + k * c))) + mp.mpf("1e-18") * abs(f))
    return floors

