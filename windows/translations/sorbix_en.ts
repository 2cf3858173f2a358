<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ColumnChoice</name>
    <message>
        <source>В файле «%1» нет столбца %2</source>
        <translation>The file “%1” has no column %2</translation>
    </message>
    <message>
        <source>Для C и G выбран один и тот же столбец %2 файла «%1»</source>
        <translation>The same column %2 of the file “%1” was chosen for C and for G</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Не удалось прочитать файл «%1»</source>
        <translation>Could not read the file “%1”</translation>
    </message>
    <message>
        <source>Файл «%1» больше 1 МБ</source>
        <translation>The file “%1” is larger than 1 MB</translation>
    </message>
    <message>
        <source>Файл «%1» не похож на текст</source>
        <translation>The file “%1” does not look like text</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>табуляция</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>точка с запятой</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>пробелы</source>
        <translation>spaces</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Строк заголовка: %1 (последняя из них - единицы измерения); строк комментариев: %2.</source>
        <translation>Header lines: %1 (the last of them units); comment lines: %2.</translation>
    </message>
    <message>
        <source>Строк заголовка: %1; строк комментариев: %2.</source>
        <translation>Header lines: %1; comment lines: %2.</translation>
    </message>
    <message>
        <source>Файл «%1» прочитан как таблица.</source>
        <translation>The file “%1” was read as a table.</translation>
    </message>
    <message>
        <source>Разделитель: %1; десятичный знак: %2.</source>
        <translation>Delimiter: %1; decimal sign: %2.</translation>
    </message>
    <message>
        <source>C - столбец %1, G - столбец %2.</source>
        <translation>C - column %1, G - column %2.</translation>
    </message>
    <message>
        <source>Файл «%1» вставлен без изменений.</source>
        <translation>The file “%1” went in unchanged.</translation>
    </message>
    <message>
        <source>%1 «%2»</source>
        <comment>a column&apos;s number and name</comment>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>По названиям столбцов C и G взяты в обратном порядке.</source>
        <translation>C and G were taken in the reverse order, as the columns are named.</translation>
    </message>
    <message>
        <source>Взято пар: %1; пропущено строк без пары чисел: %2.</source>
        <translation>Pairs taken: %1; rows left out without a pair of numbers: %2.</translation>
    </message>
</context>
<context>
    <name>IsothermModels</name>
    <message>
        <source>Ленгмюр (мономолекулярный слой)</source>
        <translation>Langmuir (monolayer)</translation>
    </message>
    <message>
        <source>Генри</source>
        <translation>Henry</translation>
    </message>
    <message>
        <source>Фрейндлих</source>
        <translation>Freundlich</translation>
    </message>
    <message>
        <source>Темкин</source>
        <translation>Temkin</translation>
    </message>
    <message>
        <source>Йованович</source>
        <translation>Jovanovic</translation>
    </message>
    <message>
        <source>Сипс</source>
        <translation>Sips</translation>
    </message>
    <message>
        <source>Тот</source>
        <translation>Toth</translation>
    </message>
    <message>
        <source>Редлих – Петерсон</source>
        <translation>Redlich–Peterson</translation>
    </message>
    <message>
        <source>Хан</source>
        <translation>Khan</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>не определено</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Лучшая кривая лежит на краю: К → ∞, постоянная G = %1 (ступенька при C = 0). Конечных Г и К с таким оптимумом нет.</source>
        <translation>The best curve lies at the edge: К → ∞, the constant G = %1 (a step at C = 0). No finite Г and К give this optimum.</translation>
    </message>
    <message>
        <source>Лучшая кривая лежит на краю: К → 0, прямая через начало координат G = %1·C. Конечных Г и К с таким оптимумом нет.</source>
        <translation>The best curve lies at the edge: К → 0, the straight line through the origin G = %1·C. No finite Г and К give this optimum.</translation>
    </message>
    <message>
        <source>Точный оптимум по квадратам отклонений</source>
        <translation>Exact least-squares optimum</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Стандартная ошибка</source>
        <translation>Standard error</translation>
    </message>
    <message>
        <source>95% интервал: от</source>
        <translation>95% interval: from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Качество подгонки</source>
        <translation>Goodness of fit</translation>
    </message>
    <message>
        <source>Сумма квадратов ошибок</source>
        <translation>Sum of squared errors</translation>
    </message>
    <message>
        <source>Стандартное отклонение точки s</source>
        <translation>Standard deviation of a point s</translation>
    </message>
    <message>
        <source>Скорректированный R²</source>
        <translation>Adjusted R²</translation>
    </message>
    <message>
        <source>χ² (сумма квадратов ошибок, деленных на G расч.)</source>
        <translation>χ² (sum of squared errors divided by G calc.)</translation>
    </message>
    <message>
        <source>Корреляция оценок Г и К</source>
        <translation>Correlation of the estimates of Г and К</translation>
    </message>
    <message>
        <source>R² прямой 1/G от 1/C (метод наим. квадратов)</source>
        <translation>R² of the line 1/G against 1/C (linear least squares)</translation>
    </message>
    <message>
        <source>Точный оптимум по критерию Чебышева</source>
        <translation>Exact Chebyshev optimum</translation>
    </message>
    <message>
        <source>Критерий Чебышева</source>
        <translation>Max. deviation</translation>
    </message>
    <message>
        <source>Сравнение методов с точными оптимумами</source>
        <translation>The methods against the exact optima</translation>
    </message>
    <message>
        <source>Во сколько раз больше оптимума</source>
        <translation>Ratio to the optimum</translation>
    </message>
    <message>
        <source>Методы 1 и 3 сравниваются с оптимумом по сумме квадратов ошибок, метод 2 - с оптимумом по критерию Чебышева.</source>
        <translation>Methods 1 and 3 are compared with the least-squares optimum, method 2 with the Chebyshev optimum.</translation>
    </message>
    <message>
        <source>Расчет был прерван: здесь только методы, до которых он дошел.</source>
        <translation>The calculation was interrupted: only the methods it reached are here.</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>G расч.</source>
        <translation>G calc.</translation>
    </message>
    <message>
        <source>G - G расч.</source>
        <translation>G - G calc.</translation>
    </message>
    <message>
        <source>Отчет по последнему расчету. Точек: %1.</source>
        <translation>Report on the last calculation. Points: %1.</translation>
    </message>
    <message>
        <source>Расчетов еще не было: отчета пока нет.</source>
        <translation>No calculation yet: no report so far.</translation>
    </message>
    <message>
        <source>Последний расчет закончился ошибкой: отчета нет.</source>
        <translation>The last calculation ended in an error: no report.</translation>
    </message>
    <message>
        <source>Отчет строится только по положительным C и G.</source>
        <translation>The report needs positive C and G.</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>постоянная G = %1</source>
        <translation>constant G = %1</translation>
    </message>
    <message>
        <source>прямая через начало координат G = %1·C</source>
        <translation>line through the origin G = %1·C</translation>
    </message>
    <message>
        <source>степенная кривая G = %1·C^%2</source>
        <translation>power law G = %1·C^%2</translation>
    </message>
    <message>
        <source>ступенька при C = %1: G = 0 ниже, %2 выше</source>
        <translation>step at C = %1: G = 0 below, %2 above</translation>
    </message>
    <message>
        <source>ломаная G = min(%1·C, %2)</source>
        <translation>broken line G = min(%1·C, %2)</translation>
    </message>
    <message>
        <source>прямая G = %1·C до C = %2, дальше G = 0</source>
        <translation>line G = %1·C up to C = %2, G = 0 beyond</translation>
    </message>
    <message>
        <source>спадающая кривая G = %1·C·exp(−%2·C)</source>
        <translation>decaying curve G = %1·C·exp(−%2·C)</translation>
    </message>
    <message>
        <source>точек меньше, чем параметров: не подгонялась</source>
        <translation>fewer points than parameters: not fitted</translation>
    </message>
    <message>
        <source>Точки лежат на кривой модели %1 без отклонений (сумма квадратов 0); AICc точной подгонки не определен и не может ее ранжировать.</source>
        <translation>The points lie exactly on the curve of %1 (sum of squares 0); the AICc of an exact fit is undefined and cannot rank it.</translation>
    </message>
    <message>
        <source>Точки лежат без отклонений (сумма квадратов 0) на кривых моделей: %1; AICc точной подгонки не определен и не может их ранжировать, первой из них стоит модель с меньшим числом параметров.</source>
        <translation>The points lie exactly (sum of squares 0) on the curves of: %1; the AICc of an exact fit is undefined and cannot rank them, so the model with fewer parameters comes first.</translation>
    </message>
    <message>
        <source>Из остальных лучше всего данные поддерживают модель %1 (вес Акаике %2)</source>
        <translation>Of the others, the data support %1 best (Akaike weight %2)</translation>
    </message>
    <message>
        <source>Лучше всего данные поддерживают модель %1 (вес Акаике %2)</source>
        <translation>The data support %1 best (Akaike weight %2)</translation>
    </message>
    <message>
        <source>, ее подгонка – %1</source>
        <translation>, whose fit is its %1</translation>
    </message>
    <message>
        <source>%1 (ΔAICc %2)</source>
        <translation>%1 (ΔAICc %2)</translation>
    </message>
    <message>
        <source>; практически равноценны ей (ΔAICc &lt; 2): %1.</source>
        <translation>; practically as good (ΔAICc &lt; 2): %1.</translation>
    </message>
    <message>
        <source>; у остальных ΔAICc не меньше 2.</source>
        <translation>; every other model has ΔAICc of 2 or more.</translation>
    </message>
    <message>
        <source>AICc не может оценить модели: %1; при p параметрах ему нужно не меньше p + 3 точек, а их %2. Эти модели стоят после остальных, по сумме квадратов.</source>
        <translation>AICc cannot judge: %1; with p parameters it needs at least p + 3 points, and there are %2. These models rank after the others, by their sums of squares.</translation>
    </message>
    <message>
        <source>предел %1: %2</source>
        <translation>limit %1: %2</translation>
    </message>
    <message>
        <source>%1 = %2 ± %3</source>
        <translation>%1 = %2 ± %3</translation>
    </message>
    <message>
        <source>%1 = %2 (ошибка не определена)</source>
        <translation>%1 = %2 (error undefined)</translation>
    </message>
    <message>
        <source>Скорр. R²</source>
        <translation>Adj. R²</translation>
    </message>
    <message>
        <source>Вес Акаике</source>
        <translation>Akaike weight</translation>
    </message>
    <message>
        <source>Точек меньше, чем параметров, у моделей: %1; они не подгонялись.</source>
        <translation>Fewer points than parameters for: %1; these were not fitted.</translation>
    </message>
    <message>
        <source>Сравнение изотерм</source>
        <translation>Isotherm models compared</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Ранг</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Параметры моделей</source>
        <translation>Parameters of the models</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Параметры модели %1</source>
        <translation>Parameters of %1</translation>
    </message>
    <message>
        <source>Остатки модели %1</source>
        <translation>Residuals of %1</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>%1, предел</source>
        <translation>%1, limit</translation>
    </message>
    <message>
        <source>Галочка у названия рисует кривую модели на графике ниже (клавиша пробел); строка, выбранная щелчком или стрелками, показывает под графиком параметры модели с 95% интервалами и ее остатки.</source>
        <translation>A tick at a name draws the model&apos;s curve on the plot below (Space ticks it); the row chosen by a click or the arrow keys shows that model&apos;s parameters with 95% intervals and its residuals under the plot.</translation>
    </message>
    <message>
        <source>Остатки G - G расч. в зависимости от C</source>
        <translation>Residuals G - G calc. against C</translation>
    </message>
    <message>
        <source>график остатков</source>
        <translation>residual plot</translation>
    </message>
    <message>
        <source>Остатки модели %1 в зависимости от C; их числа - в таблице остатков ниже</source>
        <translation>Residuals of %1 against C; their numbers are in the residual table below</translation>
    </message>
    <message>
        <source>график изотерм</source>
        <translation>isotherm plot</translation>
    </message>
    <message>
        <source>Модели изотерм подгоняются…</source>
        <translation>Fitting the isotherm models…</translation>
    </message>
    <message>
        <source>галочка: кривая на графике</source>
        <translation>tick: curve on the plot</translation>
    </message>
    <message>
        <source>точки</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Точки и кривые моделей: %1</source>
        <translation>Points and curves of the models: %1</translation>
    </message>
    <message>
        <source>Точки %1 нет: точек всего %2.</source>
        <translation>There is no point %1: there are %2 points.</translation>
    </message>
    <message>
        <source>Отчету нужны хотя бы две точки в расчете.</source>
        <translation>The report needs at least two points in its fits.</translation>
    </message>
    <message>
        <source>не в расчете</source>
        <translation>not in the fits</translation>
    </message>
    <message>
        <source>Стандартизованные остатки не определены: подгонка точная, на пределе или без степеней свободы.</source>
        <translation>Standardised residuals are undefined: the fit is exact, at a limit or has no degrees of freedom.</translation>
    </message>
    <message>
        <source>Выбросов (|станд. остаток| &gt; 2.5) нет.</source>
        <translation>No outliers (|standardised residual| &gt; 2.5).</translation>
    </message>
    <message>
        <source>Выбросы (|станд. остаток| &gt; 2.5): точки %1.</source>
        <translation>Outliers (|standardised residual| &gt; 2.5): points %1.</translation>
    </message>
    <message>
        <source>Точки %1 не в расчете отчета: их G расч. – по кривой, подогнанной без них.</source>
        <translation>Points %1 are not in the report&apos;s fits: their G calc. is from the curve fitted without them.</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>невзвешенный нелинейный метод наименьших квадратов по G</source>
        <translation>unweighted nonlinear least squares on G</translation>
    </message>
    <message>
        <source>степеней свободы нет: интервалы не определены.</source>
        <translation>no degrees of freedom: the intervals are undefined.</translation>
    </message>
    <message>
        <source>степеней свободы %1, t(0.975; %1) = %2.</source>
        <translation>%1 degrees of freedom, t(0.975; %1) = %2.</translation>
    </message>
    <message>
        <source>Все модели подогнаны невзвешенным нелинейным методом наименьших квадратов по G, без начальных значений; ν = n − p – степени свободы, 95% интервал – значение ± t·стандартная ошибка.</source>
        <translation>Every model is fitted by unweighted nonlinear least squares on G, without start values; ν = n − p is the degrees of freedom, the 95% interval the value ± t·standard error.</translation>
    </message>
    <message>
        <source>Единица</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Станд. остаток</source>
        <translation>Std. residual</translation>
    </message>
    <message>
        <source>%1 – выброс</source>
        <translation>%1 – outlier</translation>
    </message>
    <message>
        <source>Стандартизованные остатки в зависимости от C</source>
        <translation>Standardised residuals against C</translation>
    </message>
    <message>
        <source>Модели изотерм подгоняются заново без точек, оставленных вне расчета…</source>
        <translation>Fitting the isotherm models again without the points left out…</translation>
    </message>
    <message>
        <source>точка %1 в расчете отчета; без галочки модели и оптимумы отчета подгоняются без нее</source>
        <translation>point %1 in the report&apos;s fits; unticked, the report&apos;s optima and models are fitted without it</translation>
    </message>
    <message>
        <source>точки вне расчета отчета</source>
        <translation>points left out of the fits</translation>
    </message>
    <message>
        <source>В расчете отчета %1, без точек %2.</source>
        <translation>In the report&apos;s fits %1, without points %2.</translation>
    </message>
    <message>
        <source>Единицы: %1.</source>
        <translation>Units: %1.</translation>
    </message>
    <message>
        <source>№, в расчете отчета</source>
        <translation>№, in the report&apos;s fits</translation>
    </message>
    <message>
        <source>в расчете отчета</source>
        <translation>in the report&apos;s fits</translation>
    </message>
    <message>
        <source>Кривая выше точки</source>
        <translation>Curve above point</translation>
    </message>
    <message>
        <source>Кривая ниже точки</source>
        <translation>Curve below point</translation>
    </message>
    <message>
        <source>Выброс (|станд. остаток| &gt; 2.5): точка %1.</source>
        <translation>Outlier (|standardised residual| &gt; 2.5): point %1.</translation>
    </message>
    <message>
        <source>Точка %1 не в расчете отчета: ее G расч. – по кривой, подогнанной без нее.</source>
        <translation>Point %1 is not in the report&apos;s fits: its G calc. is from the curve fitted without it.</translation>
    </message>
    <message>
        <source>В расчете отчета %1, без точки %2.</source>
        <translation>In the report&apos;s fits %1, without point %2.</translation>
    </message>
    <message>
        <source>Нет полосы: %1 у предела</source>
        <translation>No band: %1 at a limit</translation>
    </message>
    <message>
        <source>Нет полосы: стандартные ошибки модели %1 не определены</source>
        <translation>No band: the standard errors of %1 are undefined</translation>
    </message>
    <message>
        <source>95% доверительная полоса</source>
        <translation>95% confidence band</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>SORBIX   - расчет параметров изотермы</source>
        <translation>SORBIX   - isotherm constants fitting</translation>
    </message>
    <message>
        <source>Версия 1.03</source>
        <translation>Version 1.03</translation>
    </message>
    <message>
        <source>Лаборатория адсорбции, кафедра физической химии</source>
        <translation>Adsorption Laboratory, Department of Physical Chemistry</translation>
    </message>
    <message>
        <source>Программа бесплатна. Поставляется как есть, без каких-либо гарантий.</source>
        <translation>Free of charge. Provided as is, without any warranty.</translation>
    </message>
    <message>
        <source>Об утилите SORBIX</source>
        <translation>About SORBIX</translation>
    </message>
    <message>
        <source>Эмблема SORBIX</source>
        <translation>SORBIX emblem</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Копировать результаты</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>Метод наим. квадратов</source>
        <translation>Linear least squares</translation>
    </message>
    <message>
        <source>Подбор по критерию Чебышева</source>
        <translation>Chebyshev fit</translation>
    </message>
    <message>
        <source>Подбор по квадратам отклонений</source>
        <translation>Nonlinear least squares</translation>
    </message>
    <message>
        <source>Критерий Чебышева</source>
        <translation>Max. deviation</translation>
    </message>
    <message>
        <source>Сумма квадратов ошибок</source>
        <translation>Sum of squared errors</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>О...</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Данные: C и G через пробел, по паре в строке</source>
        <translation>Data: C and G separated by a space, one pair per line</translation>
    </message>
    <message>
        <source>G = Г*К*C/(1+К*C); линии графика: черная - метод наим. квадратов, синяя - по Чебышеву, зеленая - по квадратам отклонений</source>
        <translation>G = Г*К*C/(1+К*C); graph lines: black - linear least squares, blue - Chebyshev fit, green - nonlinear least squares</translation>
    </message>
    <message>
        <source>Отчет...</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Пары C и G через пробел, по паре в строке.
Файл с данными (текст, CSV) можно перетащить сюда
или открыть программой: sorbix ФАЙЛ, «Открыть с помощью».</source>
        <translation>Pairs of C and G separated by a space, one pair per line.
A data file (text, CSV) can be dropped here
or opened with the program: sorbix FILE, “Open with”.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Не удалось сохранить рисунок в файл «%1»</source>
        <translation>Could not save the picture to the file “%1”</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Sorbix-график.png</source>
        <translation>Sorbix-graph.png</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок как...</source>
        <translation>Save picture as...</translation>
    </message>
    <message>
        <source>Sorbix - график</source>
        <translation>Sorbix - graph</translation>
    </message>
    <message>
        <source>график</source>
        <translation>graph</translation>
    </message>
    <message>
        <source>Точки и кривые трех методов. Те же числа можно скопировать текстом из таблицы результатов главного окна: ее контекстное меню или Ctrl+C вне поля данных</source>
        <translation>Points and curves of the three methods. The same numbers can be copied as text from the main window&apos;s result grid: its context menu, or Ctrl+C outside the data box</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Позвольте-ка, только подсчитаю...</source>
        <translation>Just a moment, I am counting...</translation>
    </message>
    <message>
        <source>Прерывание затянувшегося расчета</source>
        <translation>Interrupt the long calculation</translation>
    </message>
    <message>
        <source>Немножко не трогайте меня</source>
        <translation>Hands off for a moment, please</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>   Утилита SORBIX предназначена для расчета констант изотермы
мономолекулярной адсорбции по экспериментальным данным.
   Создана в связи с тем, что расчет методом наименьших квадратов
параметров линеаризированных кривых есть далеко не лучшая идея,
с которой мирились в былые времена, когда не было компьютеров,
лишь в силу ее простоты.

Расчет ведется тремя методами:
 - методом наименьших квадратом на основании линеаризованной
   изотермы в координатах 1/G - 1/C
 - градиентным методом - критерий согласия - критерий Чебышева
 - градиентным методом - критерий согласия - сумма квадратов
   отклонений расчетных параметров от экспериментальных.

   В результате расчетов каждым методом утилита выдает величины
констант изотермы, а также ошибки расчета (величину критерия
Чебышева и сумму квадратов отклонений), рассчитанные для каждого
метода расчета.

   Для проведения расчетов необходимо в окошко (по сути это 
окошко простенького текстового редактора) ввести попарно
через пробел экспериментальные значения равновесных 
концентраций и соответствующих им значений удельной 
адсорбции, например:
0,023 1,3
0,051 1,8
0,092 2,3
. . . . . . . .  и т.д.

После чего нажимается кнопка &quot;Расчет&quot; и все.</source>
        <translation>   The SORBIX utility computes the constants of the monomolecular adsorption isotherm from experimental data.
   It was written because fitting the parameters of linearised curves by least squares is far from the best idea, one that was put up with in the old days, when there were no computers, only for its simplicity.

The calculation uses three methods:
 - least squares on the isotherm linearised in the coordinates 1/G - 1/C
 - a gradient method, measure of fit: the Chebyshev criterion
 - a gradient method, measure of fit: the sum of squared deviations of the calculated values from the experimental ones.

   For each method the utility gives the isotherm constants and the errors of the fit (the Chebyshev criterion and the sum of squared deviations) computed for that method.

   To calculate, type into the box (in fact a small text editor) the experimental equilibrium concentrations and the specific adsorption at each, in pairs separated by a space, for example:
0.023 1.3
0.051 1.8
0.092 2.3
. . . . . . . .  and so on.

Then press the &quot;Calculate&quot; button, and that is all.</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Sorbix - отчет</source>
        <translation>Sorbix - report</translation>
    </message>
    <message>
        <source>Копировать отчет</source>
        <translation>Copy report</translation>
    </message>
    <message>
        <source>Рисунок…</source>
        <translation>Figure…</translation>
    </message>
    <message>
        <source>Открывает окно рисунка для статьи: точки, кривые моделей, оси и легенда</source>
        <translation>Opens the figure window for a paper: the points, the models&apos; curves, axes and legend</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Рисунок не удалось нарисовать</source>
        <translation>The figure could not be drawn</translation>
    </message>
    <message>
        <source>Рисунок не сохраняется в файл «%1»: расширение имени должно быть .svg, .pdf или .png</source>
        <translation>The figure is not saved to the file “%1”: the name must end in .svg, .pdf or .png</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save figure</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg);;Рисунок PDF (*.pdf);;Рисунок PNG (*.png)</source>
        <translation>SVG figure (*.svg);;PDF figure (*.pdf);;PNG figure (*.png)</translation>
    </message>
    <message>
        <source>Sorbix-рисунок.svg</source>
        <translation>Sorbix-figure.svg</translation>
    </message>
    <message>
        <source>Sorbix - рисунок</source>
        <translation>Sorbix - figure</translation>
    </message>
    <message>
        <source>рисунок</source>
        <translation>figure</translation>
    </message>
    <message>
        <source>Рисунок так, как он сохраняется и копируется</source>
        <translation>The figure as it is saved and copied</translation>
    </message>
    <message>
        <source>Нечего рисовать: расчета еще не было.</source>
        <translation>Nothing to draw: there has been no run yet.</translation>
    </message>
    <message>
        <source>95% доверительная полоса</source>
        <translation>95% confidence band</translation>
    </message>
    <message>
        <source>Поточечная 95% доверительная полоса средней кривой модели, выбранной в отчете (дельта-метод)</source>
        <translation>The pointwise 95% confidence band of the mean curve of the model chosen in the report (delta method)</translation>
    </message>
    <message>
        <source>Логарифмическая шкала C</source>
        <translation>Logarithmic C scale</translation>
    </message>
    <message>
        <source>Ось C в логарифмическом масштабе</source>
        <translation>The C axis on a logarithmic scale</translation>
    </message>
    <message>
        <source>Логарифмическая шкала G</source>
        <translation>Logarithmic G scale</translation>
    </message>
    <message>
        <source>Ось G в логарифмическом масштабе</source>
        <translation>The G axis on a logarithmic scale</translation>
    </message>
    <message>
        <source>Параметры и R² в легенде</source>
        <translation>Parameters and R² in the legend</translation>
    </message>
    <message>
        <source>Легенда называет у каждой кривой параметры модели и R²</source>
        <translation>The legend gives each curve&apos;s model parameters and R²</translation>
    </message>
    <message>
        <source>Подпись оси C:</source>
        <translation>C axis title:</translation>
    </message>
    <message>
        <source>Подпись горизонтальной оси; пустая - C с единицей сеанса</source>
        <translation>The horizontal axis&apos; title; empty: C with the session&apos;s unit</translation>
    </message>
    <message>
        <source>Подпись оси G:</source>
        <translation>G axis title:</translation>
    </message>
    <message>
        <source>Подпись вертикальной оси; пустая - G с единицей сеанса</source>
        <translation>The vertical axis&apos; title; empty: G with the session&apos;s unit</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Сохраняет рисунок в файл SVG, PDF или PNG по расширению имени</source>
        <translation>Saves the figure as an SVG, PDF or PNG file by the name&apos;s extension</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Копирует рисунок в буфер обмена как изображение и как SVG</source>
        <translation>Copies the figure to the clipboard as an image and as SVG</translation>
    </message>
    <message>
        <source>Кривые моделей</source>
        <translation>Model curves</translation>
    </message>
    <message>
        <source>Модели, чьи кривые рисуются</source>
        <translation>The models whose curves are drawn</translation>
    </message>
    <message>
        <source>Кривая модели %1 на рисунке</source>
        <translation>The curve of %1 in the figure</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Размер рисунка на бумаге и разрешение PNG</source>
        <translation>The figure&apos;s size on paper and the PNG&apos;s resolution</translation>
    </message>
    <message>
        <source>%1 рисунка в сантиметрах</source>
        <translation>%1 of the figure in centimetres</translation>
    </message>
    <message>
        <source>Ширина, см:</source>
        <translation>Width, cm:</translation>
    </message>
    <message>
        <source>Высота, см:</source>
        <translation>Height, cm:</translation>
    </message>
    <message>
        <source>Точек на дюйм:</source>
        <translation>Dots per inch:</translation>
    </message>
    <message>
        <source>Разрешение рисунка PNG и копии в буфере обмена</source>
        <translation>The resolution of the PNG figure and of the clipboard&apos;s copy</translation>
    </message>
    <message>
        <source>Нечего рисовать: расчет закончился ошибкой.</source>
        <translation>Nothing to draw: the run ended in an error.</translation>
    </message>
    <message>
        <source>Нечего рисовать: по точкам расчета модели не подгоняются.</source>
        <translation>Nothing to draw: the models cannot be fitted to the run&apos;s points.</translation>
    </message>
    <message>
        <source>Модели изотерм подгоняются…</source>
        <translation>Fitting the isotherm models…</translation>
    </message>
    <message>
        <source>95% доверительная полоса: %1</source>
        <translation>95% confidence band: %1</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>В файле «%1» не найдено пар чисел</source>
        <translation>No pairs of numbers were found in the file “%1”</translation>
    </message>
    <message>
        <source>В столбцах %2 и %3 файла «%1» нет пар чисел</source>
        <translation>Columns %2 and %3 of the file “%1” hold no pairs of numbers</translation>
    </message>
    <message>
        <source>В файле «%1» больше %2 пар чисел, а расчет читает не больше %2 строк</source>
        <translation>The file “%1” has more than %2 pairs of numbers, and a calculation reads at most %2 lines</translation>
    </message>
    <message>
        <source>В файле «%1» запятая в числах вида «%2» может быть и десятичным знаком, и разделителем тысяч: сохраните таблицу без разделителей тысяч или с десятичной точкой</source>
        <translation>In the file “%1” the comma of numbers such as “%2” may be a decimal sign or a thousands separator: save the table without thousands separators or with a decimal point</translation>
    </message>
</context>
<context>
    <name>WindowHelpTexts</name>
    <message>
        <source>Отчет о подгонке по последнему расчету: сравнение девяти изотерм, подогнанных к глобальному оптимуму без начальных значений и упорядоченных по AICc; насколько точно точки определяют Г и К (стандартные ошибки и 95% интервалы), качество подгонки, точные оптимумы по квадратам отклонений и по критерию Чебышева, сравнение с ними трех методов и остатки каждой точки (график и таблица). Отчет обновляется после каждого расчета.

Модели: галочка у названия рисует кривую модели на графике (клавиша пробел), строка, выбранная щелчком или стрелками, показывает параметры модели и ее остатки.

Единицы C и G берутся из заголовка файла данных или вводятся в поля «Единицы» и хранятся до конца работы программы.

Точки без расчета: снимите галочку «в расчете отчета» у точки в таблице остатков - оптимумы и сравнение моделей пересчитываются без нее. Расчет, таблица результатов и график по-прежнему используют все точки; выбор забывается при изменении данных.

Копирование: кнопка «Копировать отчет», Ctrl+C или контекстное меню (правая кнопка мыши). Отчет копируется текстом с табуляциями и таблицей HTML: в электронную таблицу он вставляется по ячейкам, в текстовый редактор - таблицей. Рисунок для статьи (SVG, PDF, PNG): кнопка «Рисунок…».

Esc закрывает окно, F1 открывает эту справку.</source>
        <translation>The fit report of the last calculation: nine isotherm models fitted to their global optimum without start values and ranked by AICc; how well the points determine Г and К (standard errors and 95% intervals), the goodness of fit, the exact optima of the squared deviations and of the Chebyshev criterion, the three methods compared with them, and the residual of each point (plot and table). The report follows every calculation.

Models: the tick at a model&apos;s name draws its curve on the plot (Space key); the row chosen with a click or the arrow keys shows the model&apos;s parameters and its residuals.

The units of C and G come from the data file&apos;s header, or are typed into the “Units” boxes, and are kept until the program ends.

Leaving points out: untick “in the report&apos;s fits” at a point in the residual table, and the optima and the model comparison are fitted again without it. The calculation, the results grid and the graph still use every point; the choice is forgotten when the data change.

To copy it: the “Copy report” button, Ctrl+C or the context menu (right mouse button). It is copied as tab-separated text and as an HTML table: it pastes into a spreadsheet cell by cell, and into a word processor as a table. A figure for a paper (SVG, PDF, PNG): the “Figure…” button.

Esc closes the window, F1 opens this help.</translation>
    </message>
    <message>
        <source>Рисунок для статьи по последнему расчету: точки, кривые отмеченных моделей, оси с подписями и единицами и легенда. Кривые по умолчанию - те, что отмечены в отчете. Доверительная полоса - поточечная 95% полоса средней кривой модели, выбранной в отчете (дельта-метод); у модели на пределе или без стандартных ошибок полосы нет.

Подписи осей можно изменить; пустая подпись - C или G с единицей сеанса. Размер задается в сантиметрах на бумаге, разрешение - только для PNG.

Сохранение: кнопка «Сохранить…», формат по расширению имени: SVG, PDF или PNG. Копирование: кнопка «Копировать» - в буфер обмена как изображение и как SVG.

Esc закрывает окно, F1 открывает эту справку.</source>
        <translation>A figure for a paper from the last calculation: the points, the curves of the ticked models, the axes with their titles and units, and a legend. The curves at first are those ticked in the report. The confidence band is the pointwise 95% band of the mean curve of the model chosen in the report (the delta method); a model at a limit or without standard errors has none.

The axis titles can be changed; an empty title is C or G with the session&apos;s unit. The size is set in centimetres on paper, the resolution for PNG only.

To save it: the “Save…” button, the format by the file name&apos;s extension: SVG, PDF or PNG. To copy it: the “Copy” button, to the clipboard as an image and as SVG.

Esc closes the window, F1 opens this help.</translation>
    </message>
</context>
<context>
    <name>sorbix::ColumnDialog</name>
    <message>
        <source>Столбец %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Первые строки файла</source>
        <translation>First rows of the file</translation>
    </message>
    <message>
        <source>Столбцы файла с их именами</source>
        <translation>The columns of the file with their names</translation>
    </message>
    <message>
        <source>Sorbix - столбцы C и G</source>
        <translation>Sorbix - columns C and G</translation>
    </message>
    <message>
        <source>В файле «%1» больше двух столбцов чисел. Выберите столбец концентрации C и столбец адсорбции G.</source>
        <translation>The file “%1” has more than two columns of numbers. Choose the concentration column C and the adsorption column G.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>C (концентрация):</source>
        <translation>C (concentration):</translation>
    </message>
    <message>
        <source>G (адсорбция):</source>
        <translation>G (adsorption):</translation>
    </message>
    <message>
        <source>C (концентрация)</source>
        <translation>C (concentration)</translation>
    </message>
    <message>
        <source>Столбец файла, из которого берется C</source>
        <translation>The column of the file that C is taken from</translation>
    </message>
    <message>
        <source>G (адсорбция)</source>
        <translation>G (adsorption)</translation>
    </message>
    <message>
        <source>Столбец файла, из которого берется G</source>
        <translation>The column of the file that G is taken from</translation>
    </message>
</context>
<context>
    <name>sorbix::UnitsEditor</name>
    <message>
        <source>Единицы:</source>
        <translation>Units:</translation>
    </message>
    <message>
        <source>мг/л</source>
        <translation>mg/L</translation>
    </message>
    <message>
        <source>единица равновесной концентрации C; хранится до конца работы программы</source>
        <translation>unit of the equilibrium concentration C; kept until the program ends</translation>
    </message>
    <message>
        <source>мг/г</source>
        <translation>mg/g</translation>
    </message>
    <message>
        <source>единица адсорбции G; хранится до конца работы программы</source>
        <translation>unit of the adsorption G; kept until the program ends</translation>
    </message>
</context>
<context>
    <name>sorbix::WindowHelp</name>
    <message>
        <source>Справка об этом окне</source>
        <translation>Help on this window</translation>
    </message>
    <message>
        <source>Справка об этом окне (F1)</source>
        <translation>Help on this window (F1)</translation>
    </message>
    <message>
        <source>справка</source>
        <translation>help</translation>
    </message>
</context>
</TS>
