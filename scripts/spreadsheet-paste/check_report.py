"""The fit report copied from the program, as LibreOffice Calc read it under Russian settings.
Usage: check_report.py COPIED_HTML COPIED_FODS PLAIN_FODS HEADLESS_REPORT
Every row of the copy (a table's row, a heading, a paragraph) must be one row of the sheet, its
cells in consecutive columns from A, none merged; every cell the copy marks as a number, or
whose text is a figure, must arrive as that number, every other cell as its text. The residual
table must fill columns A-F, and the monolayer's value, standard error, low and high and the
residuals must be the figures sorbix-headless gives. In PLAIN_FODS, the same copy without the
value attributes, the figures with a decimal point must not have arrived as numbers, which
shows that the Russian settings were in force. Exit status 1 with the faults found."""
import math
import re
import sys
import xml.etree.ElementTree as ET
from html.parser import HTMLParser

TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
RESIDUALS_TITLE = "Остатки модели"
SQUARES_TITLE = "Точный оптимум по квадратам отклонений"
NUMBER = re.compile(r"[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?")


def words(text):
    return " ".join(text.split())


class CopiedRows(HTMLParser):
    """The copy's rows in order: a table's row as its cells, a heading or paragraph as a row of
    one cell. A cell is (text, number), the number from its sdval or None."""

    def __init__(self):
        super().__init__()
        self.rows, self.cell = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th"):
            value = dict(attrs).get("sdval")
            self.cell = ["", None if value is None else float(value)]
            self.rows[-1].append(self.cell)
        elif tag in ("p", "h3") and self.cell is None:
            self.cell = ["", None]
            self.rows.append([self.cell])

    def handle_endtag(self, tag):
        if tag in ("td", "th", "p", "h3"):
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell[0] += data


def copied_rows(path):
    parser = CopiedRows()
    parser.feed(open(path, encoding="utf-8").read())
    rows = [trimmed([(words(text), number) for text, number in row],
                    lambda cell: cell == ("", None)) for row in parser.rows]
    return [row for row in rows if row]


def trimmed(row, empty):
    while row and empty(row[-1]):
        row = row[:-1]
    return row


class SheetCell:
    def __init__(self, element):
        self.covered = element.tag == TABLE + "covered-table-cell"
        self.merged = self.covered or element.get(TABLE + "number-columns-spanned") is not None
        self.number = (float(element.get(OFFICE + "value"))
                       if element.get(OFFICE + "value-type") == "float" else None)
        self.text = words("".join(element.itertext()))

    def empty(self):
        return not self.merged and self.number is None and not self.text

    def shown(self):
        if self.covered:
            return "covered by a merged cell"
        return f"the number {self.number:g}" if self.number is not None else f"«{self.text}»"


def sheet_rows(path):
    """The first sheet's rows that hold anything, each with its sheet row number from 1."""
    sheet = next(ET.parse(path).iter(TABLE + "table"))
    rows, number = [], 0
    for element in sheet.iter(TABLE + "table-row"):
        cells = []
        for cell in element:
            repeated = min(int(cell.get(TABLE + "number-columns-repeated", "1")), 64)
            cells += [SheetCell(cell)] * repeated
        cells = trimmed(cells, SheetCell.empty)
        if cells:
            rows.append((number + 1, cells))
        number += int(element.get(TABLE + "number-rows-repeated", "1"))
    return rows


def column(index):
    letters = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        letters = chr(ord("A") + rest) + letters
    return letters


def spread(cells):
    """The columns each of a sheet row's cells took, a merged cell as its range."""
    spans = []
    for index, cell in enumerate(cells):
        if cell.covered and spans:
            spans[-1][1] = index
        elif not cell.empty():
            spans.append([index, index])
    return ", ".join(column(first) + (f"-{column(last)}" if last > first else "")
                     for first, last in spans)


def same(number, expected, digits):
    return number is not None and math.isclose(number, expected, rel_tol=10.0 ** -digits,
                                               abs_tol=1e-300)


def cell_fault(copied, cell):
    text, number = copied
    if number is None and NUMBER.fullmatch(text):
        number = float(text)  # a figure the copy left unmarked must still arrive as a number
    if number is not None:
        # Calc keeps 15 significant digits of a number it reads.
        return None if same(cell.number, number, 14) else f"should be the number {number!r}"
    return None if cell.number is None and cell.text == text else f"should be «{text}»"


def row_faults(copied, row_number, cells):
    where = f"row {row_number} «{copied[0][0][:40]}»"
    if len(cells) != len(copied) or any(cell.merged for cell in cells):
        return [f"{where}: the copy's {len(copied)} cells took columns {spread(cells)}"]
    return [f"{where}: {column(index)}{row_number} is {cell.shown()}, {fault}"
            for index, (copied_cell, cell) in enumerate(zip(copied, cells))
            if (fault := cell_fault(copied_cell, cell))]


def headless_figures(path):
    squares, residuals = {}, []
    for line in open(path, encoding="utf-8"):
        fields = line.split()
        if fields[:1] == ["squares"] and fields[1] in ("gamma", "K"):
            squares[fields[1]] = [float(field) for field in fields[2:6]]
        elif fields[:1] == ["residual"]:
            residuals.append([float(field) for field in fields[1:6]])
    return squares, residuals


def first_after(rows, start, first_text):
    return next(index for index in range(start, len(rows)) if rows[index][0][0] == first_text)


def residual_faults(copied, sheet, residuals):
    """The residual table in columns A-F: the header, then each point's number, C, G, G
    calculated, the residual and the standardised residual, all numbers."""
    title = next(index for index, row in enumerate(copied)
                 if row[0][0].startswith(RESIDUALS_TITLE))
    header = title + 1
    faults = []
    for index in range(header, header + 1 + len(residuals)):
        row_number, cells = sheet[index]
        if len(cells) != 6 or any(cell.empty() or cell.merged for cell in cells):
            faults.append(f"residual table, row {row_number}: cells in {spread(cells)}, not A-F")
        elif index > header:
            point, conc, ads, calculated, residual = residuals[index - header - 1]
            # The table shows G calculated and the residual to six significant digits.
            expected = [(point + 1, 15), (conc, 14), (ads, 14), (calculated, 5), (residual, 5)]
            faults += [f"residual table, {column(place)}{row_number} is {cells[place].shown()}, "
                       f"sorbix-headless gives {value!r}"
                       for place, (value, digits) in enumerate(expected)
                       if not same(cells[place].number, value, digits)]
            if cells[5].number is None:
                faults.append(f"residual table, F{row_number} is {cells[5].shown()}")
    rows = f"{sheet[header][0]}-{sheet[header + len(residuals)][0]}"
    return faults, rows


def squares_faults(copied, sheet, squares):
    """The monolayer's optimum: value, standard error, low and high in columns B-E."""
    title = next(index for index, row in enumerate(copied) if row[0][0] == SQUARES_TITLE)
    faults = []
    for letter, key in (("Г", "gamma"), ("К", "K")):
        row_number, cells = sheet[first_after(copied, title, letter)]
        faults += [f"{column(place)}{row_number} ({letter}) is {cells[place].shown()}, "
                   f"sorbix-headless gives {value!r}"
                   for place, value in enumerate(squares[key], start=1)
                   if place >= len(cells) or not same(cells[place].number, value, 14)]
    return faults


def main(copied_html, copied_fods, plain_fods, headless_report):
    copied, sheet = copied_rows(copied_html), sheet_rows(copied_fods)
    marked = sum(number is not None for row in copied for _, number in row)
    print(f"report: {len(copied)} rows copied, {marked} of their cells marked as numbers; "
          f"the sheet has {len(sheet)} rows")
    faults = []
    if len(copied) != len(sheet):
        faults.append(f"the copy's {len(copied)} rows became {len(sheet)} rows of the sheet")
    else:
        squares, residuals = headless_figures(headless_report)
        residual, rows = residual_faults(copied, sheet, residuals)
        faults += residual + squares_faults(copied, sheet, squares)
        if not residual:
            print(f"report: the residual table fills columns A-F, rows {rows}")
    for copied_row, (row_number, cells) in zip(copied, sheet):
        faults += row_faults(copied_row, row_number, cells)
    numbers = sum(cell.number is not None for _, cells in sheet for cell in cells)
    print(f"report: {numbers} numbers in the sheet")
    decimal = [cell.number for _, cells in sheet_rows(plain_fods) for cell in cells
               if cell.number is not None and cell.number != int(cell.number)]
    if decimal:
        faults.append(f"without the value attributes {len(decimal)} decimal figures still read as "
                      "numbers; were the Russian settings in force?")
    if faults:
        print(f"report: {len(faults)} faults", *faults[:40], sep="\n  ")
        if len(faults) > 40:
            print(f"  ... and {len(faults) - 40} more")
        sys.exit("check-spreadsheet-paste: the report does not paste as plain rows of numbers")
    print("check-spreadsheet-paste: every figure of the report pastes as a number in a cell of "
          "its own, no cell merged, the residual table in columns A-F")


if __name__ == "__main__":
    main(*sys.argv[1:])
