"""Every figure of a model recomputed at 60 digits from the curve's values, with the rounding
floor each inherits from the parameters printed with 17 digits."""
import mpmath as mp
from scipy.stats import t as student_t

RELATIVE = mp.mpf("1e-9")
TIE = mp.mpf("1e-9")


def value_floor(model, theta, data):
    """How far each Ĝ_i may move by the printing of θ (17 digits) and the rounding of its
    evaluation in long double."""
    floors = []
    for c in data.c:
        total = 0
        for j in range(model.p):
            up = list(theta)
            up[j] = theta[j] * (1 + mp.mpf("1e-25"))
            slope = abs(model.curve(up, c) - model.curve(theta, c)) / mp.mpf("1e-25")
            total += slope * (mp.mpf("5e-17") + mp.mpf("1e-18") * (1 + abs(mp.log(theta[j]))))
        floors.append(total + mp.mpf("1e-18") * abs(model.curve(theta, c)))
    return floors


def sse_floor(sse, floors):
    norm = mp.sqrt(mp.fsum(e * e for e in floors))
    return 2 * mp.sqrt(sse) * norm + norm * norm


class Figures:
    """The figures of one model from its curve's values at the points."""

    def __init__(self, p, values, data, exact, floors):
        n = data.n
        self.p, self.n = p, n
        residuals = [g - f for g, f in zip(data.g, values)]
        raw = mp.fsum(r * r for r in residuals)
        self.raw_sse = raw
        self.exact = exact
        self.u_sse = sse_floor(raw, floors)
        sse = mp.mpf(0) if exact else raw
        self.sse = sse
        mean = mp.fsum(data.g) / n
        total = mp.fsum((g - mean) ** 2 for g in data.g)
        self.total = total
        used = [0 if exact else r for r in residuals]
        if all(f > 0 for f in values):
            self.chi2 = mp.fsum(r * r / f for r, f in zip(used, values))
            self.chi2_tol = mp.fsum(abs(2 * r / f + r * r / f ** 2) * e
                                    for r, f, e in zip(used, values, floors))
        else:
            self.chi2, self.chi2_tol = None, 0
        self.are = 100 * mp.fsum(abs(r / g) for r, g in zip(used, data.g)) / n
        self.are_tol = 0 if exact else 100 * mp.fsum(e / g for e, g in zip(floors, data.g)) / n
        self.values = {}
        self.tols = {}
        for key in ("s", "r2", "adjusted_r2", "rmse", "aicc", "bic"):
            at = self.of_sse(key, sse)
            self.values[key] = at
            if at is None or exact:
                self.tols[key] = 0
                continue
            spread = 0
            for shifted in (sse + self.u_sse, max(sse - self.u_sse, sse / 2)):
                other = self.of_sse(key, shifted)
                if other is not None:
                    spread = max(spread, abs(other - at))
            self.tols[key] = spread
        self.values["sse"], self.tols["sse"] = sse, (0 if exact else self.u_sse)
        self.values["chi2"], self.tols["chi2"] = self.chi2, self.chi2_tol
        self.values["are"], self.tols["are"] = self.are, self.are_tol

    def of_sse(self, key, sse):
        n, p = self.n, self.p
        k = p + 1
        if key == "s":
            return mp.sqrt(sse / (n - p)) if n > p else None
        if key == "r2":
            return 1 - sse / self.total if self.total > 0 else None
        if key == "adjusted_r2":
            if n <= p or not self.total > 0:
                return None
            return 1 - (sse / self.total) * (n - 1) / (n - p)
        if key == "rmse":
            return mp.sqrt(sse / n)
        if key == "aicc":
            if not sse > 0 or n - k - 1 <= 0:
                return None
            return n * mp.log(sse / n) + 2 * k + mp.mpf(2 * k * (k + 1)) / (n - k - 1)
        if key == "bic":
            if not sse > 0:
                return None
            return n * mp.log(sse / n) + k * mp.log(n)
        raise KeyError(key)


def agrees(printed, expected, tol):
    """A printed figure against the recomputed one: both undefined, or within 1e-9 relative
    and the floor."""
    if printed is None or expected is None:
        return printed is None and expected is None
    if not mp.isfinite(printed):
        return False
    return abs(printed - expected) <= RELATIVE * abs(expected) + tol + mp.mpf("1e-4000")


def weights(aiccs, tols):
    """ΔAICc and Akaike weights from the models' AICc (None where undefined), with floors."""
    defined = [a for a in aiccs if a is not None]
    if not defined:
        return [None] * len(aiccs), [None] * len(aiccs), [0] * len(aiccs), [0] * len(aiccs)
    least = min(defined)
    least_tol = max(t for a, t in zip(aiccs, tols) if a is not None and a == least)
    deltas = [None if a is None else a - least for a in aiccs]
    delta_tols = [0 if a is None else t + least_tol + RELATIVE * (abs(a) + abs(least))
                  for a, t in zip(aiccs, tols)]
    total = mp.fsum(mp.exp(-d / 2) for d in deltas if d is not None)
    ws = [None if d is None else mp.exp(-d / 2) / total for d in deltas]
    spread = mp.fsum(w * dt / 2 for w, dt in zip(ws, delta_tols) if w is not None)
    w_tols = [0 if w is None else w * (dt / 2 + spread) for w, dt in zip(ws, delta_tols)]
    return deltas, ws, delta_tols, w_tols


def student_quantile(df):
    return mp.mpf(float(student_t.ppf(0.975, df)))


def standard_errors(model, theta, data, s):
    """SE of each parameter, the condition number of the column-scaled JᵀJ, from θ."""
    p = model.p
    columns = []
    for j in range(p):
        h = abs(theta[j]) * mp.mpf("1e-25")
        up, down = list(theta), list(theta)
        up[j] += h
        down[j] -= h
        columns.append([(model.curve(up, c) - model.curve(down, c)) / (2 * h) for c in data.c])
    normal = mp.matrix(p, p)
    for a in range(p):
        for b in range(p):
            normal[a, b] = mp.fsum(x * y for x, y in zip(columns[a], columns[b]))
    scale = [1 / mp.sqrt(normal[j, j]) for j in range(p)]
    scaled = mp.matrix(p, p)
    for a in range(p):
        for b in range(p):
            scaled[a, b] = normal[a, b] * scale[a] * scale[b]
    eigen = mp.eigsy(scaled, eigvals_only=True)
    smallest = min(eigen)
    condition = max(eigen) / smallest if smallest > 0 else mp.inf
    try:
        inverse = mp.inverse(scaled)  # (JᵀJ)⁻¹ = D·(D·JᵀJ·D)⁻¹·D
    except ZeroDivisionError:
        return None, condition
    return [s * scale[j] * mp.sqrt(inverse[j, j]) if inverse[j, j] > 0 else None
            for j in range(p)], condition
