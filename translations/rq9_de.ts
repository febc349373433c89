<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>rq9::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>RQ9 manager ver. %1</source>
        <translation>RQ9 manager Version %1</translation>
    </message>
    <message>
        <source>Open %1 in the web browser</source>
        <translation>%1 im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Dive logbook manager for the Tessaron RQ9 rebreather</source>
        <translation>Tauchlogbuch für das Kreislaufgerät Tessaron RQ9</translation>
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
        <translation>Zelle %1 %2: </translation>
    </message>
    <message>
        <source>ratio %1 at 1.20 bar and more, </source>
        <translation>Verhältnis %1 ab 1,20 bar, </translation>
    </message>
    <message>
        <source>no ratio, </source>
        <translation>kein Verhältnis, </translation>
    </message>
    <message>
        <source>highest %1 bar, </source>
        <translation>höchstens %1 bar, </translation>
    </message>
    <message>
        <source>%1 samples counted.</source>
        <translation>%1 Messwerte gezählt.</translation>
    </message>
    <message>
        <source>No dives: open a logbook first.</source>
        <translation>Keine Tauchgänge: zuerst ein Logbuch öffnen.</translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation>%1 Tauchgänge</translation>
    </message>
    <message>
        <source>, every cell ok or without data.</source>
        <translation>, alle Zellen in Ordnung oder ohne Daten.</translation>
    </message>
    <message>
        <source>. Not ok: </source>
        <translation>. Nicht in Ordnung: </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>
Double-click a dive to see its graph, with the curve of the cell clicked.</source>
        <translation>
Doppelklick auf einen Tauchgang zeigt sein Profil mit der Kurve der angeklickten Zelle.</translation>
    </message>
    <message>
        <source>Cell health</source>
        <translation>Zellenzustand</translation>
    </message>
    <message>
        <source>Dive</source>
        <translation>Tauchgang</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Cell 1</source>
        <translation>Zelle 1</translation>
    </message>
    <message>
        <source>Cell 2</source>
        <translation>Zelle 2</translation>
    </message>
    <message>
        <source>Cell 3</source>
        <translation>Zelle 3</translation>
    </message>
    <message>
        <source>dive %1 cell %2 %3</source>
        <translation>Tauchgang %1 Zelle %2 %3</translation>
    </message>
</context>
<context>
    <name>rq9::CellVerdict</name>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>current-limited</source>
        <translation>strombegrenzt</translation>
    </message>
    <message>
        <source>diverging</source>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>weakening</source>
        <translation>schwächer werdend</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
</context>
<context>
    <name>rq9::ExportActions</name>
    <message>
        <source>UDDF dive log (*.uddf)</source>
        <translation>UDDF-Tauchlogbuch (*.uddf)</translation>
    </message>
    <message>
        <source>Subsurface dive log (*.ssrf *.xml)</source>
        <translation>Subsurface-Tauchlogbuch (*.ssrf *.xml)</translation>
    </message>
    <message>
        <source>Export dive to UDDF...</source>
        <translation>Tauchgang als UDDF exportieren...</translation>
    </message>
    <message>
        <source>Export all dives to UDDF...</source>
        <translation>Alle Tauchgänge als UDDF exportieren...</translation>
    </message>
    <message>
        <source>Export dive to Subsurface...</source>
        <translation>Tauchgang für Subsurface exportieren...</translation>
    </message>
    <message>
        <source>Export all dives to Subsurface...</source>
        <translation>Alle Tauchgänge für Subsurface exportieren...</translation>
    </message>
    <message>
        <source>Export dive to CSV...</source>
        <translation>Tauchgang als CSV exportieren...</translation>
    </message>
    <message>
        <source>CSV profile (*.csv)</source>
        <translation>CSV-Profil (*.csv)</translation>
    </message>
    <message>
        <source>Cannot create the file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG picture (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved the graph of dive %1 to %2</source>
        <translation>Profil von Tauchgang %1 gespeichert in %2</translation>
    </message>
    <message>
        <source>Open a logbook with dives first.</source>
        <translation>Zuerst ein Logbuch mit Tauchgängen öffnen.</translation>
    </message>
</context>
<context>
    <name>rq9::FirmwareUploadDialog</name>
    <message>
        <source>UpLoad Soft</source>
        <translation>Firmware hochladen</translation>
    </message>
    <message>
        <source>From file :</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Load file...</source>
        <translation>Datei laden...</translation>
    </message>
    <message>
        <source>Software File (*.bin)</source>
        <translation>Firmware-Datei (*.bin)</translation>
    </message>
</context>
<context>
    <name>rq9::GraphLegend</name>
    <message>
        <source>Depth (m)</source>
        <translation>Tiefe (m)</translation>
    </message>
    <message>
        <source>Temp (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>Deco Ceiling (m)</source>
        <translation>Deko-Ceiling (m)</translation>
    </message>
    <message>
        <source>Cell 1 (bar)</source>
        <translation>Zelle 1 (bar)</translation>
    </message>
    <message>
        <source>Cell 2 (bar)</source>
        <translation>Zelle 2 (bar)</translation>
    </message>
    <message>
        <source>Cell 3 (bar)</source>
        <translation>Zelle 3 (bar)</translation>
    </message>
    <message>
        <source>Set Point (bar)</source>
        <translation>Setpoint (bar)</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Gas change</source>
        <translation>Gaswechsel</translation>
    </message>
    <message>
        <source>Mode change</source>
        <translation>Moduswechsel</translation>
    </message>
</context>
<context>
    <name>rq9::GraphPage</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous dive (Alt+Left or Page Up)</source>
        <translation>Vorheriger Tauchgang (Alt+Links oder Bild auf)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next dive (Alt+Right or Page Down)</source>
        <translation>Nächster Tauchgang (Alt+Rechts oder Bild ab)</translation>
    </message>
    <message>
        <source>Export data...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Export data to ext. file..</source>
        <translation>Daten in eine Textdatei exportieren...</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Deco Ceiling</source>
        <translation>Deko-Ceiling</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Set Point</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>Cell 1</source>
        <translation>Zelle 1</translation>
    </message>
    <message>
        <source>Cell 2</source>
        <translation>Zelle 2</translation>
    </message>
    <message>
        <source>Cell 3</source>
        <translation>Zelle 3</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Whole dive</source>
        <translation>Ganzer Tauchgang</translation>
    </message>
    <message>
        <source>Previous dive</source>
        <translation>Vorheriger Tauchgang</translation>
    </message>
    <message>
        <source>Next dive</source>
        <translation>Nächster Tauchgang</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>rq9::GridHeader</name>
    <message>
        <source>№</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source> Dive Start Time   </source>
        <translation> Beginn des Tauchgangs </translation>
    </message>
    <message>
        <source>Maximum Depth, m</source>
        <translation>Maximaltiefe, m</translation>
    </message>
    <message>
        <source>  Dive Time, min  </source>
        <translation>  Tauchzeit, min  </translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>CNS, %</source>
        <translation>CNS, %</translation>
    </message>
    <message>
        <source>Air Pressure, mBar</source>
        <translation>Luftdruck, mbar</translation>
    </message>
    <message>
        <source>        Warning Flags                </source>
        <translation>        Warnungen                </translation>
    </message>
    <message>
        <source>Average Depth, m </source>
        <translation>Mittlere Tiefe, m </translation>
    </message>
    <message>
        <source>   Dive time       </source>
        <translation>   Tauchzeit       </translation>
    </message>
    <message>
        <source>   Depth, m       </source>
        <translation>   Tiefe, m       </translation>
    </message>
    <message>
        <source> Deco Ceil        </source>
        <translation> Deko-Ceiling        </translation>
    </message>
    <message>
        <source> Gas O2/He   </source>
        <translation> Gas O2/He   </translation>
    </message>
    <message>
        <source>      Mode        </source>
        <translation>      Modus        </translation>
    </message>
    <message>
        <source>           РО2         </source>
        <translation>           pO2         </translation>
    </message>
    <message>
        <source>   SetPoint       </source>
        <translation>   Setpoint       </translation>
    </message>
    <message>
        <source>    Temp, C&apos;      </source>
        <translation>    Temp., °C      </translation>
    </message>
    <message>
        <source>   Warning Flags  </source>
        <translation>   Warnungen  </translation>
    </message>
</context>
<context>
    <name>rq9::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes when RQ9 manager starts again.</source>
        <translation>Die Sprache wechselt beim nächsten Start von RQ9 manager.</translation>
    </message>
</context>
<context>
    <name>rq9::LogbookDownloadDialog</name>
    <message>
        <source>Downloading logbook</source>
        <translation>Logbuch herunterladen</translation>
    </message>
    <message>
        <source>Save file path:</source>
        <translation>Speichern:</translation>
    </message>
    <message>
        <source>Save logbook to...</source>
        <translation>Logbuch speichern unter...</translation>
    </message>
    <message>
        <source>Logbook Binary File (*.bin)</source>
        <translation>Logbuch-Datei (*.bin)</translation>
    </message>
</context>
<context>
    <name>rq9::LogbookImage</name>
    <message>
        <source>%1 is a folder; a logbook image is a file of %2 bytes</source>
        <translation>%1 ist ein Ordner; ein Logbuch ist eine Datei von %2 Bytes</translation>
    </message>
    <message>
        <source>%1 is %2 bytes; a logbook image is %3 bytes</source>
        <translation>%1 hat %2 Bytes; ein Logbuch hat %3 Bytes</translation>
    </message>
</context>
<context>
    <name>rq9::LogbookTotalsDialog</name>
    <message>
        <source>Logbook totals</source>
        <translation>Logbuch-Summen</translation>
    </message>
    <message>
        <source>dives</source>
        <translation>Tauchgänge</translation>
    </message>
    <message>
        <source>dive time</source>
        <translation>Tauchzeit</translation>
    </message>
    <message>
        <source>CC time</source>
        <translation>Zeit im geschlossenen Kreislauf (CCR)</translation>
    </message>
    <message>
        <source>OC time</source>
        <translation>Zeit im offenen Kreislauf (OC)</translation>
    </message>
    <message>
        <source>gauge time</source>
        <translation>Zeit im Gauge-Modus</translation>
    </message>
    <message>
        <source>deepest dive</source>
        <translation>tiefster Tauchgang</translation>
    </message>
    <message>
        <source>longest dive</source>
        <translation>längster Tauchgang</translation>
    </message>
    <message>
        <source>gas not recorded</source>
        <translation>Gas nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>mode %1 time</source>
        <translation>Zeit in Modus %1</translation>
    </message>
    <message>
        <source>dives in %1</source>
        <translation>Tauchgänge %1</translation>
    </message>
    <message>
        <source>CC time in %1</source>
        <translation>CCR-Zeit %1</translation>
    </message>
    <message>
        <source>dives %1 m</source>
        <translation>Tauchgänge %1 m</translation>
    </message>
    <message>
        <source>gas %1</source>
        <translation>Gas %1</translation>
    </message>
    <message>
        <source>alert %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Logbooks counted (a dive that several hold counts once):</source>
        <translation>Gezählte Logbücher (ein Tauchgang in mehreren zählt einmal):</translation>
    </message>
    <message>
        <source>Add logbooks...</source>
        <translation>Logbücher hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hours in closed circuit, year by year:</source>
        <translation>Stunden im geschlossenen Kreislauf, Jahr für Jahr:</translation>
    </message>
    <message>
        <source>Add logbooks</source>
        <translation>Logbücher hinzufügen</translation>
    </message>
    <message>
        <source>Logbook Binary File (*.bin)</source>
        <translation>Logbuch-Datei (*.bin)</translation>
    </message>
    <message>
        <source>%1 is counted already.</source>
        <translation>%1 ist bereits gezählt.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The open logbook</source>
        <translation>Das geöffnete Logbuch</translation>
    </message>
    <message>
        <source>No logbook: open one, or add logbooks.</source>
        <translation>Kein Logbuch: eines öffnen oder Logbücher hinzufügen.</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>%1 dive</source>
        <translation>%1 Tauchgang</translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation>%1 Tauchgänge</translation>
    </message>
    <message>
        <source>%1 logbook</source>
        <translation>%1 Logbuch</translation>
    </message>
    <message>
        <source>%1 logbooks</source>
        <translation>%1 Logbüchern</translation>
    </message>
</context>
<context>
    <name>rq9::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open Logbook...</source>
        <translation>Logbuch öffnen...</translation>
    </message>
    <message>
        <source>Recent logbooks</source>
        <translation>Zuletzt geöffnete Logbücher</translation>
    </message>
    <message>
        <source>Save graph as picture...</source>
        <translation>Profil als Bild speichern...</translation>
    </message>
    <message>
        <source>Print dive...</source>
        <translation>Tauchgang drucken...</translation>
    </message>
    <message>
        <source>Print logbook...</source>
        <translation>Logbuch drucken...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Download logbook...</source>
        <translation>Logbuch herunterladen...</translation>
    </message>
    <message>
        <source>Download configuration...</source>
        <translation>Konfiguration herunterladen...</translation>
    </message>
    <message>
        <source>Logbook totals...</source>
        <translation>Logbuch-Summen...</translation>
    </message>
    <message>
        <source>Cell health...</source>
        <translation>Zellenzustand...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über RQ9 manager</translation>
    </message>
    <message>
        <source>Open logbook</source>
        <translation>Logbuch öffnen</translation>
    </message>
    <message>
        <source>Download logbook</source>
        <translation>Logbuch laden</translation>
    </message>
    <message>
        <source>DonwLoad logbook</source>
        <translation>Logbuch vom RQ9 herunterladen</translation>
    </message>
    <message>
        <source>Upload firmware</source>
        <translation>Firmware laden</translation>
    </message>
    <message>
        <source>Upload soft</source>
        <translation>Firmware auf den RQ9 hochladen</translation>
    </message>
    <message>
        <source>Dives Table</source>
        <translation>Tauchgänge</translation>
    </message>
    <message>
        <source>Dive Graph</source>
        <translation>Tauchprofil</translation>
    </message>
    <message>
        <source>Dive profile</source>
        <translation>Profildaten</translation>
    </message>
    <message>
        <source>Logbook Binary File (*.bin)</source>
        <translation>Logbuch-Datei (*.bin)</translation>
    </message>
    <message>
        <source>The logbook %1 is not there.%2</source>
        <translation>Das Logbuch %1 ist nicht vorhanden.%2</translation>
    </message>
    <message>
        <source> It is taken off the recent logbooks.</source>
        <translation> Es wird aus der Liste der zuletzt geöffneten Logbücher entfernt.</translation>
    </message>
    <message>
        <source>%1 holds no dives.</source>
        <translation>%1 enthält keine Tauchgänge.</translation>
    </message>
    <message>
        <source>%1: %2 dive</source>
        <translation>%1: %2 Tauchgang</translation>
    </message>
    <message>
        <source>%1: %2 dives</source>
        <translation>%1: %2 Tauchgänge</translation>
    </message>
    <message>
        <source>Select a dive first: double-click its row in the dives table.</source>
        <translation>Zuerst einen Tauchgang wählen: Doppelklick auf seine Zeile in der Tauchgangstabelle.</translation>
    </message>
    <message>
        <source>My dives</source>
        <translation>Meine Tauchgänge</translation>
    </message>
    <message>
        <source>1 download</source>
        <translation>1 Download</translation>
    </message>
    <message>
        <source>%1 downloads</source>
        <translation>%1 Downloads</translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation>1 Tauchgang</translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation>%1 Tauchgänge</translation>
    </message>
    <message>
        <source>My dives — %1, %2</source>
        <translation>Meine Tauchgänge — %1, %2</translation>
    </message>
    <message>
        <source>My dives: %1, %2</source>
        <translation>Meine Tauchgänge: %1, %2</translation>
    </message>
</context>
<context>
    <name>rq9::MyDivesActions</name>
    <message>
        <source>My dives</source>
        <translation>Meine Tauchgänge</translation>
    </message>
    <message>
        <source>Add to My dives...</source>
        <translation>Zu „Meine Tauchgänge“ hinzufügen...</translation>
    </message>
    <message>
        <source>Add folder to My dives...</source>
        <translation>Ordner zu „Meine Tauchgänge“ hinzufügen...</translation>
    </message>
    <message>
        <source>My dives folder...</source>
        <translation>Ordner für „Meine Tauchgänge“...</translation>
    </message>
    <message>
        <source>Open My dives folder</source>
        <translation>Ordner „Meine Tauchgänge“ öffnen</translation>
    </message>
    <message>
        <source>My dives folder</source>
        <translation>Ordner für „Meine Tauchgänge“</translation>
    </message>
    <message>
        <source>My dives are kept in %1</source>
        <translation>„Meine Tauchgänge“ liegen in %1</translation>
    </message>
    <message>
        <source>The folder %1 could not be shown.</source>
        <translation>Der Ordner %1 konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Add to My dives</source>
        <translation>Zu „Meine Tauchgänge“ hinzufügen</translation>
    </message>
    <message>
        <source>Logbook Binary File (*.bin);;All files (*)</source>
        <translation>Logbuch-Binärdatei (*.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add folder to My dives</source>
        <translation>Ordner zu „Meine Tauchgänge“ hinzufügen</translation>
    </message>
    <message>
        <source>These files are not logbook images (a logbook image is 307,200 bytes) and were left out of My dives:
%1</source>
        <translation>Diese Dateien sind keine Logbuch-Abbilder (ein Logbuch-Abbild hat 307.200 Bytes) und wurden nicht zu „Meine Tauchgänge“ hinzugefügt:
%1</translation>
    </message>
    <message>
        <source>Added %1 of %2 logbook images to My dives</source>
        <translation>%1 von %2 Logbuch-Abbildern zu „Meine Tauchgänge“ hinzugefügt</translation>
    </message>
    <message>
        <source>Downloaded the logbook to %1</source>
        <translation>Logbuch heruntergeladen nach %1</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Open downloaded logbook file?</source>
        <translation>Heruntergeladenes Logbuch öffnen?</translation>
    </message>
    <message>
        <source>The download could not be added to My dives: %1</source>
        <translation>Der Download konnte nicht zu „Meine Tauchgänge“ hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>1 dive downloaded</source>
        <translation>1 Tauchgang heruntergeladen</translation>
    </message>
    <message>
        <source>%1 dives downloaded</source>
        <translation>%1 Tauchgänge heruntergeladen</translation>
    </message>
    <message>
        <source>none of them new</source>
        <translation>keiner davon neu</translation>
    </message>
    <message>
        <source>%1 of them new</source>
        <translation>davon %1 neu</translation>
    </message>
    <message>
        <source>%1, %2. Open My dives?</source>
        <translation>%1, %2. „Meine Tauchgänge“ öffnen?</translation>
    </message>
</context>
<context>
    <name>rq9::PrintActions</name>
    <message>
        <source>Print logbook</source>
        <translation>Logbuch drucken</translation>
    </message>
    <message>
        <source>The diver&apos;s name, printed on the summary page (may be left empty):</source>
        <translation>Name des Tauchers für die Übersichtsseite (darf leer bleiben):</translation>
    </message>
    <message>
        <source>Dive %1 could not be printed.</source>
        <translation>Tauchgang %1 konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Printed dive %1</source>
        <translation>Tauchgang %1 gedruckt</translation>
    </message>
    <message>
        <source>Printed dive %1 to %2</source>
        <translation>Tauchgang %1 gedruckt in %2</translation>
    </message>
    <message>
        <source>Open a logbook first: File, Open Logbook...</source>
        <translation>Zuerst ein Logbuch öffnen: Datei, Logbuch öffnen...</translation>
    </message>
    <message>
        <source>%1 holds no dives.</source>
        <translation>%1 enthält keine Tauchgänge.</translation>
    </message>
    <message>
        <source>The logbook %1 could not be printed.</source>
        <translation>Das Logbuch %1 konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>Printed the logbook %1, %2</source>
        <translation>Logbuch %1 gedruckt, %2</translation>
    </message>
    <message>
        <source>Printed the logbook %1, %2, to %3</source>
        <translation>Logbuch %1 gedruckt, %2, in %3</translation>
    </message>
</context>
<context>
    <name>rq9::PrintedPages</name>
    <message>
        <source>weakening</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>current limit</source>
        <translation>Strombegrenzung</translation>
    </message>
    <message>
        <source>Dive</source>
        <translation>Tauchgang</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>Zelle %1</translation>
    </message>
    <message>
        <source>Each cell&apos;s ratio to the others at 1.20 bar and more</source>
        <translation>Verhältnis jeder Zelle zu den anderen ab 1,20 bar</translation>
    </message>
    <message>
        <source>No dives</source>
        <translation>Keine Tauchgänge</translation>
    </message>
    <message>
        <source>No ratio: no dive has 6 samples at 1.20 bar or more</source>
        <translation>Kein Verhältnis: kein Tauchgang hat 6 Messwerte ab 1,20 bar</translation>
    </message>
    <message>
        <source>Dive number</source>
        <translation>Tauchgang Nr.</translation>
    </message>
    <message>
        <source>Buddy</source>
        <translation>Buddy</translation>
    </message>
    <message>
        <source>Instructor</source>
        <translation>Tauchlehrer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Certification no.</source>
        <translation>Brevet-Nr.</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Dive %1</source>
        <translation>Tauchgang %1</translation>
    </message>
    <message>
        <source>the file cannot be created there</source>
        <translation>die Datei kann dort nicht angelegt werden</translation>
    </message>
    <message>
        <source>Dive logbook</source>
        <translation>Tauchlogbuch</translation>
    </message>
    <message>
        <source>Diver: </source>
        <translation>Taucher: </translation>
    </message>
    <message>
        <source>Dives from </source>
        <translation>Tauchgänge von </translation>
    </message>
    <message>
        <source>Logbook: </source>
        <translation>Logbuch: </translation>
    </message>
    <message>
        <source>Logbooks: </source>
        <translation>Logbücher: </translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Hours in closed circuit, by year</source>
        <translation>Stunden im geschlossenen Kreislauf, nach Jahr</translation>
    </message>
    <message>
        <source>Dive logbook of </source>
        <translation>Tauchlogbuch von </translation>
    </message>
    <message>
        <source>Temperature %1 to %2 °C</source>
        <translation>Temperatur %1 bis %2 °C</translation>
    </message>
    <message>
        <source>Deepest ceiling %1 m at %2, a ceiling for %3</source>
        <translation>Tiefstes Deko-Ceiling %1 m bei %2, Deko-Ceiling während %3</translation>
    </message>
    <message>
        <source>No deco ceiling</source>
        <translation>Kein Deko-Ceiling</translation>
    </message>
    <message>
        <source>Set points %1</source>
        <translation>Setpoints %1</translation>
    </message>
    <message>
        <source>Gases %1</source>
        <translation>Gase %1</translation>
    </message>
    <message>
        <source>Alerts %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>No alerts</source>
        <translation>Keine Alarme</translation>
    </message>
    <message>
        <source>Dive %1 — page %2 of %3</source>
        <translation>Tauchgang %1 — Seite %2 von %3</translation>
    </message>
    <message>
        <source>Summary — page %1 of %2</source>
        <translation>Übersicht — Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Gradient factors %1</source>
        <translation>Gradientenfaktoren %1</translation>
    </message>
    <message>
        <source>Gradient factors not recorded</source>
        <translation>Gradientenfaktoren nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>CC time %1, OC time %2</source>
        <translation>CCR-Zeit %1, OC-Zeit %2</translation>
    </message>
    <message>
        <source>, gauge time %1</source>
        <translation>, Gauge-Zeit %1</translation>
    </message>
    <message>
        <source>, mode %1 time %2</source>
        <translation>, Zeit in Modus %1 %2</translation>
    </message>
    <message>
        <source>Cells not judged: no closed-circuit time</source>
        <translation>Zellen nicht beurteilt: keine Zeit im geschlossenen Kreislauf</translation>
    </message>
    <message>
        <source>Cells ok</source>
        <translation>Zellen ok</translation>
    </message>
</context>
<context>
    <name>rq9::ReadOut</name>
    <message>
        <source>cell %1 %2</source>
        <translation>Zelle %1 %2</translation>
    </message>
    <message>
        <source>marked: %1</source>
        <translation>markiert: %1</translation>
    </message>
    <message>
        <source>depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>Deko-Ceiling</translation>
    </message>
    <message>
        <source>temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>Setpoint</translation>
    </message>
    <message>
        <source>cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>NDL</source>
        <translation>Nullzeit</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>TTS</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>alert</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>OC mode</source>
        <translation>OC-Modus</translation>
    </message>
    <message>
        <source>CCR mode</source>
        <translation>CCR-Modus</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Gauge-Modus</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>Modus %1</translation>
    </message>
</context>
<context>
    <name>rq9::SaveRefusal</name>
    <message>
        <source>Choose a file name.</source>
        <translation>Einen Dateinamen wählen.</translation>
    </message>
    <message>
        <source>%1 is a folder: choose a file name in it.</source>
        <translation>%1 ist ein Ordner: einen Dateinamen darin wählen.</translation>
    </message>
    <message>
        <source>That is your logbook %1: choose another name.</source>
        <translation>Das ist Ihr Logbuch %1: einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>%1 is your logbook %2 by another name: choose another name.</source>
        <translation>%1 ist Ihr Logbuch %2 unter anderem Namen: einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>%1 is another logbook: choose another name, so that its dives are kept.</source>
        <translation>%1 ist ein anderes Logbuch: einen anderen Namen wählen, damit seine Tauchgänge erhalten bleiben.</translation>
    </message>
    <message>
        <source>%1 is a .bin file, where logbooks and firmware are kept: choose another name.</source>
        <translation>%1 ist eine .bin-Datei, in der Logbücher und Firmware liegen: einen anderen Namen wählen.</translation>
    </message>
    <message>
        <source>%1 is read-only: choose another name or another folder.</source>
        <translation>%1 ist schreibgeschützt: einen anderen Namen oder Ordner wählen.</translation>
    </message>
</context>
<context>
    <name>rq9::StatusLine</name>
    <message>
        <source>Dive %1   %2   %3 m   %4 min</source>
        <translation>Tauchgang %1   %2   %3 m   %4 min</translation>
    </message>
    <message>
        <source>Exported dive %1 to %2</source>
        <translation>Tauchgang %1 exportiert nach %2</translation>
    </message>
    <message>
        <source>Exported %1 dives to %2</source>
        <translation>%1 Tauchgänge exportiert nach %2</translation>
    </message>
    <message>
        <source>%1   from %2</source>
        <translation>%1   aus %2</translation>
    </message>
</context>
<context>
    <name>rq9::TransferDialog</name>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>rq9::TransferTexts</name>
    <message>
        <source>Checking...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>FEHLER!</translation>
    </message>
    <message>
        <source>Switch RQ9 to Up/Download mode 
 and connect it to USB-port</source>
        <translation>RQ9 in den Up/Download-Modus schalten
 und mit dem USB-Anschluss verbinden</translation>
    </message>
    <message>
        <source>ATTENTION: Do not stop the program
 do not disconnect RQ9</source>
        <translation>ACHTUNG: Programm nicht beenden,
 RQ9 nicht abziehen</translation>
    </message>
    <message>
        <source>Disconnect USB cable and press
 two RQ9 buttons </source>
        <translation>USB-Kabel abziehen und
 beide Tasten des RQ9 drücken </translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Could not write the logbook file</source>
        <translation>Logbuch-Datei nicht schreibbar</translation>
    </message>
    <message>
        <source>Select file to load...</source>
        <translation>Firmware-Datei wählen...</translation>
    </message>
    <message>
        <source>Start Upload</source>
        <translation>Hochladen starten</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
    <message>
        <source>Not loaded: the file is empty</source>
        <translation>Nicht geladen: die Datei ist leer</translation>
    </message>
    <message>
        <source>Not loaded: the file is longer than
 245,758 bytes</source>
        <translation>Nicht geladen: die Datei ist länger
 als 245.758 Bytes</translation>
    </message>
    <message>
        <source>Not loaded: the file cannot be read</source>
        <translation>Nicht geladen: Datei nicht lesbar</translation>
    </message>
</context>
<context>
    <name>rq9::Translations</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
</TS>
