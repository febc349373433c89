<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
<context>
    <name>rq9::AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>RQ9 manager ver. %1</source>
        <translation>RQ9 manager, версия %1</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>Открыть %1 в браузере</translation>
    </message>
    <message>
        <source>Dive logbook manager for the Tessaron RQ9 rebreather</source>
        <translation>Журнал погружений ребризера Tessaron RQ9</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>rq9::CellHealthDialog</name>
    <message>
        <source>Cell %1 %2: </source>
        <translation>Сенсор %1 %2: </translation>
    </message>
    <message>
        <source>ratio %1 at 1.20 bar and more, </source>
        <translation>отношение %1 при 1,20 бар и выше, </translation>
    </message>
    <message>
        <source>no ratio, </source>
        <translation>отношения нет, </translation>
    </message>
    <message>
        <source>highest %1 bar, </source>
        <translation>максимум %1 бар, </translation>
    </message>
    <message>
        <source>%1 samples counted.</source>
        <translation>учтено замеров: %1.</translation>
    </message>
    <message>
        <source>No dives: open a logbook first.</source>
        <translation>Нет погружений: сначала откройте журнал.</translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation>погружений: %1</translation>
    </message>
    <message>
        <source>, every cell ok or without data.</source>
        <translation>, все сенсоры в норме или без данных.</translation>
    </message>
    <message>
        <source>. Not ok: </source>
        <translation>. Не в норме: </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>
Double-click a dive to see its graph, with the curve of the cell clicked.</source>
        <translation>
Двойной щелчок по погружению покажет его график с кривой выбранного сенсора.</translation>
    </message>
    <message>
        <source>Cell health</source>
        <translation>Состояние сенсоров</translation>
    </message>
    <message>
        <source>Dive</source>
        <translation>Погружение</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Cell 1</source>
        <translation>Сенсор 1</translation>
    </message>
    <message>
        <source>Cell 2</source>
        <translation>Сенсор 2</translation>
    </message>
    <message>
        <source>Cell 3</source>
        <translation>Сенсор 3</translation>
    </message>
    <message>
        <source>dive %1 cell %2 %3</source>
        <translation>погружение %1 сенсор %2 %3</translation>
    </message>
</context>
<context>
    <name>rq9::CellVerdict</name>
    <message>
        <source>ok</source>
        <translation>норма</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>current-limited</source>
        <translation>ограничен по току</translation>
    </message>
    <message>
        <source>diverging</source>
        <translation>расходится</translation>
    </message>
    <message>
        <source>weakening</source>
        <translation>слабеет</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>нет данных</translation>
    </message>
</context>
<context>
    <name>rq9::ExportActions</name>
    <message>
        <source>UDDF dive log (*.uddf)</source>
        <translation>Журнал погружений UDDF (*.uddf)</translation>
    </message>
    <message>
        <source>Subsurface dive log (*.ssrf *.xml)</source>
        <translation>Журнал погружений Subsurface (*.ssrf *.xml)</translation>
    </message>
    <message>
        <source>Export dive to UDDF...</source>
        <translation>Экспорт погружения в UDDF...</translation>
    </message>
    <message>
        <source>Export all dives to UDDF...</source>
        <translation>Экспорт всех погружений в UDDF...</translation>
    </message>
    <message>
        <source>Export dive to Subsurface...</source>
        <translation>Экспорт погружения в Subsurface...</translation>
    </message>
    <message>
        <source>Export all dives to Subsurface...</source>
        <translation>Экспорт всех погружений в Subsurface...</translation>
    </message>
    <message>
        <source>Export dive to CSV...</source>
        <translation>Экспорт погружения в CSV...</translation>
    </message>
    <message>
        <source>CSV profile (*.csv)</source>
        <translation>Профиль CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot create the file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>Изображение PNG (*.png);;Изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: %2</source>
        <translation>Не удаётся записать изображение %1: %2</translation>
    </message>
    <message>
        <source>Saved the graph of dive %1 to %2</source>
        <translation>График погружения %1 сохранён в %2</translation>
    </message>
    <message>
        <source>Open a logbook with dives first.</source>
        <translation>Сначала откройте журнал с погружениями.</translation>
    </message>
</context>
<context>
    <name>rq9::FirmwareUploadDialog</name>
    <message>
        <source>UpLoad Soft</source>
        <translation>Загрузка прошивки</translation>
    </message>
    <message>
        <source>From file :</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Load file...</source>
        <translation>Загрузить файл...</translation>
    </message>
    <message>
        <source>Software File (*.bin)</source>
        <translation>Файл прошивки (*.bin)</translation>
    </message>
</context>
<context>
    <name>rq9::GraphLegend</name>
    <message>
        <source>Depth (m)</source>
        <translation>Глубина (м)</translation>
    </message>
    <message>
        <source>Temp (°C)</source>
        <translation>Температура (°C)</translation>
    </message>
    <message>
        <source>Deco Ceiling (m)</source>
        <translation>Потолок декомпрессии (м)</translation>
    </message>
    <message>
        <source>Cell 1 (bar)</source>
        <translation>Сенсор 1 (бар)</translation>
    </message>
    <message>
        <source>Cell 2 (bar)</source>
        <translation>Сенсор 2 (бар)</translation>
    </message>
    <message>
        <source>Cell 3 (bar)</source>
        <translation>Сенсор 3 (бар)</translation>
    </message>
    <message>
        <source>Set Point (bar)</source>
        <translation>Уставка (бар)</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>Gas change</source>
        <translation>Смена газа</translation>
    </message>
    <message>
        <source>Mode change</source>
        <translation>Смена режима</translation>
    </message>
</context>
<context>
    <name>rq9::GraphPage</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous dive (Alt+Left or Page Up)</source>
        <translation>Предыдущее погружение (Alt+Влево или Page Up)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next dive (Alt+Right or Page Down)</source>
        <translation>Следующее погружение (Alt+Вправо или Page Down)</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Export data to ext. file..</source>
        <translation>Экспорт данных в текстовый файл...</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Глубина</translation>
    </message>
    <message>
        <source>Deco Ceiling</source>
        <translation>Потолок деко</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Set Point</source>
        <translation>Уставка</translation>
    </message>
    <message>
        <source>Cell 1</source>
        <translation>Сенсор 1</translation>
    </message>
    <message>
        <source>Cell 2</source>
        <translation>Сенсор 2</translation>
    </message>
    <message>
        <source>Cell 3</source>
        <translation>Сенсор 3</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Whole dive</source>
        <translation>Всё погружение</translation>
    </message>
    <message>
        <source>Previous dive</source>
        <translation>Предыдущее погружение</translation>
    </message>
    <message>
        <source>Next dive</source>
        <translation>Следующее погружение</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Раньше</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
</context>
<context>
    <name>rq9::GridHeader</name>
    <message>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <source> Dive Start Time   </source>
        <translation> Начало погружения </translation>
    </message>
    <message>
        <source>Maximum Depth, m</source>
        <translation>Макс. глубина, м</translation>
    </message>
    <message>
        <source>  Dive Time, min  </source>
        <translation>  Время погружения, мин  </translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>CNS, %</source>
        <translation>ЦНС, %</translation>
    </message>
    <message>
        <source>Air Pressure, mBar</source>
        <translation>Атм. давление, мбар</translation>
    </message>
    <message>
        <source>        Warning Flags                </source>
        <translation>        Предупреждения                </translation>
    </message>
    <message>
        <source>Average Depth, m </source>
        <translation>Средняя глубина, м </translation>
    </message>
    <message>
        <source>   Dive time       </source>
        <translation>   Время       </translation>
    </message>
    <message>
        <source>   Depth, m       </source>
        <translation>   Глубина, м       </translation>
    </message>
    <message>
        <source> Deco Ceil        </source>
        <translation> Потолок деко        </translation>
    </message>
    <message>
        <source> Gas O2/He   </source>
        <translation> Газ O2/He   </translation>
    </message>
    <message>
        <source>      Mode        </source>
        <translation>      Режим        </translation>
    </message>
    <message>
        <source>           РО2         </source>
        <translation>           РО2         </translation>
    </message>
    <message>
        <source>   SetPoint       </source>
        <translation>   Уставка       </translation>
    </message>
    <message>
        <source>    Temp, C&apos;      </source>
        <translation>    Темп., °C      </translation>
    </message>
    <message>
        <source>   Warning Flags  </source>
        <translation>   Предупреждения  </translation>
    </message>
</context>
<context>
    <name>rq9::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language changes when RQ9 manager starts again.</source>
        <translation>Язык сменится при следующем запуске RQ9 manager.</translation>
    </message>
</context>
<context>
    <name>rq9::LogbookDownloadDialog</name>
    <message>
        <source>Downloading logbook</source>
        <translation>Загрузка журнала</translation>
    </message>
    <message>
        <source>Save file path:</source>
        <translation>Сохранить:</translation>
    </message>
    <message>
        <source>Save logbook to...</source>
        <translation>Сохранить журнал в...</translation>
    </message>
    <message>
        <source>Logbook Binary File (*.bin)</source>
        <translation>Файл журнала (*.bin)</translation>
    </message>
</context>
<context>
    <name>rq9::LogbookImage</name>
    <message>
        <source>%1 is a folder; a logbook image is a file of %2 bytes</source>
        <translation>%1 — папка; журнал — это файл размером %2 байт</translation>
    </message>
    <message>
        <source>%1 is %2 bytes; a logbook image is %3 bytes</source>
        <translation>%1 имеет размер %2 байт; журнал — %3 байт</translation>
    </message>
</context>
<context>
    <name>rq9::LogbookTotalsDialog</name>
    <message>
        <source>Logbook totals</source>
        <translation>Итоги журнала</translation>
    </message>
    <message>
        <source>dives</source>
        <translation>погружений</translation>
    </message>
    <message>
        <source>dive time</source>
        <translation>время под водой</translation>
    </message>
    <message>
        <source>CC time</source>
        <translation>время на замкнутом цикле</translation>
    </message>
    <message>
        <source>OC time</source>
        <translation>время на открытом цикле</translation>
    </message>
    <message>
        <source>gauge time</source>
        <translation>время в режиме глубиномера</translation>
    </message>
    <message>
        <source>deepest dive</source>
        <translation>самое глубокое погружение</translation>
    </message>
    <message>
        <source>longest dive</source>
        <translation>самое долгое погружение</translation>
    </message>
    <message>
        <source>gas not recorded</source>
        <translation>газ не записан</translation>
    </message>
    <message>
        <source>mode %1 time</source>
        <translation>время в режиме %1</translation>
    </message>
    <message>
        <source>dives in %1</source>
        <translation>погружений в %1</translation>
    </message>
    <message>
        <source>CC time in %1</source>
        <translation>время на замкнутом цикле в %1</translation>
    </message>
    <message>
        <source>dives %1 m</source>
        <translation>погружений %1 м</translation>
    </message>
    <message>
        <source>gas %1</source>
        <translation>газ %1</translation>
    </message>
    <message>
        <source>alert %1</source>
        <translation>тревога %1</translation>
    </message>
    <message>
        <source>Logbooks counted (a dive that several hold counts once):</source>
        <translation>Учтённые журналы (погружение из нескольких считается один раз):</translation>
    </message>
    <message>
        <source>Add logbooks...</source>
        <translation>Добавить журналы...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Hours in closed circuit, year by year:</source>
        <translation>Часы на замкнутом цикле по годам:</translation>
    </message>
    <message>
        <source>Add logbooks</source>
        <translation>Добавить журналы</translation>
    </message>
    <message>
        <source>Logbook Binary File (*.bin)</source>
        <translation>Файл журнала (*.bin)</translation>
    </message>
    <message>
        <source>%1 is counted already.</source>
        <translation>%1 уже учтён.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The open logbook</source>
        <translation>Открытый журнал</translation>
    </message>
    <message>
        <source>No logbook: open one, or add logbooks.</source>
        <translation>Нет журнала: откройте или добавьте журналы.</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1; журналов: %2.</translation>
    </message>
    <message>
        <source>%1 dive</source>
        <translation>погружений: %1</translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation>погружений: %1</translation>
    </message>
    <message>
        <source>%1 logbook</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 logbooks</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>rq9::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open Logbook...</source>
        <translation>Открыть журнал...</translation>
    </message>
    <message>
        <source>Recent logbooks</source>
        <translation>Недавние журналы</translation>
    </message>
    <message>
        <source>Save graph as picture...</source>
        <translation>Сохранить график как изображение...</translation>
    </message>
    <message>
        <source>Print dive...</source>
        <translation>Печать погружения...</translation>
    </message>
    <message>
        <source>Print logbook...</source>
        <translation>Печать журнала...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Download logbook...</source>
        <translation>Загрузить журнал...</translation>
    </message>
    <message>
        <source>Download configuration...</source>
        <translation>Загрузить настройки...</translation>
    </message>
    <message>
        <source>Logbook totals...</source>
        <translation>Итоги журнала...</translation>
    </message>
    <message>
        <source>Cell health...</source>
        <translation>Состояние сенсоров...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Open logbook</source>
        <translation>Открыть журнал</translation>
    </message>
    <message>
        <source>Download logbook</source>
        <translation>Загрузить журнал</translation>
    </message>
    <message>
        <source>DonwLoad logbook</source>
        <translation>Загрузить журнал из RQ9</translation>
    </message>
    <message>
        <source>Upload firmware</source>
        <translation>Прошить RQ9</translation>
    </message>
    <message>
        <source>Upload soft</source>
        <translation>Загрузить прошивку в RQ9</translation>
    </message>
    <message>
        <source>Dives Table</source>
        <translation>Погружения</translation>
    </message>
    <message>
        <source>Dive Graph</source>
        <translation>График погружения</translation>
    </message>
    <message>
        <source>Dive profile</source>
        <translation>Профиль погружения</translation>
    </message>
    <message>
        <source>Logbook Binary File (*.bin)</source>
        <translation>Файл журнала (*.bin)</translation>
    </message>
    <message>
        <source>The logbook %1 is not there.%2</source>
        <translation>Журнал %1 не найден.%2</translation>
    </message>
    <message>
        <source> It is taken off the recent logbooks.</source>
        <translation> Он убран из списка недавних журналов.</translation>
    </message>
    <message>
        <source>%1 holds no dives.</source>
        <translation>В %1 нет погружений.</translation>
    </message>
    <message>
        <source>%1: %2 dive</source>
        <translation>%1: погружений: %2</translation>
    </message>
    <message>
        <source>%1: %2 dives</source>
        <translation>%1: погружений: %2</translation>
    </message>
    <message>
        <source>Select a dive first: double-click its row in the dives table.</source>
        <translation>Сначала выберите погружение: дважды щёлкните его строку в таблице погружений.</translation>
    </message>
    <message>
        <source>My dives</source>
        <translation>Мои погружения</translation>
    </message>
    <message>
        <source>1 download</source>
        <translation>загрузок: 1</translation>
    </message>
    <message>
        <source>%1 downloads</source>
        <translation>загрузок: %1</translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation>погружений: 1</translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation>погружений: %1</translation>
    </message>
    <message>
        <source>My dives — %1, %2</source>
        <translation>Мои погружения — %1, %2</translation>
    </message>
    <message>
        <source>My dives: %1, %2</source>
        <translation>Мои погружения: %1, %2</translation>
    </message>
</context>
<context>
    <name>rq9::MyDivesActions</name>
    <message>
        <source>My dives</source>
        <translation>Мои погружения</translation>
    </message>
    <message>
        <source>Add to My dives...</source>
        <translation>Добавить в «Мои погружения»...</translation>
    </message>
    <message>
        <source>Add folder to My dives...</source>
        <translation>Добавить папку в «Мои погружения»...</translation>
    </message>
    <message>
        <source>My dives folder...</source>
        <translation>Папка «Мои погружения»...</translation>
    </message>
    <message>
        <source>Open My dives folder</source>
        <translation>Открыть папку «Мои погружения»</translation>
    </message>
    <message>
        <source>My dives folder</source>
        <translation>Папка «Мои погружения»</translation>
    </message>
    <message>
        <source>My dives are kept in %1</source>
        <translation>«Мои погружения» хранятся в %1</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown.</source>
        <translation>Не удалось показать папку %1.</translation>
    </message>
    <message>
        <source>Add to My dives</source>
        <translation>Добавить в «Мои погружения»</translation>
    </message>
    <message>
        <source>Logbook Binary File (*.bin);;All files (*)</source>
        <translation>Двоичный файл журнала (*.bin);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Add folder to My dives</source>
        <translation>Добавить папку в «Мои погружения»</translation>
    </message>
    <message>
        <source>These files are not logbook images (a logbook image is 307,200 bytes) and were left out of My dives:
%1</source>
        <translation>Эти файлы не являются образами журнала (образ журнала занимает 307 200 байт) и не добавлены в «Мои погружения»:
%1</translation>
    </message>
    <message>
        <source>Added %1 of %2 logbook images to My dives</source>
        <translation>В «Мои погружения» добавлено образов журнала: %1 из %2</translation>
    </message>
    <message>
        <source>Downloaded the logbook to %1</source>
        <translation>Журнал загружен в %1</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Open downloaded logbook file?</source>
        <translation>Открыть загруженный журнал?</translation>
    </message>
    <message>
        <source>The download could not be added to My dives: %1</source>
        <translation>Не удалось добавить загрузку в «Мои погружения»: %1</translation>
    </message>
    <message>
        <source>1 dive downloaded</source>
        <translation>Загружено погружений: 1</translation>
    </message>
    <message>
        <source>%1 dives downloaded</source>
        <translation>Загружено погружений: %1</translation>
    </message>
    <message>
        <source>none of them new</source>
        <translation>новых нет</translation>
    </message>
    <message>
        <source>%1 of them new</source>
        <translation>новых: %1</translation>
    </message>
    <message>
        <source>%1, %2. Open My dives?</source>
        <translation>%1, %2. Открыть «Мои погружения»?</translation>
    </message>
</context>
<context>
    <name>rq9::PrintActions</name>
    <message>
        <source>Print logbook</source>
        <translation>Печать журнала</translation>
    </message>
    <message>
        <source>The diver&apos;s name, printed on the summary page (may be left empty):</source>
        <translation>Имя дайвера для титульной страницы (можно оставить пустым):</translation>
    </message>
    <message>
        <source>Dive %1 could not be printed.</source>
        <translation>Не удалось напечатать погружение %1.</translation>
    </message>
    <message>
        <source>Printed dive %1</source>
        <translation>Погружение %1 напечатано</translation>
    </message>
    <message>
        <source>Printed dive %1 to %2</source>
        <translation>Погружение %1 напечатано в %2</translation>
    </message>
    <message>
        <source>Open a logbook first: File, Open Logbook...</source>
        <translation>Сначала откройте журнал: Файл, Открыть журнал...</translation>
    </message>
    <message>
        <source>%1 holds no dives.</source>
        <translation>В %1 нет погружений.</translation>
    </message>
    <message>
        <source>The logbook %1 could not be printed.</source>
        <translation>Не удалось напечатать журнал %1.</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>страниц: %1</translation>
    </message>
    <message>
        <source>Printed the logbook %1, %2</source>
        <translation>Журнал %1 напечатан, %2</translation>
    </message>
    <message>
        <source>Printed the logbook %1, %2, to %3</source>
        <translation>Журнал %1 напечатан, %2, в %3</translation>
    </message>
</context>
<context>
    <name>rq9::PrintedPages</name>
    <message>
        <source>weakening</source>
        <translation>слабеет</translation>
    </message>
    <message>
        <source>current limit</source>
        <translation>ограничение тока</translation>
    </message>
    <message>
        <source>Dive</source>
        <translation>Погружение</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Сенсор %1</translation>
    </message>
    <message>
        <source>Each cell&apos;s ratio to the others at 1.20 bar and more</source>
        <translation>Отношение каждого сенсора к остальным при 1,20 бар и выше</translation>
    </message>
    <message>
        <source>No dives</source>
        <translation>Нет погружений</translation>
    </message>
    <message>
        <source>No ratio: no dive has 6 samples at 1.20 bar or more</source>
        <translation>Отношения нет: ни в одном погружении нет 6 замеров при 1,20 бар и выше</translation>
    </message>
    <message>
        <source>Dive number</source>
        <translation>Номер погружения</translation>
    </message>
    <message>
        <source>Buddy</source>
        <translation>Напарник</translation>
    </message>
    <message>
        <source>Instructor</source>
        <translation>Инструктор</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Certification no.</source>
        <translation>№ сертификата</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Dive %1</source>
        <translation>Погружение %1</translation>
    </message>
    <message>
        <source>the file cannot be created there</source>
        <translation>файл нельзя создать в этом месте</translation>
    </message>
    <message>
        <source>Dive logbook</source>
        <translation>Журнал погружений</translation>
    </message>
    <message>
        <source>Diver: </source>
        <translation>Дайвер: </translation>
    </message>
    <message>
        <source>Dives from </source>
        <translation>Погружения: </translation>
    </message>
    <message>
        <source>Logbook: </source>
        <translation>Журнал: </translation>
    </message>
    <message>
        <source>Logbooks: </source>
        <translation>Журналы: </translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>Hours in closed circuit, by year</source>
        <translation>Часы на замкнутом цикле по годам</translation>
    </message>
    <message>
        <source>Dive logbook of </source>
        <translation>Журнал погружений: </translation>
    </message>
    <message>
        <source>Temperature %1 to %2 °C</source>
        <translation>Температура от %1 до %2 °C</translation>
    </message>
    <message>
        <source>Deepest ceiling %1 m at %2, a ceiling for %3</source>
        <translation>Наибольший потолок декомпрессии %1 м на %2, потолок держался %3</translation>
    </message>
    <message>
        <source>No deco ceiling</source>
        <translation>Потолка декомпрессии не было</translation>
    </message>
    <message>
        <source>Set points %1</source>
        <translation>Уставки %1</translation>
    </message>
    <message>
        <source>Gases %1</source>
        <translation>Газы %1</translation>
    </message>
    <message>
        <source>Alerts %1</source>
        <translation>Тревоги %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>No alerts</source>
        <translation>Тревог не было</translation>
    </message>
    <message>
        <source>Dive %1 — page %2 of %3</source>
        <translation>Погружение %1 — стр. %2 из %3</translation>
    </message>
    <message>
        <source>Summary — page %1 of %2</source>
        <translation>Сводка — стр. %1 из %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Gradient factors %1</source>
        <translation>Градиент-факторы %1</translation>
    </message>
    <message>
        <source>Gradient factors not recorded</source>
        <translation>Градиент-факторы не записаны</translation>
    </message>
    <message>
        <source>CC time %1, OC time %2</source>
        <translation>Время на замкнутом цикле %1, на открытом %2</translation>
    </message>
    <message>
        <source>, gauge time %1</source>
        <translation>, в режиме глубиномера %1</translation>
    </message>
    <message>
        <source>, mode %1 time %2</source>
        <translation>, в режиме %1 — %2</translation>
    </message>
    <message>
        <source>Cells not judged: no closed-circuit time</source>
        <translation>Сенсоры не оценены: нет времени на замкнутом цикле</translation>
    </message>
    <message>
        <source>Cells ok</source>
        <translation>Сенсоры в норме</translation>
    </message>
</context>
<context>
    <name>rq9::ReadOut</name>
    <message>
        <source>cell %1 %2</source>
        <translation>сенсор %1 %2</translation>
    </message>
    <message>
        <source>marked: %1</source>
        <translation>метка: %1</translation>
    </message>
    <message>
        <source>depth</source>
        <translation>глубина</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>потолок</translation>
    </message>
    <message>
        <source>temp</source>
        <translation>темп.</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>уставка</translation>
    </message>
    <message>
        <source>cells</source>
        <translation>сенс.</translation>
    </message>
    <message>
        <source>NDL</source>
        <translation>NDL</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>alert</source>
        <translation>тревога</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>газ</translation>
    </message>
    <message>
        <source>OC mode</source>
        <translation>режим OC</translation>
    </message>
    <message>
        <source>CCR mode</source>
        <translation>режим CCR</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>глубиномер</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>режим %1</translation>
    </message>
</context>
<context>
    <name>rq9::SaveRefusal</name>
    <message>
        <source>Choose a file name.</source>
        <translation>Выберите имя файла.</translation>
    </message>
    <message>
        <source>%1 is a folder: choose a file name in it.</source>
        <translation>%1 — папка: выберите имя файла в ней.</translation>
    </message>
    <message>
        <source>That is your logbook %1: choose another name.</source>
        <translation>Это ваш журнал %1: выберите другое имя.</translation>
    </message>
    <message>
        <source>%1 is your logbook %2 by another name: choose another name.</source>
        <translation>%1 — это ваш журнал %2 под другим именем: выберите другое имя.</translation>
    </message>
    <message>
        <source>%1 is another logbook: choose another name, so that its dives are kept.</source>
        <translation>%1 — другой журнал: выберите другое имя, чтобы его погружения сохранились.</translation>
    </message>
    <message>
        <source>%1 is a .bin file, where logbooks and firmware are kept: choose another name.</source>
        <translation>%1 — файл .bin, в таких хранятся журналы и прошивки: выберите другое имя.</translation>
    </message>
    <message>
        <source>%1 is read-only: choose another name or another folder.</source>
        <translation>%1 доступен только для чтения: выберите другое имя или папку.</translation>
    </message>
</context>
<context>
    <name>rq9::StatusLine</name>
    <message>
        <source>Dive %1   %2   %3 m   %4 min</source>
        <translation>Погружение %1   %2   %3 м   %4 мин</translation>
    </message>
    <message>
        <source>Exported dive %1 to %2</source>
        <translation>Погружение %1 экспортировано в %2</translation>
    </message>
    <message>
        <source>Exported %1 dives to %2</source>
        <translation>Экспортировано погружений: %1, в %2</translation>
    </message>
    <message>
        <source>%1   from %2</source>
        <translation>%1   из %2</translation>
    </message>
</context>
<context>
    <name>rq9::TransferDialog</name>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>rq9::TransferTexts</name>
    <message>
        <source>Checking...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ОШИБКА!</translation>
    </message>
    <message>
        <source>Switch RQ9 to Up/Download mode 
 and connect it to USB-port</source>
        <translation>Переведите RQ9 в режим Up/Download
 и подключите его к порту USB</translation>
    </message>
    <message>
        <source>ATTENTION: Do not stop the program
 do not disconnect RQ9</source>
        <translation>ВНИМАНИЕ: не закрывайте программу
 и не отключайте RQ9</translation>
    </message>
    <message>
        <source>Disconnect USB cable and press
 two RQ9 buttons </source>
        <translation>Отключите кабель USB и нажмите
 обе кнопки RQ9 </translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Could not write the logbook file</source>
        <translation>Не удалось записать журнал</translation>
    </message>
    <message>
        <source>Select file to load...</source>
        <translation>Выберите файл прошивки...</translation>
    </message>
    <message>
        <source>Start Upload</source>
        <translation>Начать прошивку</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Прошивка...</translation>
    </message>
    <message>
        <source>Not loaded: the file is empty</source>
        <translation>Не загружен: файл пуст</translation>
    </message>
    <message>
        <source>Not loaded: the file is longer than
 245,758 bytes</source>
        <translation>Не загружен: файл длиннее
 245 758 байт</translation>
    </message>
    <message>
        <source>Not loaded: the file cannot be read</source>
        <translation>Не загружен: файл не читается</translation>
    </message>
</context>
<context>
    <name>rq9::Translations</name>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
</context>
</TS>
