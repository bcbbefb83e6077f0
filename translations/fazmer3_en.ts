<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CalculatorTable</name>
    <message>
        <source>Координаты приемника </source>
        <translation>Receiver coordinates </translation>
    </message>
    <message>
        <source>Формула для расчета</source>
        <translation>Calculation formula</translation>
    </message>
    <message>
        <source>Задать координаты</source>
        <translation>Set coordinates</translation>
    </message>
    <message>
        <source>Рассчитать недостающие величины положения приемника: R и Alfa или X1 и Y1</source>
        <translation>Calculate the missing quantities of the receiver&apos;s position: R and Alfa, or X1 and Y1</translation>
    </message>
    <message>
        <source>Рассчитать частоту приема</source>
        <translation>Compute received frequency</translation>
    </message>
    <message>
        <source>Рассчитать частоту приема v1 по выбранной формуле</source>
        <translation>Compute the received frequency v1 by the chosen formula</translation>
    </message>
    <message>
        <source>декартовы</source>
        <translation>Cartesian</translation>
    </message>
    <message>
        <source>Положение приемника задается координатами X1 и Y1</source>
        <translation>The receiver&apos;s position is given by the coordinates X1 and Y1</translation>
    </message>
    <message>
        <source>полярные</source>
        <translation>polar</translation>
    </message>
    <message>
        <source>Положение приемника задается расстоянием R от источника и углом Alfa</source>
        <translation>The receiver&apos;s position is given by its distance R from the source and the angle Alfa</translation>
    </message>
    <message>
        <source>Лоренц</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Расчет по формуле Лоренца</source>
        <translation>Calculation by the Lorentz formula</translation>
    </message>
    <message>
        <source>Зелмин</source>
        <translation>Zelmin</translation>
    </message>
    <message>
        <source>Расчет по формуле Зелмина, с запаздывающим положением источника</source>
        <translation>Calculation by the Zelmin formula, with the source&apos;s retarded position</translation>
    </message>
    <message>
        <source>X2, м</source>
        <translation>X2, m</translation>
    </message>
    <message>
        <source>Координата X источника, м</source>
        <translation>Source&apos;s X coordinate, m</translation>
    </message>
    <message>
        <source>Y2, м</source>
        <translation>Y2, m</translation>
    </message>
    <message>
        <source>Координата Y источника, м</source>
        <translation>Source&apos;s Y coordinate, m</translation>
    </message>
    <message>
        <source>X1, м</source>
        <translation>X1, m</translation>
    </message>
    <message>
        <source>Координата X приемника (декартовы координаты), м</source>
        <translation>Receiver&apos;s X coordinate (Cartesian coordinates), m</translation>
    </message>
    <message>
        <source>Y1, м</source>
        <translation>Y1, m</translation>
    </message>
    <message>
        <source>Координата Y приемника (декартовы координаты), м</source>
        <translation>Receiver&apos;s Y coordinate (Cartesian coordinates), m</translation>
    </message>
    <message>
        <source>R, м</source>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Расстояние от источника до приемника (полярные координаты), м</source>
        <translation>Distance from the source to the receiver (polar coordinates), m</translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation>Alfa, deg</translation>
    </message>
    <message>
        <source>Угол на приемник от оси X против часовой стрелки (полярные координаты), град</source>
        <translation>Angle towards the receiver from the X axis, anticlockwise (polar coordinates), deg</translation>
    </message>
    <message>
        <source>VX2, м/с</source>
        <translation>VX2, m/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси X, м/с</source>
        <translation>Source&apos;s velocity along X, m/s</translation>
    </message>
    <message>
        <source>VY2, м/с</source>
        <translation>VY2, m/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси Y, м/с</source>
        <translation>Source&apos;s velocity along Y, m/s</translation>
    </message>
    <message>
        <source>VX1, м/с</source>
        <translation>VX1, m/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси X, м/с</source>
        <translation>Receiver&apos;s velocity along X, m/s</translation>
    </message>
    <message>
        <source>VY1, м/с</source>
        <translation>VY1, m/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси Y, м/с</source>
        <translation>Receiver&apos;s velocity along Y, m/s</translation>
    </message>
    <message>
        <source>Vs, м/с</source>
        <translation>Vs, m/s</translation>
    </message>
    <message>
        <source>Скорость распространения сигнала, м/с</source>
        <translation>Signal propagation speed, m/s</translation>
    </message>
    <message>
        <source>v0, Гц</source>
        <translation>v0, Hz</translation>
    </message>
    <message>
        <source>Частота передатчика, Гц</source>
        <translation>Transmitter frequency, Hz</translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation>v1, Hz</translation>
    </message>
    <message>
        <source>Рассчитанная частота приема, Гц</source>
        <translation>Computed received frequency, Hz</translation>
    </message>
    <message>
        <source> R, м</source>
        <translation> R, m</translation>
    </message>
    <message>
        <source>Расстояние от запаздывающего положения источника до приемника, путь сигнала, м</source>
        <translation>Distance from the source&apos;s retarded position to the receiver, the signal&apos;s path, m</translation>
    </message>
    <message>
        <source>Путь сигнала R, м</source>
        <translation>Signal&apos;s path R, m</translation>
    </message>
    <message>
        <source>Угол между лучом зрения из запаздывающего положения источника и осью X, град</source>
        <translation>Angle between the line of sight from the source&apos;s retarded position and the X axis, deg</translation>
    </message>
    <message>
        <source>Угол луча зрения Alfa, град</source>
        <translation>Line-of-sight angle Alfa, deg</translation>
    </message>
    <message>
        <source> при времени движения сигнала до приемника,  с</source>
        <translation> with the signal&apos;s travel time to the receiver,  s</translation>
    </message>
    <message>
        <source>Время движения сигнала от источника до приемника, с</source>
        <translation>The signal&apos;s travel time from the source to the receiver, s</translation>
    </message>
    <message>
        <source>Время движения сигнала, с</source>
        <translation>Signal&apos;s travel time, s</translation>
    </message>
    <message>
        <source>координаты источника и приемника задаются для текущего времени, но по формуле Зелмина  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника до приемника и получается</source>
        <translation>the coordinates of the source and the receiver are given for the current time, but the Zelmin formula takes the retardation into account, i.e. the signal&apos;s travel time from the source to the receiver, which gives</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>v(i)/v0 эксперимента</source>
        <translation>v(i)/v0 of the experiment</translation>
    </message>
    <message>
        <source>номер периода i</source>
        <translation>period number i</translation>
    </message>
    <message>
        <source>угол Q(i)</source>
        <translation>angle Q(i)</translation>
    </message>
    <message>
        <source>v/v0</source>
        <translation>v/v0</translation>
    </message>
</context>
<context>
    <name>ComparisonForm</name>
    <message>
        <source>График в функции от</source>
        <translation>Chart against</translation>
    </message>
    <message>
        <source>номера периода</source>
        <translation>period number</translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation>angle Q</translation>
    </message>
    <message>
        <source>Сохранить сравнение формул</source>
        <translation>Save formula comparison</translation>
    </message>
    <message>
        <source>Сравнение Fazmer3.csv</source>
        <translation>Fazmer3 comparison.csv</translation>
    </message>
    <message>
        <source>Сохранить график сравнения</source>
        <translation>Save comparison chart</translation>
    </message>
    <message>
        <source>Сравнение Fazmer3.png</source>
        <translation>Fazmer3 comparison.png</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Сравнение сохранено: </source>
        <translation>Comparison saved: </translation>
    </message>
    <message>
        <source>График сравнения сохранен: </source>
        <translation>Comparison chart saved: </translation>
    </message>
    <message>
        <source>Ошибка сохранения сравнения</source>
        <translation>Error saving the comparison</translation>
    </message>
</context>
<context>
    <name>ComparisonTexts</name>
    <message>
        <source>Лоренц</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Зелмин</source>
        <translation>Zelmin</translation>
    </message>
    <message>
        <source>Эйнштейн v=v0*( 1-V/Vs)</source>
        <translation>Einstein v=v0*( 1-V/Vs)</translation>
    </message>
    <message>
        <source>Эйнштейн v/G</source>
        <translation>Einstein v/G</translation>
    </message>
    <message>
        <source>Эйнштейн v*G</source>
        <translation>Einstein v*G</translation>
    </message>
    <message>
        <source>Эйнштейн v=v0*G/(1+V/Vs)</source>
        <translation>Einstein v=v0*G/(1+V/Vs)</translation>
    </message>
    <message>
        <source>v точн.(i)</source>
        <translation>exact v(i)</translation>
    </message>
    <message>
        <source>откл. %1, %</source>
        <translation>dev. %1, %</translation>
    </message>
    <message>
        <source>%1: от v(i) среднее %2 %, среднее по модулю %3 %, наибольшее %4 %; от точной v(i) среднее %5 %, среднее по модулю %6 %, наибольшее %7 %</source>
        <translation>%1: from v(i) mean %2 %, mean magnitude %3 %, largest %4 %; from the exact v(i) mean %5 %, mean magnitude %6 %, largest %7 %</translation>
    </message>
    <message>
        <source> (выбрана в прогоне)</source>
        <translation> (chosen in the run)</translation>
    </message>
    <message>
        <source> (без отклонения периодов: %1)</source>
        <translation> (periods without a deviation: %1)</translation>
    </message>
    <message>
        <source>Ближе всех к v(i): %1; к точной v(i): %2</source>
        <translation>Closest to v(i): %1; to the exact v(i): %2</translation>
    </message>
    <message>
        <source>ни одна</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Сравнение формул</source>
        <translation>Formula comparison</translation>
    </message>
    <message>
        <source>Сравнивать пока нечего: сравнение появится, когда прогон с отчетом (+Создать отчет) остановится или закончится.</source>
        <translation>Nothing to compare yet: the comparison appears when a run with its report (+Create report) stops or ends.</translation>
    </message>
    <message>
        <source>В отчете прогона нет ни одного принятого периода: сравнивать нечего.</source>
        <translation>The run&apos;s report holds no received period: there is nothing to compare.</translation>
    </message>
</context>
<context>
    <name>GraphBuilder</name>
    <message>
        <source>         №                                 </source>
        <translation>         No.                               </translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>  Программа Fazmer3 наглядно показывает, как рассчитывается общий эффект Доплера, когда источник и приемник движутся в плоскости в любых направлениях, и служит инструментом для практических расчетов частоты принимаемого сигнала. Расчет ведется по формуле Лоренца, по формуле Зелмина, которая отличается от формулы Лоренца только входящими в нее углами, и по формуле Эйнштейна в нескольких вариантах. Кроме того, программа строит графики зависимости частоты приема от скорости источника или приемника либо от угла луча зрения и наносит на них точки, полученные в вычислительном эксперименте.</source>
        <translation>  Fazmer3 shows how the general Doppler effect is calculated when the source and the receiver move in a plane in any directions, and serves as a tool for practical calculations of the received frequency. It calculates by the Lorentz formula, by the Zelmin formula, which differs from the Lorentz formula only in the angles it uses, and by the Einstein formula in several variants. It also plots the received frequency against the speed of the source or of the receiver or against the line-of-sight angle, and puts on these graphs the points obtained in the computational experiment.</translation>
    </message>
    <message>
        <source> В программе два основных действия. Кнопка «Начать эксперимент» запускает вычислительный эксперимент, в котором моделируется движение источника, приемника и сигнала, а кнопка «Построить график в функции от» строит теоретический график частоты приема. Перед любым из этих действий выберите формулу в рамке «теоретические расчеты по формуле»: «Эйнштейна v=v0*( 1-V/Vs)», «Лоренца» или «Зелмина» (при запуске программы выбрана формула Зелмина).</source>
        <translation> The program has two main actions. The button “Start experiment” starts a computational experiment that simulates the motion of the source, the receiver and the signal, and the button “Plot graph as a function of” plots a theoretical graph of the received frequency. Before either of them, choose the formula in the frame “theoretical calculation by the formula of”: “Einstein v=v0*( 1-V/Vs)”, “Lorentz” or “Zelmin” (the Zelmin formula is chosen when the program starts).</translation>
    </message>
    <message>
        <source> Для формулы Эйнштейна в той же рамке есть три флажка, задающие ее варианты: «v/G» — частота делится на релятивистский множитель G = √(1 − V²/Vs²), «v*G» — частота умножается на него, «v=v0*G/(1+V/Vs)» — частота рассчитывается прямо по этой формуле. Отметить можно только один из флажков; если ни один не отмечен, частота рассчитывается по формуле v = v0·(1 − V·cos Qe/Vs), где V — скорость приемника относительно источника, а Qe — угол между этой скоростью и лучом зрения.</source>
        <translation> For the Einstein formula the same frame has three check boxes that choose its variant: “v/G” divides the frequency by the relativistic factor G = √(1 − V²/Vs²), “v*G” multiplies it by that factor, and “v=v0*G/(1+V/Vs)” calculates the frequency by that formula outright. Only one of them can be ticked; with none ticked the frequency is v = v0·(1 − V·cos Qe/Vs), where V is the receiver&apos;s velocity relative to the source and Qe the angle between this velocity and the line of sight.</translation>
    </message>
    <message>
        <source> Перед экспериментом введите исходные данные. Координаты источника «X2n», «Y2n» и приемника «X1n», «Y1n» задаются для текущего момента времени, от которого программа затем отсчитывает условный период назад. Скорости источника «VX2», «VY2» и приемника «VX1», «VY1» задаются относительно системы, в которой находятся оба тела. Скорость самой системы «VXsys», «VYsys» и скорость распространения сигнала «Vs» задаются в абсолютной системе отсчета, то есть относительно среды, в которой распространяется сигнал.</source>
        <translation> Before an experiment, enter the initial data. The coordinates of the source “X2n”, “Y2n” and of the receiver “X1n”, “Y1n” are given for the current moment, from which the program then counts one conventional period back. The velocities of the source “VX2”, “VY2” and of the receiver “VX1”, “VY1” are given relative to the system in which both bodies are. The velocity of the system itself “VXsys”, “VYsys” and the signal speed “Vs” are given in the absolute frame of reference, that is, relative to the medium in which the signal propagates.</translation>
    </message>
    <message>
        <source> Программа всегда складывает введенную скорость тела со скоростью системы: скорость приемника относительно среды по оси X равна VX1 + VXsys, и так же для остальных составляющих. Для света в неподвижной среде проще всего положить VXsys = VYsys = 0 и ввести скорости источника и приемника прямо относительно среды. Можно и ввести в поля «VXsys», «VYsys» общую скорость обоих тел относительно среды, но тогда в полях скоростей тел нужно задать только их скорости относительно системы, то есть за вычетом этой общей скорости; иначе общая скорость будет учтена дважды. Для звука в воздухе, слои которого движутся относительно земли, средой распространения служит воздух. Можно ввести скорости тел относительно земли, а в поля «VXsys», «VYsys» — скорость земли относительно воздуха, то есть скорость ветра с обратным знаком: программа сама сложит эти скорости. Можно и принять воздух за абсолютную систему отсчета: положить VXsys = VYsys = 0 и ввести скорости тел относительно воздуха, вычтя из их скоростей относительно земли скорость ветра.</source>
        <translation> The program always adds the velocity of the system to the velocity entered for a body: the receiver&apos;s velocity relative to the medium along X is VX1 + VXsys, and likewise for the other components. For light in a medium at rest it is simplest to set VXsys = VYsys = 0 and to enter the velocities of the source and the receiver relative to the medium directly. You may also enter the common velocity of both bodies relative to the medium in “VXsys”, “VYsys”, but then the bodies&apos; velocity fields must hold only their velocities relative to the system, that is, less this common velocity; otherwise the common velocity is counted twice. For sound in air whose layers move relative to the ground, the medium is the air. You may enter the bodies&apos; velocities relative to the ground and in “VXsys”, “VYsys” the velocity of the ground relative to the air, that is, the wind velocity with the opposite sign: the program adds these velocities itself. Or you may take the air as the absolute frame of reference: set VXsys = VYsys = 0 and enter the bodies&apos; velocities relative to the air, subtracting the wind velocity from their velocities relative to the ground.</translation>
    </message>
    <message>
        <source> Частота передатчика v0 в главном окне не вводится, она задается автоматически: 0,2 Гц при запуске программы, 10 кГц после нажатия кнопки «для звука», 5·10¹⁴ Гц после нажатия кнопки «для света»; ее задает и калькулятор (поле «v0, Гц»). Условный период T00 в секундах введите в поле рядом с кнопкой «Задать T00, с» и нажмите эту кнопку; в поле «Nv0, шт=» появится число периодов передатчика, укладывающихся в один условный период (Nv0 = v0·T00). Условные периоды, намного более длинные, чем реальные, нужны потому, что реальные периоды звука и тем более света очень коротки: фронты волн, разделенные одним реальным периодом, на рисунке слились бы, а эксперимент длился бы неоправданно долго. Один условный период вмещает Nv0 реальных, и частота приема получается делением Nv0 на наблюдаемую длительность условного периода.</source>
        <translation> The transmitter frequency v0 is not entered in the main window; it is set automatically: 0.2 Hz when the program starts, 10 kHz after the button “for sound”, 5·10¹⁴ Hz after the button “for light”; the calculator sets it too (the field “v0, Hz”). Enter the conventional period T00 in seconds in the field beside the button “Set T00, s” and press that button; the field “Nv0 =” then shows how many transmitter periods fit into one conventional period (Nv0 = v0·T00). Conventional periods much longer than the real ones are needed because the real periods of sound, and of light even more so, are very short: wave fronts one real period apart would merge on the picture, and the experiment would last needlessly long. One conventional period holds Nv0 real ones, and the received frequency is Nv0 divided by the observed duration of the conventional period.</translation>
    </message>
    <message>
        <source> По умолчанию программа работает с условными волнами частотой v0 = 0,2 Гц, которые распространяются со скоростью Vs = 20 м/с; условный период T00 = 5 с равен тогда одному периоду передатчика (Nv0 = 1). Такие значения выбраны для того, чтобы координаты и времена на рисунке были наглядными и легко читались; сам метод расчета от этого не меняется.</source>
        <translation> By default the program works with conventional waves of frequency v0 = 0.2 Hz that propagate at Vs = 20 m/s; the conventional period T00 = 5 s is then one transmitter period (Nv0 = 1). These values keep the coordinates and times on the picture clear and easy to read; the method of calculation does not change with them.</translation>
    </message>
    <message>
        <source> Кнопки «для звука» и «для света» в рамке «Задать исходные данные» заполняют поля готовыми значениями: для звука скорость сигнала 331 м/с и частота передатчика 10 кГц, для света скорость 299792,5 км/с и частота 5·10¹⁴ Гц. Частоту v0 эти кнопки задают жестко, а все остальные значения после их нажатия можно изменить. Переключатель «м» / «км» в рамке «X, VX» выбирает единицы, в которых вводятся координаты, скорости и масштаб рисунка: метры и метры в секунду или километры и километры в секунду; кнопка «для света» сама включает километры. Время всегда вводится в секундах, а показывает программа все величины в метрах и секундах.</source>
        <translation> The buttons “for sound” and “for light” in the frame “Set initial data” fill the fields with ready values: for sound a signal speed of 331 m/s and a transmitter frequency of 10 kHz, for light a speed of 299792.5 km/s and a frequency of 5·10¹⁴ Hz. These buttons fix the frequency v0; all other values can be changed after them. The switch “m” / “km” in the frame “X, VX” chooses the units in which coordinates, velocities and the picture scale are entered: metres and metres per second, or kilometres and kilometres per second; the button “for light” switches to kilometres itself. Times are always entered in seconds, and the program shows every quantity in metres and seconds.</translation>
    </message>
    <message>
        <source> Кнопка «Задать T00, с» не только запоминает условный период. Она рассчитывает начальные координаты источника и приемника на один условный период раньше текущего момента, то есть смещает оба тела назад вдоль их путей на время T00, и рисует эту начальную картину. Сигнал, вышедший из начальной точки источника, должен прийти во введенную точку приемника как раз через T00. Время его распространения показывается в поле «T, с =», и условный период (или координаты) нужно подобрать так, чтобы это время было равно T00; если оно больше T00, программа предупреждает об этом сообщением «Расчетный период не должен быть меньше времени распространения сигнала».</source>
        <translation> The button “Set T00, s” does more than store the conventional period. It calculates the initial coordinates of the source and the receiver one conventional period before the current moment, that is, it moves both bodies back along their paths by the time T00, and draws this initial picture. The signal that leaves the initial point of the source should arrive at the entered point of the receiver exactly T00 later. Its travel time is shown in the field “T, s =”, and the conventional period (or the coordinates) should be chosen so that this time equals T00; when it is longer than T00 the program warns with the message “The conventional period must not be shorter than the signal propagation time”.</translation>
    </message>
    <message>
        <source> Эксперимент по шагам моделирует движение источника, приемника и сигнала. Для каждого условного периода программа находит моменты, когда до приемника доходят начало этого периода и начало следующего, то есть наблюдаемые на приемнике начало и конец периода, и по ним определяет частоту приема. Тела движутся с абсолютными скоростями, равными сумме введенных скоростей и скорости системы, поэтому при ненулевой скорости системы они движутся, даже если введенные скорости равны нулю.</source>
        <translation> The experiment simulates the motion of the source, the receiver and the signal step by step. For each conventional period the program finds the moments at which the start of this period and the start of the next one reach the receiver, that is, the beginning and the end of the period as observed at the receiver, and from them determines the received frequency. The bodies move with absolute velocities equal to the sum of the entered velocities and the velocity of the system, so with a non-zero system velocity they move even when the entered velocities are zero.</translation>
    </message>
    <message>
        <source> Пример с данными по умолчанию. При T00 = 5 с источник, движущийся со скоростью 10 м/с, смещается из введенной точки (50; 0) назад в начало координат (0; 0), а введенная точка приемника (86,60254; 50) отстоит от начала координат на 100 м. Сигнал со скоростью 20 м/с проходит это расстояние за 5 с, то есть ровно за один условный период, который здесь равен одному периоду передатчика. Моменты Tn2(i), в которые источник начинает излучать периоды, отстоят друг от друга на T00 и дают период передатчика, а разность моментов Tk1(i) − Tk1(i − 1), в которые до приемника доходят начала соседних периодов, дает принятый период. В этом примере принятый период равен примерно 3,9 с, а частота приема — примерно 0,256 Гц вместо 0,2 Гц.</source>
        <translation> An example with the default data. With T00 = 5 s the source, moving at 10 m/s, moves back from the entered point (50; 0) to the origin (0; 0), and the entered point of the receiver (86.60254; 50) is 100 m from the origin. The signal, at 20 m/s, covers this distance in 5 s, that is, in exactly one conventional period, which here equals one transmitter period. The moments Tn2(i) at which the source starts emitting the periods are T00 apart and give the transmitted period, and the difference Tk1(i) − Tk1(i − 1) of the moments at which the starts of neighbouring periods reach the receiver gives the received period. In this example the received period is about 3.9 s, and the received frequency about 0.256 Hz instead of 0.2 Hz.</translation>
    </message>
    <message>
        <source> На рисунке анимации показаны источник (красным цветом) и приемник (синим), их пути и сферические волновые фронты. Номера периодов выводятся в зеленых кружках, а рядом с точками излучения и приема, если отмечен флажок «+ вывести текст расчетов на рисунок», выводятся времена и координаты. Если отмечен флажок «+sin», колебания передатчика изображаются синусоидой вдоль оси X. Для звука и света этот флажок лучше снять: синусоида там не отражает реальной частоты и только замедляет рисование.</source>
        <translation> The animation shows the source (in red) and the receiver (in blue), their paths and the spherical wave fronts. The period numbers stand in green circles, and beside the points of emission and reception the times and coordinates are printed when the check box “+ print the calculation on the picture” is ticked. When “+sin” is ticked, the transmitter&apos;s oscillation is drawn as a sine curve along the X axis. For sound and light this box is better cleared: there the sine curve does not show the real frequency and only slows the drawing down.</translation>
    </message>
    <message>
        <source> Анимируются только фронты, выходящие из источника в начале каждого условного периода: фронт текущего периода растет, пока не дойдет до приемника, после чего начинается фронт следующего периода. Зеленые линии соединяют точку, из которой источник излучил начало периода, с точкой, в которой это начало принял приемник. Сиреневые линии соединяют положения источника и приемника в один и тот же момент времени; именно эти положения использует формула Лоренца, которая имеет вид:</source>
        <translation> Only the fronts that leave the source at the start of each conventional period are animated: the front of the current period grows until it reaches the receiver, and then the front of the next period begins. The green lines join the point from which the source emitted the start of a period with the point at which the receiver received that start. The lilac lines join the positions of the source and the receiver at one and the same moment; it is these positions that the Lorentz formula uses, which reads:</translation>
    </message>
    <message>
        <source>  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]</source>
        <translation>  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]</translation>
    </message>
    <message>
        <source>  v0 - частота передатчика</source>
        <translation>  v0 - transmitter frequency</translation>
    </message>
    <message>
        <source>  V1, V2 - скорости приемника и источника относительно среды распространения</source>
        <translation>  V1, V2 - receiver and source speeds relative to the propagation medium</translation>
    </message>
    <message>
        <source>  Vs - скорость распространения сигнала в среде</source>
        <translation>  Vs - signal propagation speed in the medium</translation>
    </message>
    <message>
        <source> Здесь Qn1(i) и Qn2(i) — углы между лучом зрения, проведенным от передатчика к приемнику в их одновременных положениях в начале приема периода i (сиреневые линии), и скоростями приемника и источника соответственно.</source>
        <translation> Here Qn1(i) and Qn2(i) are the angles between the line of sight drawn from the transmitter to the receiver at their simultaneous positions at the start of the reception of period i (the lilac lines) and the velocities of the receiver and the source respectively.</translation>
    </message>
    <message>
        <source> Формула Зелмина имеет тот же вид, но углы Qn1(i) и Qn2(i) в ней берутся между скоростями и лучом зрения, проведенным из точки, где источник излучил сигнал, в точку, где приемник его принял (зеленые линии). Формулы Эйнштейна здесь не приводятся: они подробно разобраны в отдельной статье. Следует помнить, что любая из этих формул дает мгновенное значение частоты, которое никакое реальное измерение зарегистрировать не может: чтобы измерить частоту, нужно наблюдать сигнал хотя бы в течение одного периода.</source>
        <translation> The Zelmin formula has the same form, but its angles Qn1(i) and Qn2(i) are taken between the velocities and the line of sight drawn from the point where the source emitted the signal to the point where the receiver received it (the green lines). The Einstein formulas are not given here: they are discussed in detail in a separate article. Keep in mind that each of these formulas gives an instantaneous value of the frequency, which no real measurement can register: to measure a frequency, the signal must be observed for at least one period.</translation>
    </message>
    <message>
        <source> За время одного условного периода источник и приемник смещаются, углы луча зрения меняются, а вместе с ними меняется и мгновенная частота. Поэтому расчетная частота приема определяется как среднее между ее значениями в начале и в конце приема условного периода, и именно это среднее сравнивается с частотой, наблюдаемой в эксперименте.</source>
        <translation> During one conventional period the source and the receiver move, the line-of-sight angles change, and with them the instantaneous frequency. The predicted received frequency is therefore the mean of its values at the beginning and at the end of the reception of a conventional period, and it is this mean that is compared with the frequency observed in the experiment.</translation>
    </message>
    <message>
        <source> Если отметить флажок «+Создать отчет» (лучше до начала эксперимента), откроется окно отчета. При каждой остановке эксперимента в него выводятся для каждого принятого периода частоты v1n(i) и v1k(i) в начале и в конце периода и их среднее v1(i) = (v1n(i) + v1k(i))/2, которое нужно сравнивать с наблюдаемой частотой v(i) = Nv0/(Tk1(i) − Tk1(i − 1)), найденной по моментам Tk1(i − 1) и Tk1(i), а также углы, времена и координаты; в конце выводится сводная таблица. Времена и координаты в кратком виде выводятся и на рисунок, если отмечен флажок «+ вывести текст расчетов на рисунок». Повторный щелчок по флажку «+Создать отчет» закрывает окно отчета, и его содержимое теряется, а следующий щелчок снова открывает окно.</source>
        <translation> Ticking the check box “+Create report” (best before the experiment starts) opens the report window. At every stop of the experiment it shows, for each received period, the frequencies v1n(i) and v1k(i) at the beginning and the end of the period and their mean v1(i) = (v1n(i) + v1k(i))/2, to be compared with the observed frequency v(i) = Nv0/(Tk1(i) − Tk1(i − 1)) found from the moments Tk1(i − 1) and Tk1(i), as well as the angles, times and coordinates; a summary table comes at the end. The times and coordinates are printed in short on the picture too when the check box “+ print the calculation on the picture” is ticked. Clicking “+Create report” again closes the report window, and what it held is lost; the next click opens the window again.</translation>
    </message>
    <message>
        <source> Во время эксперимента в полях главного окна показываются текущее время («T, с =»), номер условного периода, начало которого сейчас идет к приемнику («№ условного периода=»), текущие координаты приемника и источника («X1=», «X2=», «Y1=», «Y2=») и расстояние «R, м=» от текущего положения приемника до точки, в которой источник начал этот период. Координаты, время и рисунок обновляются через каждые NC0 шагов, а при каждой остановке и в конце эксперимента поля показывают то состояние, в котором он остановился. Шаг по времени («шаг, с») и число NC0 («NC0») задаются до начала эксперимента: чем меньше шаг, тем точнее определяются моменты приема, а чем больше NC0, тем реже обновляется рисунок. Как быстро идет эксперимент, задает темп в правом конце строки состояния под кнопками: при темпе «×1» секунда времени эксперимента длится одну секунду, при темпе «максимально» эксперимент идет так быстро, как позволяет компьютер. Строка состояния говорит, идет ли эксперимент, остановлен ли он или окончен и почему.</source>
        <translation> During the experiment the fields of the main window show the current time (“T, s =”), the number of the conventional period whose start is now on its way to the receiver (“Conv. period No.=”), the current coordinates of the receiver and the source (“X1=”, “X2=”, “Y1=”, “Y2=”) and the distance “R, m=” from the receiver&apos;s current position to the point at which the source began this period. The coordinates, the time and the picture are refreshed every NC0 steps, and at every stop and at the end of the experiment the fields show the state in which it stopped. The time step (“step, s”) and the number NC0 (“NC0”) are set before the experiment starts: the smaller the step, the more precisely the moments of reception are found, and the larger NC0, the less often the picture is refreshed. How fast the experiment goes is set by the pace at the right end of the status line below the buttons: at the pace “×1” one second of experiment time lasts one second, at “fastest” the experiment runs as fast as the computer allows. The status line tells whether the experiment is running, stopped or over, and why.</translation>
    </message>
    <message>
        <source> Если флажок «Auto» отмечен, эксперимент идет автоматически, пока его не остановят кнопкой «Остановить». Кнопка «Продолжить» продолжает остановленный эксперимент с того же места, а каждое нажатие кнопки «Сделать NC0 шагов» продвигает его на один шаг по времени (рисунок и координаты обновляются, когда наберется NC0 шагов). Если флажок «Auto» снят, эксперимент идет в ручном режиме: после приема конца каждого периода он останавливается и спрашивает «ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ»; при утвердительном ответе эксперимент продолжается, при отрицательном останавливается. Эксперимент оканчивается сам, когда сигнал очередного периода не успевает дойти до приемника за условный период, когда приняты все периоды, которые вмещают таблицы, или при ошибке решения. Остановленный эксперимент оканчивается и тогда, когда нажата кнопка, которая меняет то, с чего он продолжился бы: «Задать T00, с», «Построить график в функции от», «для звука», «для света», «Задать координаты» или «Рассчитать частоту приема» в калькуляторе, или когда открыт урок; строка состояния называет эту кнопку, а отчет и принятые периоды остаются такими, какими их оставила остановка. Окончившийся эксперимент можно только начать заново, поэтому кнопки «Продолжить» и «Сделать NC0 шагов» доступны лишь тогда, когда эксперимент остановлен, а кнопка «Остановить» — лишь пока он идет. Пока эксперимент идет, недоступны и все кнопки, которые меняют данные или рисунок. При каждой остановке и при окончании эксперимента (кроме ошибки решения) отчет показывает все принятые периоды; таблицы графиков и экспериментальных точек, построенных потом, выводятся в отчет ниже него и его не стирают.</source>
        <translation> When the check box “Auto” is ticked, the experiment runs by itself until it is stopped with the button “Stop”. The button “Continue” resumes a stopped experiment from where it stopped, and each press of “Take NC0 steps” advances it by one time step (the picture and the coordinates are refreshed when NC0 steps have gathered). When “Auto” is cleared, the experiment runs in manual mode: after the end of each period is received it stops and asks “CONTINUE EXPERIMENT”; with Yes it goes on, with No it stops. The experiment ends by itself when the signal of the next period cannot reach the receiver within the conventional period, when every period the tables hold has been received, or on a solution error. A stopped experiment also ends when a button is pressed that changes what it would go on from: “Set T00, s”, “Plot graph as a function of”, “for sound”, “for light”, “Set coordinates” or “Compute received frequency” in the calculator, or when a lesson is opened; the status line names that button, and the report and the received periods stay as the stop left them. An experiment that has ended can only be started again, so the buttons “Continue” and “Take NC0 steps” are available only while the experiment is stopped, and “Stop” only while it runs. While the experiment runs, every button that would change the data or the picture is unavailable too. At every stop and at the end of the experiment (except on a solution error) the report shows all the received periods; the tables of graphs and experimental points made afterwards go into the report below it and do not erase it.</translation>
    </message>
    <message>
        <source> Кнопка «Очистить рисунок» стирает рисунок и готовит поле для анимации эксперимента с координатной сеткой, а кнопка «Очистить график» готовит поле для графиков в другом масштабе: по оси X откладывается отношение скорости к Vs или угол, по оси Y — отношение v1/v0. Рисунок или график можно сохранить в файл .bmp кнопкой «Сохранить рисунок (график) №»: имя файла составляется из слова Fazmer и номера, введенного в поле рядом с кнопкой (по умолчанию Fazmer1.bmp), файл записывается в текущую папку, а прежний файл с тем же именем заменяется. Масштаб анимации задается в поле «Масштаб для рисунка, м/см»: это число метров (или километров, если выбраны километры) модели, приходящееся на одну клетку сетки рисунка (условный сантиметр). Анимация верно передает картину только тогда, когда скорости тел по оси X больше их скоростей по оси Y.</source>
        <translation> The button “Clear picture” erases the picture and prepares the area for the experiment&apos;s animation with a coordinate grid, and the button “Clear graph” prepares the area for graphs at another scale: the X axis carries the ratio of a speed to Vs or an angle, the Y axis the ratio v1/v0. The picture or graph can be saved as a .bmp file with the button “Save picture (graph) No.”: the file name is the word Fazmer followed by the number entered in the field beside the button (Fazmer1.bmp by default); the file is written to the current folder, replacing an earlier file of the same name. The scale of the animation is set in the field “Picture scale, m/cm”: the number of metres (or kilometres, when kilometres are chosen) of the model per cell of the picture&apos;s grid (a conventional centimetre). The animation shows the picture faithfully only when the bodies&apos; velocities along X are greater than along Y.</translation>
    </message>
    <message>
        <source> Графики показывают частоту приема в долях частоты передатчика, то есть отношение v1/v0. Аргумент графика выбирается переключателем под кнопкой «Построить график в функции от»: «VX1» (скорость приемника), «VX2» (скорость источника) или «углов Q». При выборе «VX1» или «VX2» строится продольный эффект: луч зрения направлен вдоль оси X, выбранная скорость меняется от −Vs до +Vs, а скорость другого тела равна нулю.</source>
        <translation> The graphs show the received frequency as a fraction of the transmitter frequency, that is, the ratio v1/v0. The graph&apos;s argument is chosen with the switch below the button “Plot graph as a function of”: “VX1” (the receiver&apos;s speed), “VX2” (the source&apos;s speed) or “angle Q”. With “VX1” or “VX2” the longitudinal effect is plotted: the line of sight lies along the X axis, the chosen speed runs from −Vs to +Vs, and the other body&apos;s speed is zero.</translation>
    </message>
    <message>
        <source> Для графиков можно задать и скорость системы «VXsys». Тогда другое тело движется со скоростью VXsys, а диапазон выбранной скорости сужается до ±(Vs − |VXsys|), потому что ни одно тело не может двигаться быстрее сигнала. Затем нажмите кнопку «Построить график в функции от»: кривая рисуется цветом выбранной формулы (формула Эйнштейна — красным, Зелмина — синим, Лоренца — зеленым), а таблица ее значений выводится в окно отчета. Переходя от эксперимента к графикам, сначала очистите поле кнопкой «Очистить график».</source>
        <translation> For graphs you may also set the system velocity “VXsys”. The other body then moves at VXsys, and the range of the chosen speed narrows to ±(Vs − |VXsys|), because no body may move faster than the signal. Then press the button “Plot graph as a function of”: the curve is drawn in the colour of the chosen formula (Einstein in red, Zelmin in blue, Lorentz in green), and the table of its values goes to the report window. When you turn from the experiment to graphs, first clear the area with the button “Clear graph”.</translation>
    </message>
    <message>
        <source> Для общего эффекта Доплера выберите аргумент «углов Q»: тогда строится зависимость частоты приема от угла луча зрения в пределах от 0 до 180° при введенных скоростях источника и приемника. После эксперимента на этот график можно нанести его результаты кнопкой «Вывести на график экспериментальные точки»: для каждого условного периода ставится точка при среднем угле луча зрения и наблюдаемом отношении частот. Перед этим очистите поле кнопкой «Очистить график» при выбранном аргументе «углов Q».</source>
        <translation> For the general Doppler effect choose the argument “angle Q”: the received frequency is then plotted against the line-of-sight angle from 0 to 180° at the entered velocities of the source and the receiver. After an experiment its results can be put on this graph with the button “Plot experimental points on the graph”: for each conventional period a point is put at the mean line-of-sight angle and the observed frequency ratio. Before that, clear the area with the button “Clear graph” with the argument “angle Q” chosen.</translation>
    </message>
    <message>
        <source> Флажок «учесть замедление времени для формул Лоренца и Зелмина» при построении графиков умножает результат этих формул на множитель G. Скорости входят во все формулы только в отношении к скорости сигнала, поэтому формулы дают одинаковые результаты и для реальной скорости света, и для условных скоростей по умолчанию: 20 м/с играют здесь роль скорости света, а 10 м/с — ее половины.</source>
        <translation> The check box “account for time dilation in the Lorentz and Zelmin formulas” multiplies the result of these formulas by the factor G when graphs are plotted. Speeds enter every formula only as ratios to the signal speed, so the formulas give the same results for the real speed of light and for the conventional default speeds: 20 m/s plays the part of the speed of light here, and 10 m/s that of half of it.</translation>
    </message>
    <message>
        <source> На график можно нанести и свою точку: введите ее координаты в поля «X» и «Y» и нажмите кнопку «Поставить точку на график с координатами». По оси Y откладывается отношение v1/v0, а масштаб оси X зависит от выбранного аргумента: для «VX1» и «VX2» это отношение скорости к Vs (от −1 до 1), для «углов Q» — угол в градусах (от 0 до 180). От выбранного аргумента зависят и подписи оси X, которые рисует кнопка «Очистить график».</source>
        <translation> You can put a point of your own on the graph: enter its coordinates in the fields “X” and “Y” and press the button “Put a point on the graph at”. The Y axis carries the ratio v1/v0, and the scale of the X axis depends on the chosen argument: for “VX1” and “VX2” it is the ratio of the speed to Vs (from −1 to 1), for “angle Q” the angle in degrees (from 0 to 180). The labels of the X axis that the button “Clear graph” draws depend on the chosen argument as well.</translation>
    </message>
    <message>
        <source> Кнопка «Калькулятор» открывает окно, в котором можно рассчитать частоту приема для произвольных текущих положений источника и приемника по формуле Лоренца или Зелмина. Положение источника всегда задается координатами в полях «X2, м» и «Y2, м». Переключатель в рамке «Координаты приемника» выбирает, как задается положение приемника: при выборе «декартовы» — координатами в полях «X1, м» и «Y1, м», при выборе «полярные» — расстоянием от источника в поле «R, м» и углом в поле «Alfa, град», который отсчитывается от оси X против часовой стрелки. Введя координаты, нажмите кнопку «Задать координаты»: программа рассчитает недостающие величины (для декартовых координат — R и Alfa, для полярных — X1 и Y1) и запишет их в соответствующие поля. При любом выборе во всех шести полях должны стоять числа. Все значения в калькуляторе вводятся в метрах, секундах и герцах независимо от переключателя «м» / «км» главного окна.</source>
        <translation> The button “Calculator” opens a window in which the received frequency can be calculated for arbitrary current positions of the source and the receiver by the Lorentz or the Zelmin formula. The source&apos;s position is always given by its coordinates in the fields “X2, m” and “Y2, m”. The switch in the frame “Receiver coordinates” chooses how the receiver&apos;s position is given: with “Cartesian” by its coordinates in the fields “X1, m” and “Y1, m”, with “polar” by its distance from the source in the field “R, m” and the angle in the field “Alfa, deg”, counted from the X axis anticlockwise. Having entered the coordinates, press the button “Set coordinates”: the program calculates the missing quantities (R and Alfa for Cartesian coordinates, X1 and Y1 for polar ones) and writes them into their fields. Whatever the choice, all six fields must hold numbers. All values in the calculator are entered in metres, seconds and hertz, whatever the switch “m” / “km” of the main window says.</translation>
    </message>
    <message>
        <source> Затем выберите формулу в рамке «Формула для расчета» («Лоренц» или «Зелмин»; для формулы Зелмина калькулятор сам находит запаздывающие координаты источника, то есть точку, из которой был излучен сигнал, приходящий к приемнику сейчас), введите скорости источника и приемника, скорость сигнала Vs и частоту передатчика v0, нажмите кнопку «Рассчитать частоту приема» и прочтите частоту приема v1 в поле «v1, Гц». Учтите, что введенная здесь частота v0 становится частотой передатчика и для главного окна, а условный период T00 заменяется временем распространения сигнала, поэтому перед новым экспериментом снова нажмите кнопку «Задать T00, с».</source>
        <translation> Then choose the formula in the frame “Calculation formula” (“Lorentz” or “Zelmin”; for the Zelmin formula the calculator itself finds the retarded coordinates of the source, that is, the point from which the signal now arriving at the receiver was emitted), enter the velocities of the source and the receiver, the signal speed Vs and the transmitter frequency v0, press the button “Compute received frequency” and read the received frequency v1 in the field “v1, Hz”. Note that the frequency v0 entered here becomes the transmitter frequency of the main window as well, and the conventional period T00 is replaced by the signal&apos;s travel time, so press the button “Set T00, s” again before a new experiment.</translation>
    </message>
    <message>
        <source> Для формулы Зелмина калькулятор показывает запаздывающее положение источника: расстояние R от него до приемника, то есть путь, пройденный сигналом, и угол Alfa между этим лучом зрения и осью X, а также время движения сигнала до приемника. Источник остается в запаздывающем положении, поэтому перед повторным расчетом снова нажмите кнопку «Задать координаты». Кнопка «About» главного окна показывает этот текст, а кнопка «Выход», как и закрытие главного окна, закрывает все окна программы и завершает ее. Всем можно пользоваться и с клавиатуры: клавиша Tab обходит поля и кнопки окна по порядку чтения, каждая кнопка нажимается сочетанием Alt с клавишей, названным в ее подсказке, а подсказка поля говорит, что это за величина и в каких единицах она задается. Меню главного окна открывается клавишей F10: «Файл» открывает и сохраняет уроки, сохраняет рисунок (Alt+B) и отчет, печатает рабочий лист и завершает программу (Alt+S), «Вид» задает масштаб главного окна, калькулятора и этого окна (Ctrl+плюс, Ctrl+минус, Ctrl+0; масштаб меняется и вместе с размером главного окна) и темп опыта, «Справка» показывает этот текст (Alt+A) и версию программы. В окне отчета Ctrl+C копирует отчет, а те же Ctrl+плюс, Ctrl+минус и Ctrl+0 меняют масштаб отчета. Флажок «Звук» в строке состояния главного окна, как и пункт «Звук» меню «Вид», озвучивает опыт: каждый условный период, конец которого получил приемник, звучит коротким тоном частоты 440 Гц · v(i) / v0, а если частота передатчика v0 лежит между 20 Гц и 20 кГц, как у данных «для звука», то самой частоты v(i); громкость задает движок рядом с флажком, при темпе «максимально» тоны не звучат. Пункт «Прослушать отчет» контекстного меню окна отчета (Ctrl+L) проигрывает принятые периоды по порядку, для каждого тон наблюдаемой частоты v(i) и затем тон расчетной частоты v1(i) по выбранной формуле, клавиша Esc останавливает звук, а пункт «Сохранить звук...» записывает тот же звук в файл WAV. «Файл → Сохранить урок...» (Ctrl+S) записывает в файл .fazmer все поля главного окна и открытого калькулятора такими, как они набраны, все флажки и переключатели, темп, масштаб и частоту v0; «Открыть урок...» (Ctrl+O), «Недавние уроки» (пять последних) и двойной щелчок по файлу урока ставят их так, как они были сохранены, и ничего не рассчитывают: урок не нажимает кнопок, и эксперимент начинается кнопкой «Задать T00, с». Файл урока — это текст сценария, его можно прочесть и поправить; файл с ошибкой не открывается, и сообщение называет его строку. «Печать...» (Ctrl+P) и «Экспорт в PDF...» выдают рабочий лист на страницах A4: дату, таблицу данных, рисунок и отчет, причем разрыв страницы не разрезает блок отчета.</source>
        <translation> For the Zelmin formula the calculator shows the retarded position of the source: the distance R from it to the receiver, that is, the path the signal has travelled, and the angle Alfa between this line of sight and the X axis, as well as the signal&apos;s travel time to the receiver. The source stays at its retarded position, so press the button “Set coordinates” again before calculating once more. The button “About” of the main window shows this text, and the button “Exit”, like closing the main window, closes every window of the program and ends it. Everything can be done from the keyboard as well: the Tab key goes through the window&apos;s fields and buttons in reading order, each button is pressed with Alt and the key named in its tooltip, and a field&apos;s tooltip says what quantity it holds and in which units. The main window&apos;s menu opens with F10: “File” opens and saves lessons, saves the picture (Alt+V) and the report, prints the worksheet and ends the program (Alt+X), “View” sets the zoom of the main window, the calculator and this window (Ctrl+plus, Ctrl+minus, Ctrl+0; the zoom also follows the main window&apos;s size), the pace of the experiment and the language, “Help” shows this text (F1) and the program&apos;s version. In the report window Ctrl+C copies the report, and the same Ctrl+plus, Ctrl+minus and Ctrl+0 change the report&apos;s zoom. The check box “Sound” in the main window&apos;s status bar, like the item “Sound” of the menu “View”, makes the experiment heard: every conventional period whose end the receiver has received sounds as a short tone of 440 Hz · v(i) / v0, or of the frequency v(i) itself when the transmitter frequency v0 lies between 20 Hz and 20 kHz, as with the data “for sound”; the slider beside the check box sets the volume, and at the pace “fastest” no tone sounds. The item “Play report” of the report window&apos;s context menu (Ctrl+L) plays the received periods in order, for each the tone of the observed frequency v(i) and then the tone of the frequency v1(i) that the chosen formula predicts; the Esc key stops the sound, and the item “Save sound...” writes the same sound to a WAV file. “File → Save lesson...” (Ctrl+S) writes into a .fazmer file every field of the main window and of the open calculator as typed, every check box and option, the pace, the zoom and the frequency v0; “Open lesson...” (Ctrl+O), “Recent lessons” (the last five) and a double click on a lesson file set them as they were saved and calculate nothing: a lesson presses no buttons, and the experiment begins with the button “Set T00, s”. A lesson file is the text of a scenario that can be read and corrected; a file with a fault does not open, and the message names its line. “Print...” (Ctrl+P) and “Export to PDF...” give a worksheet on A4 pages: the date, the table of data, the picture and the report, and a page break never cuts a block of the report.</translation>
    </message>
    <message>
        <source> Окно «Сравнение формул» (пункт контекстного меню окна отчета и меню «Вид») ставит рядом с наблюдаемой частотой все шесть формул: Лоренца, Зелмина, Эйнштейна v=v0*( 1-V/Vs) и ее варианты v/G, v*G и v=v0*G/(1+V/Vs), как если бы каждая была выбрана на весь эксперимент. Таблица показывает для каждого принятого периода угол Q(i), наблюдаемую частоту v(i), точную частоту по точным моментам прихода, а для каждой формулы v1(i) и отклонение v(i) от нее в процентах; ниже для каждой формулы стоят среднее и наибольшее отклонения от v(i) и от точной частоты и названа формула, которая ближе всех. График показывает v(i)/v0 точками и v1(i)/v0 каждой формулы линией ее цвета в функции от номера периода или от угла Q; наведенная на точку мышь показывает ее значения. Окно обновляется при каждой остановке и в конце эксперимента с отчетом, а до первого отчета говорит, что сравнивать пока нечего. Кнопки окна и контекстное меню графика сохраняют сравнение в файл CSV и график в файл PNG, а рабочий лист печатает сравнение после отчета.</source>
        <translation> The window “Formula comparison” (an item of the report window&apos;s context menu and of the menu “View”) sets all six formulas beside the observed frequency: Lorentz, Zelmin, Einstein v=v0*( 1-V/Vs) and its variants v/G, v*G and v=v0*G/(1+V/Vs), as if each had been chosen for the whole experiment. Its table shows for each received period the angle Q(i), the observed frequency v(i), the exact frequency from the exact moments of arrival, and for each formula v1(i) and the deviation of v(i) from it in per cent; below it stand, for each formula, the mean and the largest deviations from v(i) and from the exact frequency, and the closest formula is named. The chart shows v(i)/v0 as points and each formula&apos;s v1(i)/v0 as a line in its colour, against the period number or against the angle Q; the mouse resting on a point shows its values. The window is brought up to date at every stop and at the end of an experiment with a report, and before the first report it says that there is nothing to compare yet. The window&apos;s buttons and the chart&apos;s context menu save the comparison as a CSV file and the chart as a PNG file, and the worksheet prints the comparison after the report.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>Флажки, отличные от начальных: щелчок меняет флажок</source>
        <translation>Check boxes that differ from the start: a click changes the box</translation>
    </message>
    <message>
        <source>отмечен</source>
        <translation>ticked</translation>
    </message>
    <message>
        <source>снят</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>(все как при запуске)</source>
        <translation>(all as at start-up)</translation>
    </message>
    <message>
        <source>Переключатели: в каждой группе все ее варианты, выбранный отмечен [x]</source>
        <translation>Options: every option of each group, the chosen one marked [x]</translation>
    </message>
    <message>
        <source>урок только задает поля, флажки, переключатели, темп, масштаб и v0, а эта строка делает другое</source>
        <translation>a lesson only sets fields, check boxes, options, the pace, the zoom and v0, and this line does something else</translation>
    </message>
    <message>
        <source>калькулятор здесь еще не открыт: строка «open Form3» должна стоять выше</source>
        <translation>the calculator is not open here yet: the line “open Form3” must stand above</translation>
    </message>
    <message>
        <source>урок задает только главное окно и калькулятор</source>
        <translation>a lesson sets only the main window and the calculator</translation>
    </message>
    <message>
        <source>нет такого темпа: «%1»</source>
        <translation>there is no such pace: “%1”</translation>
    </message>
    <message>
        <source>в окне нет поля %1, которое задает урок</source>
        <translation>the window has no field %1 that a lesson sets</translation>
    </message>
    <message>
        <source>текст длиннее %1 знаков, которые вмещает поле</source>
        <translation>the text is longer than the %1 characters a field holds</translation>
    </message>
    <message>
        <source>урок не нажимает кнопок (%1)</source>
        <translation>a lesson presses no buttons (%1)</translation>
    </message>
    <message>
        <source>в окне нет флажка %1</source>
        <translation>the window has no check box %1</translation>
    </message>
    <message>
        <source>в окне нет флажка или переключателя %1</source>
        <translation>the window has no check box or option %1</translation>
    </message>
    <message>
        <source>Урок Fazmer3 %1, сохранен %2.</source>
        <translation>Fazmer3 lesson %1, saved %2.</translation>
    </message>
    <message>
        <source>«Файл → Открыть урок...» и команда «fazmer3 ФАЙЛ» ставят поля, флажки, переключатели, темп и масштаб, как они здесь записаны, и ничего не считают; «fazmer3 --script ФАЙЛ» делает то же в новой программе. Строки можно править; щелчков по кнопкам урок не содержит.</source>
        <translation>“File → Open lesson...” and the command “fazmer3 FILE” set the fields, check boxes, options, pace and zoom as written here and calculate nothing; “fazmer3 --script FILE” does the same in a new program. The lines may be edited; a lesson holds no clicks on buttons.</translation>
    </message>
    <message>
        <source>Главное окно</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Темп опыта</source>
        <translation>Pace of the experiment</translation>
    </message>
    <message>
        <source>Масштаб окон, %</source>
        <translation>Zoom of the windows, %</translation>
    </message>
    <message>
        <source>Частота передатчика v0, Гц: ее задают кнопки «для звука» и «для света» и калькулятор</source>
        <translation>Transmitter frequency v0, Hz: the buttons “for sound” and “for light” and the calculator set it</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>файл больше %1 МБ: это не урок</source>
        <translation>the file is larger than %1 MB: it is no lesson</translation>
    </message>
    <message>
        <source>это не текст в UTF-8</source>
        <translation>this is not UTF-8 text</translation>
    </message>
    <message>
        <source>строка непонятна: «%1»</source>
        <translation>the line is not understood: “%1”</translation>
    </message>
    <message>
        <source>это не файл</source>
        <translation>this is not a file</translation>
    </message>
    <message>
        <source>Урок не открыт: %1: %2</source>
        <translation>Lesson not opened: %1: %2</translation>
    </message>
    <message>
        <source>Урок не открыт: %1, строка %2: %3</source>
        <translation>Lesson not opened: %1, line %2: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowTable</name>
    <message>
        <source>теоретические расчеты по формуле</source>
        <translation>theoretical calculation by the formula of</translation>
    </message>
    <message>
        <source>Задать исходные данные</source>
        <translation>Set initial data</translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation>Start experiment</translation>
    </message>
    <message>
        <source>Запустить вычислительный эксперимент с введенными данными</source>
        <translation>Start the computational experiment with the data entered</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановить идущий эксперимент</source>
        <translation>Stop the running experiment</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Продолжить остановленный эксперимент с того же места</source>
        <translation>Continue the stopped experiment from where it stopped</translation>
    </message>
    <message>
        <source>Сделать NC0 шагов</source>
        <translation>Take NC0 steps</translation>
    </message>
    <message>
        <source>Продвинуть остановленный эксперимент на один шаг по времени</source>
        <translation>Advance the stopped experiment by one time step</translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation>Clear picture</translation>
    </message>
    <message>
        <source>Стереть рисунок и подготовить поле для анимации с координатной сеткой</source>
        <translation>Erase the picture and prepare the area for the animation, with a coordinate grid</translation>
    </message>
    <message>
        <source>Сохранить рисунок (график) №</source>
        <translation>Save picture (graph) No.</translation>
    </message>
    <message>
        <source>Сохранить рисунок или график в файл FazmerN.bmp текущей папки, N — номер в поле справа</source>
        <translation>Save the picture or graph as FazmerN.bmp in the current folder, N being the number in the field on the right</translation>
    </message>
    <message>
        <source>Вывести на график экспериментальные точки</source>
        <translation>Plot experimental points on the graph</translation>
    </message>
    <message>
        <source>Нанести на график углов Q точки, полученные в эксперименте</source>
        <translation>Put the points obtained in the experiment on the graph against the angle Q</translation>
    </message>
    <message>
        <source>Показать описание программы</source>
        <translation>Show the program&apos;s description</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Открыть калькулятор частоты приема</source>
        <translation>Open the received-frequency calculator</translation>
    </message>
    <message>
        <source>для звука</source>
        <translation>for sound</translation>
    </message>
    <message>
        <source>Заполнить поля данными для звука: Vs = 331 м/с, v0 = 10 кГц</source>
        <translation>Fill the fields with data for sound: Vs = 331 m/s, v0 = 10 kHz</translation>
    </message>
    <message>
        <source>для света</source>
        <translation>for light</translation>
    </message>
    <message>
        <source>Заполнить поля данными для света: Vs = 299792,5 км/с, v0 = 5·10¹⁴ Гц</source>
        <translation>Fill the fields with data for light: Vs = 299792.5 km/s, v0 = 5·10¹⁴ Hz</translation>
    </message>
    <message>
        <source>Построить график в функции от</source>
        <translation>Plot graph as a function of</translation>
    </message>
    <message>
        <source>Построить теоретический график v1/v0 от аргумента, выбранного под кнопкой</source>
        <translation>Plot the theoretical graph of v1/v0 against the argument chosen below the button</translation>
    </message>
    <message>
        <source>Задать T00, с</source>
        <translation>Set T00, s</translation>
    </message>
    <message>
        <source>Рассчитать и нарисовать положения тел на условный период T00 раньше введенных</source>
        <translation>Calculate and draw where the bodies were one conventional period T00 before the positions entered</translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation>Clear graph</translation>
    </message>
    <message>
        <source>Подготовить поле для графиков: по оси X скорость к Vs или угол, по оси Y v1/v0</source>
        <translation>Prepare the area for graphs: speed over Vs or angle along X, v1/v0 along Y</translation>
    </message>
    <message>
        <source>Поставить точку на график с координатами</source>
        <translation>Put a point on the graph at</translation>
    </message>
    <message>
        <source>Нанести на график точку с координатами из полей «X» и «Y»</source>
        <translation>Put a point on the graph at the coordinates in the fields “X” and “Y”</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Закрыть все окна программы</source>
        <translation>Close all the program&apos;s windows</translation>
    </message>
    <message>
        <source>Эксперимент идет сам; без флажка он спрашивает после каждого принятого периода</source>
        <translation>The experiment runs by itself; without the tick it asks after every received period</translation>
    </message>
    <message>
        <source>Формула Эйнштейна: частота умножается на G = √(1 − V²/Vs²)</source>
        <translation>Einstein formula: the frequency is multiplied by G = √(1 − V²/Vs²)</translation>
    </message>
    <message>
        <source>Формула Эйнштейна: частота делится на G = √(1 − V²/Vs²)</source>
        <translation>Einstein formula: the frequency is divided by G = √(1 − V²/Vs²)</translation>
    </message>
    <message>
        <source>Изображать колебания передатчика синусоидой вдоль оси X</source>
        <translation>Draw the transmitter&apos;s oscillation as a sine curve along the X axis</translation>
    </message>
    <message>
        <source>+Создать отчет</source>
        <translation>+Create report</translation>
    </message>
    <message>
        <source>Открыть окно отчета; повторный щелчок закрывает его</source>
        <translation>Open the report window; another click closes it</translation>
    </message>
    <message>
        <source>Формула Эйнштейна в виде v = v0·G/(1 + V/Vs)</source>
        <translation>Einstein formula in the form v = v0·G/(1 + V/Vs)</translation>
    </message>
    <message>
        <source>учесть замедление времени для формул Лоренца и Зелмина</source>
        <translation>account for time dilation in the Lorentz and Zelmin formulas</translation>
    </message>
    <message>
        <source>На графиках умножать результат формул Лоренца и Зелмина на G</source>
        <translation>On graphs, multiply the result of the Lorentz and Zelmin formulas by G</translation>
    </message>
    <message>
        <source>+ вывести текст расчетов на рисунок</source>
        <translation>+ print the calculation on the picture</translation>
    </message>
    <message>
        <source>Выводить на рисунок времена и координаты точек излучения и приема</source>
        <translation>Print the times and coordinates of the points of emission and reception on the picture</translation>
    </message>
    <message>
        <source>Эйнштейна v=v0*( 1-V/Vs)</source>
        <translation>Einstein v=v0*( 1-V/Vs)</translation>
    </message>
    <message>
        <source>Теоретический расчет по формуле Эйнштейна</source>
        <translation>Theoretical calculation by the Einstein formula</translation>
    </message>
    <message>
        <source>Зелмина</source>
        <translation>Zelmin</translation>
    </message>
    <message>
        <source>Теоретический расчет по формуле Зелмина: луч зрения из точки излучения в точку приема</source>
        <translation>Theoretical calculation by the Zelmin formula: line of sight from the point of emission to the point of reception</translation>
    </message>
    <message>
        <source>Лоренца</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Теоретический расчет по формуле Лоренца: луч зрения между одновременными положениями</source>
        <translation>Theoretical calculation by the Lorentz formula: line of sight between simultaneous positions</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Координаты, скорости и масштаб вводятся в метрах и м/с</source>
        <translation>Coordinates, velocities and the scale are entered in metres and m/s</translation>
    </message>
    <message>
        <source>км</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Координаты, скорости и масштаб вводятся в километрах и км/с</source>
        <translation>Coordinates, velocities and the scale are entered in kilometres and km/s</translation>
    </message>
    <message>
        <source>Аргумент графика — скорость приемника VX1</source>
        <translation>The graph&apos;s argument is the receiver&apos;s speed VX1</translation>
    </message>
    <message>
        <source>Аргумент графика — скорость источника VX2</source>
        <translation>The graph&apos;s argument is the source&apos;s speed VX2</translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation>angle Q</translation>
    </message>
    <message>
        <source>Аргумент графика — угол луча зрения Q от 0 до 180°</source>
        <translation>The graph&apos;s argument is the line-of-sight angle Q from 0 to 180°</translation>
    </message>
    <message>
        <source>Координата X приемника в текущий момент, м или км</source>
        <translation>Receiver&apos;s X coordinate at the current moment, m or km</translation>
    </message>
    <message>
        <source>Координата X источника в текущий момент, м или км</source>
        <translation>Source&apos;s X coordinate at the current moment, m or km</translation>
    </message>
    <message>
        <source>Координата Y приемника в текущий момент, м или км</source>
        <translation>Receiver&apos;s Y coordinate at the current moment, m or km</translation>
    </message>
    <message>
        <source>Координата Y источника в текущий момент, м или км</source>
        <translation>Source&apos;s Y coordinate at the current moment, m or km</translation>
    </message>
    <message>
        <source>Скорость приемника по оси X относительно системы, м/с или км/с</source>
        <translation>Receiver&apos;s velocity along X relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси X относительно системы, м/с или км/с</source>
        <translation>Source&apos;s velocity along X relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость приемника по оси Y относительно системы, м/с или км/с</source>
        <translation>Receiver&apos;s velocity along Y relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость источника по оси Y относительно системы, м/с или км/с</source>
        <translation>Source&apos;s velocity along Y relative to the system, m/s or km/s</translation>
    </message>
    <message>
        <source>Координата X приемника во время эксперимента, м</source>
        <translation>Receiver&apos;s X coordinate during the experiment, m</translation>
    </message>
    <message>
        <source>Координата X источника во время эксперимента, м</source>
        <translation>Source&apos;s X coordinate during the experiment, m</translation>
    </message>
    <message>
        <source>Координата Y приемника во время эксперимента, м</source>
        <translation>Receiver&apos;s Y coordinate during the experiment, m</translation>
    </message>
    <message>
        <source>Координата Y источника во время эксперимента, м</source>
        <translation>Source&apos;s Y coordinate during the experiment, m</translation>
    </message>
    <message>
        <source>R, м=</source>
        <translation>R, m=</translation>
    </message>
    <message>
        <source>Расстояние от приемника до точки, в которой источник начал идущий период, м</source>
        <translation>Distance from the receiver to the point at which the source began the current period, m</translation>
    </message>
    <message>
        <source>Скорость системы по оси X относительно среды, м/с или км/с</source>
        <translation>System&apos;s velocity along X relative to the medium, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость системы по оси Y относительно среды, м/с или км/с</source>
        <translation>System&apos;s velocity along Y relative to the medium, m/s or km/s</translation>
    </message>
    <message>
        <source>Скорость распространения сигнала в среде, м/с или км/с</source>
        <translation>Signal propagation speed in the medium, m/s or km/s</translation>
    </message>
    <message>
        <source> шаг, с</source>
        <translation> step, s</translation>
    </message>
    <message>
        <source>Шаг по времени эксперимента, с</source>
        <translation>The experiment&apos;s time step, s</translation>
    </message>
    <message>
        <source>T, с =</source>
        <translation>T, s =</translation>
    </message>
    <message>
        <source>Время эксперимента или, после «Задать T00, с», время распространения сигнала, с</source>
        <translation>Experiment time or, after “Set T00, s”, the signal propagation time, s</translation>
    </message>
    <message>
        <source>Условный период: за него сигнал из начальной точки источника доходит до приемника, с</source>
        <translation>Conventional period: the time in which the signal from the source&apos;s initial point reaches the receiver, s</translation>
    </message>
    <message>
        <source>Nv0, шт=</source>
        <translation>Nv0 =</translation>
    </message>
    <message>
        <source>Число периодов передатчика в одном условном периоде, Nv0 = v0·T00, шт.</source>
        <translation>Number of transmitter periods in one conventional period, Nv0 = v0·T00</translation>
    </message>
    <message>
        <source>№ условного периода=</source>
        <translation>Conv. period No.=</translation>
    </message>
    <message>
        <source>Номер условного периода, начало которого сейчас идет к приемнику</source>
        <translation>Number of the conventional period whose start is now on its way to the receiver</translation>
    </message>
    <message>
        <source>Масштаб для рисунка, м/см</source>
        <translation>Picture scale, m/cm</translation>
    </message>
    <message>
        <source>Метров или километров модели на одну клетку сетки рисунка, м/см или км/см</source>
        <translation>Metres or kilometres of the model per cell of the picture&apos;s grid, m/cm or km/cm</translation>
    </message>
    <message>
        <source>Масштаб для рисунка</source>
        <translation>Picture scale</translation>
    </message>
    <message>
        <source>Через сколько шагов по времени обновляются рисунок и координаты</source>
        <translation>After how many time steps the picture and the coordinates are refreshed</translation>
    </message>
    <message>
        <source>Номер в имени файла рисунка: Fazmer1.bmp при номере 1</source>
        <translation>The number in the picture file&apos;s name: Fazmer1.bmp for number 1</translation>
    </message>
    <message>
        <source>Номер рисунка</source>
        <translation>Picture number</translation>
    </message>
    <message>
        <source>Координата X своей точки на графике: скорость к Vs или угол Q, град</source>
        <translation>X coordinate of your own point on the graph: speed over Vs, or the angle Q in degrees</translation>
    </message>
    <message>
        <source>Координата Y своей точки на графике: отношение частот v1/v0</source>
        <translation>Y coordinate of your own point on the graph: the frequency ratio v1/v0</translation>
    </message>
</context>
<context>
    <name>PeriodReport</name>
    <message>
        <source>№ периода      угол       наблюдаемая частота     расчетная частота </source>
        <translation>period No.    angle       observed frequency     predicted frequency </translation>
    </message>
    <message>
        <source>             обрабатываем сигналы условного периода № </source>
        <translation>             processing conventional period No. </translation>
    </message>
    <message>
        <source> координаты и время источника и приемника для начала и конца</source>
        <translation> coordinates and times of source and receiver at start and end</translation>
    </message>
    <message>
        <source> угол луча зрения в начале приема условного периода = </source>
        <translation> line-of-sight angle at the start of reception = </translation>
    </message>
    <message>
        <source> отклонение скорости приемника Qn1(</source>
        <translation> angle between line of sight and receiver velocity Qn1(</translation>
    </message>
    <message>
        <source> отклонение скорости источника  Qn2(</source>
        <translation> angle between line of sight and source velocity   Qn2(</translation>
    </message>
    <message>
        <source> наблюдаемый условный период на приемнике и реальная частота </source>
        <translation> conventional period observed at the receiver, real frequency </translation>
    </message>
    <message>
        <source> расчетная реальная частота принимаемого сигнала  </source>
        <translation> predicted real frequency of the received signal  </translation>
    </message>
    <message>
        <source> частота в начале условного периода v1n(</source>
        <translation> frequency at the start of the period v1n(</translation>
    </message>
    <message>
        <source> частота в конце условного периода   v1k(</source>
        <translation> frequency at the end of the period   v1k(</translation>
    </message>
</context>
<context>
    <name>ReportLegend</name>
    <message>
        <source>        1- приемник  2- источник  i - нимер условного периода</source>
        <translation>        1- receiver  2- source  i - number of the conventional period</translation>
    </message>
    <message>
        <source> Tn2(i)- время начала передачи сигнала i-го периода</source>
        <translation> Tn2(i)- time the emission of period i starts</translation>
    </message>
    <message>
        <source> Tk1(i)- время конца приема сигнала i-го периода</source>
        <translation> Tk1(i)- time the reception of period i ends</translation>
    </message>
    <message>
        <source> Tn1(i)- время при приеме сигнала i-го периода, когда источник </source>
        <translation> Tn1(i)- time during the reception of period i when the source </translation>
    </message>
    <message>
        <source>                     начал передачу сигнала следующего периода</source>
        <translation>                     began emitting the next period</translation>
    </message>
    <message>
        <source> Xn2(i)- коорд. источника в начале передачи сигнала i-го периода</source>
        <translation> Xn2(i)- source coord. at the start of emitting period i</translation>
    </message>
    <message>
        <source> Xk2(i)- коорд. источника в тот момент времени, когда сигнал от </source>
        <translation> Xk2(i)- source coord. at the moment when the signal from the </translation>
    </message>
    <message>
        <source>                           начала i-го периода достиг приемника</source>
        <translation>                           start of period i reached the receiver</translation>
    </message>
    <message>
        <source> Xk1(i)- координата приемника в конце приема сигнала i-го периода</source>
        <translation> Xk1(i)- receiver coordinate at the end of receiving period i</translation>
    </message>
    <message>
        <source> - угол между скоростью приемника и осью X</source>
        <translation> - angle between the receiver velocity and the X axis</translation>
    </message>
    <message>
        <source> Qn1(i) - угол между лучом зрения с источника и скоростью приемника </source>
        <translation> Qn1(i) - angle between the line of sight and the receiver velocity </translation>
    </message>
    <message>
        <source> - угол между скоростью источника и осью X</source>
        <translation> - angle between the source velocity and the X axis</translation>
    </message>
    <message>
        <source> Qn2(i) - угол между лучом зрения с источника и скоростью источника </source>
        <translation> Qn2(i) - angle between the line of sight and the source velocity </translation>
    </message>
    <message>
        <source>    - условный период колебаний</source>
        <translation>    - conventional period of the oscillations</translation>
    </message>
    <message>
        <source>     - частота передатчика </source>
        <translation>     - transmitter frequency </translation>
    </message>
    <message>
        <source>  - периодов передатчика в условном периоде </source>
        <translation>  - transmitter periods in one conventional period </translation>
    </message>
    <message>
        <source> Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода</source>
        <translation> Xn1(i)- receiver coord. at the start of emitting period i+1</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source> · период </source>
        <translation> · period </translation>
    </message>
    <message>
        <source> с</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>×0,1</source>
        <translation>×0.1</translation>
    </message>
    <message>
        <source>×0,2</source>
        <translation>×0.2</translation>
    </message>
    <message>
        <source>×0,5</source>
        <translation>×0.5</translation>
    </message>
    <message>
        <source>×1</source>
        <translation>×1</translation>
    </message>
    <message>
        <source>×2</source>
        <translation>×2</translation>
    </message>
    <message>
        <source>×5</source>
        <translation>×5</translation>
    </message>
    <message>
        <source>×10</source>
        <translation>×10</translation>
    </message>
    <message>
        <source>×20</source>
        <translation>×20</translation>
    </message>
    <message>
        <source>×50</source>
        <translation>×50</translation>
    </message>
    <message>
        <source>×100</source>
        <translation>×100</translation>
    </message>
</context>
<context>
    <name>UiTexts</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык интерфейса: русский, и в следующий раз программа запустится на нем</source>
        <translation>Interface language: English, and the program will start in English next time too</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Темп</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Сохранить рисунок (график) в FazmerN.bmp</source>
        <translation>Save picture (graph) as FazmerN.bmp</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About Fazmer3</translation>
    </message>
    <message>
        <source>Fazmer3 %1
Эффект Доплера на плоскости: эксперимент, графики, калькулятор.
Свободная программа, GPL-3.0-or-later.</source>
        <translation>Fazmer3 %1
The Doppler effect in a plane: experiment, graphs, calculator.
Free software, GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>Калькулятор Fazmer3 </source>
        <translation>Fazmer3 Calculator </translation>
    </message>
    <message>
        <source>Отчет Fazmer3</source>
        <translation>Fazmer3 Report</translation>
    </message>
    <message>
        <source>Масштаб для рисунка,м/см</source>
        <translation>Picture scale, m/cm</translation>
    </message>
    <message>
        <source>Масштаб для рисунка,км/см</source>
        <translation>Picture scale, km/cm</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ошибка сохранения изображения</source>
        <translation>Error saving the picture</translation>
    </message>
    <message>
        <source>Рисунок сохранен: </source>
        <translation>Picture saved: </translation>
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
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Копировать отчет</source>
        <translation>Copy report</translation>
    </message>
    <message>
        <source>Сохранить отчет как текст...</source>
        <translation>Save report as text...</translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Отчет Fazmer3.txt</source>
        <translation>Fazmer3 report.txt</translation>
    </message>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Периоды Fazmer3.csv</source>
        <translation>Fazmer3 periods.csv</translation>
    </message>
    <message>
        <source>Сохранить принятые периоды в CSV...</source>
        <translation>Save received periods as CSV...</translation>
    </message>
    <message>
        <source>Сохранить принятые периоды</source>
        <translation>Save received periods</translation>
    </message>
    <message>
        <source>Очистить отчет</source>
        <translation>Clear report</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Ошибка сохранения отчета</source>
        <translation>Error saving the report</translation>
    </message>
    <message>
        <source>Отчет сохранен: </source>
        <translation>Report saved: </translation>
    </message>
    <message>
        <source>Принятых периодов нет: </source>
        <translation>No received periods: </translation>
    </message>
    <message>
        <source>максимально</source>
        <translation>fastest</translation>
    </message>
    <message>
        <source>Темп:</source>
        <translation>Pace:</translation>
    </message>
    <message>
        <source>Темп опыта: сколько секунд времени эксперимента проходит за секунду</source>
        <translation>Pace of the experiment: how many seconds of experiment time pass in one second</translation>
    </message>
    <message>
        <source>Замечания и предложения по программе направляйте ее автору.</source>
        <translation>Please send remarks and suggestions about the program to its author.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Прослушать отчет</source>
        <translation>Play report</translation>
    </message>
    <message>
        <source>Сохранить звук...</source>
        <translation>Save sound...</translation>
    </message>
    <message>
        <source>Сохранить звук отчета</source>
        <translation>Save the report&apos;s sound</translation>
    </message>
    <message>
        <source>Звук Fazmer3.wav</source>
        <translation>Fazmer3 sound.wav</translation>
    </message>
    <message>
        <source>Звук WAV (*.wav)</source>
        <translation>WAV sound (*.wav)</translation>
    </message>
    <message>
        <source>Звук отчета сохранен: </source>
        <translation>Report&apos;s sound saved: </translation>
    </message>
    <message>
        <source>Ошибка сохранения звука</source>
        <translation>Error saving the sound</translation>
    </message>
    <message>
        <source>Принятых периодов нет: отчету нечего прозвучать</source>
        <translation>No received periods: the report has nothing to sound</translation>
    </message>
    <message>
        <source>Звучит отчет: тон наблюдаемой частоты, затем расчетной; Esc останавливает</source>
        <translation>The report sounds: the observed frequency&apos;s tone, then the predicted one&apos;s; Esc stops it</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Звук: каждый принятый период звучит тоном наблюдаемой частоты, когда приемник получает его конец</source>
        <translation>Sound: every received period sounds as a tone of its observed frequency when the receiver gets its end</translation>
    </message>
    <message>
        <source>Громкость звука</source>
        <translation>Sound volume</translation>
    </message>
    <message>
        <source>Нет вывода звука: в системе не найдено звуковое устройство</source>
        <translation>No sound output: the system has no sound device</translation>
    </message>
    <message>
        <source>Звук прерван: звуковое устройство перестало принимать звук</source>
        <translation>Sound interrupted: the sound device stopped taking sound</translation>
    </message>
    <message>
        <source>Звука не будет до перезапуска программы: звуковая система перестала отвечать</source>
        <translation>No sound until the program is restarted: the sound system stopped answering</translation>
    </message>
    <message>
        <source>Нет вывода звука: звуковое устройство не принимает звук 16 бит, 44,1 кГц</source>
        <translation>No sound output: the sound device takes no 16-bit sound at 44.1 kHz</translation>
    </message>
    <message>
        <source>Ошибка сохранения урока</source>
        <translation>Error saving the lesson</translation>
    </message>
    <message>
        <source>Урок сохранен: </source>
        <translation>Lesson saved: </translation>
    </message>
    <message>
        <source>Урок открыт: </source>
        <translation>Lesson opened: </translation>
    </message>
    <message>
        <source>Уроки Fazmer3 (*.fazmer)</source>
        <translation>Fazmer3 lessons (*.fazmer)</translation>
    </message>
    <message>
        <source>Урок.fazmer</source>
        <translation>Lesson.fazmer</translation>
    </message>
    <message>
        <source>Сохранить урок...</source>
        <translation>Save lesson...</translation>
    </message>
    <message>
        <source>Сохранить урок</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Открыть урок...</source>
        <translation>Open lesson...</translation>
    </message>
    <message>
        <source>Открыть урок</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Недавние уроки</source>
        <translation>Recent lessons</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Экспорт в PDF...</source>
        <translation>Export to PDF...</translation>
    </message>
    <message>
        <source>Экспорт в PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Рабочий лист Fazmer3.pdf</source>
        <translation>Fazmer3 worksheet.pdf</translation>
    </message>
    <message>
        <source>Ошибка сохранения PDF</source>
        <translation>Error saving the PDF</translation>
    </message>
    <message>
        <source>Рабочий лист сохранен: </source>
        <translation>Worksheet saved: </translation>
    </message>
    <message>
        <source>Рабочий лист отправлен на печать: </source>
        <translation>Worksheet sent to the printer: </translation>
    </message>
    <message>
        <source>Рабочий лист не удалось напечатать: </source>
        <translation>The worksheet could not be printed: </translation>
    </message>
    <message>
        <source>Сравнение формул</source>
        <translation>Formula comparison</translation>
    </message>
    <message>
        <source>Сохранить сравнение...</source>
        <translation>Save comparison...</translation>
    </message>
    <message>
        <source>Сохранить график сравнения...</source>
        <translation>Save comparison chart...</translation>
    </message>
    <message>
        <source>Справка Fazmer3...</source>
        <translation>Fazmer3 Help</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка рассчета</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation>Solution error</translation>
    </message>
    <message>
        <source>Ошибка в отчете </source>
        <translation>Error in the report </translation>
    </message>
    <message>
        <source>Расчетный период не должен быть меньше времени распространения сигнала</source>
        <translation>The conventional period must not be shorter than the signal propagation time</translation>
    </message>
    <message>
        <source>Скорости источника и приемника должны быть меньше скорости сигнала</source>
        <translation>The speeds of the source and the receiver must be less than the signal speed</translation>
    </message>
    <message>
        <source>Получены все условные периоды, которые вмещают таблицы: эксперимент окончен</source>
        <translation>Every conventional period the tables hold has been received: the experiment is over</translation>
    </message>
    <message>
        <source>Эксперимент не начат: нажмите «Задать T00, с», затем «Начать эксперимент»</source>
        <translation>Experiment not started: press “Set T00, s”, then “Start experiment”</translation>
    </message>
    <message>
        <source>Эксперимент идет</source>
        <translation>Experiment running</translation>
    </message>
    <message>
        <source>Эксперимент остановлен</source>
        <translation>Experiment stopped</translation>
    </message>
    <message>
        <source>Эксперимент окончен: сигнал не успевает дойти до приемника за расчетный период</source>
        <translation>Experiment over: the signal cannot reach the receiver within the conventional period</translation>
    </message>
    <message>
        <source>Эксперимент окончен: получены все периоды, которые вмещают таблицы</source>
        <translation>Experiment over: every period the tables hold has been received</translation>
    </message>
    <message>
        <source>Эксперимент окончен: ошибка решения</source>
        <translation>Experiment over: solution error</translation>
    </message>
    <message>
        <source>Эксперимент окончен: в калькуляторе нажата кнопка «Задать координаты»</source>
        <translation>Experiment over: “Set coordinates” was pressed in the calculator</translation>
    </message>
    <message>
        <source>Эксперимент окончен: в калькуляторе нажата кнопка «Рассчитать частоту приема»</source>
        <translation>Experiment over: “Compute received frequency” was pressed in the calculator</translation>
    </message>
    <message>
        <source>Эксперимент окончен: нажата кнопка «Построить график в функции от»</source>
        <translation>Experiment over: “Plot graph as a function of” was pressed</translation>
    </message>
    <message>
        <source>Эксперимент окончен: нажата кнопка «Задать T00, с»</source>
        <translation>Experiment over: “Set T00, s” was pressed</translation>
    </message>
    <message>
        <source>Эксперимент окончен: нажата кнопка «для звука»</source>
        <translation>Experiment over: “for sound” was pressed</translation>
    </message>
    <message>
        <source>Эксперимент окончен: нажата кнопка «для света»</source>
        <translation>Experiment over: “for light” was pressed</translation>
    </message>
    <message>
        <source>Эксперимент окончен: открыт урок</source>
        <translation>Experiment over: a lesson was opened</translation>
    </message>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation>CONTINUE EXPERIMENT</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Fazmer3: рабочий лист</source>
        <translation>Fazmer3: worksheet</translation>
    </message>
    <message>
        <source>Отчет</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию программы.</source>
        <translation>Show the program&apos;s version.</translation>
    </message>
    <message>
        <source>Сыграть сценарий из FILE (- для стандартного ввода) без экрана.</source>
        <translation>Play a scenario from FILE (- for standard input) without a screen.</translation>
    </message>
    <message>
        <source>Язык окон: en (английский) или ru (русский); без него тот, что выбран в меню, или язык системы.</source>
        <translation>The windows&apos; language: en (English) or ru (Russian); without it, the one chosen in the menu, or the system&apos;s.</translation>
    </message>
    <message>
        <source>Эффект Доплера на плоскости: эксперимент, графики, калькулятор.</source>
        <translation>The Doppler effect in a plane: experiment, graphs, calculator.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: --lang принимает en или ru.</source>
        <translation>Unknown language “%1”: --lang takes en or ru.</translation>
    </message>
    <message>
        <source>не удалось удалить %1: %2</source>
        <translation>could not remove %1: %2</translation>
    </message>
    <message>
        <source>Сохраненные настройки забыты: %1</source>
        <translation>Saved settings forgotten: %1</translation>
    </message>
    <message>
        <source>окнам программы негде появиться: не задан DISPLAY.</source>
        <translation>the program&apos;s windows have nowhere to appear: DISPLAY is not set.</translation>
    </message>
    <message>
        <source>Забыть сохраненные настройки: места и размеры окон, темп, звук и его громкость, масштаб отчета, папку сохранения, язык, недавние уроки.</source>
        <translation>Forget the saved settings: the windows&apos; places and sizes, the pace, the sound and its volume, the report&apos;s zoom, the save folder, the language, the recent lessons.</translation>
    </message>
    <message>
        <source>УРОК.fazmer</source>
        <translation>LESSON.fazmer</translation>
    </message>
    <message>
        <source>Открыть урок: поля, флажки, переключатели и темп, как он их задает.</source>
        <translation>Open a lesson: the fields, check boxes, options and pace as it sets them.</translation>
    </message>
</context>
</TS>
