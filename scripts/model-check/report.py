"""The blocks `sorbix-headless --report` prints, read into dictionaries of exact numbers."""
import mpmath as mp


def number(text):
    if text == "undefined":
        return None
    return mp.nan if text.lower().endswith("nan") else mp.mpf(text)


class Block:
    def __init__(self):
        self.outcome = None
        self.message = None
        self.conc, self.ads, self.fitted = [], [], []
        self.squares = {}
        self.chebyshev = {}
        self.methods = []
        self.models = {}
        self.lines = []


def parse(text):
    """Every block of the output, in order."""
    blocks = []
    block = None
    for line in text.splitlines():
        words = line.split(" ")
        head = words[0]
        if head == "report":
            block = Block()
            blocks.append(block)
            continue
        block.lines.append(line)
        if head == "outcome":
            block.outcome = words[1]
        elif head == "message":
            block.message = line[len("message "):]
        elif head == "residual":
            block.conc.append(float(words[2]))
            block.ads.append(float(words[3]))
            block.fitted.append(number(words[4]))
        elif head == "squares":
            block.squares[words[1]] = words[2:]
        elif head == "chebyshev":
            block.chebyshev[words[1]] = words[2:]
        elif head == "method":
            block.methods.append(dict(zip(words[2::2], words[3::2])) | {"method": words[1]})
        elif head == "model":
            model = block.models.setdefault(words[1], {"parameters": [], "limit": None,
                                                       "none": None, "figures": {}})
            if words[2] == "none":
                model["none"] = words[3]
            elif words[2] == "parameters":
                pairs = dict(zip(words[2::2], words[3::2]))
                model["p"] = int(pairs.pop("parameters"))
                model["rank"] = int(pairs.pop("rank"))
                model["figures"] = {k: number(v) for k, v in pairs.items()}
            elif words[2] == "parameter":
                model["parameters"].append((words[3], *[number(w) for w in words[4:8]]))
            elif words[2] == "limit":
                model["limit"] = " ".join(words[3:])
    return blocks
