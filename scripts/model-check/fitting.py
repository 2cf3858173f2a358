"""The checker's own least squares: a grid in double with the amplitude exact at each node,
every promising node polished in double (scipy), the best polished again at 60 digits by
Levenberg–Marquardt on all parameters at once (mpmath)."""

import mpmath as mp
import numpy as np
from scipy.optimize import least_squares

import formulas

mp.mp.dps = 50


class Data:
    def __init__(self, conc, ads):
        self.c = [mp.mpf(x) for x in conc]
        self.g = [mp.mpf(x) for x in ads]
        self.c_np = np.array(conc, dtype=float)
        self.g_np = np.array(ads, dtype=float)
        self.lnC = np.log(self.c_np)
        self.gmax = float(max(ads))
        self.levels = np.unique(self.lnC)
        self.n = len(conc)
        self.exact_level = self.n * (mp.mpf("1e-13") * max(self.g)) ** 2


def sse_of(values, data):
    return mp.fsum((g - f) ** 2 for g, f in zip(data.g, values))


# ---- the grid, in double ---------------------------------------------------------------------

def profile_np(log_shape, g):
    """For rows of ln φ: the exact amplitude's ln (of φ as given) and the sum of squares, with
    g relative to its largest."""
    top = np.max(log_shape, axis=1, keepdims=True)
    with np.errstate(all="ignore"):
        phi = np.exp(log_shape - top)
        amplitude = (phi @ g) / np.einsum("ij,ij->i", phi, phi)
        sse = np.sum((g - amplitude[:, None] * phi) ** 2, axis=1)
        ln_amplitude = np.log(amplitude) - top[:, 0]
    bad = ~np.isfinite(sse) | ~(amplitude > 0)
    sse[bad] = np.inf
    return sse, ln_amplitude


def scan(model, data, nodes):
    g = data.g_np / data.gmax
    values = np.empty(len(nodes))
    for start in range(0, len(nodes), 100000):
        part = nodes[start:start + 100000]
        values[start:start + len(part)] = profile_np(model.log_shape(part, data.lnC), g)[0]
    return values


def local_minima_1d(values):
    inner = [k for k in range(1, len(values) - 1)
             if values[k] < values[k - 1] and values[k] <= values[k + 1]]
    return sorted(inner, key=lambda k: values[k])


def start_nodes(model, nodes, values, most=14):
    """Nodes to polish from: local minima of the scan (per row, and of the rows' best)."""
    if model.dims == 1:
        return [nodes[k] for k in local_minima_1d(values)[:most]] + \
            [nodes[int(np.argmin(values))]]
    # the grid is made row by row: each row is one run of equal x1
    starts = np.flatnonzero(np.diff(nodes[:, 1], prepend=np.nan, append=np.nan))
    row_best, row_minima = [], []
    for first, end in zip(starts[:-1], starts[1:]):
        index = np.arange(first, end)
        v = values[index]
        row_best.append(index[int(np.argmin(v))])
        row_minima += [index[k] for k in local_minima_1d(v)]
    envelope = values[row_best]
    picks = [row_best[k] for k in local_minima_1d(envelope)[:most]]
    picks += sorted(row_minima, key=lambda k: values[k])[:most]
    picks.append(int(np.argmin(values)))
    unique = []
    for k in picks:
        if np.isfinite(values[k]) and all(np.max(np.abs(nodes[k] - nodes[j])) > 0.3
                                          for j in unique):
            unique.append(k)
    return [nodes[k] for k in unique]


def polish_double(model, data, x):
    g = data.g_np / data.gmax

    def residuals(y):
        sse, ln_a = profile_np(model.log_shape(y[None, :], data.lnC), g)
        if not np.isfinite(sse[0]):
            return np.full(data.n, 1e3)
        return g - np.exp(ln_a[0] + model.log_shape(y[None, :], data.lnC)[0])

    try:
        result = least_squares(residuals, np.array(x, dtype=float), method="lm", x_scale="jac",
                               xtol=1e-15, ftol=1e-15, gtol=1e-15, max_nfev=3000)
        return result.x
    except (ValueError, FloatingPointError):
        return np.array(x, dtype=float)


def amplitude_at(model, data, x):
    """ln of the exact amplitude at coordinates x, at 60 digits."""
    shape = model.log_shape(np.array([x], dtype=float), data.lnC)[0]
    top = float(np.max(shape))
    phi = [mp.exp(mp.mpf(s) - top) for s in shape]
    a = mp.fsum(p * g for p, g in zip(phi, data.g)) / mp.fsum(p * p for p in phi)
    return mp.log(a) - top if a > 0 else None


# ---- Levenberg–Marquardt at 60 digits --------------------------------------------------------

class Polished:
    def __init__(self, w, values, sse, jacobian):
        self.w, self.values, self.sse, self.jacobian = w, values, sse, jacobian


def jacobian(curve_of, w, at=None, h=mp.mpf("1e-25")):
    at = at if at is not None else curve_of(w)
    columns = []
    for j in range(len(w)):
        up = list(w)
        up[j] += h
        columns.append([(a - b) / h for a, b in zip(curve_of(up), at)])
    return mp.matrix([[columns[j][i] for j in range(len(w))] for i in range(len(columns[0]))])


def levenberg_marquardt(curve_of, w, data, iterations=60):
    """Least squares of data.g by curve_of(w) (its values at every point) from w, until the
    sum stops falling at 50 digits."""
    w = [mp.mpf(x) for x in w]

    def value(v):
        if any(abs(x) > 10000 for x in v):
            return None, mp.inf
        try:
            values = curve_of(v)
        except (ValueError, ZeroDivisionError, OverflowError, MemoryError):
            return None, mp.inf
        if any(not mp.isfinite(f) for f in values):
            return None, mp.inf
        return values, sse_of(values, data)

    values, sse = value(w)
    if values is None:
        return None
    damping = mp.mpf("1e-12")
    stalls = 0
    for _ in range(iterations):
        j = jacobian(curve_of, w, values)
        r = mp.matrix([g - f for g, f in zip(data.g, values)])
        normal = j.T * j
        gradient = j.T * r
        improved = False
        for _attempt in range(14):
            a = normal.copy()
            for k in range(len(w)):
                a[k, k] += damping * max(normal[k, k], mp.mpf("1e-300"))
            try:
                step = mp.lu_solve(a, gradient)
            except ZeroDivisionError:
                damping *= 100
                continue
            # the step, or a shorter one along it where a curved valley bends away
            for fraction in (1, mp.mpf(1) / 4, mp.mpf(1) / 16):
                trial = [x + fraction * step[k] for k, x in enumerate(w)]
                trial_values, trial_sse = value(trial)
                if trial_sse < sse:
                    break
            if trial_sse < sse:
                improved = True
                stalls = stalls + 1 if sse - trial_sse <= mp.mpf("1e-32") * sse else 0
                moved = [t - x for t, x in zip(trial, w)]
                w, values, sse = trial, trial_values, trial_sse
                damping = max(damping / 100, mp.mpf("1e-20"))
                # along a long flat valley: on while the sum falls
                for _stretch in range(30):
                    further = [x + m for x, m in zip(w, moved)]
                    further_values, further_sse = value(further)
                    if not further_sse < sse:
                        break
                    w, values, sse = further, further_values, further_sse
                    moved = [2 * m for m in moved]
                break
            damping *= 100
        if not improved or stalls >= 2:
            break
    return Polished(w, values, sse, jacobian(curve_of, w, values))


def model_values(model, data):
    def curve_of(w):
        theta = [mp.exp(x) for x in w]
        return [model.curve(theta, c) for c in data.c]
    return curve_of


def exact_amplitude(shape, data):
    """The first parameter's least squares for a curve A·φ (every model is linear in it)."""
    return mp.fsum(f * g for f, g in zip(shape, data.g)) / mp.fsum(f * f for f in shape)


def polish_model(model, data, theta, fixed=None):
    """The model's least squares from θ, within the domain: Levenberg–Marquardt in the logs of
    the nonlinear parameters with the amplitude exact for each (variable projection, which
    keeps the polish from crawling along the amplitude's near-collinear column); a nonlinear
    parameter that leaves the domain is held at its bound (as are those in `fixed`) and the
    rest polished again. (θ, Polished) or None."""
    fixed = dict(fixed or {})
    w = [mp.log(t) for t in theta]
    for _ in range(model.p):
        free = [j for j in range(1, model.p) if j not in fixed]

        def curve_of(v):
            full = [mp.mpf(0)] + list(w[1:])
            for j, x in zip(free, v):
                full[j] = x
            for j, x in fixed.items():
                full[j] = x
            shape = model_values(model, data)(full)
            amplitude = exact_amplitude(shape, data)
            if not amplitude > 0:
                raise ValueError("no positive amplitude")
            return [amplitude * f for f in shape]

        if free:
            result = levenberg_marquardt(curve_of, [w[j] for j in free], data)
            if result is None:
                return None
            for j, x in zip(free, result.w):
                w[j] = x
        for j, x in fixed.items():
            w[j] = x
        outside = [j for j in free if abs(w[j]) > formulas.DOMAIN_LOG]
        if not outside:
            shape = model_values(model, data)([mp.mpf(0)] + w[1:])
            amplitude = exact_amplitude(shape, data)
            if not amplitude > 0:
                return None
            w[0] = mp.log(amplitude)
            # the Jacobian in all of w, for the parameters' uncertainty
            values = model_values(model, data)(w)
            return ([mp.exp(x) for x in w],
                    Polished(w, values, sse_of(values, data),
                             jacobian(model_values(model, data), w, values)))
        for j in outside:
            fixed[j] = mp.log(mp.mpf(10) ** 100) * mp.sign(w[j])
    return None


def interior_candidates(model, data):
    """Every polished local minimum of the model's own least squares, best first, as
    (θ, Polished)."""
    nodes = formulas.grid(model, data.levels)
    if len(nodes) == 0:
        return []
    values = scan(model, data, nodes)
    found = []
    seen = []
    for x in start_nodes(model, nodes, values):
        y = polish_double(model, data, x)
        if any(np.max(np.abs(y - z)) < 1e-6 for z in seen):
            continue
        seen.append(y)
        ln_a = amplitude_at(model, data, y)
        if ln_a is None:
            continue
        theta = model.theta(ln_a, [mp.mpf(v) for v in y])
        found.append((y, theta, sse_of([model.curve(theta, c) for c in data.c], data)))
    found.sort(key=lambda item: item[2])
    # Every distinct place within a thousand times the least sum is polished at 50 digits: a
    # polish in double stops short in flat curved valleys, and its order of them misleads.
    places = []
    for y, theta, sse in found:
        if sse <= 1000 * found[0][2] + data.exact_level and \
                all(np.max(np.abs(y - z)) > 0.5 for z, _ in places):
            places.append((y, theta))
    polished = []
    for y, theta in places[:8]:
        result = polish_model(model, data, theta)
        if result is not None:
            polished.append(result)
    polished += edge_candidates(model, data)
    polished.sort(key=lambda item: item[1].sse)
    return polished


def edge_candidates(model, data):
    """The optima on the edges of the domain where one nonlinear parameter sits at 1e-100 or
    1e100: the least squares there has one searched coordinate less."""
    if model.dims != 2:
        return []
    bound = mp.log(mp.mpf(10) ** 100)
    s = np.arange(-formulas.DOMAIN_LOG, formulas.DOMAIN_LOG, 0.05)
    found = []
    for j in (1, 2):
        for sign in (-1, 1):
            nodes = model.edges(j, sign * formulas.DOMAIN_LOG, s)
            values = scan(model, data, nodes)
            minima = local_minima_1d(values)[:2] + [int(np.argmin(values))]
            for k in dict.fromkeys(minima):
                if not np.isfinite(values[k]):
                    continue
                ln_a = amplitude_at(model, data, nodes[k])
                if ln_a is None:
                    continue
                theta = model.theta(ln_a, [mp.mpf(v) for v in nodes[k]])
                theta[j] = mp.exp(sign * bound)
                result = polish_model(model, data, theta, {j: sign * bound})
                if result is not None:
                    found.append(result)
    return found
