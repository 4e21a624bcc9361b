<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>journal_store::PosixFile</name>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>диск заполнен</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>исчерпана дисковая квота</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>файл или папка не найдены</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>в пути к папке стоит файл, а не папка</source>
        <translation>a file stands in the folder’s path where a folder should be</translation>
    </message>
    <message>
        <source>на месте файла стоит папка</source>
        <translation>a folder stands where the file should be</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>input/output error on the disk</translation>
    </message>
</context>
<context>
    <name>journal_ui::JournalActions</name>
    <message>
        <source>&amp;Журнал</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>&amp;Записать показания</source>
        <translation>&amp;Record readings</translation>
    </message>
    <message>
        <source>&amp;Импорт CSV…</source>
        <translation>&amp;Import CSV…</translation>
    </message>
    <message>
        <source>&amp;Экспорт CSV…</source>
        <translation>&amp;Export CSV…</translation>
    </message>
    <message>
        <source>За&amp;крыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>journal_ui::JournalPlots</name>
    <message>
        <source>Сохранить &amp;PDF…</source>
        <translation>Save PD&amp;F…</translation>
    </message>
    <message>
        <source>&amp;График</source>
        <translation>&amp;Plot</translation>
    </message>
    <message>
        <source>Сохранить как &amp;PNG…</source>
        <translation>Save as &amp;PNG…</translation>
    </message>
    <message>
        <source>Сохранить как &amp;SVG…</source>
        <translation>Save as &amp;SVG…</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>График сохранён в файл «%1»</source>
        <translation>Plot saved to the file “%1”</translation>
    </message>
    <message>
        <source>Отчёт сохранён в файл «%1»</source>
        <translation>Report saved to the file “%1”</translation>
    </message>
    <message>
        <source>В отчёт</source>
        <translation>In the report</translation>
    </message>
    <message>
        <source>График записан в %1</source>
        <translation>Plot written to %1</translation>
    </message>
    <message>
        <source>Отчёт записан в %1</source>
        <translation>Report written to %1</translation>
    </message>
    <message>
        <source>Печатать эту группу в отчёте (таблица 1-А и её график); для всех групп сразу — выбор «Таблицы 1-А» на вкладке «Отчёт»</source>
        <translation>Print this group in the report (table 1-A and its plot); for all groups at once, the choice “Tables 1-A” on the tab “Report”</translation>
    </message>
    <message>
        <source>вольт-амперные характеристики</source>
        <translation>current-voltage curves</translation>
    </message>
    <message>
        <source>все группы</source>
        <translation>every group</translation>
    </message>
    <message>
        <source>ни одной</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Какие группы войдут в отчёт своей таблицей 1-А и графиком; флажок «В отчёт» на вкладке «Таблица 1-А» меняет это для одной группы</source>
        <translation>Which groups the report gives their own table 1-A and plot; the box “In the report” on the tab “Table 1-A” changes it for one group</translation>
    </message>
    <message>
        <source>&amp;Таблицы 1-А:</source>
        <translation>&amp;Tables 1-A:</translation>
    </message>
    <message>
        <source>О&amp;тчёт…</source>
        <translation>Re&amp;port…</translation>
    </message>
    <message>
        <source>Отчёт готовится…</source>
        <translation>Preparing the report…</translation>
    </message>
    <message>
        <source>Отчёт готовится</source>
        <translation>Preparing the report</translation>
    </message>
    <message>
        <source>Отчёт не записан</source>
        <translation>The report was not saved</translation>
    </message>
    <message>
        <source>Отчёт готов: %1 стр.</source>
        <translation>The report is ready: %1 pages</translation>
    </message>
    <message>
        <source>Отчёт отменён</source>
        <translation>Report cancelled</translation>
    </message>
</context>
<context>
    <name>journal_ui::JournalWindow</name>
    <message>
        <source>Журналы измерений (*.journal);;Все файлы (*)</source>
        <translation>Measurement journals (*.journal);;All files (*)</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV tables (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Журнал измерений</source>
        <translation>Measurement journal</translation>
    </message>
    <message>
        <source>Журнал не записывается в файл %1: %2</source>
        <translation>The journal is not being written to the file %1: %2</translation>
    </message>
    <message>
        <source>Файл журнала: %1</source>
        <translation>Journal file: %1</translation>
    </message>
    <message>
        <source>Файл журнала появится при первой записи: %1</source>
        <translation>The journal file will appear at the first record: %1</translation>
    </message>
    <message>
        <source>Журнал не записан</source>
        <translation>Journal not written</translation>
    </message>
    <message>
        <source>Часть журнала не записана в файл %1 (%2). Если открыть другой журнал, эти точки пропадут; их можно сохранить командой «Экспорт CSV…». Открыть другой журнал?</source>
        <translation>Part of the journal is not written to the file %1 (%2). If another journal is opened, these points are lost; the “Export CSV…” command can save them. Open another journal?</translation>
    </message>
    <message>
        <source>Таблица не импортирована. %1</source>
        <translation>The table is not imported. %1</translation>
    </message>
    <message>
        <source>Таблица не записана. %1</source>
        <translation>The table is not written. %1</translation>
    </message>
    <message>
        <source>Точки журнала записаны в %1</source>
        <translation>The journal’s points are written to %1</translation>
    </message>
    <message>
        <source>Импортирована таблица «%1», точек: %2</source>
        <translation>Imported the table “%1”, points: %2</translation>
    </message>
    <message>
        <source>Экспортировано точек: %1, файл «%2»</source>
        <translation>Exported points: %1, file “%2”</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Журнал в окне останется в своём файле «%1» (%2); открыть его снова можно командой «Открыть журнал…».</source>
        <translation>The journal in the window stays in its file “%1” (%2); the “Open journal…” command opens it again.</translation>
    </message>
    <message>
        <source>В журнале в окне ещё нет записей, в файл он не записывался.</source>
        <translation>The journal in the window has no records yet; it was not written to a file.</translation>
    </message>
    <message>
        <source>Импорт CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Импортировать таблицу «%1»?

%2 Импортированные точки станут новым журналом в новом файле, и следующие записи пойдут в него.</source>
        <translation>Import the table “%1”?

%2 The imported points become a new journal in a new file, and the next records go into it.</translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Таблица «%1» импортирована в новый журнал: %2</source>
        <translation>The table “%1” is imported into a new journal: %2</translation>
    </message>
</context>
<context>
    <name>journal_ui::PointsModel</name>
    <message>
        <source>Свет выключен: без света фототока нет при любом напряжении, поэтому точка не входит ни в таблицу 1-А, ни в таблицы 1-1 и 1-2.</source>
        <translation>The light is off: without light there is no photocurrent at any voltage, so the point is in neither table 1-A nor tables 1-1 and 1-2.</translation>
    </message>
</context>
<context>
    <name>journal_ui::ReportProgress</name>
    <message>
        <source>Отменить отчёт</source>
        <translation>Cancel the report</translation>
    </message>
    <message>
        <source>Отчёт готовится</source>
        <translation>Preparing the report</translation>
    </message>
    <message>
        <source>Отчёт: %p%</source>
        <translation>Report: %p%</translation>
    </message>
</context>
<context>
    <name>journal_ui::SignaturePage</name>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>&amp;Вывод:</source>
        <translation>&amp;Conclusion:</translation>
    </message>
    <message>
        <source>Студе&amp;нт:</source>
        <translation>&amp;Student:</translation>
    </message>
    <message>
        <source>Гр&amp;уппа:</source>
        <translation>&amp;Group:</translation>
    </message>
</context>
<context>
    <name>journal_ui::WriteWarning</name>
    <message>
        <source>Журнал измерений</source>
        <translation>Measurement journal</translation>
    </message>
    <message>
        <source>Журнал не удаётся записать в файл.</source>
        <translation>The journal cannot be written to its file.</translation>
    </message>
    <message>
        <source>Файл: %1
Причина: %2

Точки остаются в журнале программы и будут дописаны в файл при следующей удачной записи. Пока запись не восстановилась, точки можно сохранить командой «Экспорт CSV…» в окне журнала.</source>
        <translation>File: %1
Reason: %2

The points stay in the program’s journal and are added to the file at the next write that succeeds. Until writing works again, the “Export CSV…” command in the journal window can save the points.</translation>
    </message>
</context>
<context>
    <name>plots::CurveChart</name>
    <message>
        <source>Фототок от напряжения: </source>
        <translation>Photocurrent against voltage: </translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Насыщение: </source>
        <translation>Saturation: </translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Напряжение U, В</source>
        <translation>Voltage U, V</translation>
    </message>
    <message>
        <source>Фототок I, мкА</source>
        <translation>Photocurrent I, µA</translation>
    </message>
    <message>
        <source>Фототок от напряжения</source>
        <translation>Photocurrent against voltage</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>I, мкА</source>
        <translation>I, µA</translation>
    </message>
    <message>
        <source>Напряжение насыщения: </source>
        <translation>Saturation voltage: </translation>
    </message>
    <message>
        <source>U₀ = </source>
        <translation>U₀ = </translation>
    </message>
    <message>
        <source>Задерживающее напряжение: </source>
        <translation>Stopping voltage: </translation>
    </message>
</context>
<context>
    <name>plots::PlotExport</name>
    <message>
        <source>Не удалось начать рисование SVG.</source>
        <translation>Could not start drawing the SVG.</translation>
    </message>
</context>
<context>
    <name>plots::PlotPanel</name>
    <message>
        <source>График 1-А: фототок от напряжения</source>
        <translation>Plot 1-A: photocurrent against voltage</translation>
    </message>
    <message>
        <source>График 1-1: фототок насыщения от интенсивности</source>
        <translation>Plot 1-1: saturation photocurrent against intensity</translation>
    </message>
    <message>
        <source>График 1-2: задерживающее напряжение от частоты</source>
        <translation>Plot 1-2: stopping voltage against frequency</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Наклон прямой</source>
        <translation>Slope of the line</translation>
    </message>
</context>
<context>
    <name>plots::PlotView</name>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Сохранить график как PNG…</source>
        <translation>Save plot as PNG…</translation>
    </message>
    <message>
        <source>Сохранить график как SVG…</source>
        <translation>Save plot as SVG…</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save plot</translation>
    </message>
</context>
<context>
    <name>plots::SaturationChart</name>
    <message>
        <source>Интенсивность P, мВт/м²</source>
        <translation>Intensity P, mW/m²</translation>
    </message>
    <message>
        <source>Фототок насыщения I, мкА</source>
        <translation>Saturation photocurrent I, µA</translation>
    </message>
    <message>
        <source>Фототок насыщения от интенсивности: </source>
        <translation>Saturation photocurrent against intensity: </translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Прямая I = k·P</source>
        <translation>Line I = k·P</translation>
    </message>
    <message>
        <source>Фототок насыщения от интенсивности</source>
        <translation>Saturation photocurrent against intensity</translation>
    </message>
    <message>
        <source>P, мВт/м²</source>
        <translation>P, mW/m²</translation>
    </message>
    <message>
        <source>I, мкА</source>
        <translation>I, µA</translation>
    </message>
    <message>
        <source>I = k·P</source>
        <translation>I = k·P</translation>
    </message>
</context>
<context>
    <name>plots::SaveDialog</name>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>plots::StoppingChart</name>
    <message>
        <source>Частота ν, ТГц</source>
        <translation>Frequency ν, THz</translation>
    </message>
    <message>
        <source>Задерживающее напряжение U₀, В</source>
        <translation>Stopping voltage U₀, V</translation>
    </message>
    <message>
        <source>Задерживающее напряжение от частоты: </source>
        <translation>Stopping voltage against frequency: </translation>
    </message>
    <message>
        <source>Измерения</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Задерживающее напряжение от частоты</source>
        <translation>Stopping voltage against frequency</translation>
    </message>
    <message>
        <source>ν, ТГц</source>
        <translation>ν, THz</translation>
    </message>
    <message>
        <source>U₀, В</source>
        <translation>U₀, V</translation>
    </message>
    <message>
        <source>Прямая U₀ = (h/e)·ν - A/e</source>
        <translation>Line U₀ = (h/e)·ν - A/e</translation>
    </message>
    <message>
        <source>U₀ = (h/e)·ν - A/e</source>
        <translation>U₀ = (h/e)·ν - A/e</translation>
    </message>
    <message>
        <source>Не в подгонке</source>
        <translation>Left out of the fit</translation>
    </message>
</context>
<context>
    <name>report::ReportContent</name>
    <message>
        <source>Таблица 1-А. Фототок от напряжения</source>
        <translation>Table 1-A. Photocurrent against voltage</translation>
    </message>
    <message>
        <source>Таблица 1-1. Фототок насыщения от интенсивности</source>
        <translation>Table 1-1. Saturation photocurrent against intensity</translation>
    </message>
    <message>
        <source>Таблица 1-2. Задерживающее напряжение от частоты</source>
        <translation>Table 1-2. Stopping voltage against frequency</translation>
    </message>
    <message>
        <source>Версия программы: %1</source>
        <translation>Program version: %1</translation>
    </message>
    <message>
        <source>Отчёт по лабораторной работе №1 «Фотоэффект»</source>
        <translation>Report on laboratory exercise No. 1 “Photoelectric effect”</translation>
    </message>
    <message>
        <source>января</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраля</source>
        <translation>February</translation>
    </message>
    <message>
        <source>марта</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апреля</source>
        <translation>April</translation>
    </message>
    <message>
        <source>мая</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июня</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июля</source>
        <translation>July</translation>
    </message>
    <message>
        <source>августа</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентября</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октября</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноября</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабря</source>
        <translation>December</translation>
    </message>
    <message>
        <source>%1 %2 %3 г.</source>
        <extracomment>A date: %1 the day, %2 the month&apos;s name, %3 the year.</extracomment>
        <translation>%2 %1, %3</translation>
    </message>
    <message>
        <source>Студент: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Дата выполнения работы: %1</source>
        <translation>Date of the work: %1</translation>
    </message>
    <message>
        <source>Точек в журнале: %1</source>
        <translation>Points in the journal: %1</translation>
    </message>
    <message>
        <source>Вывод</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Таблицы 1-А, групп %1 из %2: %3</source>
        <extracomment>%1 the groups with a table 1-А, %2 all groups, %3 the list of the first.</extracomment>
        <translation>Tables 1-A, %1 of %2 groups: %3</translation>
    </message>
</context>
<context>
    <name>report::ReportDocument</name>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>report::ReportPrinter</name>
    <message>
        <source>Отчёт — предварительный просмотр</source>
        <translation>Report — print preview</translation>
    </message>
    <message>
        <source>стр. %1 из %2</source>
        <translation>p. %1 of %2</translation>
    </message>
    <message>
        <source>Не удалось начать запись PDF.</source>
        <translation>Could not start writing the PDF.</translation>
    </message>
</context>
<context>
    <name>shell::AboutBox</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Фотоэффект&lt;/b&gt;, версия %1&lt;/p&gt;&lt;p&gt;Лабораторная работа №1: модель установки для изучения внешнего фотоэффекта. Студент задаёт интенсивность и частоту света и положение движка реостата, следит за фотоэлектронами и по задерживающему напряжению при разных частотах находит постоянную Планка и работу выхода катода.&lt;/p&gt;&lt;p&gt;Лицензия: %2 (%3). Программа распространяется без каких-либо гарантий.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Photoelectric Effect&lt;/b&gt;, version %1&lt;/p&gt;&lt;p&gt;Laboratory exercise No. 1: a model of the bench for studying the external photoelectric effect. The student sets the light’s intensity and frequency and the rheostat slider’s position, watches the photoelectrons and, from the stopping voltage at several frequencies, finds Planck’s constant and the cathode’s work function.&lt;/p&gt;&lt;p&gt;Licence: %2 (%3). The program comes with no warranty of any kind.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>shell::BenchJournal</name>
    <message>
        <source>Проверка пре&amp;подавателя…</source>
        <translation>&amp;Teacher’s check…</translation>
    </message>
    <message>
        <source>Работа выхода задана: серия %1</source>
        <translation>Work function set: series %1</translation>
    </message>
    <message>
        <source>Ключ преподавателя не читается — см. «О программе»</source>
        <translation>The teacher&apos;s key does not read — see “About”</translation>
    </message>
    <message>
        <source>Катод из металла %1: серия %2</source>
        <translation>Cathode of %1: series %2</translation>
    </message>
</context>
<context>
    <name>shell::BenchSpeech</name>
    <message>
        <source>Сказать показания</source>
        <translation>Speak readings</translation>
    </message>
</context>
<context>
    <name>shell::BenchWindow</name>
    <message>
        <source>-5,00 вольт</source>
        <translation>-5.00 V</translation>
    </message>
    <message>
        <source>0,000 мкА</source>
        <translation>0.000 µA</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>целое число от 0 до %1</source>
        <translation>an integer from 0 to %1</translation>
    </message>
    <message>
        <source>Задать начальное значение генератора случайных чисел, чтобы повторить запуск: %1. Без него значение берётся от часов.</source>
        <translation>Seed the random number generator, to replay a run: %1. Without it the clock gives the seed.</translation>
    </message>
    <message>
        <source>Язык надписей: ru (русский) или en (английский). Без него — язык рабочего стола, если программа на него переведена, иначе русский.</source>
        <translation>The language of the texts: ru (Russian) or en (English). Without it, the desktop’s language if the program is translated into it, else Russian.</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию программы и выйти.</source>
        <translation>Show the program’s version and exit.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>у параметра --seed нет значения (нужно %1)</source>
        <translation>the option --seed has no value (it needs %1)</translation>
    </message>
    <message>
        <source>у параметра --lang нет значения (нужно ru или en)</source>
        <translation>the option --lang has no value (it needs ru or en)</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>недопустимое значение параметра --seed: «%1» (нужно %2)</source>
        <translation>invalid value of the option --seed: “%1” (it needs %2)</translation>
    </message>
    <message>
        <source>недопустимое значение параметра --lang: «%1» (нужно ru или en)</source>
        <translation>invalid value of the option --lang: “%1” (it needs ru or en)</translation>
    </message>
    <message>
        <source>Запечатывать работу выхода открытым ключом преподавателя из ФАЙЛА. Без него ключ teacher.pub ищется в папках настроек (~/.config/photoeffect/, /etc/xdg/photoeffect/).</source>
        <translation>Seal the work function with the teacher’s public key in FILE. Without it the key teacher.pub is looked for in the settings folders (~/.config/photoeffect/, /etc/xdg/photoeffect/).</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Создать ключи преподавателя в ПАПКЕ: teacher.key (секретный, остаётся у преподавателя) и teacher.pub (открытый, для компьютеров класса), и выйти.</source>
        <translation>Create the teacher’s keys in FOLDER: teacher.key (secret, stays with the teacher) and teacher.pub (public, for the class’s computers), and exit.</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Секретный ключ преподавателя для --check.</source>
        <translation>The teacher’s secret key for --check.</translation>
    </message>
    <message>
        <source>С --check: записать ещё и таблицу CSV для электронной таблицы.</source>
        <translation>With --check: also write a CSV table for a spreadsheet.</translation>
    </message>
    <message>
        <source>С --check: и не дальше X эВ (по умолчанию 0,05).</source>
        <translation>With --check: and within X eV (default 0.05).</translation>
    </message>
    <message>
        <source>С --check: и h не дальше P % от табличного (по умолчанию 5).</source>
        <translation>With --check: and h within P % of the table value (default 5).</translation>
    </message>
    <message>
        <source>у параметра %1 нет значения</source>
        <translation>the option %1 has no value</translation>
    </message>
    <message>
        <source>для --check нужен секретный ключ: --key teacher.key</source>
        <translation>--check needs the secret key: --key teacher.key</translation>
    </message>
    <message>
        <source>для --check нужны журналы или папки с ними</source>
        <translation>--check needs journals or folders of them</translation>
    </message>
    <message>
        <source>недопустимое значение параметра --%1: «%2» (нужно число не меньше 0, например 0,05)</source>
        <translation>invalid value of the option --%1: “%2” (it needs a number not below 0, such as 0.05)</translation>
    </message>
    <message>
        <source>параметр --%1 задаётся только вместе с --check</source>
        <translation>the option --%1 is given only with --check</translation>
    </message>
    <message>
        <source>Записать отчёт по файлу журнала ЖУРНАЛ в файл PDF, указанный параметром -o, не открывая окна, и выйти.</source>
        <translation>Write the report of the journal file JOURNAL into the PDF file given by -o, without opening a window, and exit.</translation>
    </message>
    <message>
        <source>ЖУРНАЛ</source>
        <translation>JOURNAL</translation>
    </message>
    <message>
        <source>Файл PDF для отчёта (вместе с --report).</source>
        <translation>The PDF file for the report (with --report).</translation>
    </message>
    <message>
        <source>ОТЧЁТ.pdf</source>
        <translation>REPORT.pdf</translation>
    </message>
    <message>
        <source>у параметра -o нет значения (нужен файл PDF)</source>
        <translation>the option -o has no value (it needs a PDF file)</translation>
    </message>
    <message>
        <source>параметр -o задаётся только вместе с --report</source>
        <translation>the option -o is given only with --report</translation>
    </message>
    <message>
        <source>--teacher-keys, --check, --report и запуск установки (--seed, --teacher-pub) не сочетаются</source>
        <translation>--teacher-keys, --check, --report and a run of the bench (--seed, --teacher-pub) do not go together</translation>
    </message>
    <message>
        <source>для --report нужен файл отчёта: -o ОТЧЁТ.pdf</source>
        <translation>--report needs the report’s file: -o REPORT.pdf</translation>
    </message>
    <message>
        <source>Использование: photoeffect [--lang ru|en] [--seed N] [--teacher-pub ФАЙЛ]
       photoeffect [--lang ru|en] --report ЖУРНАЛ -o ОТЧЁТ.pdf
       photoeffect [--lang ru|en] --teacher-keys ПАПКА
       photoeffect [--lang ru|en] --check --key teacher.key [--csv ФАЙЛ] [--max-sigma N]
                   [--max-ev X] [--max-h-percent P] [--allow-typed] [--wide]
                   ЖУРНАЛ_ИЛИ_ПАПКА...
       photoeffect --help | --version
</source>
        <translation>Usage: photoeffect [--lang ru|en] [--seed N] [--teacher-pub FILE]
       photoeffect [--lang ru|en] --report JOURNAL -o REPORT.pdf
       photoeffect [--lang ru|en] --teacher-keys FOLDER
       photoeffect [--lang ru|en] --check --key teacher.key [--csv FILE] [--max-sigma N]
                   [--max-ev X] [--max-h-percent P] [--allow-typed] [--wide]
                   JOURNAL_OR_FOLDER...
       photoeffect --help | --version
</translation>
    </message>
    <message>
        <source>
Лабораторная работа «Фотоэффект»: модель установки для изучения внешнего фотоэффекта.

Параметры:
</source>
        <translation>
Laboratory exercise “Photoelectric effect”: a model of the bench for studying the external photoelectric effect.

Options:
</translation>
    </message>
    <message>
        <source>Подробнее: photoeffect --help
</source>
        <translation>More: photoeffect --help
</translation>
    </message>
    <message>
        <source>параметр %1 задаётся без значения</source>
        <translation>the option %1 takes no value</translation>
    </message>
    <message>
        <source>С --check: зачтено, если A не дальше N σ от истинной (по умолчанию 3).</source>
        <translation>With --check: passed when A is within N σ of the true one (default 3).</translation>
    </message>
    <message>
        <source>Проверить журналы (файлы, папки с ними, архивы zip) секретным ключом из --key и выйти: 0 — у каждой строки есть итог, 1 — у какой-то нет или журнал мог остаться непроверенным, 2 — неверные параметры или ключ не читается.</source>
        <translation>Check journals (files, folders of them, zip archives) with the secret key of --key and exit: 0 — every row has a verdict, 1 — some row has none or a journal may have been left unchecked, 2 — bad options or a key that does not read.</translation>
    </message>
    <message>
        <source>С --check: засчитывать и работу выхода, заданную студентом вручную в окне «Задать работу выхода».</source>
        <translation>With --check: pass a work function the student typed in the “Set work function” dialog as well.</translation>
    </message>
    <message>
        <source>С --check: все столбцы в одной строке (шире 100 знаков).</source>
        <translation>With --check: every column on one line (wider than 100 characters).</translation>
    </message>
</context>
<context>
    <name>shell::ReportCommand</name>
    <message>
        <source>журнал «%1» не прочитан: %2</source>
        <translation>the journal “%1” is not read: %2</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>«%1» не журнал, который можно прочитать: %2</source>
        <translation>“%1” is not a journal that can be read: %2</translation>
    </message>
    <message>
        <source>отчёт «%1» не записан: %2</source>
        <translation>the report “%1” is not written: %2</translation>
    </message>
</context>
<context>
    <name>shell::TeacherCommands</name>
    <message>
        <source>папка «%1» не создаётся: %2</source>
        <translation>the folder “%1” cannot be created: %2</translation>
    </message>
    <message>
        <source>секретный ключ «%1» уже есть; он не перезаписывается, чтобы не потерять ключ к уже записанным журналам</source>
        <translation>the secret key “%1” exists already; it is not overwritten, so that the key to the journals written so far is not lost</translation>
    </message>
    <message>
        <source>секретный ключ «%1» не записывается: %2</source>
        <translation>the secret key “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>открытый ключ «%1» не записывается: %2</source>
        <translation>the public key “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Ключи преподавателя записаны.
  %1 — открытый ключ: скопируйте его на компьютеры класса в /etc/xdg/photoeffect/teacher.pub (или в ~/.config/photoeffect/ ученика).
  %2 — секретный ключ: он остаётся у преподавателя, никому его не давайте и не теряйте; только им проверяются журналы (photoeffect --check --key %2 ЖУРНАЛЫ).
</source>
        <translation>The teacher’s keys are written.
  %1 — the public key: copy it to the class’s computers as /etc/xdg/photoeffect/teacher.pub (or into the student’s ~/.config/photoeffect/).
  %2 — the secret key: it stays with the teacher; give it to nobody and do not lose it; only it checks the journals (photoeffect --check --key %2 JOURNALS).
</translation>
    </message>
    <message>
        <source>photoeffect: в указанных папках нет журналов (*.journal)
</source>
        <translation>photoeffect: the folders given hold no journals (*.journal)
</translation>
    </message>
    <message>
        <source>таблица «%1» не записывается: %2</source>
        <translation>the table “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>Не проверены:
</source>
        <translation>Not checked:
</translation>
    </message>
</context>
<context>
    <name>teacher::Check</name>
    <message>
        <source>журнал не читается: %1</source>
        <translation>the journal cannot be read: %1</translation>
    </message>
    <message>
        <source>в журнале нет точек</source>
        <translation>the journal has no points</translation>
    </message>
    <message>
        <source>нет запечатанной работы выхода (журнал без ключа преподавателя, импорт CSV или версия 1.0.0)</source>
        <translation>no sealed work function (a journal without the teacher’s key, a CSV import or version 1.0.0)</translation>
    </message>
    <message>
        <source>мало задерживающих напряжений для h и A</source>
        <translation>too few stopping voltages for h and A</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>серия</source>
        <translation>series</translation>
    </message>
    <message>
        <source>точек</source>
        <translation>points</translation>
    </message>
    <message>
        <source>A истинная, эВ</source>
        <translation>A true, eV</translation>
    </message>
    <message>
        <source>A ± σ, эВ</source>
        <translation>A ± σ, eV</translation>
    </message>
    <message>
        <source>(A − A истинная)/σ</source>
        <translation>(A − A true)/σ</translation>
    </message>
    <message>
        <source>h ± σ, 10⁻³⁴ Дж·с</source>
        <translation>h ± σ, 10⁻³⁴ J·s</translation>
    </message>
    <message>
        <source>h от табличного, %</source>
        <translation>h from the table value, %</translation>
    </message>
    <message>
        <source>h от табличного, σ</source>
        <translation>h from the table value, σ</translation>
    </message>
    <message>
        <source>итог</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>копия</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>зачтено</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>не зачтено</source>
        <translation>not passed</translation>
    </message>
    <message>
        <source>запись повреждена или не для этого ключа</source>
        <translation>the record is damaged or not for this key</translation>
    </message>
    <message>
        <source>студент</source>
        <translation>student</translation>
    </message>
    <message>
        <source>группа</source>
        <translation>group</translation>
    </message>
    <message>
        <source>копия: </source>
        <translation>copy: </translation>
    </message>
    <message>
        <source>тот же запуск</source>
        <translation>the same run</translation>
    </message>
    <message>
        <source>общих точек: %1</source>
        <translation>points in common: %1</translation>
    </message>
    <message>
        <source>не записан (версия 1.1.0)</source>
        <translation>not recorded (version 1.1.0)</translation>
    </message>
    <message>
        <source>случайная, при запуске</source>
        <translation>random, at start</translation>
    </message>
    <message>
        <source>случайная, из окна ввода</source>
        <translation>random, from the dialog</translation>
    </message>
    <message>
        <source>задана вручную</source>
        <translation>typed in</translation>
    </message>
    <message>
        <source>все %1 сходятся с установкой</source>
        <translation>all %1 agree with the bench</translation>
    </message>
    <message>
        <source>не сходятся с установкой %1 из %2, первая — № %3</source>
        <translation>%1 of %2 disagree with the bench, the first No. %3</translation>
    </message>
    <message>
        <source>обрезан (последняя строка оборвана)</source>
        <translation>cut (its last line torn)</translation>
    </message>
    <message>
        <source>удалено точек: %1</source>
        <translation>points deleted: %1</translation>
    </message>
    <message>
        <source>пропущено номеров: %1</source>
        <translation>numbers missing: %1</translation>
    </message>
    <message>
        <source>не прочитано строк: %1</source>
        <translation>lines not read: %1</translation>
    </message>
    <message>
        <source>A дальше %1 σ и %2 эВ</source>
        <translation>A beyond %1 σ and %2 eV</translation>
    </message>
    <message>
        <source>A дальше %1 σ</source>
        <translation>A beyond %1 σ</translation>
    </message>
    <message>
        <source>A дальше %1 эВ</source>
        <translation>A beyond %1 eV</translation>
    </message>
    <message>
        <source>h дальше %1 %</source>
        <translation>h beyond %1 %</translation>
    </message>
    <message>
        <source>показания не с установки</source>
        <translation>readings not from the bench</translation>
    </message>
    <message>
        <source>A задана вручную</source>
        <translation>A typed in</translation>
    </message>
    <message>
        <source>источник A</source>
        <translation>source of A</translation>
    </message>
    <message>
        <source>показания</source>
        <translation>readings</translation>
    </message>
    <message>
        <source>журнал</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>A ист., эВ</source>
        <translation>true A, eV</translation>
    </message>
    <message>
        <source>откл. A, σ</source>
        <translation>A off, σ</translation>
    </message>
    <message>
        <source>откл. h, %</source>
        <translation>h off, %</translation>
    </message>
    <message>
        <source>файл — студент, группа</source>
        <translation>file — student, group</translation>
    </message>
    <message>
        <source>зачтено: A не дальше %1 σ и %2 эВ от истинной, h не дальше %3 % от табличного, все показания с установки</source>
        <translation>passed: A within %1 σ and %2 eV of the true value, h within %3 % of the tabulated one, every reading from the bench</translation>
    </message>
    <message>
        <source>металл из списка</source>
        <translation>metal from the list</translation>
    </message>
    <message>
        <source>исключено из подгонки U₀: %1</source>
        <translation>U₀ left out of the fit: %1</translation>
    </message>
    <message>
        <source>A взята из списка металлов</source>
        <translation>A taken from the list of metals</translation>
    </message>
    <message>
        <source>, A не задана вручную и не взята из списка металлов</source>
        <translation>, A neither typed in nor taken from the list of metals</translation>
    </message>
</context>
<context>
    <name>teacher::Errors</name>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>файл или папка не найдены</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>на месте файла стоит папка</source>
        <translation>a folder stands where the file should be</translation>
    </message>
    <message>
        <source>файл слишком велик для журнала</source>
        <translation>the file is too large for a journal</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода на диске</source>
        <translation>input/output error on the disk</translation>
    </message>
    <message>
        <source>не журнал (имя не оканчивается на .journal)</source>
        <translation>not a journal (its name does not end in .journal)</translation>
    </message>
    <message>
        <source>похоже на журнал, но имя не оканчивается на .journal; чтобы проверить, укажите этот файл в команде</source>
        <translation>looks like a journal, but its name does not end in .journal; to check it, name this file in the command</translation>
    </message>
    <message>
        <source>архив внутри архива не читается; распакуйте его и укажите</source>
        <translation>an archive inside an archive is not read; unpack it and name it</translation>
    </message>
    <message>
        <source>не обычный файл (ссылка или устройство)</source>
        <translation>not a plain file (a link or a device)</translation>
    </message>
    <message>
        <source>файл в архиве зашифрован</source>
        <translation>the file in the archive is encrypted</translation>
    </message>
    <message>
        <source>файл в архиве повреждён: %1</source>
        <translation>the file in the archive is damaged: %1</translation>
    </message>
    <message>
        <source>архив распаковывается в слишком много данных; дальше не читается</source>
        <translation>the archive unpacks to too much data; the rest is not read</translation>
    </message>
    <message>
        <source>в архиве слишком много файлов; остальные не прочитаны</source>
        <translation>the archive holds too many files; the others are not read</translation>
    </message>
    <message>
        <source>архив zip не читается: %1</source>
        <translation>the zip archive does not read: %1</translation>
    </message>
    <message>
        <source>этот файл уже проверен: он указан ещё раз или под другим именем</source>
        <translation>this file is checked already: it was given again or under another name</translation>
    </message>
    <message>
        <source>похоже на журнал, но имя не оканчивается на .journal; чтобы проверить, распакуйте его и укажите в команде</source>
        <translation>looks like a journal, but its name does not end in .journal; to check it, unpack it and name it in the command</translation>
    </message>
</context>
<context>
    <name>teacher_ui::KeyLoad</name>
    <message>
        <source>секретный ключ «%1» не читается: %2</source>
        <translation>the secret key “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Ключ преподавателя: %1.</source>
        <translation>Teacher’s key: %1.</translation>
    </message>
    <message>
        <source>секретный ключ «%1» могут читать другие пользователи (права %2); оставьте его только себе: chmod 600 «%1»</source>
        <translation>other users may read the secret key “%1” (mode %2); keep it to yourself: chmod 600 “%1”</translation>
    </message>
</context>
<context>
    <name>teacher_ui::TeacherCheckDialog</name>
    <message>
        <source>&amp;Секретный ключ…</source>
        <translation>&amp;Secret key…</translation>
    </message>
    <message>
        <source>Проверка преподавателя</source>
        <translation>Teacher’s check</translation>
    </message>
    <message>
        <source>Итоги проверки</source>
        <translation>Results of the check</translation>
    </message>
    <message>
        <source>Секретный ключ преподавателя</source>
        <translation>Teacher’s secret key</translation>
    </message>
    <message>
        <source>Секретный ключ (*.key);;Все файлы (*)</source>
        <translation>Secret key (*.key);;All files (*)</translation>
    </message>
    <message>
        <source>Файл читается только для этой проверки и нигде не сохраняется.</source>
        <translation>The file is read for this check only and stored nowhere.</translation>
    </message>
    <message>
        <source>Секретный ключ преподавателя (teacher.key) должен оставаться на компьютере преподавателя: открывайте его только там, а не на компьютере, где работают студенты. Журналы класса проверяет и команда photoeffect --check.</source>
        <translation>The teacher&apos;s secret key (teacher.key) belongs on the teacher&apos;s own computer: open it only there, not on a computer the students work at. The command photoeffect --check checks a class&apos;s journals too.</translation>
    </message>
    <message>
        <source>журнал</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>серия %1</source>
        <translation>series %1</translation>
    </message>
    <message>
        <source>&amp;Выбрать ключ…</source>
        <translation>&amp;Choose the key…</translation>
    </message>
</context>
<context>
    <name>texts::Analysis</name>
    <message>
        <source> м/с</source>
        <extracomment>The unit of a speed after its number.</extracomment>
        <translation> m/s</translation>
    </message>
    <message>
        <source>Ни в одной точке этой группы нет тока, задерживающее напряжение не определить.</source>
        <translation>No point of this group has a current: the stopping voltage cannot be found.</translation>
    </message>
    <message>
        <source>Нет точки с нулевым током при напряжении ниже первой точки с током: запишите точку левее.</source>
        <translation>No point with zero current below the first point with a current: record a point further left.</translation>
    </message>
    <message>
        <source>(%1) В</source>
        <extracomment>A stopping voltage with its standard deviation and unit: %1 &quot;0,445 ± 0,004&quot;.</extracomment>
        <translation>(%1) V</translation>
    </message>
    <message>
        <source>U₀ лежит в промежутке (%1; %2) В. Здесь, на графике и в расчёте h — его середина ± σ.</source>
        <extracomment>Where a stopping voltage surely lies, %1 and %2 its bounds in volts, and how the tables, plots and the fit give it.</extracomment>
        <translation>U₀ lies in the interval (%1; %2) V. Here, on the plot and in the fit of h: its middle ± σ.</translation>
    </message>
    <message>
        <source>Наименьшая частота с током; на %1 при напряжении %2 В тока нет, хотя выше порога он бы шёл.</source>
        <extracomment>Why a frequency is the threshold&apos;s upper bound: %1 the frequency below it without current, %2 the voltage of that point.</extracomment>
        <translation>The lowest frequency with a current; at %1 there is none at %2 V, where above the threshold one would flow.</translation>
    </message>
    <message>
        <source>Ни в одной точке этой серии нет тока: запишите точку с током.</source>
        <translation>No point of this series has a current: record a point with a current.</translation>
    </message>
    <message>
        <source>Ток есть на %1, но ниже нет частоты, где тока нет при положительном напряжении: запишите такую точку (например, при положении движка 1040).</source>
        <extracomment>%1 the lowest frequency with a current.</extracomment>
        <translation>There is a current at %1, but no lower frequency without current at a positive voltage: record such a point (at slider position 1040, for example).</translation>
    </message>
    <message>
        <source>Порог по точкам не найден: </source>
        <translation>Threshold by the points not found: </translation>
    </message>
    <message>
        <source>Порог по точкам: %1 ТГц &lt; ν₀ ≤ %2 ТГц</source>
        <extracomment>The threshold bracketed by the points: %1 the highest frequency without current, %2 the lowest with one, both in THz.</extracomment>
        <translation>Threshold by the points: %1 THz &lt; ν₀ ≤ %2 THz</translation>
    </message>
</context>
<context>
    <name>texts::Bench</name>
    <message>
        <source>Лабораторная работа №1 -- Фотоэффект</source>
        <translation>Laboratory exercise No. 1 -- Photoelectric effect</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Указания</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>начать</source>
        <translation>start</translation>
    </message>
    <message>
        <source>далее &gt;&gt;</source>
        <translation>next &gt;&gt;</translation>
    </message>
    <message>
        <source>Управление</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Интенсивность</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>милливатт на квадратный метр</source>
        <translation>milliwatts per square metre</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>ТГц</source>
        <translation>THz</translation>
    </message>
    <message>
        <source>терагерц</source>
        <translation>terahertz</translation>
    </message>
    <message>
        <source>Энергия фотона</source>
        <translation>Photon energy</translation>
    </message>
    <message>
        <source>эВ</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Энергия фотона, эВ</source>
        <translation>Photon energy, eV</translation>
    </message>
    <message>
        <source>Позиция движка</source>
        <translation>Slider position</translation>
    </message>
    <message>
        <source>Источник света</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Задать работу выхода</source>
        <translation>Set work function</translation>
    </message>
    <message>
        <source>Установка</source>
        <translation>Apparatus</translation>
    </message>
    <message>
        <source>Показание вольтметра</source>
        <translation>Voltmeter reading</translation>
    </message>
    <message>
        <source>Показание микроамперметра</source>
        <translation>Microammeter reading</translation>
    </message>
    <message>
        <source>Движок реостата</source>
        <translation>Rheostat slider</translation>
    </message>
    <message>
        <source>Ввод данных -- работа выхода</source>
        <translation>Data entry -- work function</translation>
    </message>
    <message>
        <source>Задайте работу выхода:</source>
        <translation>Enter the work function:</translation>
    </message>
    <message>
        <source>задать автоматически</source>
        <translation>set automatically</translation>
    </message>
    <message>
        <source>Записать показания</source>
        <translation>Record readings</translation>
    </message>
    <message>
        <source>Журнал измерений</source>
        <translation>Measurement journal</translation>
    </message>
    <message>
        <source>Записано: точка %1</source>
        <translation>Recorded: point %1</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Все измерения</source>
        <translation>All measurements</translation>
    </message>
    <message>
        <source>Таблица 1-А</source>
        <translation>Table 1-A</translation>
    </message>
    <message>
        <source>Таблица 1-1</source>
        <translation>Table 1-1</translation>
    </message>
    <message>
        <source>Таблица 1-2</source>
        <translation>Table 1-2</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Серия и частота:</source>
        <translation>Series and frequency:</translation>
    </message>
    <message>
        <source>Серия и интенсивность:</source>
        <translation>Series and intensity:</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Записать показания приборов (Ctrl+R)</source>
        <translation>Record the instruments’ readings (Ctrl+R)</translation>
    </message>
    <message>
        <source>Импорт CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Экспорт CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Установка: фотоэлемент, микроамперметр, вольтметр, реостат</source>
        <translation>Apparatus: photocell, microammeter, voltmeter, rheostat</translation>
    </message>
    <message>
        <source>электронвольт</source>
        <translation>electronvolts</translation>
    </message>
    <message>
        <source>мВт/м²</source>
        <translation>mW/m²</translation>
    </message>
    <message>
        <source>журнал.csv</source>
        <translation>journal.csv</translation>
    </message>
    <message>
        <source>Напечатать отчёт…</source>
        <translation>Print the report…</translation>
    </message>
    <message>
        <source>Журнал открыт в другой вкладке: здесь он только показывается.</source>
        <translation>The journal is open in another tab: here it is only shown.</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Вывод:</source>
        <translation>Conclusion:</translation>
    </message>
    <message>
        <source>Или катод из металла для тренировки:</source>
        <translation>Or a cathode of a metal to practise on:</translation>
    </message>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Катод из выбранного металла с его табличной работой выхода (Enter в списке)</source>
        <translation>A cathode of the chosen metal with its tabulated work function (Enter in the list)</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Остановить или продолжить полёт электронов (Пробел, Ctrl+Пробел)</source>
        <translation>Stop or resume the electrons&apos; flight (Space, Ctrl+Space)</translation>
    </message>
    <message>
        <source>Один шаг полёта электронов на паузе (F6)</source>
        <translation>One step of the electrons&apos; flight while paused (F6)</translation>
    </message>
    <message>
        <source>На паузе</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Пауза: электроны стоят, приборы показывают. F6 — шаг, Ctrl+Пробел — продолжить</source>
        <translation>Paused: the electrons stand, the meters read. F6 steps, Ctrl+Space resumes</translation>
    </message>
    <message>
        <source>Электроны снова летят</source>
        <translation>The electrons fly again</translation>
    </message>
    <message>
        <source>Шаг: электронов в полёте %1</source>
        <translation>Step: %1 electrons in flight</translation>
    </message>
</context>
<context>
    <name>texts::Files</name>
    <message>
        <source>%1 не время вида 2026-12-22T10:15:03+03:00</source>
        <translation>%1 is not a time such as 2026-12-22T10:15:03+03:00</translation>
    </message>
    <message>
        <source> не </source>
        <translation> is not </translation>
    </message>
    <message>
        <source> и не </source>
        <translation> nor </translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>поле %1: </source>
        <translation>field %1: </translation>
    </message>
    <message>
        <source>нет поля %1</source>
        <translation>no field %1</translation>
    </message>
    <message>
        <source>на месте поля %1 стоит %2</source>
        <translation>%2 stands where the field %1 should be</translation>
    </message>
    <message>
        <source>неверная последовательность «\» в %1</source>
        <translation>a wrong “\” sequence in %1</translation>
    </message>
    <message>
        <source>%1 не число</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>лишнее поле %1</source>
        <translation>an extra field %1</translation>
    </message>
    <message>
        <source>%1 не целое число</source>
        <translation>%1 is not an integer</translation>
    </message>
    <message>
        <source>%1 вне пределов %2</source>
        <translation>%1 is out of the range %2</translation>
    </message>
    <message>
        <source>неизвестная запись %1</source>
        <translation>an unknown entry %1</translation>
    </message>
    <message>
        <source>это не журнал измерений фотоэффекта</source>
        <translation>this is not a photoeffect measurement journal</translation>
    </message>
    <message>
        <source>журнал записан в формате %1, а эта программа читает формат %2</source>
        <translation>the journal is written in format %1, and this program reads format %2</translation>
    </message>
    <message>
        <source>%1 оборвана (нет конца строки) и пропущена</source>
        <translation>%1 is cut short (no line end) and skipped</translation>
    </message>
    <message>
        <source>%1 не читается и пропущена: %2</source>
        <translation>%1 cannot be read and is skipped: %2</translation>
    </message>
    <message>
        <source>%1 пропущена: %2</source>
        <translation>%1 is skipped: %2</translation>
    </message>
    <message>
        <source>%1: заголовок журнала оборван (нет конца строки)</source>
        <translation>%1: the journal’s header is cut short (no line end)</translation>
    </message>
    <message>
        <source>номер %1 уже был записан (последний номер %2)</source>
        <translation>the number %1 was recorded already (the last number is %2)</translation>
    </message>
    <message>
        <source>серия %1 меньше 1</source>
        <translation>the series %1 is below 1</translation>
    </message>
    <message>
        <source>время %1 не в виде 2026-12-22T10:15:03+03:00</source>
        <translation>the time %1 is not written as 2026-12-22T10:15:03+03:00</translation>
    </message>
    <message>
        <source>номера удаляемых точек не идут по возрастанию</source>
        <translation>the numbers of the points deleted do not rise</translation>
    </message>
    <message>
        <source>точки № %1 нет в журнале</source>
        <translation>the journal has no point No. %1</translation>
    </message>
    <message>
        <source>журнал уже пуст</source>
        <translation>the journal is empty already</translation>
    </message>
    <message>
        <source>нечего отменять</source>
        <translation>nothing to undo</translation>
    </message>
    <message>
        <source>нечего возвращать</source>
        <translation>nothing to redo</translation>
    </message>
    <message>
        <source>серия %1 меньше текущей %2</source>
        <translation>the series %1 is below the current %2</translation>
    </message>
    <message>
        <source>Номера точек журнала исчерпаны: после № %1 записать точку нельзя.</source>
        <translation>The journal’s point numbers are used up: no point can be recorded after No. %1.</translation>
    </message>
    <message>
        <source>%1 не число с %2 знаками после запятой</source>
        <translation>%1 is not a number with %2 decimals</translation>
    </message>
    <message>
        <source>%1, столбец %2: %3</source>
        <translation>%1, column %2: %3</translation>
    </message>
    <message>
        <source>%1: в строке заголовков %2 столбцов вместо %3</source>
        <translation>%1: the header row has %2 columns instead of %3</translation>
    </message>
    <message>
        <source>%1: столбец %2 называется %3 вместо %4</source>
        <translation>%1: column %2 is called %3 instead of %4</translation>
    </message>
    <message>
        <source>%1: %2 полей вместо %3</source>
        <translation>%1: %2 fields instead of %3</translation>
    </message>
    <message>
        <source>%1: № %2 уже есть в строке %3</source>
        <translation>%1: No. %2 is in line %3 already</translation>
    </message>
    <message>
        <source>%1: нет строки заголовков</source>
        <translation>%1: no header row</translation>
    </message>
    <message>
        <source>%1: кавычка внутри поля без кавычек</source>
        <translation>%1: a quote inside a field without quotes</translation>
    </message>
    <message>
        <source>%1: после закрывающей кавычки стоит не «%2»</source>
        <translation>%1: the closing quote is followed by something other than “%2”</translation>
    </message>
    <message>
        <source>%1: кавычка не закрыта до конца файла</source>
        <translation>%1: a quote is not closed before the end of the file</translation>
    </message>
    <message>
        <source>подпись отчёта уже такая</source>
        <translation>the report’s signature is so already</translation>
    </message>
    <message>
        <source>%1 не целое число от 0 до 2⁶⁴-1</source>
        <translation>%1 is not an integer from 0 to 2⁶⁴-1</translation>
    </message>
    <message>
        <source>задерживающее напряжение уже исключено из подгонки</source>
        <translation>the stopping voltage is left out of the fit already</translation>
    </message>
    <message>
        <source>задерживающее напряжение уже в подгонке</source>
        <translation>the stopping voltage is in the fit already</translation>
    </message>
</context>
<context>
    <name>texts::Fits</name>
    <message>
        <source>h = %1 Дж·с, отклонение от табличного значения %2 %</source>
        <extracomment>Planck&apos;s constant found: %1 its value with its error, %2 its deviation from the table value in per cent.</extracomment>
        <translation>h = %1 J·s, deviation from the table value %2 %</translation>
    </message>
    <message>
        <source>эВ</source>
        <translation>eV</translation>
    </message>
    <message>
        <source> ТГц</source>
        <translation> THz</translation>
    </message>
    <message>
        <source> мкА/(мВт/м²)</source>
        <translation> µA/(mW/m²)</translation>
    </message>
    <message>
        <source>Для расчёта нужна хотя бы одна точка с ненулевой интенсивностью.</source>
        <translation>The fit needs one point with a non-zero intensity at least.</translation>
    </message>
    <message>
        <source>табличное значение отличается на %1σ</source>
        <translation>the table value differs by %1σ</translation>
    </message>
    <message>
        <source>%1 (частот: %2, точек: %3)</source>
        <translation>%1 (frequencies: %2, points: %3)</translation>
    </message>
    <message>
        <source>Для расчёта постоянной Планка нужны задерживающие напряжения хотя бы при двух разных частотах.</source>
        <translation>Planck’s constant needs stopping voltages at two different frequencies at least.</translation>
    </message>
    <message>
        <source>Задерживающее напряжение не растёт с частотой: по этим точкам постоянную Планка не определить.</source>
        <translation>The stopping voltage does not rise with the frequency: these points do not give Planck’s constant.</translation>
    </message>
    <message>
        <source>Не в подгонке: %1</source>
        <extracomment>The stopping voltages left out of the fit: %1 their frequencies.</extracomment>
        <translation>Left out of the fit: %1</translation>
    </message>
</context>
<context>
    <name>texts::Guide</name>
    <message>
        <source>Переместите движок реостата в крайнее правое положение.</source>
        <translation>Move the rheostat’s slider to its far right position.</translation>
    </message>
    <message>
        <source>Теперь фототок равен фототоку насыщения. Если фототок насыщения окажется равным нулю, увеличьте частоту падающего света, пока не появится отличное от нуля значение тока насыщения.</source>
        <translation>The photocurrent is now the saturation photocurrent. If the saturation photocurrent is zero, raise the light’s frequency until the saturation current is no longer zero.</translation>
    </message>
    <message>
        <source>Запишите в таблицу 1-А значение частоты.</source>
        <translation>Write the frequency in table 1-A.</translation>
    </message>
    <message>
        <source>Перемещая движок реостата из крайне правого положения влево определите величину напряжения после которого фототок начинает убывать (напряжение насыщения).</source>
        <translation>Moving the rheostat’s slider left from the far right, find the voltage below which the photocurrent starts to fall (the saturation voltage).</translation>
    </message>
    <message>
        <source>Теперь, продолжая перемещать движок реостата влево определите напряжение при котором фототок прекращается (задерживающее напряжение)</source>
        <translation>Now, moving the slider on to the left, find the voltage at which the photocurrent stops (the stopping voltage)</translation>
    </message>
    <message>
        <source>Обязательно измерьте фототок при напряжении насыщения и напряжении несколько большем напряжения насыщения. Результаты запишите в таблицу 1-А, постройте график зависимости тока от напряжения.</source>
        <translation>Be sure to measure the photocurrent at the saturation voltage and a little above it. Write the results in table 1-A and plot the current against the voltage.</translation>
    </message>
    <message>
        <source>Используя найденное значение задерживающего напряжения определите максимальную скорость электрона.</source>
        <translation>From the stopping voltage found, work out the electron’s greatest speed.</translation>
    </message>
    <message>
        <source>Измените значение интенсивности света, и не изменяя частоты, измерьте (не снимая всей вольт-амперной характеристики!) значения фототока насыщения и величину задерживающего напряжения.</source>
        <translation>Change the light’s intensity and, keeping the frequency, measure (without the whole current-voltage curve!) the saturation photocurrent and the stopping voltage.</translation>
    </message>
    <message>
        <source>Полученные результаты занесите в таблицу 1-1.</source>
        <translation>Write the results in table 1-1.</translation>
    </message>
    <message>
        <source>Описанным в предыдущем пункте способом получите при различных значениях интенсивности света не менее четырех значений фототока насыщения и задерживающего напряжения.</source>
        <translation>As in the step before, take at least four values of the saturation photocurrent and the stopping voltage at different light intensities.</translation>
    </message>
    <message>
        <source>Результаты измерений и вычислений занесите в таблицу 1-1.</source>
        <translation>Write the measurements and results in table 1-1.</translation>
    </message>
    <message>
        <source>Постройте график зависимость фототока насыщения от интенсивности света. Сделайте вывод о характере этой зависимости. Выполняется ли закон Столетова?</source>
        <translation>Plot the saturation photocurrent against the light’s intensity. What kind of dependence is it? Does Stoletov’s law hold?</translation>
    </message>
    <message>
        <source>Зависит ли максимальная скорость электронов от интенсивности падающего на катод света?</source>
        <translation>Does the electrons’ greatest speed depend on the intensity of the light on the cathode?</translation>
    </message>
    <message>
        <source>ЗАДАНИЕ 1-2</source>
        <translation>TASK 1-2</translation>
    </message>
    <message>
        <source>Включите источник света.</source>
        <translation>Switch the light source on.</translation>
    </message>
    <message>
        <source>Изменяя частоту света определите ее значение при котором появляется фототок. Запишите это значение и соответствующее значение энергии фотона в первую строку таблицы 1-2.</source>
        <translation>Changing the light’s frequency, find the frequency at which a photocurrent appears. Write it and its photon energy in the first row of table 1-2.</translation>
    </message>
    <message>
        <source>Перемещая движок реостата влево, определите величину задерживающего напряжения, при котором фототок падает до нуля. Для точного определения задерживающего напряжения нужно передвигать движок влево-вправо.</source>
        <translation>Moving the slider left, find the stopping voltage at which the photocurrent falls to zero. To find it exactly, move the slider left and right.</translation>
    </message>
    <message>
        <source>Запишите в табл. 1-2 полученное значение задерживающего напряжения. Вычислите по формуле (1.12) макс. скорость электрона.</source>
        <translation>Write the stopping voltage in table 1-2. Work out the electron’s greatest speed by formula (1.12).</translation>
    </message>
    <message>
        <source>Увеличьте значение частоты и определите новое значение задерживающего напряжения. Переместите движок в крайнее правое положение и измерьте фототок насыщения для того же значения частоты.</source>
        <translation>Raise the frequency and find the new stopping voltage. Move the slider to the far right and measure the saturation photocurrent at the same frequency.</translation>
    </message>
    <message>
        <source>Сделайте не менее четырех измерений фототока насыщения и задерживающего напряжения. Результаты занесите в табл. 1-2.</source>
        <translation>Make at least four measurements of the saturation photocurrent and the stopping voltage. Write the results in table 1-2.</translation>
    </message>
    <message>
        <source>При возможности повторите все измерения для другого значения работы выхода, задавая ее новое значение.</source>
        <translation>If you can, repeat all the measurements for another work function, setting its new value.</translation>
    </message>
    <message>
        <source>Задайте частоту в пределах от 300 до 2000 ТГц</source>
        <translation>Set the frequency between 300 and 2000 THz</translation>
    </message>
    <message>
        <source>По результатам измерений постройте график &quot;экспериментальной&quot; зависимости задерживающего напряжения от частоты света.</source>
        <translation>From the measurements, plot the &quot;experimental&quot; stopping voltage against the light’s frequency.</translation>
    </message>
    <message>
        <source>Задайте интенсивность в пределах от 50 до 500 мВт/м², запишите в табл. 1-А</source>
        <translation>Set the intensity between 50 and 500 mW/m², write it in table 1-A</translation>
    </message>
    <message>
        <source>Разделите промежуток от задерживающего напряжения до наряжения насыщения на 8–10 примерно равных интервалов и снимите через эти интервалы точки вольт-амперной характеристики фотоэлемента.</source>
        <translation>Divide the range from the stopping voltage to the saturation voltage into 8–10 about equal steps and take the photocell’s current-voltage curve at these steps.</translation>
    </message>
    <message>
        <source>Задайте значение интенсивности света в пределах от 50 мВт/м² до 500 мВт/м² и запишите в заголовок табл. 1-2.</source>
        <translation>Set the light’s intensity between 50 mW/m² and 500 mW/m² and write it in the heading of table 1-2.</translation>
    </message>
    <message>
        <source>Переместите движок реостата в крайнее правое положение (позиция движка — 1040).</source>
        <translation>Move the rheostat’s slider to its far right position (slider position 1040).</translation>
    </message>
</context>
<context>
    <name>texts::JournalCommands</name>
    <message>
        <source>точки %1</source>
        <translation>point %1</translation>
    </message>
    <message>
        <source>точек %1</source>
        <translation>points %1</translation>
    </message>
    <message>
        <source>удаление %1</source>
        <translation>deletion of %1</translation>
    </message>
    <message>
        <source>запись %1</source>
        <translation>record of %1</translation>
    </message>
    <message>
        <source>точка</source>
        <translation>point</translation>
    </message>
    <message>
        <source>точки</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Ctrl+R — записать показания, Ctrl+J — журнал</source>
        <translation>Ctrl+R — record readings, Ctrl+J — journal</translation>
    </message>
    <message>
        <source>Записано: точка %1 (серия %2)</source>
        <translation>Recorded: point %1 (series %2)</translation>
    </message>
    <message>
        <source>Удалено: %1; вернуть — Ctrl+Z</source>
        <translation>Deleted: %1; Ctrl+Z brings it back</translation>
    </message>
    <message>
        <source>Удалена точка %1</source>
        <translation>Deleted point %1</translation>
    </message>
    <message>
        <source>Удалены точки %1</source>
        <translation>Deleted points %1</translation>
    </message>
    <message>
        <source>Отменено</source>
        <translation>Undone</translation>
    </message>
    <message>
        <source>Возвращено</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>%1: %2 снова в журнале</source>
        <translation>%1: %2 back in the journal</translation>
    </message>
    <message>
        <source>%1: %2 %3 из журнала</source>
        <translation>%1: %2 %3 from the journal</translation>
    </message>
    <message>
        <source>убрана</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>убраны</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>%1: изменение подписи отчёта</source>
        <translation>%1: a change of the report’s signature</translation>
    </message>
    <message>
        <source>Отменено: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Повторено</source>
        <translation>Redone</translation>
    </message>
    <message>
        <source>Повторено: %1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>Очистить журнал</source>
        <translation>Clear journal</translation>
    </message>
    <message>
        <source>Удалить из журнала все точки (%1)? Вернуть их можно командой «Отменить» (Ctrl+Z).</source>
        <translation>Delete all points (%1) from the journal? The “Undo” command (Ctrl+Z) brings them back.</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Журнал очищен: удалено точек — %1; вернуть их — Ctrl+Z</source>
        <translation>Journal cleared: %1 points deleted; Ctrl+Z brings them back</translation>
    </message>
    <message>
        <source>Журнал очищен, удалено точек: %1</source>
        <translation>Journal cleared, points deleted: %1</translation>
    </message>
    <message>
        <source>Открыть журнал</source>
        <translation>Open journal</translation>
    </message>
    <message>
        <source>Журнал не открыт. %1</source>
        <translation>The journal is not opened. %1</translation>
    </message>
    <message>
        <source>Журнал «%1» открыт, но часть строк пропущена:
%2</source>
        <translation>The journal “%1” is opened, but some lines are skipped:
%2</translation>
    </message>
    <message>
        <source>Открыт журнал: %1</source>
        <translation>Journal opened: %1</translation>
    </message>
    <message>
        <source>Открыт журнал «%1», точек: %2</source>
        <translation>Opened the journal “%1”, points: %2</translation>
    </message>
    <message>
        <source>Открыть журнал «%1»? Он заменит журнал на странице (точек: %2); чтобы сохранить тот, выберите «Отмена» и команду «Сохранить журнал…».</source>
        <translation>Open the journal “%1”? It replaces the journal on the page (points: %2); to keep that one, choose “Cancel” and the “Save journal…” command.</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Журнал сохранён: %1</source>
        <translation>Journal saved: %1</translation>
    </message>
    <message>
        <source>Журнал сохранён в файл «%1», точек: %2</source>
        <translation>Saved the journal to the file “%1”, points: %2</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>О&amp;чистить журнал…</source>
        <translation>C&amp;lear journal…</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Сохранить журнал…</source>
        <translation>&amp;Save journal…</translation>
    </message>
    <message>
        <source>%1: %2 ТГц вне подгонки</source>
        <translation>%1: %2 THz out of the fit</translation>
    </message>
    <message>
        <source>%1: %2 ТГц снова в подгонке</source>
        <translation>%1: %2 THz back in the fit</translation>
    </message>
    <message>
        <source>U₀ при %1 ТГц исключено из подгонки, точки остались в журнале; вернуть — Ctrl+Z</source>
        <translation>U₀ at %1 THz left out of the fit, its points kept in the journal; Ctrl+Z brings it back</translation>
    </message>
    <message>
        <source>%1 ТГц исключено из подгонки</source>
        <translation>%1 THz left out of the fit</translation>
    </message>
    <message>
        <source>U₀ при %1 ТГц снова в подгонке</source>
        <translation>U₀ at %1 THz back in the fit</translation>
    </message>
    <message>
        <source>%1 ТГц снова в подгонке</source>
        <translation>%1 THz back in the fit</translation>
    </message>
    <message>
        <source>&amp;Исключить из подгонки</source>
        <translation>L&amp;eave out of the fit</translation>
    </message>
    <message>
        <source>&amp;Вернуть в подгонку</source>
        <translation>Bring back into the &amp;fit</translation>
    </message>
</context>
<context>
    <name>texts::Light</name>
    <message>
        <source>λ = —</source>
        <translation>λ = —</translation>
    </message>
    <message>
        <source>λ = %1 нм</source>
        <extracomment>The light&apos;s wavelength in nanometres beside the frequency field.</extracomment>
        <translation>λ = %1 nm</translation>
    </message>
    <message>
        <source>%1 нанометр</source>
        <translation>%1 nanometres</translation>
    </message>
    <message>
        <source>%1 нанометра</source>
        <translation>%1 nanometres</translation>
    </message>
    <message>
        <source>%1 нанометров</source>
        <translation>%1 nanometres</translation>
    </message>
    <message>
        <source>Лучи окрашены по частоте света. Глаз видит свет примерно от %1 до %2 ТГц (от %3 до %4 нм). До %5 ТГц лучи красные, хотя ниже %1 ТГц свет уже инфракрасный; от %6 ТГц (%7 нм и короче) свет ультрафиолетовый и лучи серые, а выше %8 ТГц (короче %9 нм) — чёрные: такого света глаз не видит.</source>
        <extracomment>The frequency field&apos;s tooltip: %1-%2 the visible light in THz, %3-%4 the same in nm, %5 the red band&apos;s top, %6 the grey band&apos;s bottom (THz) and %7 its wavelength, %8 the grey band&apos;s top and %9 its wavelength.</extracomment>
        <translation>The rays are coloured by the light&apos;s frequency. The eye sees light from about %1 to %2 THz (%3 to %4 nm). Up to %5 THz the rays are red, though below %1 THz the light is already infrared; from %6 THz (%7 nm and shorter) the light is ultraviolet and the rays are grey, and above %8 THz (shorter than %9 nm) they are black: the eye sees no such light.</translation>
    </message>
</context>
<context>
    <name>texts::Live</name>
    <message>
        <source>Характеристика: %1, свет выключен</source>
        <translation>Characteristic: %1, light off</translation>
    </message>
    <message>
        <source>Характеристика: %1, %2 мВт/м², %3 ТГц</source>
        <extracomment>%1 the series, %2 the intensity in mW/m², %3 the frequency in THz.</extracomment>
        <translation>Characteristic: %1, %2 mW/m², %3 THz</translation>
    </message>
    <message>
        <source>Передвигайте движок реостата: кривая строится по показаниям приборов.</source>
        <translation>Move the rheostat&apos;s slider: the curve is drawn from the meters&apos; readings.</translation>
    </message>
    <message>
        <source>Показания в положениях движка: %1, от %2 до %3 В, наибольший ток %4 мкА; записано точек: %5</source>
        <extracomment>%1 the places, %2 and %3 the lowest and highest voltage, %4 the largest current, %5 the points of the curve recorded in the journal.</extracomment>
        <translation>Readings at slider positions: %1, from %2 to %3 V, largest current %4 µA; points recorded: %5</translation>
    </message>
    <message>
        <source>Характеристика</source>
        <translation>Characteristic</translation>
    </message>
    <message>
        <source>Живая характеристика отключена преподавателем: снимайте точки по приборам и записывайте их (Ctrl+R).</source>
        <translation>The live characteristic is turned off by the teacher: take the points from the meters and record them (Ctrl+R).</translation>
    </message>
    <message>
        <source>Точки — показания приборов там, где побывал движок; кружки — записанные точки; ромб — где движок сейчас.</source>
        <translation>Dots: the meters&apos; readings where the slider has been; rings: the points recorded; diamond: where the slider is now.</translation>
    </message>
</context>
<context>
    <name>texts::Metals</name>
    <message>
        <source>цезий</source>
        <translation>caesium</translation>
    </message>
    <message>
        <source>Цезий</source>
        <translation>Caesium</translation>
    </message>
    <message>
        <source>калий</source>
        <translation>potassium</translation>
    </message>
    <message>
        <source>Калий</source>
        <translation>Potassium</translation>
    </message>
    <message>
        <source>натрий</source>
        <translation>sodium</translation>
    </message>
    <message>
        <source>Натрий</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>кальций</source>
        <translation>calcium</translation>
    </message>
    <message>
        <source>Кальций</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>цинк</source>
        <translation>zinc</translation>
    </message>
    <message>
        <source>Цинк</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>медь</source>
        <translation>copper</translation>
    </message>
    <message>
        <source>Медь</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>платина</source>
        <translation>platinum</translation>
    </message>
    <message>
        <source>Платина</source>
        <translation>Platinum</translation>
    </message>
    <message>
        <source>%1 (%2) — %3 эВ</source>
        <extracomment>An entry of the dialog&apos;s list of metals: %1 the name, %2 the symbol, %3 the work function in electron-volts.</extracomment>
        <translation>%1 (%2) — %3 eV</translation>
    </message>
    <message>
        <source>Катод: %1 (%2)</source>
        <translation>Cathode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>texts::Meters</name>
    <message>
        <source> вольт</source>
        <translation> V</translation>
    </message>
    <message>
        <source>  мкА</source>
        <translation> µA</translation>
    </message>
</context>
<context>
    <name>texts::Numbers</name>
    <message>
        <source>,</source>
        <extracomment>The decimal sign of the numbers on the meters, in the tables and in the results: a comma in Russian.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>texts::Seeds</name>
    <message>
        <source>Зерно опыта: </source>
        <translation>Seed of the run: </translation>
    </message>
    <message>
        <source>Зёрна опытов: </source>
        <translation>Seeds of the runs: </translation>
    </message>
    <message>
        <source>%1 (точка %2)</source>
        <translation>%1 (point %2)</translation>
    </message>
    <message>
        <source>%1 (точки %2)</source>
        <translation>%1 (points %2)</translation>
    </message>
    <message>
        <source>Зерно %1 записано версией %2 и повторяет только первую серию своего опыта: эта версия брала следующие работы выхода из потока электронов.</source>
        <translation>The seed %1 was written by version %2 and replays only the first series of its run: that version drew the next work functions from the electrons’ stream.</translation>
    </message>
</context>
<context>
    <name>texts::Sentence</name>
    <message>
        <source>Напряжение %1 вольт, фототок %2 микроампер, энергия фотона %3 электронвольт, %4</source>
        <extracomment>The readings spoken on F5 without a wavelength (a frequency typed at or below zero): %1 the volts, %2 the microamperes, %3 the photon energy in electron-volts, %4 the light switch.</extracomment>
        <translation>Voltage %1 volts, photocurrent %2 microamperes, photon energy %3 electron-volts, %4</translation>
    </message>
    <message>
        <source>свет включён</source>
        <translation>light on</translation>
    </message>
    <message>
        <source>свет выключен</source>
        <translation>light off</translation>
    </message>
    <message>
        <source>Напряжение %1 вольт, фототок %2 микроампер, энергия фотона %3 электронвольт, длина волны %4, %5</source>
        <extracomment>The readings spoken on F5: %1 the volts, %2 the microamperes, %3 the photon energy in electron-volts, %4 the wavelength with its unit, %5 the light switch.</extracomment>
        <translation>Voltage %1 volts, photocurrent %2 microamperes, photon energy %3 electron-volts, wavelength %4, %5</translation>
    </message>
</context>
<context>
    <name>texts::Tables</name>
    <message>
        <source>Задерживающее напряжение U₀, В</source>
        <translation>Stopping voltage U₀, V</translation>
    </message>
    <message>
        <source>Фототок насыщения, мкА</source>
        <translation>Saturation photocurrent, µA</translation>
    </message>
    <message>
        <source>Серия %1</source>
        <translation>Series %1</translation>
    </message>
    <message>
        <source>%1 ТГц</source>
        <translation>%1 THz</translation>
    </message>
    <message>
        <source>%1 мВт/м²</source>
        <translation>%1 mW/m²</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Серия</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Интенсивность, мВт/м²</source>
        <translation>Intensity, mW/m²</translation>
    </message>
    <message>
        <source>Частота, ТГц</source>
        <translation>Frequency, THz</translation>
    </message>
    <message>
        <source>Положение движка</source>
        <translation>Slider position</translation>
    </message>
    <message>
        <source>Напряжение, В</source>
        <translation>Voltage, V</translation>
    </message>
    <message>
        <source>Фототок, мкА</source>
        <translation>Photocurrent, µA</translation>
    </message>
    <message>
        <source>Энергия фотона, эВ</source>
        <translation>Photon energy, eV</translation>
    </message>
    <message>
        <source>точек нет</source>
        <translation>no points</translation>
    </message>
    <message>
        <source>Фототок насыщения: %1 мкА</source>
        <translation>Saturation photocurrent: %1 µA</translation>
    </message>
    <message>
        <source>Напряжение насыщения: %1 В</source>
        <translation>Saturation voltage: %1 V</translation>
    </message>
    <message>
        <source>Задерживающее напряжение U₀: %1</source>
        <translation>Stopping voltage U₀: %1</translation>
    </message>
    <message>
        <source>Максимальная скорость электрона v: %1</source>
        <translation>Greatest electron speed v: %1</translation>
    </message>
    <message>
        <source>Порог</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Максимальная скорость v, м/с</source>
        <translation>Greatest speed v, m/s</translation>
    </message>
    <message>
        <source>Свет</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Напряжение насыщения: по точкам не видно</source>
        <translation>Saturation voltage: not shown by the points</translation>
    </message>
    <message>
        <source>Где ток перестаёт расти, видно по двум точкам с током насыщения или больше: запишите точки при напряжении ниже и выше.</source>
        <translation>Where the current stops rising shows at two points or more with the saturation current: record points at voltages below and above.</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Исключено из подгонки; точки этой частоты остаются в журнале</source>
        <translation>Left out of the fit; the points at this frequency stay in the journal</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>В подгонке</source>
        <translation>In the fit</translation>
    </message>
    <message>
        <source>Серия %1 (%2)</source>
        <translation>Series %1 (%2)</translation>
    </message>
</context>
<context>
    <name>toolkit::Application</name>
    <message>
        <source>Неизвестная ошибка.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>toolkit::FileSizeTexts</name>
    <message>
        <source>%1 КиБ</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 МиБ</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 ГиБ</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 ТиБ</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 ПиБ</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 ЭиБ</source>
        <translation>%1 EiB</translation>
    </message>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>toolkit::Fonts</name>
    <message>
        <source>photoeffect: шрифт «%1» не установлен; надписи показаны шрифтом «%2» и могут выглядеть иначе. Установите пакет %3: sudo apt install %3
</source>
        <translation>photoeffect: the font “%1” is not installed; the texts are shown in “%2” and may look different. Install the package %3: sudo apt install %3
</translation>
    </message>
    <message>
        <source>по умолчанию</source>
        <translation>the default font</translation>
    </message>
</context>
</TS>
