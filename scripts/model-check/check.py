"""The checks of one report block against the checker's own computation: every model's SSE no
worse than the checker's global optimum, the parameters where they are well determined, every
figure recomputed from the printed parameters, the limits named and their SSE, the monolayer's
two optima (`squares`, `chebyshev`) and the methods' ratios."""
import mpmath as mp

import faces
import figures
import fitting
import formulas
import minimax

RELATIVE = mp.mpf("1e-9")
# A parameter counts as well determined where moving it by this much (relatively) raises the
# SSE by more than the rounding of long double can hide.
DETERMINED = mp.mpf("1e-7")


class Problems:
    def __init__(self):
        self.items = []

    def add(self, check, model, text):
        self.items.append((check, model, text))


def fmt(x, digits=10):
    return "undefined" if x is None else mp.nstr(x, digits)


def comparison_floor(data, sse):
    """What two independent optima of the same sum may differ by: 1e-9 relatively, the level of
    an exact fit, and the rounding of the residuals."""
    gmax = max(data.g)
    return RELATIVE * sse + data.exact_level + mp.mpf("1e-15") * gmax * mp.sqrt(data.n * sse)


def slack(data, sse):
    """How far above its optimum a sum may be left by a search in long double."""
    gmax = max(data.g)
    return mp.mpf("1e-13") * sse + mp.mpf("1e-15") * gmax * mp.sqrt(data.n * sse) + \
        data.n * (mp.mpf("1e-16") * gmax) ** 2


def uncertainty(jacobian, room):
    """The largest move of each coordinate, and of each fitted value, that keeps the sum within
    `room` of its least: from (JᵀJ)⁻¹."""
    normal = jacobian.T * jacobian
    scale = [1 / mp.sqrt(normal[j, j]) if normal[j, j] > 0 else mp.mpf(1)
             for j in range(normal.rows)]
    for a in range(normal.rows):
        for b in range(normal.rows):
            normal[a, b] *= scale[a] * scale[b]
    try:
        inverse = mp.inverse(normal)
    except ZeroDivisionError:
        return None, None
    for a in range(normal.rows):
        for b in range(normal.rows):
            inverse[a, b] *= scale[a] * scale[b]
    moves = [mp.sqrt(abs(room * inverse[j, j])) for j in range(normal.rows)]
    hat = jacobian * inverse * jacobian.T
    values = [mp.sqrt(abs(room * hat[i, i])) for i in range(jacobian.rows)]
    return moves, values


class Truth:
    """The checker's optimum of one model: interior (θ, Polished) and the faces."""

    def __init__(self, model, data, powers):
        self.model = model
        self.inside = None
        self.faces = []
        if model.key == "henry":
            kh = mp.fsum(c * g for c, g in zip(data.c, data.g)) / mp.fsum(c * c for c in data.c)
            self.inside = ([kh], None, fitting.sse_of([kh * c for c in data.c], data))
        elif model.key == "temkin":
            self.temkin(data)
        else:
            for theta, polished in fitting.interior_candidates(model, data):
                if formulas.in_domain(model, theta):
                    self.inside = (theta, polished, polished.sse)
                    break
        self.faces = faces.face_fits(model, data, powers)
        self.best_face = None
        if self.faces:
            least = min(f.sse for f in self.faces)
            tied = [f for f in self.faces
                    if f.sse - least <= RELATIVE * least or f.sse <= data.exact_level]
            tied.sort(key=lambda f: faces.naming_order(model, f.naming))
            self.best_face = tied[0]
            self.tied_namings = {f.naming for f in tied}
        candidates = [x for x in (self.inside and self.inside[2],
                                  self.best_face and self.best_face.sse) if x is not None]
        self.sse = min(candidates)

    def temkin(self, data):
        n = data.n
        lnc = [mp.log(c) for c in data.c]
        ml, mg = mp.fsum(lnc) / n, mp.fsum(data.g) / n
        sxy = mp.fsum((l - ml) * (g - mg) for l, g in zip(lnc, data.g))
        sxx = mp.fsum((l - ml) ** 2 for l in lnc)
        if not sxx > 0:
            return
        b = sxy / sxx
        if b > 0:
            at = mp.exp((mg - b * ml) / b)
            self.inside = ([b, at], None,
                           fitting.sse_of([b * (mp.log(at) + l) for l in lnc], data))


def check_model(model, entry, data, truth, problems):
    """One model's lines. Returns its figures (for the ranking) or None."""
    key = model.key
    n, p = data.n, model.p
    if n < p:
        if entry["none"] != "too-few-points":
            problems.add("figures", key, "expected `none too-few-points`")
        return None
    if entry["none"]:
        problems.add("figures", key, f"unexpected `none {entry['none']}`")
        return None
    if entry.get("p") != p:
        problems.add("figures", key, f"parameters {entry.get('p')} instead of {p}")
    printed = entry["figures"]
    exact = printed.get("sse") == 0
    if entry["limit"] is None:
        theta = [v for _, v, *_ in entry["parameters"]]
        if len(theta) != p or any(v is None or not mp.isfinite(v) or not v > 0 for v in theta):
            problems.add("figures", key, f"parameters not finite and positive: "
                                         f"{[fmt(v) for v in theta]}")
            return None
        values = [model.curve(theta, c) for c in data.c]
        floors = figures.value_floor(model, theta, data)
    else:
        face = truth.best_face
        if face is None:
            problems.add("limit", key, f"limit `{entry['limit']}` where the checker has none")
            return None
        matching = [f for f in truth.faces if f.naming == entry["limit"]]
        if matching:
            face = min(matching, key=lambda f: f.sse)
        values = face.values
        floors = [mp.mpf("1e-18") * abs(v) for v in values]
        if face.jacobian is not None:
            moved = uncertainty(face.jacobian, slack(data, face.sse))[1]
            if moved:
                floors = [a + b for a, b in zip(floors, moved)]
        theta = None
    mine = figures.Figures(p, values, data, exact, floors)

    # (1) no worse than the checker's optimum, and not better than it either
    found = mine.raw_sse
    best = truth.sse
    floor = comparison_floor(data, best) + mine.u_sse
    if found > best + floor:
        where = "inside" if truth.inside and truth.inside[2] <= best else \
            f"limit {truth.best_face.naming}"
        problems.add("optimum", key, f"SSE {fmt(found, 17)} worse than the checker's "
                                     f"{fmt(best, 17)} ({where}; relative "
                                     f"{fmt((found - best) / best if best > 0 else found, 3)})")
    elif found < best - floor:
        problems.add("checker", key, f"SSE {fmt(found, 17)} below the checker's {fmt(best, 17)}")
    # Temkin's AT = exp(intercept/B) may lie beyond the bound for nearly flat data
    if theta is not None and key != "temkin" and not formulas.in_domain(model, theta):
        problems.add("optimum", key, "a parameter outside 1e-100..1e100 on a parameter line")

    # (4) a limit where the checker's interior is better; a limit named otherwise
    if entry["limit"] is not None:
        if truth.inside is not None and truth.inside[2] < found - floor:
            problems.add("limit", key, f"limit `{entry['limit']}` (SSE {fmt(found)}) where the "
                                       f"checker has an interior optimum {fmt(truth.inside[2])}")
        elif truth.best_face and abs(found - truth.best_face.sse) <= floor:
            if entry["limit"] != truth.best_face.naming and \
                    entry["limit"] not in truth.tied_namings:
                problems.add("limit", key, f"named `{entry['limit']}`, expected "
                                           f"`{truth.best_face.naming}`")
    elif truth.inside is not None and truth.inside[1] is not None:
        check_parameters(model, theta, truth, data, problems)

    # exactness
    level = data.exact_level
    if exact and found > level * (1 + mp.mpf("1e-6")) + mine.u_sse:
        problems.add("figures", key, f"printed as exact, SSE {fmt(found)} above {fmt(level)}")
    if not exact and found < level * (1 - mp.mpf("1e-6")) - mine.u_sse:
        problems.add("figures", key, f"SSE {fmt(found)} within the exact level, not counted 0")

    # (3) the figures
    for name in ("sse", "s", "r2", "adjusted_r2", "chi2", "are", "rmse", "aicc", "bic"):
        if not figures.agrees(printed.get(name), mine.values[name], mine.tols[name]):
            problems.add("figures", key, f"{name} {fmt(printed.get(name), 17)} against "
                                         f"{fmt(mine.values[name], 17)} (floor "
                                         f"{fmt(mine.tols[name], 3)})")
    if theta is not None:
        check_errors(model, theta, entry, mine, data, problems)
    elif entry["parameters"]:
        problems.add("figures", key, "parameter lines beside a limit line")
    return mine


def check_parameters(model, theta, truth, data, problems):
    reference, polished, sse = truth.inside
    if abs(sse - truth.sse) > comparison_floor(data, truth.sse):
        return  # the checker's interior is not the optimum: nothing to compare
    moves = uncertainty(polished.jacobian, slack(data, sse))[0]
    if moves is None:
        return
    for j, symbol in enumerate(model.symbols):
        if moves[j] > DETERMINED:
            continue
        gap = abs(mp.log(theta[j]) - mp.log(reference[j]))
        if gap > mp.mpf("1e-9") + 30 * moves[j]:
            problems.add("parameters", model.key,
                         f"{symbol} {fmt(theta[j], 17)} against the checker's "
                         f"{fmt(reference[j], 17)} (relative {fmt(gap, 3)}, determined to "
                         f"{fmt(moves[j], 3)})")


def check_errors(model, theta, entry, mine, data, problems):
    n, p = data.n, model.p
    s = mine.values["s"]
    if n <= p or s is None:
        for symbol, value, se, low, high in entry["parameters"]:
            if se is not None or low is not None or high is not None:
                problems.add("errors", model.key, f"{symbol}: SE or interval defined with n ≤ p")
        return
    errors, condition = figures.standard_errors(model, theta, data, s)
    t = figures.student_quantile(n - p)
    s_relative = mine.tols["s"] / s if s > 0 else 0
    for j, (symbol, value, se, low, high) in enumerate(entry["parameters"]):
        expected = None if errors is None else errors[j]
        if condition > mp.mpf("1e13"):
            expected = None
        if se is None and expected is not None and condition > mp.mpf("1e11"):
            continue  # near the singular limit either is right
        if se is not None and expected is None and condition > mp.mpf("1e11"):
            continue
        if (se is None) != (expected is None):
            problems.add("errors", model.key, f"{symbol}: SE {fmt(se)} against {fmt(expected)} "
                                              f"(condition {fmt(condition, 3)})")
            continue
        if se is None:
            if low is not None or high is not None:
                problems.add("errors", model.key, f"{symbol}: interval without SE")
            continue
        relative = RELATIVE + condition * mp.mpf("1e-16") + s_relative
        if abs(se - expected) > relative * expected + mp.mpf("1e-4000"):
            problems.add("errors", model.key, f"{symbol}: SE {fmt(se, 17)} against "
                                              f"{fmt(expected, 17)} (condition "
                                              f"{fmt(condition, 3)})")
        for name, printed, sign in (("low", low, -1), ("high", high, 1)):
            want = theta[j] + sign * t * expected
            tol = RELATIVE * (abs(theta[j]) + t * expected) + t * expected * relative
            if printed is None or abs(printed - want) > tol:
                problems.add("errors", model.key, f"{symbol}: {name} {fmt(printed, 17)} against "
                                                  f"{fmt(want, 17)}")


def check_ranking(block, mine_by_key, problems):
    keys = [m.key for m in formulas.MODELS if mine_by_key.get(m.key) is not None]
    aiccs = [mine_by_key[k].values["aicc"] for k in keys]
    tols = [mine_by_key[k].tols["aicc"] + RELATIVE * abs(a) if a is not None else 0
            for k, a in zip(keys, aiccs)]
    deltas, ws, delta_tols, w_tols = figures.weights(aiccs, tols)
    for k, d, w, dt, wt in zip(keys, deltas, ws, delta_tols, w_tols):
        printed = block.models[k]["figures"]
        if not figures.agrees(printed.get("delta_aicc"), d, dt):
            problems.add("figures", k, f"delta_aicc {fmt(printed.get('delta_aicc'), 17)} "
                                       f"against {fmt(d, 17)}")
        if not figures.agrees(printed.get("weight"), w, wt):
            problems.add("figures", k, f"weight {fmt(printed.get('weight'), 17)} against "
                                       f"{fmt(w, 17)}")
    # the order: exact fits by fewer parameters, then AICc, then SSE; ties within 1e-9 go to
    # fewer parameters, then the table's order. Pairs whose order rounding may decide pass.
    order = {m.key: i for i, m in enumerate(formulas.MODELS)}

    def group(k):
        mine = mine_by_key[k]
        return 0 if mine.exact else (1 if mine.values["aicc"] is not None else 2)

    def key_of(k):
        mine = mine_by_key[k]
        if mine.exact:
            return mp.mpf(0), mp.mpf(0)
        if mine.values["aicc"] is not None:
            return mine.values["aicc"], mine.tols["aicc"] + RELATIVE * abs(mine.values["aicc"])
        return mine.values["sse"], mine.tols["sse"] + RELATIVE * mine.values["sse"]

    ranks = {k: block.models[k]["rank"] for k in keys}
    if sorted(ranks.values()) != list(range(1, len(keys) + 1)):
        problems.add("rank", "all", f"ranks {sorted(ranks.values())}")
    for a in keys:
        for b in keys:
            if ranks[a] >= ranks[b]:
                continue
            # a before b: wrong only if b surely comes first
            if group(a) != group(b):
                if group(b) < group(a):
                    problems.add("rank", a, f"{a} (rank {ranks[a]}) before {b}")
                continue
            (va, ta), (vb, tb) = key_of(a), key_of(b)
            tie = RELATIVE * max(abs(va), abs(vb))
            gap = va - vb
            simpler_b = (formulas.BY_KEY[b].p, order[b]) < (formulas.BY_KEY[a].p, order[a])
            if gap > tie + ta + tb:
                problems.add("rank", a, f"{a} (key {fmt(va)}) ranked before {b} ({fmt(vb)})")
            elif abs(gap) < tie - ta - tb and simpler_b:
                problems.add("rank", a, f"{a} before the simpler {b} though they tie")


def check_squares(block, data, problems):
    """The `squares` lines are the model table's langmuir."""
    entry = block.models.get("langmuir")
    if entry is None:
        return
    squares = block.squares
    if "none" in squares:
        want = {"K-infinite": "K infinite", "K-zero": "gamma infinite K zero"}[squares["none"][0]]
        if entry["limit"] != want:
            problems.add("squares", "langmuir", f"squares none {squares['none'][0]} beside "
                                                f"limit {entry['limit']}")
        return
    if entry["limit"] is not None:
        problems.add("squares", "langmuir", "squares optimum beside a langmuir limit")
        return
    params = {symbol: (v, se, lo, hi) for symbol, v, se, lo, hi in entry["parameters"]}
    for symbol in ("gamma", "K"):
        if [fmt(x, 20) for x in params[symbol]] != \
                [fmt(mp.mpf(w) if w != "undefined" else None, 20)
                 for w in squares[symbol]]:
            problems.add("squares", "langmuir", f"squares {symbol} differs from the model's")
    for name in ("sse", "s", "r2", "adjusted_r2", "chi2"):
        text = squares[name][0]
        value = None if text == "undefined" else mp.mpf(text)
        if fmt(value, 20) != fmt(entry["figures"].get(name), 20):
            problems.add("squares", "langmuir", f"squares {name} differs from the model's")


def check_chebyshev(block, data, problems):
    value, edge = minimax.optimum(data)
    cheb = block.chebyshev
    gmax = max(data.g)
    floor = RELATIVE * value + mp.mpf("1e-13") * gmax
    if "none" in cheb:
        printed_edge = cheb["none"][0]
        found = minimax.edge_value(printed_edge, data)
        if found > value + floor:
            problems.add("chebyshev", "langmuir", f"edge {printed_edge} ({fmt(found)}) where the "
                                                  f"checker finds {fmt(value)} ({edge or 'inside'})")
        return
    gamma, k, largest = (mp.mpf(cheb[x][0]) for x in ("gamma", "K", "max"))
    deviations = minimax.deviations(gamma, k, data)
    floors = minimax.printing_floor(gamma, k, data)
    at_printed = max(abs(d) for d in deviations)
    if abs(at_printed - largest) > RELATIVE * largest + max(floors):
        if not (largest == 0 and at_printed <= mp.mpf("1e-13") * gmax):
            problems.add("chebyshev", "langmuir", f"max {fmt(largest, 17)} but the printed Г, К "
                                                  f"give {fmt(at_printed, 17)}")
    if at_printed > value + floor + max(floors):
        problems.add("chebyshev", "langmuir", f"max {fmt(at_printed, 17)} above the checker's "
                                              f"{fmt(value, 17)} ({edge or 'inside'}; relative "
                                              f"{fmt((at_printed - value) / value, 3)})")
    elif at_printed < value - floor - max(floors):
        problems.add("checker", "langmuir", f"minimax {fmt(at_printed)} below the checker's "
                                            f"{fmt(value)}")
    if largest > 0:
        listed = {int(w[:-1]): w[-1] for w in cheb["extremes"]}
        for i, d in enumerate(deviations):
            bound = at_printed * (1 - RELATIVE)
            sure_in = abs(d) >= bound + 2 * floors[i] + 2 * max(floors)
            sure_out = abs(d) < bound - 2 * floors[i] - 2 * max(floors)
            if sure_in and listed.get(i) != ("+" if d > 0 else "-"):
                problems.add("chebyshev", "langmuir", f"extreme point {i} missing from "
                                                      f"{' '.join(cheb['extremes'])}")
            if sure_out and i in listed:
                problems.add("chebyshev", "langmuir", f"point {i} listed as extreme")


def check_methods(block, data, problems):
    squares_sse = block.models.get("langmuir", {}).get("figures", {}).get("sse")
    for row in block.methods:
        gamma, k = mp.mpf(row["gamma"]), mp.mpf(row["K"])
        ratio = None if row["ratio"] == "undefined" else mp.mpf(row["ratio"])
        if gamma > 0 and k > 0 and ratio is not None and ratio < 1 - mp.mpf("1e-12"):
            problems.add("methods", "langmuir", f"method {row['method']} ratio {row['ratio']}")
        if row["method"] in ("1", "3") and ratio is not None and squares_sse:
            sse = mp.fsum((g - gamma * k * c / (1 + k * c)) ** 2 for c, g in zip(data.c, data.g))
            if abs(ratio - sse / squares_sse) > mp.mpf("1e-9") * ratio:
                problems.add("methods", "langmuir", f"method {row['method']} ratio "
                                                    f"{row['ratio']} against "
                                                    f"{fmt(sse / squares_sse, 17)}")


def check_block(block):
    data = fitting.Data(block.conc, block.ads)
    problems = Problems()
    powers = faces.power_faces(data)
    mine_by_key = {}
    for model in formulas.MODELS:
        entry = block.models.get(model.key)
        if entry is None:
            problems.add("figures", model.key, "no model lines")
            continue
        truth = Truth(model, data, powers) if data.n >= model.p else None
        mine_by_key[model.key] = check_model(model, entry, data, truth, problems)
    check_ranking(block, mine_by_key, problems)
    check_squares(block, data, problems)
    check_chebyshev(block, data, problems)
    check_methods(block, data, problems)
    return problems
