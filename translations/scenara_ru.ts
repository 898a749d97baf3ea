<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Центральноевропейская</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Западноевропейская</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтийская</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамская</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайская</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японская</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Китайская (упрощённая)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейская</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Китайская (традиционная)</translation>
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
        <translation>веб-страница</translation>
    </message>
    <message>
        <source>SCORM package</source>
        <translation>пакет SCORM</translation>
    </message>
    <message>
        <source>Moodle quiz</source>
        <translation>тест Moodle</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Веб-страницы (*.html *.htm)</translation>
    </message>
    <message>
        <source>SCORM packages (*.zip)</source>
        <translation>Пакеты SCORM (*.zip)</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Файлы Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>H5P files (*.h5p)</source>
        <translation>Файлы H5P (*.h5p)</translation>
    </message>
    <message>
        <source>The picture of the question cannot be decoded</source>
        <translation>Не удаётся прочитать рисунок задания</translation>
    </message>
    <message>
        <source>The picture of the question is too large to export</source>
        <translation>Рисунок задания слишком велик для экспорта</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be drawn</source>
        <translation>Не удаётся нарисовать холст задания (%1 x %2 пикселей)</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1</source>
        <translation>Не удаётся закодировать рисунок: %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удаётся записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Correct answers give +1 point. Incorrect answers give -1 point. The lowest possible score is 0.</source>
        <translation>Правильный ответ даёт +1 балл. Неправильный ответ даёт -1 балл. Наименьший возможный результат — 0.</translation>
    </message>
    <message>
        <source>Word {num} of {total}.</source>
        <translation>Слово {num} из {total}.</translation>
    </message>
    <message>
        <source>Placed in box {num}.</source>
        <translation>Помещено в поле {num}.</translation>
    </message>
    <message>
        <source>Box {num} of {total}.</source>
        <translation>Поле {num} из {total}.</translation>
    </message>
    <message>
        <source>In no box.</source>
        <translation>Ни в одном поле.</translation>
    </message>
    <message>
        <source>Show tip.</source>
        <translation>Показать подсказку.</translation>
    </message>
    <message>
        <source>Tip available</source>
        <translation>Есть подсказка</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Правильный ответ</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Неправильный ответ</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>You got :num out of :total points</source>
        <translation>Вы набрали :num из :total баллов</translation>
    </message>
    <message>
        <source>Show score explanation</source>
        <translation>Показать пояснение к результату</translation>
    </message>
    <message>
        <source>Check the answers. The responses will be marked as correct, incorrect, or unanswered.</source>
        <translation>Проверить ответы. Они будут отмечены как правильные, неправильные или оставленные без ответа.</translation>
    </message>
    <message>
        <source>Retry the task. Reset all responses and start the task over again.</source>
        <translation>Повторить задание. Все ответы будут сброшены, и задание начнётся заново.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>There is no question to export</source>
        <translation>Нет задания для экспорта</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Поле %1</translation>
    </message>
    <message>
        <source>The page template %1 is missing</source>
        <translation>Отсутствует шаблон страницы %1</translation>
    </message>
    <message>
        <source>Words for box %1</source>
        <translation>Слова для поля %1</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be shown</source>
        <translation>Не удаётся показать холст задания (%1 x %2 пикселей)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Boxes answered</source>
        <translation>Заполненные поля</translation>
    </message>
    <message>
        <source>Label the diagram using the following words:</source>
        <translation>Подпиши рисунок, используя следующие слова:</translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation>Рисунок задания</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language code (BCP 47) of this translation</comment>
        <translation>ru</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Поле %1 из %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, пусто</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Drag each word onto the box where it belongs.</source>
        <translation>Перетащи каждое слово в поле, где оно должно стоять.</translation>
    </message>
    <message>
        <source>Your answer is correct.</source>
        <translation>Твой ответ правильный.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Твой ответ частично правильный.</translation>
    </message>
    <message>
        <source>Your answer is incorrect.</source>
        <translation>Твой ответ неправильный.</translation>
    </message>
    <message>
        <source>The lesson holds no question to export</source>
        <translation>В уроке нет заданий для экспорта</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Задание %1 из %2, %3: %4</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Предыдущее задание</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Следующее задание</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Question: @current of @total questions</source>
        <translation>Задание: @current из @total</translation>
    </message>
    <message>
        <source>Question %d of %total</source>
        <translation>Задание %d из %total</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Question @current of @total</source>
        <translation>Задание @current из @total</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>Без ответа</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Есть ответ</translation>
    </message>
    <message>
        <source>Current question</source>
        <translation>Текущее задание</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Choose question to display</source>
        <translation>Выберите задание для показа</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Your result:</source>
        <translation>Твой результат:</translation>
    </message>
    <message>
        <source>You got @finals out of @totals points</source>
        <translation>Ты набрал(а) @finals из @totals баллов</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Показать решение</translation>
    </message>
    <message>
        <source>Skip video</source>
        <translation>Пропустить видео</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Задание %1 из %2</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <translation>Задание %1, %2: %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>%1 of %2 boxes filled</source>
        <translation>заполнено полей: %1 из %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Boxes answered in the lesson</source>
        <translation>Заполненные поля урока</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Экспорт %1…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Экспортировано в %1</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Save the question for a web browser or a learning platform</source>
        <translation>Сохранить задание для веб-браузера или учебной платформы</translation>
    </message>
    <message>
        <source>&amp;Web page…</source>
        <translation>&amp;Веб-страница…</translation>
    </message>
    <message>
        <source>A web page that answers the question in any browser, offline</source>
        <translation>Веб-страница, на которой задание выполняется в любом браузере, даже без сети</translation>
    </message>
    <message>
        <source>&amp;SCORM package…</source>
        <translation>Пакет &amp;SCORM…</translation>
    </message>
    <message>
        <source>A SCORM 1.2 package that reports the score to a learning platform</source>
        <translation>Пакет SCORM 1.2, передающий результат учебной платформе</translation>
    </message>
    <message>
        <source>&amp;Moodle quiz…</source>
        <translation>Тест &amp;Moodle…</translation>
    </message>
    <message>
        <source>A Moodle XML file with a drag and drop onto image question</source>
        <translation>Файл Moodle XML с вопросом «Перетаскивание на изображение»</translation>
    </message>
    <message>
        <source>&amp;H5P…</source>
        <translation>&amp;H5P…</translation>
    </message>
    <message>
        <source>H5P content for a drag and drop question</source>
        <translation>Материал H5P для задания с перетаскиванием</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>Экспорт: %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Этот текст</translation>
    </message>
    <message>
        <source>%1 is not a lesson file: %2</source>
        <translation>%1 не является файлом урока: %2</translation>
    </message>
    <message>
        <source>it does not start with &quot;Scenara lesson&quot;</source>
        <translation>он не начинается с «Scenara lesson»</translation>
    </message>
    <message>
        <source>it holds binary data</source>
        <translation>он содержит двоичные данные</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>это не текст в UTF-8</translation>
    </message>
    <message>
        <source>line 1 is not understood</source>
        <translation>строка 1 непонятна</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Scenara (lesson layout %2); this version reads layout %3</source>
        <translation>%1 создан более новой версией Scenara (формат урока %2); эта версия читает формат %3</translation>
    </message>
    <message>
        <source>line %1 is not understood: %2</source>
        <translation>строка %1 непонятна: %2</translation>
    </message>
    <message>
        <source>line %1 names no question file</source>
        <translation>в строке %1 не указан файл задания</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>it is far too large for one</source>
        <translation>он слишком велик для этого</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удаётся прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>The file name of question %1 holds a line break or starts or ends with a blank, which a lesson file cannot keep: %2</source>
        <translation>Имя файла задания %1 содержит перевод строки или начинается либо заканчивается пробелом, что файл урока не может сохранить: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Не удаётся сохранить файл «%1». %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Задание %1 из %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимое точечное изображение</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Недопустимый метафайл</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <translation>Рисунок слишком велик (%1 x %2 пикселей)</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Ошибка JPEG № %1</translation>
    </message>
    <message>
        <source>Picture image is not valid</source>
        <translation>Недопустимое изображение</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>Недопустимый значок</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>Недопустимое изображение PNG</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Неизвестное расширение файла рисунка (.%1)</translation>
    </message>
    <message>
        <source>The picture in this question is damaged and cannot be shown.</source>
        <translation>Рисунок в этом задании повреждён и не может быть показан.</translation>
    </message>
    <message>
        <source>The picture cannot be stored as a JPEG image</source>
        <translation>Невозможно сохранить рисунок как изображение JPEG</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE8 compressed</source>
        <translation>%1-битное точечное изображение, сжатие RLE8</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE4 compressed</source>
        <translation>%1-битное точечное изображение, сжатие RLE4</translation>
    </message>
    <message>
        <source>%1-bit bitmap</source>
        <translation>%1-битное точечное изображение</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>изображение JPEG</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>метафайл Windows</translation>
    </message>
    <message>
        <source>enhanced metafile (EMF+ and EMF)</source>
        <translation>расширенный метафайл (EMF+ и EMF)</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>расширенный метафайл</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>значок</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>изображение PNG</translation>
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
        <translation>Недопустимая фотография HEIC</translation>
    </message>
    <message>
        <source>HEIC photo cannot be read here: %1</source>
        <translation>Эту фотографию HEIC здесь не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>изображение PNG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>изображение GIF</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>изображение TIFF</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>значок</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>изображение WebP</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>изображение JPEG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>рисунок SVG</translation>
    </message>
    <message>
        <source>HEIC photo</source>
        <translation>фотография HEIC</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>точечное изображение</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>расширенный метафайл</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>метафайл Windows</translation>
    </message>
    <message>
        <source>SVG drawing is not valid</source>
        <translation>Недопустимый рисунок SVG</translation>
    </message>
    <message>
        <source>SVG drawing is too large</source>
        <translation>Рисунок SVG слишком велик</translation>
    </message>
    <message>
        <source>SVG drawing declares entities, which are refused for safety</source>
        <translation>Рисунок SVG объявляет сущности, которые отклоняются из соображений безопасности</translation>
    </message>
    <message numerus="yes">
        <source>%n script(s) or reference(s) to other files left out</source>
        <translation>
            <numerusform>пропущено: %n скрипт или ссылка на другие файлы</numerusform>
            <numerusform>пропущено: %n скрипта или ссылки на другие файлы</numerusform>
            <numerusform>пропущено: %n скриптов или ссылок на другие файлы</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) drawn as bitmaps</source>
        <translation>
            <numerusform>%n часть нарисована как точечное изображение</numerusform>
            <numerusform>%n части нарисованы как точечные изображения</numerusform>
            <numerusform>%n частей нарисовано как точечные изображения</numerusform>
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
        <translation>Индекс списка вне допустимого диапазона (%1)</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The picture cannot be stored: its image data is not valid</source>
        <translation>Не удаётся сохранить рисунок: его данные недопустимы</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Не удаётся сохранить файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Not a valid picture question file</source>
        <translation>Это не файл задания с рисунком</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Tel: +44 (0)1632 960000 (example)
Fax: +44 (0)1632 960001 (example)</source>
        <translation>Тел.: +44 (0)1632 960000 (пример)
Факс: +44 (0)1632 960001 (пример)</translation>
    </message>
    <message>
        <source>Telephone and fax</source>
        <translation>Телефон и факс</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TAppearanceMenu</name>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Оформление</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Стандартное</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>Использовать оформление «%1»</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Системные цвета</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s own colours, a high-contrast theme included</source>
        <translation>Использовать цвета рабочего стола, в том числе высококонтрастную тему</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>More colours..</source>
        <translation>Другие цвета…</translation>
    </message>
</context>
<context>
    <name>TEditorWindow</name>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Start a new blank question</source>
        <translation>Начать новое пустое задание</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Открыть файл задания</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save the current question</source>
        <translation>Сохранить текущее задание</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Save the question under a new name</source>
        <translation>Сохранить задание под новым именем</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Print a worksheet of the question</source>
        <translation>Напечатать рабочий лист с заданием</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Do the last undone change again</source>
        <translation>Вернуть последнее отменённое изменение</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Choose the label font</source>
        <translation>Выбрать шрифт подписей</translation>
    </message>
    <message>
        <source>Instructions text..</source>
        <translation>Текст инструкции…</translation>
    </message>
    <message>
        <source>Edit the instructions shown above the picture</source>
        <translation>Изменить инструкцию над рисунком</translation>
    </message>
    <message>
        <source>Insert picture</source>
        <translation>Вставить рисунок</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Добавить рисунок</translation>
    </message>
    <message>
        <source>Margins..</source>
        <translation>Поля…</translation>
    </message>
    <message>
        <source>Set the margins around the picture</source>
        <translation>Задать поля вокруг рисунка</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>Вставить рисунок из буфера</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Add a label</source>
        <translation>Добавить подпись</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Select and move labels</source>
        <translation>Выбирать и перемещать подписи</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit the selected label text</source>
        <translation>Изменить текст выбранной подписи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete the selected label</source>
        <translation>Удалить выбранную подпись</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Сбросить ответы в задании</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Create or edit a question</source>
        <translation>Создать или изменить задание</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show a preview of the question.</source>
        <translation>Показать задание так, как его увидит ученик.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>Фор&amp;мат</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Рисунок</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>%1: цвет</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Цвет линий</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Label background colour</source>
        <translation>Цвет фона подписей</translation>
    </message>
    <message>
        <source> Picture size </source>
        <translation> Размер рисунка </translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Размер рисунка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Click to select a label. Double click to edit</source>
        <translation>Щёлкните, чтобы выбрать подпись. Дважды щёлкните, чтобы изменить её</translation>
    </message>
    <message>
        <source>Picture area</source>
        <translation>Область рисунка</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Click on a label to edit</source>
        <translation>Щёлкните подпись, чтобы изменить её</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Файлы заданий с рисунком(*.pq)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor Help</source>
        <translation>Справка редактора &quot;Scenara&quot;</translation>
    </message>
    <message>
        <source>Sample files</source>
        <translation>Файлы-примеры</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - *</source>
        <translation>Редактор &quot;Scenara&quot; - *</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - </source>
        <translation>Редактор &quot;Scenara&quot; - </translation>
    </message>
    <message>
        <source>Click on a label to edit.</source>
        <translation>Щёлкните подпись, чтобы изменить её.</translation>
    </message>
    <message>
        <source>Scenara - editor</source>
        <translation>Scenara - редактор</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Не удаётся сохранить файл «%1». %2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Тёмно-бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Салатовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Цвет:</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>Файл %1 изменён.<byte value="xd"/>Сохранить изменения?</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes before closing?</source>
        <translation>Файл %1 изменён.<byte value="xd"/>Сохранить изменения перед закрытием?</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Выйти из программы?</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Вставить рисунок</translation>
    </message>
    <message>
        <source>Delete selected label?</source>
        <translation>Удалить выбранную подпись?</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>New label..</source>
        <translation>Новая подпись…</translation>
    </message>
    <message>
        <source>Add a label at the picture&apos;s centre and type its word</source>
        <translation>Добавить подпись в центре рисунка и ввести её слово</translation>
    </message>
    <message>
        <source>Edit label..</source>
        <translation>Изменить подпись…</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Удалить подпись</translation>
    </message>
    <message>
        <source>Picture question files (*pq)</source>
        <translation>Файлы заданий с рисунком (*pq)</translation>
    </message>
    <message>
        <source>This question stays in %1: %2 cannot hold some of its letters (%3). New questions are written in %2.</source>
        <translation>Это задание остаётся в %1: в %2 нет некоторых его букв (%3). Новые задания записываются в %2.</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters of the font&apos;s name: %2
The label font stays %3; please choose another font.</source>
        <translation>Тексты этого вопроса записываются в %1, где нет этих символов имени шрифта: %2
Шрифт подписей остаётся %3; выберите другой шрифт.</translation>
    </message>
    <message>
        <source>&amp;Lesson..</source>
        <translation>&amp;Урок..</translation>
    </message>
    <message>
        <source>Make or change a lesson: several questions in order, exported and printed together</source>
        <translation>Создать или изменить урок: несколько вопросов по порядку, экспортируемых и печатаемых вместе</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Все рисунки</translation>
    </message>
    <message>
        <source>Store pictures of many colours as JPEG</source>
        <translation>Сохранять многоцветные рисунки в JPEG</translation>
    </message>
    <message>
        <source>Photos and other pictures of more than 256 colours are stored as JPEG images: much smaller, not pixel for pixel the same</source>
        <translation>Фотографии и другие рисунки с более чем 256 цветами сохраняются как изображения JPEG: намного меньше, но не совпадают попиксельно</translation>
    </message>
    <message>
        <source>Inserted %1: stored as %2</source>
        <translation>Вставлен рисунок (%1): сохранён как %2</translation>
    </message>
</context>
<context>
    <name>TEncodingMenu</name>
    <message>
        <source>The code page that question files are read and written in</source>
        <translation>Кодовая страница, в которой читаются и записываются файлы заданий</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <translation>Автоматически: %1</translation>
    </message>
    <message>
        <source>E&amp;ncoding of question files</source>
        <translation>&amp;Кодировка файлов заданий</translation>
    </message>
</context>
<context>
    <name>TEncodingStatus</name>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>Some texts are not valid %1 and are shown as best they can be; try File &gt; Reopen with encoding</source>
        <translation>Некоторые тексты не соответствуют %1 и показаны как получилось; попробуйте Файл &gt; Открыть заново в кодировке</translation>
    </message>
    <message>
        <source>The texts of this question are read and written in %1</source>
        <translation>Тексты этого задания читаются и записываются в %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help navigation</source>
        <translation>Навигация по справке</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Введите слово для поиска</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Выбрать язык программы</translation>
    </message>
    <message>
        <source>&amp;Automatic (system language)</source>
        <translation>&amp;Автоматически (язык системы)</translation>
    </message>
    <message>
        <source>Use the language of the system</source>
        <translation>Использовать язык системы</translation>
    </message>
    <message>
        <source>The program will use the language you chose when you start it again.</source>
        <translation>Программа будет использовать выбранный язык после перезапуска.</translation>
    </message>
</context>
<context>
    <name>TLessonWindow</name>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Уроки(*.pqlesson)</translation>
    </message>
    <message>
        <source>&amp;New lesson</source>
        <translation>&amp;Новый урок</translation>
    </message>
    <message>
        <source>Start a new lesson</source>
        <translation>Начать новый урок</translation>
    </message>
    <message>
        <source>&amp;Open lesson..</source>
        <translation>&amp;Открыть урок..</translation>
    </message>
    <message>
        <source>Open a lesson file</source>
        <translation>Открыть файл урока</translation>
    </message>
    <message>
        <source>&amp;Save lesson</source>
        <translation>&amp;Сохранить урок</translation>
    </message>
    <message>
        <source>Save the lesson file</source>
        <translation>Сохранить файл урока</translation>
    </message>
    <message>
        <source>Save lesson &amp;as..</source>
        <translation>Сохранить урок &amp;как..</translation>
    </message>
    <message>
        <source>Save the lesson under another name</source>
        <translation>Сохранить урок под другим именем</translation>
    </message>
    <message>
        <source>&amp;Add questions..</source>
        <translation>&amp;Добавить вопросы..</translation>
    </message>
    <message>
        <source>Add question files at the end of the lesson</source>
        <translation>Добавить файлы вопросов в конец урока</translation>
    </message>
    <message>
        <source>Add the &amp;open question</source>
        <translation>Добавить &amp;открытый вопрос</translation>
    </message>
    <message>
        <source>Add the question open in the editor</source>
        <translation>Добавить вопрос, открытый в редакторе</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Убрать</translation>
    </message>
    <message>
        <source>Remove the selected question from the lesson (its file stays)</source>
        <translation>Убрать выбранный вопрос из урока (его файл остаётся)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>Move the selected question one place up</source>
        <translation>Переместить выбранный вопрос на одно место вверх</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Move the selected question one place down</source>
        <translation>Переместить выбранный вопрос на одно место вниз</translation>
    </message>
    <message>
        <source>&amp;Edit question</source>
        <translation>&amp;Изменить вопрос</translation>
    </message>
    <message>
        <source>Open the selected question in the editor</source>
        <translation>Открыть выбранный вопрос в редакторе</translation>
    </message>
    <message>
        <source>&amp;Print worksheets..</source>
        <translation>&amp;Печать рабочих листов..</translation>
    </message>
    <message>
        <source>Print the worksheets of every question as one job</source>
        <translation>Напечатать рабочие листы всех вопросов одним заданием</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Урок</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Вопрос</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>The lesson&apos;s title (the file&apos;s name when empty)</source>
        <translation>Название урока (пусто: имя файла)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>Э&amp;кспорт</translation>
    </message>
    <message>
        <source>Questions, in order (drag, or Ctrl+Up and Ctrl+Down, to reorder):</source>
        <translation>Вопросы по порядку (перетащите или Ctrl+Вверх и Ctrl+Вниз, чтобы изменить порядок):</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (нет файла)</translation>
    </message>
    <message>
        <source>Lesson - %1</source>
        <translation>Урок - %1</translation>
    </message>
    <message>
        <source>Save the changes to the lesson &quot;%1&quot;?</source>
        <translation>Сохранить изменения урока «%1»?</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Открыть урок</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>Сохранить урок как</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Добавить вопросы</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Файлы вопросов с картинкой(*.pq)</translation>
    </message>
    <message>
        <source>Save the question first: a lesson names question files.</source>
        <translation>Сначала сохраните вопрос: урок ссылается на файлы вопросов.</translation>
    </message>
    <message>
        <source>Exporting the lesson..</source>
        <translation>Экспорт урока..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export the lesson</source>
        <translation>Экспортировать урок</translation>
    </message>
    <message>
        <source>Reading the questions..</source>
        <translation>Чтение вопросов..</translation>
    </message>
</context>
<context>
    <name>TMainWindowShell</name>
    <message>
        <source>Contents..</source>
        <translation>Содержание…</translation>
    </message>
    <message>
        <source>Show the contents of the help</source>
        <translation>Показать содержание справки</translation>
    </message>
    <message>
        <source>Search for help on..</source>
        <translation>Поиск в справке…</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>Искать в указателе справки</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>О программе…</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Сведения о программе</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Re-open..</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Open one of the files used last</source>
        <translation>Открыть один из последних файлов</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>TMarginsDialog</name>
    <message>
        <source>Picture margins</source>
        <translation>Поля вокруг рисунка</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Левое поле</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Верхнее поле</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Правое поле</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Нижнее поле</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1: значение</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Печать (%1)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>По &amp;умолчанию</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>По &amp;центру</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>По р&amp;азмеру страницы</translation>
    </message>
    <message>
        <source>Print label &amp;text</source>
        <translation>Печатать &amp;текст подписей</translation>
    </message>
    <message>
        <source>Print &amp;lines</source>
        <translation>Печатать &amp;линии</translation>
    </message>
    <message>
        <source> &amp;Words: </source>
        <translation> &amp;Слова: </translation>
    </message>
    <message>
        <source>Label order</source>
        <translation>Порядок подписей</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Вперемешку</translation>
    </message>
    <message>
        <source>The order of the word list on the student sheet</source>
        <translation>Порядок списка слов на листе ученика</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>Строка для &amp;имени</translation>
    </message>
    <message>
        <source>Name, class and date lines at the top of the student sheet</source>
        <translation>Строки для имени, класса и даты вверху листа ученика</translation>
    </message>
    <message>
        <source>C&amp;ut-out labels</source>
        <translation>Подписи для в&amp;ырезания</translation>
    </message>
    <message>
        <source>A page of the words to cut out and stick in the boxes after each sheet</source>
        <translation>После каждого листа — страница со словами, которые нужно вырезать и наклеить в поля</translation>
    </message>
    <message>
        <source>Add answer &amp;key</source>
        <translation>Добавить &amp;ответы</translation>
    </message>
    <message>
        <source>An answer sheet after the copies of the student sheet</source>
        <translation>Лист с ответами после копий листа ученика</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: the file cannot be written</source>
        <translation>Не удаётся печатать в «%1»: файл недоступен для записи</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job</source>
        <translation>Принтер «%1» не смог начать печать</translation>
    </message>
    <message>
        <source>The printer reported an error; the sheet may not have been printed</source>
        <translation>Принтер сообщил об ошибке; лист, возможно, не напечатан</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Printing the worksheets..</source>
        <translation>Печать рабочих листов..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TQuestionCommand</name>
    <message>
        <source>Add label</source>
        <translation>Добавление подписи</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Удаление подписи</translation>
    </message>
    <message>
        <source>Move label</source>
        <translation>Перемещение подписи</translation>
    </message>
    <message>
        <source>Move line end</source>
        <translation>Перемещение конца линии</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Изменение подписи</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Размер рисунка</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Текст инструкции</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Цвет линий</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
</context>
<context>
    <name>TQuestionDocument</name>
    <message>
        <source>untitled</source>
        <translation>без имени</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не удалось прочитать данные для «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось сохранить данные для «%1»</translation>
    </message>
</context>
<context>
    <name>TReopenWithEncodingMenu</name>
    <message>
        <source>Reopen &amp;with encoding</source>
        <translation>Открыть заново в ко&amp;дировке</translation>
    </message>
    <message>
        <source>Read the open file again in another code page</source>
        <translation>Перечитать открытый файл в другой кодовой странице</translation>
    </message>
</context>
<context>
    <name>TSamplePrompt</name>
    <message>
        <source>Would you like to open one of the sample files?.</source>
        <translation>Открыть один из файлов-примеров?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>TTextDialog</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Текст инструкции</translation>
    </message>
    <message>
        <source>Label text</source>
        <translation>Текст подписи</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters: %2
Please remove or replace them. A new question takes the code page chosen under File &gt; Encoding of question files.</source>
        <translation>Тексты этого задания записываются в %1, где нет таких символов: %2
Удалите или замените их. Новое задание получает кодовую страницу, выбранную в меню Файл &gt; Кодировка файлов заданий.</translation>
    </message>
</context>
<context>
    <name>TViewerWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Открыть файл задания</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Сбросить ответы в задании</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Файлы заданий с рисунком(*.pq)</translation>
    </message>
    <message>
        <source>LabelPlay Help</source>
        <translation>Справка LabelPlay</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Выйти из программы?</translation>
    </message>
    <message>
        <source>Scenara - viewer</source>
        <translation>Scenara - просмотр</translation>
    </message>
    <message>
        <source>Less&amp;on</source>
        <translation>&amp;Урок</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Предыдущий вопрос</translation>
    </message>
    <message>
        <source>Show the previous question of the lesson</source>
        <translation>Показать предыдущий вопрос урока</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Следующий вопрос</translation>
    </message>
    <message>
        <source>Show the next question of the lesson</source>
        <translation>Показать следующий вопрос урока</translation>
    </message>
    <message>
        <source>Reset lesson</source>
        <translation>Сбросить урок</translation>
    </message>
    <message>
        <source>Empty every box of every question of the lesson</source>
        <translation>Очистить все поля всех вопросов урока</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Прогресс урока</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; holds no questions.</source>
        <translation>Урок «%1» не содержит вопросов.</translation>
    </message>
    <message>
        <source>No question of the lesson could be read:</source>
        <translation>Не удалось прочитать ни одного вопроса урока:</translation>
    </message>
    <message>
        <source>These questions of the lesson could not be read; the others are open:</source>
        <translation>Эти вопросы урока не удалось прочитать; остальные открыты:</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Вопрос %1 из %2</translation>
    </message>
    <message>
        <source>Lesson: %1 of %2 boxes filled</source>
        <translation>Урок: заполнено %1 из %2 полей</translation>
    </message>
    <message>
        <source>Every box of the lesson is empty again.</source>
        <translation>Все поля урока снова пусты.</translation>
    </message>
    <message>
        <source>Questions and lessons(*.pq *.pqlesson)</source>
        <translation>Вопросы и уроки(*.pq *.pqlesson)</translation>
    </message>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Уроки(*.pqlesson)</translation>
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
        <translation>Подпиши рисунок, используя следующие слова:</translation>
    </message>
    <message>
        <source>Name: ________  Class: ________  Date: ________</source>
        <translation>Имя: ________  Класс: ________  Дата: ________</translation>
    </message>
    <message>
        <source>Cut out the words and stick each one in its box:</source>
        <translation>Вырежи слова и наклей каждое в своё поле:</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>Не удалось начать новую страницу</translation>
    </message>
</context>
<context>
    <name>pqtool</name>
    <message>
        <source>shows this text</source>
        <translation>показывает этот текст</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>html, scorm, moodle or h5p; without it, from OUT&apos;s extension</source>
        <translation>html, scorm, moodle или h5p; без неё — по расширению OUT</translation>
    </message>
    <message>
        <source>the language of the texts around the question: en, de, fr, es, pl, ru, ar, or auto for the system&apos;s; English by default</source>
        <translation>язык текстов вокруг задания: en, de, fr, es, pl, ru, ar или auto для языка системы; по умолчанию английский</translation>
    </message>
    <message>
        <source>every stored field as one JSON object</source>
        <translation>все сохранённые поля одним объектом JSON</translation>
    </message>
    <message>
        <source>the editing view, or the answering view (the default with --width or --size)</source>
        <translation>вид для редактирования или вид для ответов (по умолчанию с --width или --size)</translation>
    </message>
    <message>
        <source>the answering view this many pixels wide</source>
        <translation>вид для ответов такой ширины в пикселях</translation>
    </message>
    <message>
        <source>the answering view with its longer side this many pixels</source>
        <translation>вид для ответов с длинной стороной во столько пикселей</translation>
    </message>
    <message>
        <source>the boxes shown answered (label numbers from 0); none by default</source>
        <translation>поля, показанные заполненными (номера подписей с 0); по умолчанию никакие</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels per inch (96 by default)</source>
        <translation>пикселей на дюйм экрана (по умолчанию 96)</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>PDF-файл для записи</translation>
    </message>
    <message>
        <source>answer sheets (words in the boxes) instead of student sheets</source>
        <translation>листы с ответами (слова в полях) вместо листов ученика</translation>
    </message>
    <message>
        <source>the question at the top left, centred, or as large as the page takes</source>
        <translation>задание в левом верхнем углу, по центру или во всю страницу</translation>
    </message>
    <message>
        <source>landscape pages</source>
        <translation>страницы альбомной ориентации</translation>
    </message>
    <message>
        <source>no lines from the boxes to the picture</source>
        <translation>без линий от полей к рисунку</translation>
    </message>
    <message>
        <source>the paper size: A4 (the default), Letter, A3, ...</source>
        <translation>формат бумаги: A4 (по умолчанию), Letter, A3…</translation>
    </message>
    <message>
        <source>the PDF&apos;s pixels per inch (600 by default)</source>
        <translation>пикселей на дюйм в PDF (по умолчанию 600)</translation>
    </message>
    <message>
        <source>the order of the word list: label order, A to Z, or shuffled</source>
        <translation>порядок списка слов: порядок подписей, от А до Я или вперемешку</translation>
    </message>
    <message>
        <source>a line for the pupil&apos;s name, class and date</source>
        <translation>строка для имени, класса и даты ученика</translation>
    </message>
    <message>
        <source>student sheets of each question (1 to 1000)</source>
        <translation>листов ученика для каждого задания (от 1 до 1000)</translation>
    </message>
    <message>
        <source>the answer sheet after each question&apos;s student sheets</source>
        <translation>лист с ответами после листов ученика каждого задания</translation>
    </message>
    <message>
        <source>after each student sheet, its words to cut out and stick</source>
        <translation>после каждого листа ученика — его слова для вырезания и наклеивания</translation>
    </message>
    <message>
        <source>the title of a lesson of several questions; without it, the lesson file&apos;s title, or OUT&apos;s name</source>
        <translation>название урока из нескольких заданий; без него — название из файла урока или имя OUT</translation>
    </message>
    <message>
        <source>the labels, one a line: text,left,top,right,bottom,x,y or text,left,top,x,y</source>
        <translation>подписи, по одной в строке: текст,слева,сверху,справа,снизу,x,y или текст,слева,сверху,x,y</translation>
    </message>
    <message>
        <source>the instructions above the picture</source>
        <translation>задание над рисунком</translation>
    </message>
    <message>
        <source>pictures of more than 256 colours stored as JPEG (smaller, not exact)</source>
        <translation>сохранять рисунки с более чем 256 цветами в JPEG (меньше, но не точно)</translation>
    </message>
</context>
<context>
    <name>scn::TAnswerKeyboard</name>
    <message>
        <source>Press Enter to choose its word</source>
        <translation>Нажмите Enter, чтобы выбрать слово</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Поле %1 из %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and the word in it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <comment>a box without its word</comment>
        <translation>%1, пусто</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Нет рисунка</translation>
    </message>
    <message>
        <source>Picture with 1 label</source>
        <translation>Рисунок с 1 подписью</translation>
    </message>
    <message>
        <source>Picture with %1 labels</source>
        <translation>Рисунок с подписями: %1</translation>
    </message>
    <message>
        <source>%1. %2 of %3 done</source>
        <translation>%1. Готово %2 из %3</translation>
    </message>
    <message>
        <source>Every box is filled: the question is complete.</source>
        <translation>Все поля заполнены: задание выполнено.</translation>
    </message>
    <message>
        <source>Every box is empty again.</source>
        <translation>Все поля снова пусты.</translation>
    </message>
</context>
</TS>
