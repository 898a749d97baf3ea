<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the name of a writing system or region, %2 the code page&apos;s name, such as Windows-1250.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>SCORM package</source>
        <translation>SCORM-Paket</translation>
    </message>
    <message>
        <source>Moodle quiz</source>
        <translation>Moodle-Test</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Webseiten (*.html *.htm)</translation>
    </message>
    <message>
        <source>SCORM packages (*.zip)</source>
        <translation>SCORM-Pakete (*.zip)</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Moodle-XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>H5P files (*.h5p)</source>
        <translation>H5P-Dateien (*.h5p)</translation>
    </message>
    <message>
        <source>The picture of the question cannot be decoded</source>
        <translation>Das Bild der Aufgabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The picture of the question is too large to export</source>
        <translation>Das Bild der Aufgabe ist zu groß für den Export</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be drawn</source>
        <translation>Die Zeichenfläche der Aufgabe (%1 x %2 Pixel) kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1</source>
        <translation>Das Bild kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Correct answers give +1 point. Incorrect answers give -1 point. The lowest possible score is 0.</source>
        <translation>Richtige Antworten geben +1 Punkt. Falsche Antworten geben -1 Punkt. Die niedrigste mögliche Punktzahl ist 0.</translation>
    </message>
    <message>
        <source>Word {num} of {total}.</source>
        <translation>Wort {num} von {total}.</translation>
    </message>
    <message>
        <source>Placed in box {num}.</source>
        <translation>In Feld {num} gelegt.</translation>
    </message>
    <message>
        <source>Box {num} of {total}.</source>
        <translation>Feld {num} von {total}.</translation>
    </message>
    <message>
        <source>In no box.</source>
        <translation>In keinem Feld.</translation>
    </message>
    <message>
        <source>Show tip.</source>
        <translation>Tipp zeigen.</translation>
    </message>
    <message>
        <source>Tip available</source>
        <translation>Tipp verfügbar</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>You got :num out of :total points</source>
        <translation>Du hast :num von :total Punkten erreicht</translation>
    </message>
    <message>
        <source>Show score explanation</source>
        <translation>Erklärung der Punktzahl zeigen</translation>
    </message>
    <message>
        <source>Check the answers. The responses will be marked as correct, incorrect, or unanswered.</source>
        <translation>Antworten überprüfen. Die Antworten werden als richtig, falsch oder unbeantwortet markiert.</translation>
    </message>
    <message>
        <source>Retry the task. Reset all responses and start the task over again.</source>
        <translation>Aufgabe wiederholen. Alle Antworten werden zurückgesetzt und die Aufgabe beginnt von vorn.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>There is no question to export</source>
        <translation>Es gibt keine Aufgabe zum Exportieren</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>The page template %1 is missing</source>
        <translation>Die Seitenvorlage %1 fehlt</translation>
    </message>
    <message>
        <source>Words for box %1</source>
        <translation>Wörter für Feld %1</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be shown</source>
        <translation>Die Zeichenfläche der Aufgabe (%1 x %2 Pixel) kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Boxes answered</source>
        <translation>Beantwortete Felder</translation>
    </message>
    <message>
        <source>Label the diagram using the following words:</source>
        <translation>Beschrifte die Abbildung mit den folgenden Wörtern:</translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation>Bild der Aufgabe</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language code (BCP 47) of this translation</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Feld %1 von %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Drag each word onto the box where it belongs.</source>
        <translation>Ziehe jedes Wort in das Feld, in das es gehört.</translation>
    </message>
    <message>
        <source>Your answer is correct.</source>
        <translation>Deine Antwort ist richtig.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Deine Antwort ist teilweise richtig.</translation>
    </message>
    <message>
        <source>Your answer is incorrect.</source>
        <translation>Deine Antwort ist falsch.</translation>
    </message>
    <message>
        <source>The lesson holds no question to export</source>
        <translation>Die Lektion enthält keine Aufgabe, die exportiert werden könnte</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Aufgabe %1 von %2, %3: %4</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Vorherige Aufgabe</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Question: @current of @total questions</source>
        <translation>Aufgabe: @current von @total</translation>
    </message>
    <message>
        <source>Question %d of %total</source>
        <translation>Aufgabe %d von %total</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Question @current of @total</source>
        <translation>Aufgabe @current von @total</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>Unbeantwortet</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Current question</source>
        <translation>Aktuelle Aufgabe</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Choose question to display</source>
        <translation>Anzuzeigende Aufgabe wählen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Your result:</source>
        <translation>Dein Ergebnis:</translation>
    </message>
    <message>
        <source>You got @finals out of @totals points</source>
        <translation>Du hast @finals von @totals Punkten erreicht</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Skip video</source>
        <translation>Video überspringen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <translation>Aufgabe %1, %2: %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>%1 of %2 boxes filled</source>
        <translation>%1 von %2 Feldern ausgefüllt</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Boxes answered in the lesson</source>
        <translation>Beantwortete Felder der Lektion</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>%1 wird exportiert …</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Save the question for a web browser or a learning platform</source>
        <translation>Die Aufgabe für einen Webbrowser oder eine Lernplattform speichern</translation>
    </message>
    <message>
        <source>&amp;Web page…</source>
        <translation>&amp;Webseite …</translation>
    </message>
    <message>
        <source>A web page that answers the question in any browser, offline</source>
        <translation>Eine Webseite, auf der die Aufgabe in jedem Browser gelöst wird, auch offline</translation>
    </message>
    <message>
        <source>&amp;SCORM package…</source>
        <translation>&amp;SCORM-Paket …</translation>
    </message>
    <message>
        <source>A SCORM 1.2 package that reports the score to a learning platform</source>
        <translation>Ein SCORM-1.2-Paket, das die Punktzahl an eine Lernplattform meldet</translation>
    </message>
    <message>
        <source>&amp;Moodle quiz…</source>
        <translation>&amp;Moodle-Test …</translation>
    </message>
    <message>
        <source>A Moodle XML file with a drag and drop onto image question</source>
        <translation>Eine Moodle-XML-Datei mit einer Aufgabe vom Typ „Drag-and-Drop auf Bild“</translation>
    </message>
    <message>
        <source>&amp;H5P…</source>
        <translation>&amp;H5P …</translation>
    </message>
    <message>
        <source>H5P content for a drag and drop question</source>
        <translation>H5P-Inhalt für eine Drag-and-Drop-Aufgabe</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>Als %1 exportieren</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Der Text</translation>
    </message>
    <message>
        <source>%1 is not a lesson file: %2</source>
        <translation>%1 ist keine Lektionsdatei: %2</translation>
    </message>
    <message>
        <source>it does not start with &quot;Scenara lesson&quot;</source>
        <translation>er beginnt nicht mit „Scenara lesson“</translation>
    </message>
    <message>
        <source>it holds binary data</source>
        <translation>er enthält Binärdaten</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>er ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line 1 is not understood</source>
        <translation>Zeile 1 ist unverständlich</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Scenara (lesson layout %2); this version reads layout %3</source>
        <translation>%1 wurde mit einer neueren Version von Scenara erstellt (Lektionsformat %2); diese Version liest Format %3</translation>
    </message>
    <message>
        <source>line %1 is not understood: %2</source>
        <translation>Zeile %1 ist unverständlich: %2</translation>
    </message>
    <message>
        <source>line %1 names no question file</source>
        <translation>Zeile %1 nennt keine Aufgabendatei</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>it is far too large for one</source>
        <translation>sie ist dafür viel zu groß</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>The file name of question %1 holds a line break or starts or ends with a blank, which a lesson file cannot keep: %2</source>
        <translation>Der Dateiname von Aufgabe %1 enthält einen Zeilenumbruch oder beginnt oder endet mit einem Leerzeichen, was eine Lektionsdatei nicht aufnehmen kann: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Aufgabe %1 von %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Die Bitmap ist ungültig</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Die Metadatei ist ungültig</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <translation>Das Bild ist zu groß (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Picture image is not valid</source>
        <translation>Das Bild ist ungültig</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Das Symbolbild ist ungültig</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>Das PNG-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Dateiendung für Bilder (.%1)</translation>
    </message>
    <message>
        <source>The picture in this question is damaged and cannot be shown.</source>
        <translation>Das Bild in dieser Aufgabe ist beschädigt und kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The picture cannot be stored as a JPEG image</source>
        <translation>Das Bild kann nicht als JPEG-Bild gespeichert werden</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE8 compressed</source>
        <translation>%1-Bit-Bitmap, RLE8-komprimiert</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE4 compressed</source>
        <translation>%1-Bit-Bitmap, RLE4-komprimiert</translation>
    </message>
    <message>
        <source>%1-bit bitmap</source>
        <translation>%1-Bit-Bitmap</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows-Metadatei</translation>
    </message>
    <message>
        <source>enhanced metafile (EMF+ and EMF)</source>
        <translation>erweiterte Metadatei (EMF+ und EMF)</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>erweiterte Metadatei</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>HEIC photo is not valid</source>
        <translation>Das HEIC-Foto ist ungültig</translation>
    </message>
    <message>
        <source>HEIC photo cannot be read here: %1</source>
        <translation>Das HEIC-Foto kann hier nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>GIF-Bild</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-Bild</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>WebP-Bild</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>HEIC photo</source>
        <translation>HEIC-Foto</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>erweiterte Metadatei</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>Windows-Metadatei</translation>
    </message>
    <message>
        <source>SVG drawing is not valid</source>
        <translation>Die SVG-Zeichnung ist ungültig</translation>
    </message>
    <message>
        <source>SVG drawing is too large</source>
        <translation>Die SVG-Zeichnung ist zu groß</translation>
    </message>
    <message>
        <source>SVG drawing declares entities, which are refused for safety</source>
        <translation>Die SVG-Zeichnung deklariert Entitäten, die aus Sicherheitsgründen abgelehnt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n script(s) or reference(s) to other files left out</source>
        <translation>
            <numerusform>%n Skript oder Verweis auf andere Dateien weggelassen</numerusform>
            <numerusform>%n Skripte oder Verweise auf andere Dateien weggelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) drawn as bitmaps</source>
        <translation>
            <numerusform>%n Teil als Bitmap gezeichnet</numerusform>
            <numerusform>%n Teile als Bitmaps gezeichnet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The picture cannot be stored: its image data is not valid</source>
        <translation>Das Bild kann nicht gespeichert werden: seine Bilddaten sind ungültig</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Not a valid picture question file</source>
        <translation>Keine gültige Bildaufgaben-Datei</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Tel: +44 (0)1632 960000 (example)
Fax: +44 (0)1632 960001 (example)</source>
        <translation>Tel.: +44 (0)1632 960000 (Beispiel)
Fax: +44 (0)1632 960001 (Beispiel)</translation>
    </message>
    <message>
        <source>Telephone and fax</source>
        <translation>Telefon und Fax</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TAppearanceMenu</name>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Aussehen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>Das Aussehen „%1“ verwenden</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Systemfarben</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s own colours, a high-contrast theme included</source>
        <translation>Die Farben des Desktops verwenden, auch ein kontrastreiches Design</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>More colours..</source>
        <translation>Weitere Farben …</translation>
    </message>
</context>
<context>
    <name>TEditorWindow</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start a new blank question</source>
        <translation>Eine neue, leere Aufgabe beginnen</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Eine Aufgabendatei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the current question</source>
        <translation>Die aktuelle Aufgabe speichern</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Save the question under a new name</source>
        <translation>Die Aufgabe unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Print a worksheet of the question</source>
        <translation>Ein Arbeitsblatt der Aufgabe drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Do the last undone change again</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Choose the label font</source>
        <translation>Die Schriftart der Beschriftungen wählen</translation>
    </message>
    <message>
        <source>Instructions text..</source>
        <translation>Arbeitsanweisung …</translation>
    </message>
    <message>
        <source>Edit the instructions shown above the picture</source>
        <translation>Die Arbeitsanweisung über dem Bild bearbeiten</translation>
    </message>
    <message>
        <source>Insert picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Ein Bild hinzufügen</translation>
    </message>
    <message>
        <source>Margins..</source>
        <translation>Ränder …</translation>
    </message>
    <message>
        <source>Set the margins around the picture</source>
        <translation>Die Ränder um das Bild festlegen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>Ein Bild aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Add a label</source>
        <translation>Eine Beschriftung hinzufügen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select and move labels</source>
        <translation>Beschriftungen auswählen und verschieben</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit the selected label text</source>
        <translation>Den Text der gewählten Beschriftung bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected label</source>
        <translation>Die gewählte Beschriftung löschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Die Aufgabe zurücksetzen</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Create or edit a question</source>
        <translation>Eine Aufgabe erstellen oder bearbeiten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show a preview of the question.</source>
        <translation>Eine Vorschau der Aufgabe zeigen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1: Farbe</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Label background colour</source>
        <translation>Hintergrundfarbe der Beschriftungen</translation>
    </message>
    <message>
        <source> Picture size </source>
        <translation> Bildgröße </translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>Click to select a label. Double click to edit</source>
        <translation>Klicken, um eine Beschriftung auszuwählen. Doppelklicken, um sie zu bearbeiten</translation>
    </message>
    <message>
        <source>Picture area</source>
        <translation>Bildbereich</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Click on a label to edit</source>
        <translation>Klicken Sie auf eine Beschriftung, um sie zu bearbeiten</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Bildaufgaben(*.pq)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor Help</source>
        <translation>Hilfe zum &quot;Scenara&quot;-Editor</translation>
    </message>
    <message>
        <source>Sample files</source>
        <translation>Beispieldateien</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - *</source>
        <translation>&quot;Scenara&quot;-Editor - *</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - </source>
        <translation>&quot;Scenara&quot;-Editor - </translation>
    </message>
    <message>
        <source>Click on a label to edit.</source>
        <translation>Klicken Sie auf eine Beschriftung, um sie zu bearbeiten.</translation>
    </message>
    <message>
        <source>Scenara - editor</source>
        <translation>Scenara - Editor</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>%1 wurde geändert.<byte value="xd"/>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes before closing?</source>
        <translation>%1 wurde geändert.<byte value="xd"/>Möchten Sie die Änderungen vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Bild aus Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Delete selected label?</source>
        <translation>Gewählte Beschriftung löschen?</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>New label..</source>
        <translation>Neue Beschriftung …</translation>
    </message>
    <message>
        <source>Add a label at the picture&apos;s centre and type its word</source>
        <translation>Eine Beschriftung in der Bildmitte hinzufügen und ihr Wort eingeben</translation>
    </message>
    <message>
        <source>Edit label..</source>
        <translation>Beschriftung bearbeiten …</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Beschriftung löschen</translation>
    </message>
    <message>
        <source>Picture question files (*pq)</source>
        <translation>Bildaufgaben (*pq)</translation>
    </message>
    <message>
        <source>This question stays in %1: %2 cannot hold some of its letters (%3). New questions are written in %2.</source>
        <translation>Diese Aufgabe bleibt in %1: %2 kann einige ihrer Buchstaben nicht aufnehmen (%3). Neue Aufgaben werden in %2 geschrieben.</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters of the font&apos;s name: %2
The label font stays %3; please choose another font.</source>
        <translation>Die Texte dieser Aufgabe werden in %1 geschrieben, das diese Zeichen des Schriftnamens nicht aufnehmen kann: %2
Die Beschriftungsschrift bleibt %3; bitte wählen Sie eine andere Schrift.</translation>
    </message>
    <message>
        <source>&amp;Lesson..</source>
        <translation>&amp;Lektion..</translation>
    </message>
    <message>
        <source>Make or change a lesson: several questions in order, exported and printed together</source>
        <translation>Eine Lektion anlegen oder ändern: mehrere Fragen der Reihe nach, zusammen exportiert und gedruckt</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Store pictures of many colours as JPEG</source>
        <translation>Bilder mit vielen Farben als JPEG speichern</translation>
    </message>
    <message>
        <source>Photos and other pictures of more than 256 colours are stored as JPEG images: much smaller, not pixel for pixel the same</source>
        <translation>Fotos und andere Bilder mit mehr als 256 Farben werden als JPEG-Bilder gespeichert: viel kleiner, aber nicht Pixel für Pixel gleich</translation>
    </message>
    <message>
        <source>Inserted %1: stored as %2</source>
        <translation>%1 eingefügt: gespeichert als %2</translation>
    </message>
</context>
<context>
    <name>TEncodingMenu</name>
    <message>
        <source>The code page that question files are read and written in</source>
        <translation>Die Codepage, in der Aufgabendateien gelesen und geschrieben werden</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatisch: %1</translation>
    </message>
    <message>
        <source>E&amp;ncoding of question files</source>
        <translation>&amp;Zeichenkodierung der Aufgabendateien</translation>
    </message>
</context>
<context>
    <name>TEncodingStatus</name>
    <message>
        <source>Encoding</source>
        <translation>Zeichenkodierung</translation>
    </message>
    <message>
        <source>Some texts are not valid %1 and are shown as best they can be; try File &gt; Reopen with encoding</source>
        <translation>Einige Texte sind kein gültiges %1 und werden so gut wie möglich angezeigt; versuchen Sie Datei &gt; Mit Zeichenkodierung neu öffnen</translation>
    </message>
    <message>
        <source>The texts of this question are read and written in %1</source>
        <translation>Die Texte dieser Aufgabe werden in %1 gelesen und geschrieben</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help navigation</source>
        <translation>Hilfe-Navigation</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Suchwort eingeben</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Die Sprache des Programms wählen</translation>
    </message>
    <message>
        <source>&amp;Automatic (system language)</source>
        <translation>&amp;Automatisch (Systemsprache)</translation>
    </message>
    <message>
        <source>Use the language of the system</source>
        <translation>Die Sprache des Systems verwenden</translation>
    </message>
    <message>
        <source>The program will use the language you chose when you start it again.</source>
        <translation>Das Programm verwendet die gewählte Sprache, sobald Sie es neu starten.</translation>
    </message>
</context>
<context>
    <name>TLessonWindow</name>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Lektionen(*.pqlesson)</translation>
    </message>
    <message>
        <source>&amp;New lesson</source>
        <translation>&amp;Neue Lektion</translation>
    </message>
    <message>
        <source>Start a new lesson</source>
        <translation>Eine neue Lektion beginnen</translation>
    </message>
    <message>
        <source>&amp;Open lesson..</source>
        <translation>Lektion ö&amp;ffnen..</translation>
    </message>
    <message>
        <source>Open a lesson file</source>
        <translation>Eine Lektionsdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save lesson</source>
        <translation>Lektion &amp;speichern</translation>
    </message>
    <message>
        <source>Save the lesson file</source>
        <translation>Die Lektionsdatei speichern</translation>
    </message>
    <message>
        <source>Save lesson &amp;as..</source>
        <translation>Lektion speichern &amp;unter..</translation>
    </message>
    <message>
        <source>Save the lesson under another name</source>
        <translation>Die Lektion unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Add questions..</source>
        <translation>Fragen &amp;hinzufügen..</translation>
    </message>
    <message>
        <source>Add question files at the end of the lesson</source>
        <translation>Fragedateien am Ende der Lektion hinzufügen</translation>
    </message>
    <message>
        <source>Add the &amp;open question</source>
        <translation>Die &amp;offene Frage hinzufügen</translation>
    </message>
    <message>
        <source>Add the question open in the editor</source>
        <translation>Die im Editor geöffnete Frage hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected question from the lesson (its file stays)</source>
        <translation>Die gewählte Frage aus der Lektion entfernen (ihre Datei bleibt)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move the selected question one place up</source>
        <translation>Die gewählte Frage eine Stelle nach oben schieben</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move the selected question one place down</source>
        <translation>Die gewählte Frage eine Stelle nach unten schieben</translation>
    </message>
    <message>
        <source>&amp;Edit question</source>
        <translation>Frage &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Open the selected question in the editor</source>
        <translation>Die gewählte Frage im Editor öffnen</translation>
    </message>
    <message>
        <source>&amp;Print worksheets..</source>
        <translation>Arbeitsblätter &amp;drucken..</translation>
    </message>
    <message>
        <source>Print the worksheets of every question as one job</source>
        <translation>Die Arbeitsblätter aller Fragen in einem Auftrag drucken</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lektion</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Frage</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The lesson&apos;s title (the file&apos;s name when empty)</source>
        <translation>Der Titel der Lektion (leer: der Name der Datei)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Questions, in order (drag, or Ctrl+Up and Ctrl+Down, to reorder):</source>
        <translation>Fragen der Reihe nach (zum Umordnen ziehen, oder Strg+Auf und Strg+Ab):</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (fehlt)</translation>
    </message>
    <message>
        <source>Lesson - %1</source>
        <translation>Lektion - %1</translation>
    </message>
    <message>
        <source>Save the changes to the lesson &quot;%1&quot;?</source>
        <translation>Die Änderungen an der Lektion &quot;%1&quot; speichern?</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>Lektion speichern unter</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Fragen hinzufügen</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Bildfragedateien(*.pq)</translation>
    </message>
    <message>
        <source>Save the question first: a lesson names question files.</source>
        <translation>Speichern Sie zuerst die Frage: Eine Lektion nennt Fragedateien.</translation>
    </message>
    <message>
        <source>Exporting the lesson..</source>
        <translation>Die Lektion wird exportiert..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export the lesson</source>
        <translation>Die Lektion exportieren</translation>
    </message>
    <message>
        <source>Reading the questions..</source>
        <translation>Die Fragen werden gelesen..</translation>
    </message>
</context>
<context>
    <name>TMainWindowShell</name>
    <message>
        <source>Contents..</source>
        <translation>Inhalt …</translation>
    </message>
    <message>
        <source>Show the contents of the help</source>
        <translation>Das Inhaltsverzeichnis der Hilfe zeigen</translation>
    </message>
    <message>
        <source>Search for help on..</source>
        <translation>Hilfe durchsuchen …</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>Den Index der Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Info …</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Informationen zu diesem Programm</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Re-open..</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open one of the files used last</source>
        <translation>Eine der zuletzt verwendeten Dateien öffnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TMarginsDialog</name>
    <message>
        <source>Picture margins</source>
        <translation>Bildränder</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1: Wert</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Drucken (%1)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>An Seite an&amp;passen</translation>
    </message>
    <message>
        <source>Print label &amp;text</source>
        <translation>Beschriftungs&amp;text drucken</translation>
    </message>
    <message>
        <source>Print &amp;lines</source>
        <translation>&amp;Linien drucken</translation>
    </message>
    <message>
        <source> &amp;Words: </source>
        <translation> &amp;Wörter: </translation>
    </message>
    <message>
        <source>Label order</source>
        <translation>Reihenfolge der Beschriftungen</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A bis Z</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>The order of the word list on the student sheet</source>
        <translation>Die Reihenfolge der Wortliste auf dem Schülerblatt</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>&amp;Namenszeile</translation>
    </message>
    <message>
        <source>Name, class and date lines at the top of the student sheet</source>
        <translation>Zeilen für Name, Klasse und Datum oben auf dem Schülerblatt</translation>
    </message>
    <message>
        <source>C&amp;ut-out labels</source>
        <translation>Beschriftungen zum A&amp;usschneiden</translation>
    </message>
    <message>
        <source>A page of the words to cut out and stick in the boxes after each sheet</source>
        <translation>Nach jedem Blatt eine Seite mit den Wörtern zum Ausschneiden und Einkleben in die Felder</translation>
    </message>
    <message>
        <source>Add answer &amp;key</source>
        <translation>Lösungs&amp;blatt anhängen</translation>
    </message>
    <message>
        <source>An answer sheet after the copies of the student sheet</source>
        <translation>Ein Lösungsblatt nach den Kopien des Schülerblatts</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: the file cannot be written</source>
        <translation>Drucken in „%1“ nicht möglich: Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job</source>
        <translation>Der Drucker „%1“ konnte den Druckauftrag nicht starten</translation>
    </message>
    <message>
        <source>The printer reported an error; the sheet may not have been printed</source>
        <translation>Der Drucker hat einen Fehler gemeldet; das Blatt wurde möglicherweise nicht gedruckt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Printing the worksheets..</source>
        <translation>Die Arbeitsblätter werden gedruckt..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TQuestionCommand</name>
    <message>
        <source>Add label</source>
        <translation>Beschriftung hinzufügen</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Beschriftung löschen</translation>
    </message>
    <message>
        <source>Move label</source>
        <translation>Beschriftung verschieben</translation>
    </message>
    <message>
        <source>Move line end</source>
        <translation>Linienende verschieben</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Beschriftung bearbeiten</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Arbeitsanweisung</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Zeichenkodierung</translation>
    </message>
</context>
<context>
    <name>TQuestionDocument</name>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>TReopenWithEncodingMenu</name>
    <message>
        <source>Reopen &amp;with encoding</source>
        <translation>&amp;Mit Zeichenkodierung neu öffnen</translation>
    </message>
    <message>
        <source>Read the open file again in another code page</source>
        <translation>Die geöffnete Datei in einer anderen Codepage neu lesen</translation>
    </message>
</context>
<context>
    <name>TSamplePrompt</name>
    <message>
        <source>Would you like to open one of the sample files?.</source>
        <translation>Möchten Sie eine der Beispieldateien öffnen?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TTextDialog</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Arbeitsanweisung</translation>
    </message>
    <message>
        <source>Label text</source>
        <translation>Beschriftungstext</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters: %2
Please remove or replace them. A new question takes the code page chosen under File &gt; Encoding of question files.</source>
        <translation>Die Texte dieser Aufgabe werden in %1 geschrieben, das diese Zeichen nicht aufnehmen kann: %2
Bitte entfernen oder ersetzen Sie sie. Eine neue Aufgabe übernimmt die Codepage aus Datei &gt; Zeichenkodierung der Aufgabendateien.</translation>
    </message>
</context>
<context>
    <name>TViewerWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Eine Aufgabendatei öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Die Aufgabe zurücksetzen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Bildaufgaben(*.pq)</translation>
    </message>
    <message>
        <source>LabelPlay Help</source>
        <translation>LabelPlay-Hilfe</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>Scenara - viewer</source>
        <translation>Scenara - Betrachter</translation>
    </message>
    <message>
        <source>Less&amp;on</source>
        <translation>&amp;Lektion</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Vorige Frage</translation>
    </message>
    <message>
        <source>Show the previous question of the lesson</source>
        <translation>Die vorige Frage der Lektion zeigen</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>Show the next question of the lesson</source>
        <translation>Die nächste Frage der Lektion zeigen</translation>
    </message>
    <message>
        <source>Reset lesson</source>
        <translation>Lektion zurücksetzen</translation>
    </message>
    <message>
        <source>Empty every box of every question of the lesson</source>
        <translation>Alle Felder aller Fragen der Lektion leeren</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Fortschritt der Lektion</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; holds no questions.</source>
        <translation>Die Lektion &quot;%1&quot; enthält keine Fragen.</translation>
    </message>
    <message>
        <source>No question of the lesson could be read:</source>
        <translation>Keine Frage der Lektion konnte gelesen werden:</translation>
    </message>
    <message>
        <source>These questions of the lesson could not be read; the others are open:</source>
        <translation>Diese Fragen der Lektion konnten nicht gelesen werden; die anderen sind geöffnet:</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>Lesson: %1 of %2 boxes filled</source>
        <translation>Lektion: %1 von %2 Feldern ausgefüllt</translation>
    </message>
    <message>
        <source>Every box of the lesson is empty again.</source>
        <translation>Alle Felder der Lektion sind wieder leer.</translation>
    </message>
    <message>
        <source>Questions and lessons(*.pq *.pqlesson)</source>
        <translation>Fragen und Lektionen(*.pq *.pqlesson)</translation>
    </message>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Lektionen(*.pqlesson)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Label the diagram using the following words:</source>
        <translation>Beschrifte die Abbildung mit den folgenden Wörtern:</translation>
    </message>
    <message>
        <source>Name: ________  Class: ________  Date: ________</source>
        <translation>Name: ________  Klasse: ________  Datum: ________</translation>
    </message>
    <message>
        <source>Cut out the words and stick each one in its box:</source>
        <translation>Schneide die Wörter aus und klebe jedes in sein Feld:</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>Eine neue Seite konnte nicht begonnen werden</translation>
    </message>
</context>
<context>
    <name>pqtool</name>
    <message>
        <source>shows this text</source>
        <translation>zeigt diesen Text</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>html, scorm, moodle or h5p; without it, from OUT&apos;s extension</source>
        <translation>html, scorm, moodle oder h5p; ohne Angabe aus der Endung von OUT</translation>
    </message>
    <message>
        <source>the language of the texts around the question: en, de, fr, es, pl, ru, ar, or auto for the system&apos;s; English by default</source>
        <translation>die Sprache der Texte um die Aufgabe: en, de, fr, es, pl, ru, ar oder auto für die des Systems; standardmäßig Englisch</translation>
    </message>
    <message>
        <source>every stored field as one JSON object</source>
        <translation>jedes gespeicherte Feld als ein JSON-Objekt</translation>
    </message>
    <message>
        <source>the editing view, or the answering view (the default with --width or --size)</source>
        <translation>die Bearbeitungsansicht oder die Ansicht zum Beantworten (Standard mit --width oder --size)</translation>
    </message>
    <message>
        <source>the answering view this many pixels wide</source>
        <translation>die Ansicht zum Beantworten in dieser Breite (Pixel)</translation>
    </message>
    <message>
        <source>the answering view with its longer side this many pixels</source>
        <translation>die Ansicht zum Beantworten mit dieser Länge der längeren Seite (Pixel)</translation>
    </message>
    <message>
        <source>the boxes shown answered (label numbers from 0); none by default</source>
        <translation>die als beantwortet gezeigten Felder (Nummern der Beschriftungen ab 0); standardmäßig keine</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels per inch (96 by default)</source>
        <translation>Pixel pro Zoll des Bildschirms (standardmäßig 96)</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>die zu schreibende PDF-Datei</translation>
    </message>
    <message>
        <source>answer sheets (words in the boxes) instead of student sheets</source>
        <translation>Lösungsblätter (Wörter in den Feldern) statt Schülerblättern</translation>
    </message>
    <message>
        <source>the question at the top left, centred, or as large as the page takes</source>
        <translation>die Aufgabe oben links, zentriert oder so groß, wie die Seite es zulässt</translation>
    </message>
    <message>
        <source>landscape pages</source>
        <translation>Seiten im Querformat</translation>
    </message>
    <message>
        <source>no lines from the boxes to the picture</source>
        <translation>keine Linien von den Feldern zum Bild</translation>
    </message>
    <message>
        <source>the paper size: A4 (the default), Letter, A3, ...</source>
        <translation>das Papierformat: A4 (Standard), Letter, A3, …</translation>
    </message>
    <message>
        <source>the PDF&apos;s pixels per inch (600 by default)</source>
        <translation>Pixel pro Zoll der PDF-Datei (standardmäßig 600)</translation>
    </message>
    <message>
        <source>the order of the word list: label order, A to Z, or shuffled</source>
        <translation>die Reihenfolge der Wortliste: Reihenfolge der Beschriftungen, A bis Z oder gemischt</translation>
    </message>
    <message>
        <source>a line for the pupil&apos;s name, class and date</source>
        <translation>eine Zeile für Name, Klasse und Datum des Schülers</translation>
    </message>
    <message>
        <source>student sheets of each question (1 to 1000)</source>
        <translation>Schülerblätter jeder Aufgabe (1 bis 1000)</translation>
    </message>
    <message>
        <source>the answer sheet after each question&apos;s student sheets</source>
        <translation>das Lösungsblatt nach den Schülerblättern jeder Aufgabe</translation>
    </message>
    <message>
        <source>after each student sheet, its words to cut out and stick</source>
        <translation>nach jedem Schülerblatt seine Wörter zum Ausschneiden und Einkleben</translation>
    </message>
    <message>
        <source>the title of a lesson of several questions; without it, the lesson file&apos;s title, or OUT&apos;s name</source>
        <translation>der Titel einer Lektion aus mehreren Aufgaben; ohne ihn der Titel der Lektionsdatei oder der Name von OUT</translation>
    </message>
    <message>
        <source>the labels, one a line: text,left,top,right,bottom,x,y or text,left,top,x,y</source>
        <translation>die Beschriftungen, eine je Zeile: Text,links,oben,rechts,unten,x,y oder Text,links,oben,x,y</translation>
    </message>
    <message>
        <source>the instructions above the picture</source>
        <translation>die Anweisungen über dem Bild</translation>
    </message>
    <message>
        <source>pictures of more than 256 colours stored as JPEG (smaller, not exact)</source>
        <translation>Bilder mit mehr als 256 Farben als JPEG speichern (kleiner, nicht exakt)</translation>
    </message>
</context>
<context>
    <name>scn::TAnswerKeyboard</name>
    <message>
        <source>Press Enter to choose its word</source>
        <translation>Drücken Sie die Eingabetaste, um das Wort zu wählen</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Feld %1 von %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and the word in it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <comment>a box without its word</comment>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Picture with 1 label</source>
        <translation>Bild mit 1 Beschriftung</translation>
    </message>
    <message>
        <source>Picture with %1 labels</source>
        <translation>Bild mit %1 Beschriftungen</translation>
    </message>
    <message>
        <source>%1. %2 of %3 done</source>
        <translation>%1. %2 von %3 erledigt</translation>
    </message>
    <message>
        <source>Every box is filled: the question is complete.</source>
        <translation>Alle Felder sind ausgefüllt: Die Aufgabe ist vollständig.</translation>
    </message>
    <message>
        <source>Every box is empty again.</source>
        <translation>Alle Felder sind wieder leer.</translation>
    </message>
</context>
</TS>
