<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CalculatorTable</name>
    <message>
        <source>Координаты приемника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула для расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать координаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать недостающие величины положения приемника: R и Alfa или X1 и Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать частоту приема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать частоту приема v1 по выбранной формуле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>декартовы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение приемника задается координатами X1 и Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>полярные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение приемника задается расстоянием R от источника и углом Alfa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет по формуле Лоренца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелмин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет по формуле Зелмина, с запаздывающим положением источника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X источника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y источника, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X приемника (декартовы координаты), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y приемника (декартовы координаты), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от источника до приемника (полярные координаты), м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfa, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол на приемник от оси X против часовой стрелки (полярные координаты), град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX2, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника по оси X, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY2, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника по оси Y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VX1, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника по оси X, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VY1, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника по оси Y, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vs, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость распространения сигнала, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v0, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота передатчика, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитанная частота приема, Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> R, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от запаздывающего положения источника до приемника, путь сигнала, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь сигнала R, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол между лучом зрения из запаздывающего положения источника и осью X, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол луча зрения Alfa, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> при времени движения сигнала до приемника,  с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время движения сигнала от источника до приемника, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время движения сигнала, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координаты источника и приемника задаются для текущего времени, но по формуле Зелмина  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника до приемника и получается</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>  Программа Fazmer3 наглядно показывает, как рассчитывается общий эффект Доплера, когда источник и приемник движутся в плоскости в любых направлениях, и служит инструментом для практических расчетов частоты принимаемого сигнала. Расчет ведется по формуле Лоренца, по формуле Зелмина, которая отличается от формулы Лоренца только входящими в нее углами, и по формуле Эйнштейна в нескольких вариантах. Кроме того, программа строит графики зависимости частоты приема от скорости источника или приемника либо от угла луча зрения и наносит на них точки, полученные в вычислительном эксперименте.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> В программе два основных действия. Кнопка «Начать эксперимент» запускает вычислительный эксперимент, в котором моделируется движение источника, приемника и сигнала, а кнопка «Построить график в функции от» строит теоретический график частоты приема. Перед любым из этих действий выберите формулу в рамке «теоретические расчеты по формуле»: «Эйнштейна v=v0*( 1-V/Vs)», «Лоренца» или «Зелмина» (при запуске программы выбрана формула Зелмина).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Для формулы Эйнштейна в той же рамке есть три флажка, задающие ее варианты: «v/G» — частота делится на релятивистский множитель G = √(1 − V²/Vs²), «v*G» — частота умножается на него, «v=v0*G/(1+V/Vs)» — частота рассчитывается прямо по этой формуле. Отметить можно только один из флажков; если ни один не отмечен, частота рассчитывается по формуле v = v0·(1 − V·cos Qe/Vs), где V — скорость приемника относительно источника, а Qe — угол между этой скоростью и лучом зрения.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Перед экспериментом введите исходные данные. Координаты источника «X2n», «Y2n» и приемника «X1n», «Y1n» задаются для текущего момента времени, от которого программа затем отсчитывает условный период назад. Скорости источника «VX2», «VY2» и приемника «VX1», «VY1» задаются относительно системы, в которой находятся оба тела. Скорость самой системы «VXsys», «VYsys» и скорость распространения сигнала «Vs» задаются в абсолютной системе отсчета, то есть относительно среды, в которой распространяется сигнал.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Программа всегда складывает введенную скорость тела со скоростью системы: скорость приемника относительно среды по оси X равна VX1 + VXsys, и так же для остальных составляющих. Для света в неподвижной среде проще всего положить VXsys = VYsys = 0 и ввести скорости источника и приемника прямо относительно среды. Можно и ввести в поля «VXsys», «VYsys» общую скорость обоих тел относительно среды, но тогда в полях скоростей тел нужно задать только их скорости относительно системы, то есть за вычетом этой общей скорости; иначе общая скорость будет учтена дважды. Для звука в воздухе, слои которого движутся относительно земли, средой распространения служит воздух. Можно ввести скорости тел относительно земли, а в поля «VXsys», «VYsys» — скорость земли относительно воздуха, то есть скорость ветра с обратным знаком: программа сама сложит эти скорости. Можно и принять воздух за абсолютную систему отсчета: положить VXsys = VYsys = 0 и ввести скорости тел относительно воздуха, вычтя из их скоростей относительно земли скорость ветра.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Частота передатчика v0 в главном окне не вводится, она задается автоматически: 0,2 Гц при запуске программы, 10 кГц после нажатия кнопки «для звука», 5·10¹⁴ Гц после нажатия кнопки «для света»; ее задает и калькулятор (поле «v0, Гц»). Условный период T00 в секундах введите в поле рядом с кнопкой «Задать T00, с» и нажмите эту кнопку; в поле «Nv0, шт=» появится число периодов передатчика, укладывающихся в один условный период (Nv0 = v0·T00). Условные периоды, намного более длинные, чем реальные, нужны потому, что реальные периоды звука и тем более света очень коротки: фронты волн, разделенные одним реальным периодом, на рисунке слились бы, а эксперимент длился бы неоправданно долго. Один условный период вмещает Nv0 реальных, и частота приема получается делением Nv0 на наблюдаемую длительность условного периода.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> По умолчанию программа работает с условными волнами частотой v0 = 0,2 Гц, которые распространяются со скоростью Vs = 20 м/с; условный период T00 = 5 с равен тогда одному периоду передатчика (Nv0 = 1). Такие значения выбраны для того, чтобы координаты и времена на рисунке были наглядными и легко читались; сам метод расчета от этого не меняется.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Кнопки «для звука» и «для света» в рамке «Задать исходные данные» заполняют поля готовыми значениями: для звука скорость сигнала 331 м/с и частота передатчика 10 кГц, для света скорость 299792,5 км/с и частота 5·10¹⁴ Гц. Частоту v0 эти кнопки задают жестко, а все остальные значения после их нажатия можно изменить. Переключатель «м» / «км» в рамке «X, VX» выбирает единицы, в которых вводятся координаты, скорости и масштаб рисунка: метры и метры в секунду или километры и километры в секунду; кнопка «для света» сама включает километры. Время всегда вводится в секундах, а показывает программа все величины в метрах и секундах.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Кнопка «Задать T00, с» не только запоминает условный период. Она рассчитывает начальные координаты источника и приемника на один условный период раньше текущего момента, то есть смещает оба тела назад вдоль их путей на время T00, и рисует эту начальную картину. Сигнал, вышедший из начальной точки источника, должен прийти во введенную точку приемника как раз через T00. Время его распространения показывается в поле «T, с =», и условный период (или координаты) нужно подобрать так, чтобы это время было равно T00; если оно больше T00, программа предупреждает об этом сообщением «Расчетный период не должен быть меньше времени распространения сигнала».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Эксперимент по шагам моделирует движение источника, приемника и сигнала. Для каждого условного периода программа находит моменты, когда до приемника доходят начало этого периода и начало следующего, то есть наблюдаемые на приемнике начало и конец периода, и по ним определяет частоту приема. Тела движутся с абсолютными скоростями, равными сумме введенных скоростей и скорости системы, поэтому при ненулевой скорости системы они движутся, даже если введенные скорости равны нулю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Пример с данными по умолчанию. При T00 = 5 с источник, движущийся со скоростью 10 м/с, смещается из введенной точки (50; 0) назад в начало координат (0; 0), а введенная точка приемника (86,60254; 50) отстоит от начала координат на 100 м. Сигнал со скоростью 20 м/с проходит это расстояние за 5 с, то есть ровно за один условный период, который здесь равен одному периоду передатчика. Моменты Tn2(i), в которые источник начинает излучать периоды, отстоят друг от друга на T00 и дают период передатчика, а разность моментов Tk1(i) − Tk1(i − 1), в которые до приемника доходят начала соседних периодов, дает принятый период. В этом примере принятый период равен примерно 3,9 с, а частота приема — примерно 0,256 Гц вместо 0,2 Гц.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> На рисунке анимации показаны источник (красным цветом) и приемник (синим), их пути и сферические волновые фронты. Номера периодов выводятся в зеленых кружках, а рядом с точками излучения и приема, если отмечен флажок «+ вывести текст расчетов на рисунок», выводятся времена и координаты. Если отмечен флажок «+sin», колебания передатчика изображаются синусоидой вдоль оси X. Для звука и света этот флажок лучше снять: синусоида там не отражает реальной частоты и только замедляет рисование.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Анимируются только фронты, выходящие из источника в начале каждого условного периода: фронт текущего периода растет, пока не дойдет до приемника, после чего начинается фронт следующего периода. Зеленые линии соединяют точку, из которой источник излучил начало периода, с точкой, в которой это начало принял приемник. Сиреневые линии соединяют положения источника и приемника в один и тот же момент времени; именно эти положения использует формула Лоренца, которая имеет вид:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  v0 - частота передатчика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  V1, V2 - скорости приемника и источника относительно среды распространения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Vs - скорость распространения сигнала в среде</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Здесь Qn1(i) и Qn2(i) — углы между лучом зрения, проведенным от передатчика к приемнику в их одновременных положениях в начале приема периода i (сиреневые линии), и скоростями приемника и источника соответственно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Формула Зелмина имеет тот же вид, но углы Qn1(i) и Qn2(i) в ней берутся между скоростями и лучом зрения, проведенным из точки, где источник излучил сигнал, в точку, где приемник его принял (зеленые линии). Формулы Эйнштейна здесь не приводятся: они подробно разобраны в отдельной статье. Следует помнить, что любая из этих формул дает мгновенное значение частоты, которое никакое реальное измерение зарегистрировать не может: чтобы измерить частоту, нужно наблюдать сигнал хотя бы в течение одного периода.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> За время одного условного периода источник и приемник смещаются, углы луча зрения меняются, а вместе с ними меняется и мгновенная частота. Поэтому расчетная частота приема определяется как среднее между ее значениями в начале и в конце приема условного периода, и именно это среднее сравнивается с частотой, наблюдаемой в эксперименте.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Если отметить флажок «+Создать отчет» (лучше до начала эксперимента), откроется окно отчета. При каждой остановке эксперимента в него выводятся для каждого принятого периода частоты v1n(i) и v1k(i) в начале и в конце периода и их среднее v1(i) = (v1n(i) + v1k(i))/2, которое нужно сравнивать с наблюдаемой частотой v(i) = Nv0/(Tk1(i) − Tk1(i − 1)), найденной по моментам Tk1(i − 1) и Tk1(i), а также углы, времена и координаты; в конце выводится сводная таблица. Времена и координаты в кратком виде выводятся и на рисунок, если отмечен флажок «+ вывести текст расчетов на рисунок». Повторный щелчок по флажку «+Создать отчет» закрывает окно отчета, и его содержимое теряется, а следующий щелчок снова открывает окно.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Во время эксперимента в полях главного окна показываются текущее время («T, с =»), номер условного периода, начало которого сейчас идет к приемнику («№ условного периода=»), текущие координаты приемника и источника («X1=», «X2=», «Y1=», «Y2=») и расстояние «R, м=» от текущего положения приемника до точки, в которой источник начал этот период. Координаты, время и рисунок обновляются через каждые NC0 шагов, а при каждой остановке и в конце эксперимента поля показывают то состояние, в котором он остановился. Шаг по времени («шаг, с») и число NC0 («NC0») задаются до начала эксперимента: чем меньше шаг, тем точнее определяются моменты приема, а чем больше NC0, тем реже обновляется рисунок. Как быстро идет эксперимент, задает темп в правом конце строки состояния под кнопками: при темпе «×1» секунда времени эксперимента длится одну секунду, при темпе «максимально» эксперимент идет так быстро, как позволяет компьютер. Строка состояния говорит, идет ли эксперимент, остановлен ли он или окончен и почему.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Если флажок «Auto» отмечен, эксперимент идет автоматически, пока его не остановят кнопкой «Остановить». Кнопка «Продолжить» продолжает остановленный эксперимент с того же места, а каждое нажатие кнопки «Сделать NC0 шагов» продвигает его на один шаг по времени (рисунок и координаты обновляются, когда наберется NC0 шагов). Если флажок «Auto» снят, эксперимент идет в ручном режиме: после приема конца каждого периода он останавливается и спрашивает «ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ»; при утвердительном ответе эксперимент продолжается, при отрицательном останавливается. Эксперимент оканчивается сам, когда сигнал очередного периода не успевает дойти до приемника за условный период, когда приняты все периоды, которые вмещают таблицы, или при ошибке решения; окончившийся эксперимент можно только начать заново, поэтому кнопки «Продолжить» и «Сделать NC0 шагов» доступны лишь тогда, когда эксперимент остановлен. Пока эксперимент идет, недоступны и все кнопки, которые меняют данные или рисунок. При каждой остановке и при окончании эксперимента (кроме ошибки решения) отчет показывает все принятые периоды; таблицы графиков и экспериментальных точек, построенных потом, выводятся в отчет ниже него и его не стирают.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Кнопка «Очистить рисунок» стирает рисунок и готовит поле для анимации эксперимента с координатной сеткой, а кнопка «Очистить график» готовит поле для графиков в другом масштабе: по оси X откладывается отношение скорости к Vs или угол, по оси Y — отношение v1/v0. Рисунок или график можно сохранить в файл .bmp кнопкой «Сохранить рисунок (график) №»: имя файла составляется из слова Fazmer и номера, введенного в поле рядом с кнопкой (по умолчанию Fazmer1.bmp), файл записывается в текущую папку, а прежний файл с тем же именем заменяется. Масштаб анимации задается в поле «Масштаб для рисунка, м/см»: это число метров (или километров, если выбраны километры) модели, приходящееся на одну клетку сетки рисунка (условный сантиметр). Анимация верно передает картину только тогда, когда скорости тел по оси X больше их скоростей по оси Y.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Графики показывают частоту приема в долях частоты передатчика, то есть отношение v1/v0. Аргумент графика выбирается переключателем под кнопкой «Построить график в функции от»: «VX1» (скорость приемника), «VX2» (скорость источника) или «углов Q». При выборе «VX1» или «VX2» строится продольный эффект: луч зрения направлен вдоль оси X, выбранная скорость меняется от −Vs до +Vs, а скорость другого тела равна нулю.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Для графиков можно задать и скорость системы «VXsys». Тогда другое тело движется со скоростью VXsys, а диапазон выбранной скорости сужается до ±(Vs − |VXsys|), потому что ни одно тело не может двигаться быстрее сигнала. Затем нажмите кнопку «Построить график в функции от»: кривая рисуется цветом выбранной формулы (формула Эйнштейна — красным, Зелмина — синим, Лоренца — зеленым), а таблица ее значений выводится в окно отчета. Переходя от эксперимента к графикам, сначала очистите поле кнопкой «Очистить график».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Для общего эффекта Доплера выберите аргумент «углов Q»: тогда строится зависимость частоты приема от угла луча зрения в пределах от 0 до 180° при введенных скоростях источника и приемника. После эксперимента на этот график можно нанести его результаты кнопкой «Вывести на график экспериментальные точки»: для каждого условного периода ставится точка при среднем угле луча зрения и наблюдаемом отношении частот. Перед этим очистите поле кнопкой «Очистить график» при выбранном аргументе «углов Q».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Флажок «учесть замедление времени для формул Лоренца и Зелмина» при построении графиков умножает результат этих формул на множитель G. Скорости входят во все формулы только в отношении к скорости сигнала, поэтому формулы дают одинаковые результаты и для реальной скорости света, и для условных скоростей по умолчанию: 20 м/с играют здесь роль скорости света, а 10 м/с — ее половины.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> На график можно нанести и свою точку: введите ее координаты в поля «X» и «Y» и нажмите кнопку «Поставить точку на график с координатами». По оси Y откладывается отношение v1/v0, а масштаб оси X зависит от выбранного аргумента: для «VX1» и «VX2» это отношение скорости к Vs (от −1 до 1), для «углов Q» — угол в градусах (от 0 до 180). От выбранного аргумента зависят и подписи оси X, которые рисует кнопка «Очистить график».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Кнопка «Калькулятор» открывает окно, в котором можно рассчитать частоту приема для произвольных текущих положений источника и приемника по формуле Лоренца или Зелмина. Положение источника всегда задается координатами в полях «X2, м» и «Y2, м». Переключатель в рамке «Координаты приемника» выбирает, как задается положение приемника: при выборе «декартовы» — координатами в полях «X1, м» и «Y1, м», при выборе «полярные» — расстоянием от источника в поле «R, м» и углом в поле «Alfa, град», который отсчитывается от оси X против часовой стрелки. Введя координаты, нажмите кнопку «Задать координаты»: программа рассчитает недостающие величины (для декартовых координат — R и Alfa, для полярных — X1 и Y1) и запишет их в соответствующие поля. При любом выборе во всех шести полях должны стоять числа. Все значения в калькуляторе вводятся в метрах, секундах и герцах независимо от переключателя «м» / «км» главного окна.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Затем выберите формулу в рамке «Формула для расчета» («Лоренц» или «Зелмин»; для формулы Зелмина калькулятор сам находит запаздывающие координаты источника, то есть точку, из которой был излучен сигнал, приходящий к приемнику сейчас), введите скорости источника и приемника, скорость сигнала Vs и частоту передатчика v0, нажмите кнопку «Рассчитать частоту приема» и прочтите частоту приема v1 в поле «v1, Гц». Учтите, что введенная здесь частота v0 становится частотой передатчика и для главного окна, а условный период T00 заменяется временем распространения сигнала, поэтому перед новым экспериментом снова нажмите кнопку «Задать T00, с».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Для формулы Зелмина калькулятор показывает запаздывающее положение источника: расстояние R от него до приемника, то есть путь, пройденный сигналом, и угол Alfa между этим лучом зрения и осью X, а также время движения сигнала до приемника. Источник остается в запаздывающем положении, поэтому перед повторным расчетом снова нажмите кнопку «Задать координаты». Кнопка «About» главного окна показывает этот текст, а кнопка «Выход», как и закрытие главного окна, закрывает все окна программы и завершает ее. Всем можно пользоваться и с клавиатуры: клавиша Tab обходит поля и кнопки окна по порядку чтения, каждая кнопка нажимается сочетанием Alt с клавишей, названным в ее подсказке, а подсказка поля говорит, что это за величина и в каких единицах она задается. Меню главного окна открывается клавишей F10: «Файл» сохраняет рисунок (Alt+B) и отчет и завершает программу (Alt+S), «Вид» задает темп опыта, «Справка» показывает этот текст (Alt+A) и версию программы. В окне отчета Ctrl+C копирует отчет, а Ctrl+плюс, Ctrl+минус и Ctrl+0 меняют его масштаб.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowTable</name>
    <message>
        <source>теоретические расчеты по формуле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать исходные данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начать эксперимент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запустить вычислительный эксперимент с введенными данными</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остановить идущий эксперимент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить остановленный эксперимент с того же места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать NC0 шагов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продвинуть остановленный эксперимент на один шаг по времени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стереть рисунок и подготовить поле для анимации с координатной сеткой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок (график) №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок или график в файл FazmerN.bmp текущей папки, N — номер в поле справа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вывести на график экспериментальные точки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нанести на график углов Q точки, полученные в эксперименте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать описание программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть калькулятор частоты приема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для звука</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить поля данными для звука: Vs = 331 м/с, v0 = 10 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для света</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнить поля данными для света: Vs = 299792,5 км/с, v0 = 5·10¹⁴ Гц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график в функции от</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить теоретический график v1/v0 от аргумента, выбранного под кнопкой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать T00, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рассчитать и нарисовать положения тел на условный период T00 раньше введенных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить график</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подготовить поле для графиков: по оси X скорость к Vs или угол, по оси Y v1/v0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поставить точку на график с координатами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нанести на график точку с координатами из полей «X» и «Y»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть все окна программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент идет сам; без флажка он спрашивает после каждого принятого периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Эйнштейна: частота умножается на G = √(1 − V²/Vs²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Эйнштейна: частота делится на G = √(1 − V²/Vs²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображать колебания передатчика синусоидой вдоль оси X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+Создать отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть окно отчета; повторный щелчок закрывает его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Формула Эйнштейна в виде v = v0·G/(1 + V/Vs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>учесть замедление времени для формул Лоренца и Зелмина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На графиках умножать результат формул Лоренца и Зелмина на G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ вывести текст расчетов на рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выводить на рисунок времена и координаты точек излучения и приема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эйнштейна v=v0*( 1-V/Vs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теоретический расчет по формуле Эйнштейна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зелмина</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теоретический расчет по формуле Зелмина: луч зрения из точки излучения в точку приема</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лоренца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Теоретический расчет по формуле Лоренца: луч зрения между одновременными положениями</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты, скорости и масштаб вводятся в метрах и м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>км</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координаты, скорости и масштаб вводятся в километрах и км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аргумент графика — скорость приемника VX1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аргумент графика — скорость источника VX2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>углов Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аргумент графика — угол луча зрения Q от 0 до 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X приемника в текущий момент, м или км</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X источника в текущий момент, м или км</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y приемника в текущий момент, м или км</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y источника в текущий момент, м или км</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника по оси X относительно системы, м/с или км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника по оси X относительно системы, м/с или км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость приемника по оси Y относительно системы, м/с или км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость источника по оси Y относительно системы, м/с или км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X приемника во время эксперимента, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X источника во время эксперимента, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y приемника во время эксперимента, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y источника во время эксперимента, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, м=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от приемника до точки, в которой источник начал идущий период, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость системы по оси X относительно среды, м/с или км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость системы по оси Y относительно среды, м/с или км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость распространения сигнала в среде, м/с или км/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> шаг, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг по времени эксперимента, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T, с =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время эксперимента или, после «Задать T00, с», время распространения сигнала, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Условный период: за него сигнал из начальной точки источника доходит до приемника, с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nv0, шт=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число периодов передатчика в одном условном периоде, Nv0 = v0·T00, шт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ условного периода=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер условного периода, начало которого сейчас идет к приемнику</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб для рисунка, м/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метров или километров модели на одну клетку сетки рисунка, м/см или км/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб для рисунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Через сколько шагов по времени обновляются рисунок и координаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер в имени файла рисунка: Fazmer1.bmp при номере 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер рисунка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата X своей точки на графике: скорость к Vs или угол Q, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Координата Y своей точки на графике: отношение частот v1/v0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodReport</name>
    <message>
        <source>№ периода      угол       наблюдаемая частота     расчетная частота </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             обрабатываем сигналы условного периода № </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> координаты и время источника и приемника для начала и конца</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> угол луча зрения в начале приема условного периода = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> отклонение скорости приемника Qn1(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> отклонение скорости источника  Qn2(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> наблюдаемый условный период на приемнике и реальная частота </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> расчетная реальная частота принимаемого сигнала  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> частота в начале условного периода v1n(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> частота в конце условного периода   v1k(</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportLegend</name>
    <message>
        <source>        1- приемник  2- источник  i - нимер условного периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tn2(i)- время начала передачи сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tk1(i)- время конца приема сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tn1(i)- время при приеме сигнала i-го периода, когда источник </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     начал передачу сигнала следующего периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xn2(i)- коорд. источника в начале передачи сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xk2(i)- коорд. источника в тот момент времени, когда сигнал от </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                           начала i-го периода достиг приемника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xk1(i)- координата приемника в конце приема сигнала i-го периода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - угол между скоростью приемника и осью X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qn1(i) - угол между лучом зрения с источника и скоростью приемника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - угол между скоростью источника и осью X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Qn2(i) - угол между лучом зрения с источника и скоростью источника </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    - условный период колебаний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     - частота передатчика </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  - периодов передатчика в условном периоде </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source> · период </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> с</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>×0,1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×0,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×0,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiTexts</name>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык интерфейса: русский, и в следующий раз программа запустится на нем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок (график) в FazmerN.bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fazmer3 %1
Эффект Доплера на плоскости: эксперимент, графики, калькулятор.
Свободная программа, GPL-3.0-or-later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калькулятор Fazmer3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет Fazmer3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб для рисунка,м/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб для рисунка,км/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения изображения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунок сохранен: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить отчет как текст...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет Fazmer3.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Периоды Fazmer3.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить принятые периоды в CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить принятые периоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить отчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка сохранения отчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет сохранен: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принятых периодов нет: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>максимально</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темп:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Темп опыта: сколько секунд времени эксперимента проходит за секунду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Замечания и предложения по программе направляйте ее автору.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Введите правильно данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка рассчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в отчете </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчетный период не должен быть меньше времени распространения сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорости источника и приемника должны быть меньше скорости сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получены все условные периоды, которые вмещают таблицы: эксперимент окончен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент не начат: нажмите «Задать T00, с», затем «Начать эксперимент»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент идет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент остановлен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент окончен: сигнал не успевает дойти до приемника за расчетный период</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент окончен: получены все периоды, которые вмещают таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксперимент окончен: ошибка решения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Показать эту справку.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать версию программы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Забыть сохраненные настройки: места и размеры окон, темп, масштаб отчета, папку сохранения, язык.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сыграть сценарий из FILE (- для стандартного ввода) без экрана.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык окон: en (английский) или ru (русский); без него тот, что выбран в меню, или язык системы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эффект Доплера на плоскости: эксперимент, графики, калькулятор.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: --lang принимает en или ru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось удалить %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохраненные настройки забыты: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>окнам программы негде появиться: не задан DISPLAY.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
