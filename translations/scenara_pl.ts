<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Środkowoeuropejski</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Zachodnioeuropejski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Bałtycki</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chiński tradycyjny</translation>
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
        <translation>strona internetowa</translation>
    </message>
    <message>
        <source>SCORM package</source>
        <translation>pakiet SCORM</translation>
    </message>
    <message>
        <source>Moodle quiz</source>
        <translation>test Moodle</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Strony internetowe (*.html *.htm)</translation>
    </message>
    <message>
        <source>SCORM packages (*.zip)</source>
        <translation>Pakiety SCORM (*.zip)</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Pliki XML Moodle (*.xml)</translation>
    </message>
    <message>
        <source>H5P files (*.h5p)</source>
        <translation>Pliki H5P (*.h5p)</translation>
    </message>
    <message>
        <source>The picture of the question cannot be decoded</source>
        <translation>Nie można odczytać obrazu zadania</translation>
    </message>
    <message>
        <source>The picture of the question is too large to export</source>
        <translation>Obraz zadania jest za duży, aby go wyeksportować</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be drawn</source>
        <translation>Nie można narysować obszaru zadania (%1 x %2 pikseli)</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1</source>
        <translation>Nie można zakodować obrazu: %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>To jest folder.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Correct answers give +1 point. Incorrect answers give -1 point. The lowest possible score is 0.</source>
        <translation>Poprawna odpowiedź daje +1 punkt. Błędna odpowiedź daje -1 punkt. Najniższy możliwy wynik to 0.</translation>
    </message>
    <message>
        <source>Word {num} of {total}.</source>
        <translation>Słowo {num} z {total}.</translation>
    </message>
    <message>
        <source>Placed in box {num}.</source>
        <translation>Umieszczone w polu {num}.</translation>
    </message>
    <message>
        <source>Box {num} of {total}.</source>
        <translation>Pole {num} z {total}.</translation>
    </message>
    <message>
        <source>In no box.</source>
        <translation>W żadnym polu.</translation>
    </message>
    <message>
        <source>Show tip.</source>
        <translation>Pokaż wskazówkę.</translation>
    </message>
    <message>
        <source>Tip available</source>
        <translation>Wskazówka dostępna</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Poprawna odpowiedź</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Błędna odpowiedź</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Informacja zwrotna</translation>
    </message>
    <message>
        <source>You got :num out of :total points</source>
        <translation>Uzyskano :num z :total punktów</translation>
    </message>
    <message>
        <source>Show score explanation</source>
        <translation>Pokaż objaśnienie wyniku</translation>
    </message>
    <message>
        <source>Check the answers. The responses will be marked as correct, incorrect, or unanswered.</source>
        <translation>Sprawdź odpowiedzi. Zostaną oznaczone jako poprawne, błędne lub bez odpowiedzi.</translation>
    </message>
    <message>
        <source>Retry the task. Reset all responses and start the task over again.</source>
        <translation>Spróbuj ponownie. Wszystkie odpowiedzi zostaną usunięte, a zadanie zacznie się od nowa.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Zamknij pełny ekran</translation>
    </message>
    <message>
        <source>There is no question to export</source>
        <translation>Brak zadania do wyeksportowania</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Pole %1</translation>
    </message>
    <message>
        <source>The page template %1 is missing</source>
        <translation>Brak szablonu strony %1</translation>
    </message>
    <message>
        <source>Words for box %1</source>
        <translation>Słowa do pola %1</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be shown</source>
        <translation>Nie można wyświetlić obszaru zadania (%1 x %2 pikseli)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Boxes answered</source>
        <translation>Wypełnione pola</translation>
    </message>
    <message>
        <source>Label the diagram using the following words:</source>
        <translation>Podpisz rysunek, używając następujących słów:</translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation>Obraz zadania</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language code (BCP 47) of this translation</comment>
        <translation>pl</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Pole %1 z %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, puste</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Drag each word onto the box where it belongs.</source>
        <translation>Przeciągnij każde słowo do pola, do którego pasuje.</translation>
    </message>
    <message>
        <source>Your answer is correct.</source>
        <translation>Twoja odpowiedź jest poprawna.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Twoja odpowiedź jest częściowo poprawna.</translation>
    </message>
    <message>
        <source>Your answer is incorrect.</source>
        <translation>Twoja odpowiedź jest błędna.</translation>
    </message>
    <message>
        <source>The lesson holds no question to export</source>
        <translation>Lekcja nie zawiera żadnego zadania do eksportu</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Zadanie %1 z %2, %3: %4</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Poprzednie zadanie</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Następne zadanie</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Question: @current of @total questions</source>
        <translation>Zadanie: @current z @total</translation>
    </message>
    <message>
        <source>Question %d of %total</source>
        <translation>Zadanie %d z %total</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Question @current of @total</source>
        <translation>Zadanie @current z @total</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>Bez odpowiedzi</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Z odpowiedzią</translation>
    </message>
    <message>
        <source>Current question</source>
        <translation>Bieżące zadanie</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Choose question to display</source>
        <translation>Wybierz zadanie do wyświetlenia</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Your result:</source>
        <translation>Twój wynik:</translation>
    </message>
    <message>
        <source>You got @finals out of @totals points</source>
        <translation>Zdobyto @finals z @totals punktów</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Pokaż rozwiązanie</translation>
    </message>
    <message>
        <source>Skip video</source>
        <translation>Pomiń film</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Zadanie %1 z %2</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <translation>Zadanie %1, %2: %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>ukończone</translation>
    </message>
    <message>
        <source>%1 of %2 boxes filled</source>
        <translation>wypełnione pola: %1 z %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Boxes answered in the lesson</source>
        <translation>Wypełnione pola w lekcji</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Eksportowanie %1…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Wyeksportowano do %1</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>Eks&amp;portuj</translation>
    </message>
    <message>
        <source>Save the question for a web browser or a learning platform</source>
        <translation>Zapisz zadanie dla przeglądarki internetowej lub platformy e-learningowej</translation>
    </message>
    <message>
        <source>&amp;Web page…</source>
        <translation>Strona &amp;internetowa…</translation>
    </message>
    <message>
        <source>A web page that answers the question in any browser, offline</source>
        <translation>Strona internetowa, na której zadanie rozwiązuje się w dowolnej przeglądarce, także offline</translation>
    </message>
    <message>
        <source>&amp;SCORM package…</source>
        <translation>Pakiet &amp;SCORM…</translation>
    </message>
    <message>
        <source>A SCORM 1.2 package that reports the score to a learning platform</source>
        <translation>Pakiet SCORM 1.2, który przekazuje wynik platformie e-learningowej</translation>
    </message>
    <message>
        <source>&amp;Moodle quiz…</source>
        <translation>Test &amp;Moodle…</translation>
    </message>
    <message>
        <source>A Moodle XML file with a drag and drop onto image question</source>
        <translation>Plik XML Moodle z pytaniem typu „przeciągnij i upuść na obraz”</translation>
    </message>
    <message>
        <source>&amp;H5P…</source>
        <translation>&amp;H5P…</translation>
    </message>
    <message>
        <source>H5P content for a drag and drop question</source>
        <translation>Treść H5P do zadania typu „przeciągnij i upuść”</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>Eksport: %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Ten tekst</translation>
    </message>
    <message>
        <source>%1 is not a lesson file: %2</source>
        <translation>%1 nie jest plikiem lekcji: %2</translation>
    </message>
    <message>
        <source>it does not start with &quot;Scenara lesson&quot;</source>
        <translation>nie zaczyna się od „Scenara lesson”</translation>
    </message>
    <message>
        <source>it holds binary data</source>
        <translation>zawiera dane binarne</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>nie jest tekstem UTF-8</translation>
    </message>
    <message>
        <source>line 1 is not understood</source>
        <translation>wiersz 1 jest niezrozumiały</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Scenara (lesson layout %2); this version reads layout %3</source>
        <translation>%1 utworzono nowszą wersją programu Scenara (format lekcji %2); ta wersja odczytuje format %3</translation>
    </message>
    <message>
        <source>line %1 is not understood: %2</source>
        <translation>wiersz %1 jest niezrozumiały: %2</translation>
    </message>
    <message>
        <source>line %1 names no question file</source>
        <translation>wiersz %1 nie wskazuje pliku zadania</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>it is far too large for one</source>
        <translation>jest na to o wiele za duży</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>The file name of question %1 holds a line break or starts or ends with a blank, which a lesson file cannot keep: %2</source>
        <translation>Nazwa pliku zadania %1 zawiera znak końca wiersza albo zaczyna się lub kończy spacją, czego plik lekcji nie może przechować: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Zadanie %1 z %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz bitmapy jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Metaplik jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <translation>Obraz jest za duży (%1 x %2 pikseli)</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>Picture image is not valid</source>
        <translation>Obraz jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Ikona jest nieprawidłowa</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>Obraz PNG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Nieznane rozszerzenie pliku obrazu (.%1)</translation>
    </message>
    <message>
        <source>The picture in this question is damaged and cannot be shown.</source>
        <translation>Obraz w tym zadaniu jest uszkodzony i nie można go wyświetlić.</translation>
    </message>
    <message>
        <source>The picture cannot be stored as a JPEG image</source>
        <translation>Nie można zapisać obrazu w formacie JPEG</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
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
        <translation>%1-bitowa bitmapa, kompresja RLE8</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE4 compressed</source>
        <translation>%1-bitowa bitmapa, kompresja RLE4</translation>
    </message>
    <message>
        <source>%1-bit bitmap</source>
        <translation>%1-bitowa bitmapa</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>obraz JPEG</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metaplik Windows</translation>
    </message>
    <message>
        <source>enhanced metafile (EMF+ and EMF)</source>
        <translation>rozszerzony metaplik (EMF+ i EMF)</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>rozszerzony metaplik</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ikona</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>obraz PNG</translation>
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
        <translation>Zdjęcie HEIC jest nieprawidłowe</translation>
    </message>
    <message>
        <source>HEIC photo cannot be read here: %1</source>
        <translation>Nie można tu odczytać zdjęcia HEIC: %1</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>obraz PNG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>obraz GIF</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>obraz TIFF</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>ikona</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>obraz WebP</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>obraz JPEG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>rysunek SVG</translation>
    </message>
    <message>
        <source>HEIC photo</source>
        <translation>zdjęcie HEIC</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmapa</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>rozszerzony metaplik</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metaplik Windows</translation>
    </message>
    <message>
        <source>SVG drawing is not valid</source>
        <translation>Rysunek SVG jest nieprawidłowy</translation>
    </message>
    <message>
        <source>SVG drawing is too large</source>
        <translation>Rysunek SVG jest za duży</translation>
    </message>
    <message>
        <source>SVG drawing declares entities, which are refused for safety</source>
        <translation>Rysunek SVG deklaruje encje, które są odrzucane ze względów bezpieczeństwa</translation>
    </message>
    <message numerus="yes">
        <source>%n script(s) or reference(s) to other files left out</source>
        <translation>
            <numerusform>pominięto %n skrypt lub odwołanie do innych plików</numerusform>
            <numerusform>pominięto %n skrypty lub odwołania do innych plików</numerusform>
            <numerusform>pominięto %n skryptów lub odwołań do innych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) drawn as bitmaps</source>
        <translation>
            <numerusform>%n część narysowana jako bitmapa</numerusform>
            <numerusform>%n części narysowane jako bitmapy</numerusform>
            <numerusform>%n części narysowanych jako bitmapy</numerusform>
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
        <translation>Indeks listy poza zakresem (%1)</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The picture cannot be stored: its image data is not valid</source>
        <translation>Nie można zapisać obrazu: jego dane są nieprawidłowe</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Not a valid picture question file</source>
        <translation>To nie jest prawidłowy plik zadania z obrazem</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Błąd zapisu</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Tel: +44 (0)1632 960000 (example)
Fax: +44 (0)1632 960001 (example)</source>
        <translation>Tel.: +44 (0)1632 960000 (przykład)
Faks: +44 (0)1632 960001 (przykład)</translation>
    </message>
    <message>
        <source>Telephone and fax</source>
        <translation>Telefon i faks</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>wersja %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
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
        <translation>&amp;Wygląd</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>Użyj wyglądu „%1”</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Kolory systemowe</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s own colours, a high-contrast theme included</source>
        <translation>Użyj kolorów pulpitu, także motywu o wysokim kontraście</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>More colours..</source>
        <translation>Więcej kolorów…</translation>
    </message>
</context>
<context>
    <name>TEditorWindow</name>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Start a new blank question</source>
        <translation>Rozpocznij nowe, puste zadanie</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Otwórz plik zadania</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the current question</source>
        <translation>Zapisz bieżące zadanie</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Save the question under a new name</source>
        <translation>Zapisz zadanie pod nową nazwą</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Print a worksheet of the question</source>
        <translation>Wydrukuj kartę pracy z tym zadaniem</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Do the last undone change again</source>
        <translation>Ponów ostatnio cofniętą zmianę</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Choose the label font</source>
        <translation>Wybierz czcionkę etykiet</translation>
    </message>
    <message>
        <source>Instructions text..</source>
        <translation>Polecenie…</translation>
    </message>
    <message>
        <source>Edit the instructions shown above the picture</source>
        <translation>Edytuj polecenie wyświetlane nad obrazem</translation>
    </message>
    <message>
        <source>Insert picture</source>
        <translation>Wstaw obraz</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>Margins..</source>
        <translation>Marginesy…</translation>
    </message>
    <message>
        <source>Set the margins around the picture</source>
        <translation>Ustaw marginesy wokół obrazu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>Wklej obraz</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Add a label</source>
        <translation>Dodaj etykietę</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Select and move labels</source>
        <translation>Zaznaczaj i przesuwaj etykiety</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit the selected label text</source>
        <translation>Edytuj tekst zaznaczonej etykiety</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the selected label</source>
        <translation>Usuń zaznaczoną etykietę</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Wyczyść odpowiedzi w zadaniu</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Edytor</translation>
    </message>
    <message>
        <source>Create or edit a question</source>
        <translation>Utwórz lub edytuj zadanie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Show a preview of the question.</source>
        <translation>Pokaż podgląd zadania.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Obraz</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1: kolor</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Label background colour</source>
        <translation>Kolor tła etykiet</translation>
    </message>
    <message>
        <source> Picture size </source>
        <translation> Rozmiar obrazu </translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Click to select a label. Double click to edit</source>
        <translation>Kliknij, aby zaznaczyć etykietę. Kliknij dwukrotnie, aby ją edytować</translation>
    </message>
    <message>
        <source>Picture area</source>
        <translation>Obszar obrazu</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Click on a label to edit</source>
        <translation>Kliknij etykietę, aby ją edytować</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Pliki zadań z obrazem(*.pq)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor Help</source>
        <translation>Pomoc edytora &quot;Scenara&quot;</translation>
    </message>
    <message>
        <source>Sample files</source>
        <translation>Pliki przykładowe</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - *</source>
        <translation>Edytor &quot;Scenara&quot; - *</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - </source>
        <translation>Edytor &quot;Scenara&quot; - </translation>
    </message>
    <message>
        <source>Click on a label to edit.</source>
        <translation>Kliknij etykietę, aby ją edytować.</translation>
    </message>
    <message>
        <source>Scenara - editor</source>
        <translation>Scenara - edytor</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Akwamaryna</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>Plik %1 został zmieniony.<byte value="xd"/>Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes before closing?</source>
        <translation>Plik %1 został zmieniony.<byte value="xd"/>Czy chcesz zapisać zmiany przed zamknięciem?</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Zakończyć program?</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Wklej obraz</translation>
    </message>
    <message>
        <source>Delete selected label?</source>
        <translation>Usunąć zaznaczoną etykietę?</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>New label..</source>
        <translation>Nowa etykieta…</translation>
    </message>
    <message>
        <source>Add a label at the picture&apos;s centre and type its word</source>
        <translation>Dodaj etykietę na środku obrazu i wpisz jej słowo</translation>
    </message>
    <message>
        <source>Edit label..</source>
        <translation>Edytuj etykietę…</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Usuń etykietę</translation>
    </message>
    <message>
        <source>Picture question files (*pq)</source>
        <translation>Pliki zadań z obrazem (*pq)</translation>
    </message>
    <message>
        <source>This question stays in %1: %2 cannot hold some of its letters (%3). New questions are written in %2.</source>
        <translation>To zadanie pozostaje w %1: %2 nie obsługuje niektórych jego liter (%3). Nowe zadania są zapisywane w %2.</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters of the font&apos;s name: %2
The label font stays %3; please choose another font.</source>
        <translation>Teksty tego pytania są zapisywane w %1, które nie może zawierać tych znaków nazwy czcionki: %2
Czcionka etykiet pozostaje %3; wybierz inną czcionkę.</translation>
    </message>
    <message>
        <source>&amp;Lesson..</source>
        <translation>&amp;Lekcja..</translation>
    </message>
    <message>
        <source>Make or change a lesson: several questions in order, exported and printed together</source>
        <translation>Utwórz lub zmień lekcję: kilka pytań po kolei, eksportowanych i drukowanych razem</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Wszystkie obrazy</translation>
    </message>
    <message>
        <source>Store pictures of many colours as JPEG</source>
        <translation>Zapisuj obrazy o wielu kolorach jako JPEG</translation>
    </message>
    <message>
        <source>Photos and other pictures of more than 256 colours are stored as JPEG images: much smaller, not pixel for pixel the same</source>
        <translation>Zdjęcia i inne obrazy o ponad 256 kolorach są zapisywane jako obrazy JPEG: znacznie mniejsze, ale nie identyczne piksel w piksel</translation>
    </message>
    <message>
        <source>Inserted %1: stored as %2</source>
        <translation>Wstawiono obraz (%1): zapisano jako %2</translation>
    </message>
</context>
<context>
    <name>TEncodingMenu</name>
    <message>
        <source>The code page that question files are read and written in</source>
        <translation>Strona kodowa, w której pliki zadań są odczytywane i zapisywane</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatycznie: %1</translation>
    </message>
    <message>
        <source>E&amp;ncoding of question files</source>
        <translation>&amp;Kodowanie plików zadań</translation>
    </message>
</context>
<context>
    <name>TEncodingStatus</name>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Some texts are not valid %1 and are shown as best they can be; try File &gt; Reopen with encoding</source>
        <translation>Niektóre teksty nie są poprawnym %1 i są wyświetlane najlepiej, jak się da; spróbuj Plik &gt; Otwórz ponownie z kodowaniem</translation>
    </message>
    <message>
        <source>The texts of this question are read and written in %1</source>
        <translation>Teksty tego zadania są odczytywane i zapisywane w %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help navigation</source>
        <translation>Nawigacja pomocy</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Wpisz szukane słowo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Wybierz język programu</translation>
    </message>
    <message>
        <source>&amp;Automatic (system language)</source>
        <translation>&amp;Automatycznie (język systemu)</translation>
    </message>
    <message>
        <source>Use the language of the system</source>
        <translation>Użyj języka systemu</translation>
    </message>
    <message>
        <source>The program will use the language you chose when you start it again.</source>
        <translation>Program użyje wybranego języka po ponownym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>TLessonWindow</name>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Lekcje(*.pqlesson)</translation>
    </message>
    <message>
        <source>&amp;New lesson</source>
        <translation>&amp;Nowa lekcja</translation>
    </message>
    <message>
        <source>Start a new lesson</source>
        <translation>Rozpocznij nową lekcję</translation>
    </message>
    <message>
        <source>&amp;Open lesson..</source>
        <translation>&amp;Otwórz lekcję..</translation>
    </message>
    <message>
        <source>Open a lesson file</source>
        <translation>Otwórz plik lekcji</translation>
    </message>
    <message>
        <source>&amp;Save lesson</source>
        <translation>&amp;Zapisz lekcję</translation>
    </message>
    <message>
        <source>Save the lesson file</source>
        <translation>Zapisz plik lekcji</translation>
    </message>
    <message>
        <source>Save lesson &amp;as..</source>
        <translation>Zapisz lekcję &amp;jako..</translation>
    </message>
    <message>
        <source>Save the lesson under another name</source>
        <translation>Zapisz lekcję pod inną nazwą</translation>
    </message>
    <message>
        <source>&amp;Add questions..</source>
        <translation>&amp;Dodaj pytania..</translation>
    </message>
    <message>
        <source>Add question files at the end of the lesson</source>
        <translation>Dodaj pliki pytań na końcu lekcji</translation>
    </message>
    <message>
        <source>Add the &amp;open question</source>
        <translation>Dodaj &amp;otwarte pytanie</translation>
    </message>
    <message>
        <source>Add the question open in the editor</source>
        <translation>Dodaj pytanie otwarte w edytorze</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove the selected question from the lesson (its file stays)</source>
        <translation>Usuń wybrane pytanie z lekcji (jego plik zostaje)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move the selected question one place up</source>
        <translation>Przesuń wybrane pytanie o jedno miejsce w górę</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>Move the selected question one place down</source>
        <translation>Przesuń wybrane pytanie o jedno miejsce w dół</translation>
    </message>
    <message>
        <source>&amp;Edit question</source>
        <translation>&amp;Edytuj pytanie</translation>
    </message>
    <message>
        <source>Open the selected question in the editor</source>
        <translation>Otwórz wybrane pytanie w edytorze</translation>
    </message>
    <message>
        <source>&amp;Print worksheets..</source>
        <translation>&amp;Drukuj karty pracy..</translation>
    </message>
    <message>
        <source>Print the worksheets of every question as one job</source>
        <translation>Drukuj karty pracy wszystkich pytań jako jedno zadanie</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lekcja</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Pytanie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>The lesson&apos;s title (the file&apos;s name when empty)</source>
        <translation>Tytuł lekcji (pusty: nazwa pliku)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Tytuł:</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;ksportuj</translation>
    </message>
    <message>
        <source>Questions, in order (drag, or Ctrl+Up and Ctrl+Down, to reorder):</source>
        <translation>Pytania, po kolei (przeciągnij albo Ctrl+Góra i Ctrl+Dół, aby zmienić kolejność):</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (brak)</translation>
    </message>
    <message>
        <source>Lesson - %1</source>
        <translation>Lekcja - %1</translation>
    </message>
    <message>
        <source>Save the changes to the lesson &quot;%1&quot;?</source>
        <translation>Zapisać zmiany w lekcji &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Otwórz lekcję</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>Zapisz lekcję jako</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Dodaj pytania</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Pliki pytań obrazkowych(*.pq)</translation>
    </message>
    <message>
        <source>Save the question first: a lesson names question files.</source>
        <translation>Najpierw zapisz pytanie: lekcja wskazuje pliki pytań.</translation>
    </message>
    <message>
        <source>Exporting the lesson..</source>
        <translation>Eksportowanie lekcji..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export the lesson</source>
        <translation>Eksportuj lekcję</translation>
    </message>
    <message>
        <source>Reading the questions..</source>
        <translation>Wczytywanie pytań..</translation>
    </message>
</context>
<context>
    <name>TMainWindowShell</name>
    <message>
        <source>Contents..</source>
        <translation>Spis treści…</translation>
    </message>
    <message>
        <source>Show the contents of the help</source>
        <translation>Pokaż spis treści pomocy</translation>
    </message>
    <message>
        <source>Search for help on..</source>
        <translation>Szukaj w pomocy…</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>Przeszukaj indeks pomocy</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>O programie…</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Informacje o programie</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <source>Re-open..</source>
        <translation>Ostatnio otwierane</translation>
    </message>
    <message>
        <source>Open one of the files used last</source>
        <translation>Otwórz jeden z ostatnio używanych plików</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
<context>
    <name>TMarginsDialog</name>
    <message>
        <source>Picture margins</source>
        <translation>Marginesy obrazu</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Lewy margines</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Górny margines</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Prawy margines</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Dolny margines</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1: wartość</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Drukuj (%1)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Domyślnie</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Na środku</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>Dopasuj do &amp;strony</translation>
    </message>
    <message>
        <source>Print label &amp;text</source>
        <translation>Drukuj &amp;tekst etykiet</translation>
    </message>
    <message>
        <source>Print &amp;lines</source>
        <translation>Drukuj &amp;linie</translation>
    </message>
    <message>
        <source> &amp;Words: </source>
        <translation> Sł&amp;owa: </translation>
    </message>
    <message>
        <source>Label order</source>
        <translation>Kolejność etykiet</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A do Z</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>The order of the word list on the student sheet</source>
        <translation>Kolejność listy słów na karcie ucznia</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>Wiersz na &amp;imię</translation>
    </message>
    <message>
        <source>Name, class and date lines at the top of the student sheet</source>
        <translation>Wiersze na imię, klasę i datę u góry karty ucznia</translation>
    </message>
    <message>
        <source>C&amp;ut-out labels</source>
        <translation>Etykiety do wy&amp;cięcia</translation>
    </message>
    <message>
        <source>A page of the words to cut out and stick in the boxes after each sheet</source>
        <translation>Po każdej karcie strona ze słowami do wycięcia i wklejenia w pola</translation>
    </message>
    <message>
        <source>Add answer &amp;key</source>
        <translation>Dodaj &amp;klucz odpowiedzi</translation>
    </message>
    <message>
        <source>An answer sheet after the copies of the student sheet</source>
        <translation>Arkusz z odpowiedziami po kopiach karty ucznia</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: the file cannot be written</source>
        <translation>Nie można drukować do „%1”: nie można zapisać pliku</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job</source>
        <translation>Drukarka „%1” nie mogła rozpocząć zadania drukowania</translation>
    </message>
    <message>
        <source>The printer reported an error; the sheet may not have been printed</source>
        <translation>Drukarka zgłosiła błąd; karta mogła nie zostać wydrukowana</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Printing the worksheets..</source>
        <translation>Drukowanie kart pracy..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TQuestionCommand</name>
    <message>
        <source>Add label</source>
        <translation>Dodanie etykiety</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Usunięcie etykiety</translation>
    </message>
    <message>
        <source>Move label</source>
        <translation>Przesunięcie etykiety</translation>
    </message>
    <message>
        <source>Move line end</source>
        <translation>Przesunięcie końca linii</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Edycja etykiety</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginesy</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
</context>
<context>
    <name>TQuestionDocument</name>
    <message>
        <source>untitled</source>
        <translation>bez nazwy</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie udało się odczytać danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych dla „%1”</translation>
    </message>
</context>
<context>
    <name>TReopenWithEncodingMenu</name>
    <message>
        <source>Reopen &amp;with encoding</source>
        <translation>Otwórz ponownie &amp;z kodowaniem</translation>
    </message>
    <message>
        <source>Read the open file again in another code page</source>
        <translation>Odczytaj otwarty plik ponownie w innej stronie kodowej</translation>
    </message>
</context>
<context>
    <name>TSamplePrompt</name>
    <message>
        <source>Would you like to open one of the sample files?.</source>
        <translation>Czy chcesz otworzyć jeden z plików przykładowych?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again</source>
        <translation>Nie pytaj więcej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>TTextDialog</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Label text</source>
        <translation>Tekst etykiety</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters: %2
Please remove or replace them. A new question takes the code page chosen under File &gt; Encoding of question files.</source>
        <translation>Teksty tego zadania są zapisywane w %1, który nie obsługuje tych znaków: %2
Usuń je lub zastąp innymi. Nowe zadanie używa strony kodowej wybranej w menu Plik &gt; Kodowanie plików zadań.</translation>
    </message>
</context>
<context>
    <name>TViewerWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Otwórz plik zadania</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Wyczyść odpowiedzi w zadaniu</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Pliki zadań z obrazem(*.pq)</translation>
    </message>
    <message>
        <source>LabelPlay Help</source>
        <translation>Pomoc LabelPlay</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Zakończyć program?</translation>
    </message>
    <message>
        <source>Scenara - viewer</source>
        <translation>Scenara - przeglądarka</translation>
    </message>
    <message>
        <source>Less&amp;on</source>
        <translation>&amp;Lekcja</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Poprzednie pytanie</translation>
    </message>
    <message>
        <source>Show the previous question of the lesson</source>
        <translation>Pokaż poprzednie pytanie lekcji</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Następne pytanie</translation>
    </message>
    <message>
        <source>Show the next question of the lesson</source>
        <translation>Pokaż następne pytanie lekcji</translation>
    </message>
    <message>
        <source>Reset lesson</source>
        <translation>Wyczyść lekcję</translation>
    </message>
    <message>
        <source>Empty every box of every question of the lesson</source>
        <translation>Opróżnij wszystkie pola wszystkich pytań lekcji</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lekcja</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Postęp lekcji</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; holds no questions.</source>
        <translation>Lekcja &quot;%1&quot; nie zawiera pytań.</translation>
    </message>
    <message>
        <source>No question of the lesson could be read:</source>
        <translation>Nie udało się wczytać żadnego pytania lekcji:</translation>
    </message>
    <message>
        <source>These questions of the lesson could not be read; the others are open:</source>
        <translation>Tych pytań lekcji nie udało się wczytać; pozostałe są otwarte:</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pytanie %1 z %2</translation>
    </message>
    <message>
        <source>Lesson: %1 of %2 boxes filled</source>
        <translation>Lekcja: wypełniono %1 z %2 pól</translation>
    </message>
    <message>
        <source>Every box of the lesson is empty again.</source>
        <translation>Wszystkie pola lekcji są znów puste.</translation>
    </message>
    <message>
        <source>Questions and lessons(*.pq *.pqlesson)</source>
        <translation>Pytania i lekcje(*.pq *.pqlesson)</translation>
    </message>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Lekcje(*.pqlesson)</translation>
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
        <translation>Podpisz rysunek, używając następujących słów:</translation>
    </message>
    <message>
        <source>Name: ________  Class: ________  Date: ________</source>
        <translation>Imię i nazwisko: ________  Klasa: ________  Data: ________</translation>
    </message>
    <message>
        <source>Cut out the words and stick each one in its box:</source>
        <translation>Wytnij słowa i wklej każde w jego pole:</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>Nie udało się rozpocząć nowej strony</translation>
    </message>
</context>
<context>
    <name>pqtool</name>
    <message>
        <source>shows this text</source>
        <translation>pokazuje ten tekst</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>html, scorm, moodle or h5p; without it, from OUT&apos;s extension</source>
        <translation>html, scorm, moodle lub h5p; bez niej według rozszerzenia OUT</translation>
    </message>
    <message>
        <source>the language of the texts around the question: en, de, fr, es, pl, ru, ar, or auto for the system&apos;s; English by default</source>
        <translation>język tekstów wokół zadania: en, de, fr, es, pl, ru, ar lub auto dla języka systemu; domyślnie angielski</translation>
    </message>
    <message>
        <source>every stored field as one JSON object</source>
        <translation>każde zapisane pole jako jeden obiekt JSON</translation>
    </message>
    <message>
        <source>the editing view, or the answering view (the default with --width or --size)</source>
        <translation>widok edycji lub widok odpowiadania (domyślny z --width lub --size)</translation>
    </message>
    <message>
        <source>the answering view this many pixels wide</source>
        <translation>widok odpowiadania o tej szerokości w pikselach</translation>
    </message>
    <message>
        <source>the answering view with its longer side this many pixels</source>
        <translation>widok odpowiadania, którego dłuższy bok ma tyle pikseli</translation>
    </message>
    <message>
        <source>the boxes shown answered (label numbers from 0); none by default</source>
        <translation>pola pokazane jako wypełnione (numery etykiet od 0); domyślnie żadne</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels per inch (96 by default)</source>
        <translation>piksele na cal ekranu (domyślnie 96)</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>plik PDF do zapisania</translation>
    </message>
    <message>
        <source>answer sheets (words in the boxes) instead of student sheets</source>
        <translation>arkusze z odpowiedziami (słowa w polach) zamiast kart ucznia</translation>
    </message>
    <message>
        <source>the question at the top left, centred, or as large as the page takes</source>
        <translation>zadanie w lewym górnym rogu, na środku lub tak duże, jak pozwala strona</translation>
    </message>
    <message>
        <source>landscape pages</source>
        <translation>strony w poziomie</translation>
    </message>
    <message>
        <source>no lines from the boxes to the picture</source>
        <translation>bez linii od pól do obrazu</translation>
    </message>
    <message>
        <source>the paper size: A4 (the default), Letter, A3, ...</source>
        <translation>rozmiar papieru: A4 (domyślny), Letter, A3…</translation>
    </message>
    <message>
        <source>the PDF&apos;s pixels per inch (600 by default)</source>
        <translation>piksele na cal w pliku PDF (domyślnie 600)</translation>
    </message>
    <message>
        <source>the order of the word list: label order, A to Z, or shuffled</source>
        <translation>kolejność listy słów: kolejność etykiet, od A do Z lub losowo</translation>
    </message>
    <message>
        <source>a line for the pupil&apos;s name, class and date</source>
        <translation>wiersz na imię, klasę i datę ucznia</translation>
    </message>
    <message>
        <source>student sheets of each question (1 to 1000)</source>
        <translation>karty ucznia dla każdego zadania (od 1 do 1000)</translation>
    </message>
    <message>
        <source>the answer sheet after each question&apos;s student sheets</source>
        <translation>arkusz z odpowiedziami po kartach ucznia każdego zadania</translation>
    </message>
    <message>
        <source>after each student sheet, its words to cut out and stick</source>
        <translation>po każdej karcie ucznia jej słowa do wycięcia i wklejenia</translation>
    </message>
    <message>
        <source>the title of a lesson of several questions; without it, the lesson file&apos;s title, or OUT&apos;s name</source>
        <translation>tytuł lekcji z kilku zadań; bez niego tytuł pliku lekcji albo nazwa OUT</translation>
    </message>
    <message>
        <source>the labels, one a line: text,left,top,right,bottom,x,y or text,left,top,x,y</source>
        <translation>etykiety, po jednej w wierszu: tekst,lewo,góra,prawo,dół,x,y lub tekst,lewo,góra,x,y</translation>
    </message>
    <message>
        <source>the instructions above the picture</source>
        <translation>polecenie nad obrazem</translation>
    </message>
    <message>
        <source>pictures of more than 256 colours stored as JPEG (smaller, not exact)</source>
        <translation>zapisywać obrazy o ponad 256 kolorach jako JPEG (mniejsze, niedokładne)</translation>
    </message>
</context>
<context>
    <name>scn::TAnswerKeyboard</name>
    <message>
        <source>Press Enter to choose its word</source>
        <translation>Naciśnij Enter, aby wybrać słowo</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Pole %1 z %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and the word in it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <comment>a box without its word</comment>
        <translation>%1, puste</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Brak obrazu</translation>
    </message>
    <message>
        <source>Picture with 1 label</source>
        <translation>Obraz z 1 etykietą</translation>
    </message>
    <message>
        <source>Picture with %1 labels</source>
        <translation>Obraz z etykietami: %1</translation>
    </message>
    <message>
        <source>%1. %2 of %3 done</source>
        <translation>%1. Gotowe %2 z %3</translation>
    </message>
    <message>
        <source>Every box is filled: the question is complete.</source>
        <translation>Wszystkie pola są wypełnione: zadanie jest ukończone.</translation>
    </message>
    <message>
        <source>Every box is empty again.</source>
        <translation>Wszystkie pola są znów puste.</translation>
    </message>
</context>
</TS>
