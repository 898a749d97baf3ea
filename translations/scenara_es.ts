<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europeo occidental</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chino tradicional</translation>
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
        <translation>página web</translation>
    </message>
    <message>
        <source>SCORM package</source>
        <translation>paquete SCORM</translation>
    </message>
    <message>
        <source>Moodle quiz</source>
        <translation>cuestionario de Moodle</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Páginas web (*.html *.htm)</translation>
    </message>
    <message>
        <source>SCORM packages (*.zip)</source>
        <translation>Paquetes SCORM (*.zip)</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Archivos XML de Moodle (*.xml)</translation>
    </message>
    <message>
        <source>H5P files (*.h5p)</source>
        <translation>Archivos H5P (*.h5p)</translation>
    </message>
    <message>
        <source>The picture of the question cannot be decoded</source>
        <translation>No se puede descodificar la imagen de la pregunta</translation>
    </message>
    <message>
        <source>The picture of the question is too large to export</source>
        <translation>La imagen de la pregunta es demasiado grande para exportarla</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be drawn</source>
        <translation>No se puede dibujar el lienzo de la pregunta (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1</source>
        <translation>No se puede codificar la imagen: %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Correct answers give +1 point. Incorrect answers give -1 point. The lowest possible score is 0.</source>
        <translation>Las respuestas correctas suman +1 punto. Las incorrectas restan 1 punto. La puntuación mínima es 0.</translation>
    </message>
    <message>
        <source>Word {num} of {total}.</source>
        <translation>Palabra {num} de {total}.</translation>
    </message>
    <message>
        <source>Placed in box {num}.</source>
        <translation>Colocada en la casilla {num}.</translation>
    </message>
    <message>
        <source>Box {num} of {total}.</source>
        <translation>Casilla {num} de {total}.</translation>
    </message>
    <message>
        <source>In no box.</source>
        <translation>En ninguna casilla.</translation>
    </message>
    <message>
        <source>Show tip.</source>
        <translation>Mostrar pista.</translation>
    </message>
    <message>
        <source>Tip available</source>
        <translation>Pista disponible</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>You got :num out of :total points</source>
        <translation>Has obtenido :num de :total puntos</translation>
    </message>
    <message>
        <source>Show score explanation</source>
        <translation>Mostrar la explicación de la puntuación</translation>
    </message>
    <message>
        <source>Check the answers. The responses will be marked as correct, incorrect, or unanswered.</source>
        <translation>Comprobar las respuestas. Se marcarán como correctas, incorrectas o sin responder.</translation>
    </message>
    <message>
        <source>Retry the task. Reset all responses and start the task over again.</source>
        <translation>Reintentar la tarea. Se borran todas las respuestas y la tarea empieza de nuevo.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>There is no question to export</source>
        <translation>No hay ninguna pregunta que exportar</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>The page template %1 is missing</source>
        <translation>Falta la plantilla de página %1</translation>
    </message>
    <message>
        <source>Words for box %1</source>
        <translation>Palabras para la casilla %1</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be shown</source>
        <translation>No se puede mostrar el lienzo de la pregunta (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Boxes answered</source>
        <translation>Casillas respondidas</translation>
    </message>
    <message>
        <source>Label the diagram using the following words:</source>
        <translation>Rotula el esquema con las siguientes palabras:</translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation>Imagen de la pregunta</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language code (BCP 47) of this translation</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Casilla %1 de %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Drag each word onto the box where it belongs.</source>
        <translation>Arrastra cada palabra a la casilla que le corresponde.</translation>
    </message>
    <message>
        <source>Your answer is correct.</source>
        <translation>Tu respuesta es correcta.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Tu respuesta es parcialmente correcta.</translation>
    </message>
    <message>
        <source>Your answer is incorrect.</source>
        <translation>Tu respuesta es incorrecta.</translation>
    </message>
    <message>
        <source>The lesson holds no question to export</source>
        <translation>La lección no contiene ninguna pregunta que exportar</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Pregunta %1 de %2, %3: %4</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Question: @current of @total questions</source>
        <translation>Pregunta: @current de @total</translation>
    </message>
    <message>
        <source>Question %d of %total</source>
        <translation>Pregunta %d de %total</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Question @current of @total</source>
        <translation>Pregunta @current de @total</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>Sin responder</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondida</translation>
    </message>
    <message>
        <source>Current question</source>
        <translation>Pregunta actual</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Choose question to display</source>
        <translation>Elige la pregunta que quieres ver</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Your result:</source>
        <translation>Tu resultado:</translation>
    </message>
    <message>
        <source>You got @finals out of @totals points</source>
        <translation>Has obtenido @finals de @totals puntos</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Mostrar la solución</translation>
    </message>
    <message>
        <source>Skip video</source>
        <translation>Saltar el vídeo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <translation>Pregunta %1, %2: %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>%1 of %2 boxes filled</source>
        <translation>%1 de %2 casillas rellenas</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Boxes answered in the lesson</source>
        <translation>Casillas respondidas en la lección</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportando %1…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Save the question for a web browser or a learning platform</source>
        <translation>Guardar la pregunta para un navegador web o una plataforma de aprendizaje</translation>
    </message>
    <message>
        <source>&amp;Web page…</source>
        <translation>Página &amp;web…</translation>
    </message>
    <message>
        <source>A web page that answers the question in any browser, offline</source>
        <translation>Una página web para responder a la pregunta en cualquier navegador, sin conexión</translation>
    </message>
    <message>
        <source>&amp;SCORM package…</source>
        <translation>Paquete &amp;SCORM…</translation>
    </message>
    <message>
        <source>A SCORM 1.2 package that reports the score to a learning platform</source>
        <translation>Un paquete SCORM 1.2 que envía la puntuación a una plataforma de aprendizaje</translation>
    </message>
    <message>
        <source>&amp;Moodle quiz…</source>
        <translation>Cuestionario de &amp;Moodle…</translation>
    </message>
    <message>
        <source>A Moodle XML file with a drag and drop onto image question</source>
        <translation>Un archivo XML de Moodle con una pregunta de «arrastrar y soltar sobre una imagen»</translation>
    </message>
    <message>
        <source>&amp;H5P…</source>
        <translation>&amp;H5P…</translation>
    </message>
    <message>
        <source>H5P content for a drag and drop question</source>
        <translation>Contenido H5P para una pregunta de arrastrar y soltar</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>Exportar como %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>El texto</translation>
    </message>
    <message>
        <source>%1 is not a lesson file: %2</source>
        <translation>%1 no es un archivo de lección: %2</translation>
    </message>
    <message>
        <source>it does not start with &quot;Scenara lesson&quot;</source>
        <translation>no empieza por «Scenara lesson»</translation>
    </message>
    <message>
        <source>it holds binary data</source>
        <translation>contiene datos binarios</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>line 1 is not understood</source>
        <translation>no se entiende la línea 1</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Scenara (lesson layout %2); this version reads layout %3</source>
        <translation>%1 se creó con una versión más reciente de Scenara (formato de lección %2); esta versión lee el formato %3</translation>
    </message>
    <message>
        <source>line %1 is not understood: %2</source>
        <translation>no se entiende la línea %1: %2</translation>
    </message>
    <message>
        <source>line %1 names no question file</source>
        <translation>la línea %1 no nombra ningún archivo de pregunta</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>it is far too large for one</source>
        <translation>es demasiado grande para serlo</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>The file name of question %1 holds a line break or starts or ends with a blank, which a lesson file cannot keep: %2</source>
        <translation>El nombre de archivo de la pregunta %1 contiene un salto de línea o empieza o termina con un espacio, algo que un archivo de lección no puede guardar: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>No se puede guardar el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Pregunta %1 de %2, %3: %4</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>El metarchivo no es válido</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <translation>La imagen es demasiado grande (%1 x %2 píxeles)</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error de JPEG n.º %1</translation>
    </message>
    <message>
        <source>Picture image is not valid</source>
        <translation>La imagen no es válida</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>El icono no es válido</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>La imagen PNG no es válida</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>The picture in this question is damaged and cannot be shown.</source>
        <translation>La imagen de esta pregunta está dañada y no se puede mostrar.</translation>
    </message>
    <message>
        <source>The picture cannot be stored as a JPEG image</source>
        <translation>La imagen no se puede guardar como imagen JPEG</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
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
        <translation>mapa de bits de %1 bits, comprimido con RLE8</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE4 compressed</source>
        <translation>mapa de bits de %1 bits, comprimido con RLE4</translation>
    </message>
    <message>
        <source>%1-bit bitmap</source>
        <translation>mapa de bits de %1 bits</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>imagen JPEG</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metarchivo de Windows</translation>
    </message>
    <message>
        <source>enhanced metafile (EMF+ and EMF)</source>
        <translation>metarchivo mejorado (EMF+ y EMF)</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>metarchivo mejorado</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icono</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>imagen PNG</translation>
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
        <translation>La foto HEIC no es válida</translation>
    </message>
    <message>
        <source>HEIC photo cannot be read here: %1</source>
        <translation>La foto HEIC no se puede leer aquí: %1</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>imagen PNG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>imagen GIF</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>imagen TIFF</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icono</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>imagen WebP</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>imagen JPEG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>dibujo SVG</translation>
    </message>
    <message>
        <source>HEIC photo</source>
        <translation>foto HEIC</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>mapa de bits</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>metarchivo mejorado</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>metarchivo de Windows</translation>
    </message>
    <message>
        <source>SVG drawing is not valid</source>
        <translation>El dibujo SVG no es válido</translation>
    </message>
    <message>
        <source>SVG drawing is too large</source>
        <translation>El dibujo SVG es demasiado grande</translation>
    </message>
    <message>
        <source>SVG drawing declares entities, which are refused for safety</source>
        <translation>El dibujo SVG declara entidades, que se rechazan por seguridad</translation>
    </message>
    <message numerus="yes">
        <source>%n script(s) or reference(s) to other files left out</source>
        <translation>
            <numerusform>%n script o referencia a otros archivos omitido</numerusform>
            <numerusform>%n scripts o referencias a otros archivos omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) drawn as bitmaps</source>
        <translation>
            <numerusform>%n parte dibujada como mapa de bits</numerusform>
            <numerusform>%n partes dibujadas como mapas de bits</numerusform>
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
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The picture cannot be stored: its image data is not valid</source>
        <translation>No se puede guardar la imagen: sus datos no son válidos</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>No se puede guardar el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Not a valid picture question file</source>
        <translation>No es un archivo de pregunta con imagen válido</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Tel: +44 (0)1632 960000 (example)
Fax: +44 (0)1632 960001 (example)</source>
        <translation>Tel.: +44 (0)1632 960000 (ejemplo)
Fax: +44 (0)1632 960001 (ejemplo)</translation>
    </message>
    <message>
        <source>Telephone and fax</source>
        <translation>Teléfono y fax</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TAppearanceMenu</name>
    <message>
        <source>&amp;Appearance</source>
        <translation>Apa&amp;riencia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>Usar la apariencia «%1»</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Colores del sistema</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s own colours, a high-contrast theme included</source>
        <translation>Usar los colores del escritorio, incluido un tema de alto contraste</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>More colours..</source>
        <translation>Más colores…</translation>
    </message>
</context>
<context>
    <name>TEditorWindow</name>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Start a new blank question</source>
        <translation>Empezar una pregunta nueva en blanco</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Abrir un archivo de pregunta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the current question</source>
        <translation>Guardar la pregunta actual</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Save the question under a new name</source>
        <translation>Guardar la pregunta con otro nombre</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print a worksheet of the question</source>
        <translation>Imprimir una ficha de trabajo de la pregunta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Do the last undone change again</source>
        <translation>Rehacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Choose the label font</source>
        <translation>Elegir la fuente de las etiquetas</translation>
    </message>
    <message>
        <source>Instructions text..</source>
        <translation>Instrucciones…</translation>
    </message>
    <message>
        <source>Edit the instructions shown above the picture</source>
        <translation>Editar las instrucciones que aparecen sobre la imagen</translation>
    </message>
    <message>
        <source>Insert picture</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Añadir una imagen</translation>
    </message>
    <message>
        <source>Margins..</source>
        <translation>Márgenes…</translation>
    </message>
    <message>
        <source>Set the margins around the picture</source>
        <translation>Ajustar los márgenes alrededor de la imagen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>Pegar una imagen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Add a label</source>
        <translation>Añadir una etiqueta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select and move labels</source>
        <translation>Seleccionar y mover etiquetas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit the selected label text</source>
        <translation>Editar el texto de la etiqueta seleccionada</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected label</source>
        <translation>Eliminar la etiqueta seleccionada</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Reiniciar la pregunta</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Create or edit a question</source>
        <translation>Crear o editar una pregunta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show a preview of the question.</source>
        <translation>Mostrar una vista previa de la pregunta.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Color: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Label background colour</source>
        <translation>Color de fondo de las etiquetas</translation>
    </message>
    <message>
        <source> Picture size </source>
        <translation> Tamaño de la imagen </translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Click to select a label. Double click to edit</source>
        <translation>Haga clic para seleccionar una etiqueta. Doble clic para editarla</translation>
    </message>
    <message>
        <source>Picture area</source>
        <translation>Área de la imagen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Click on a label to edit</source>
        <translation>Haga clic en una etiqueta para editarla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Archivos de preguntas con imagen(*.pq)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor Help</source>
        <translation>Ayuda del editor &quot;Scenara&quot;</translation>
    </message>
    <message>
        <source>Sample files</source>
        <translation>Archivos de ejemplo</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - *</source>
        <translation>Editor &quot;Scenara&quot; - *</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - </source>
        <translation>Editor &quot;Scenara&quot; - </translation>
    </message>
    <message>
        <source>Click on a label to edit.</source>
        <translation>Haga clic en una etiqueta para editarla.</translation>
    </message>
    <message>
        <source>Scenara - editor</source>
        <translation>Scenara - editor</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>No se puede guardar el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>%1 ha cambiado.<byte value="xd"/>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes before closing?</source>
        <translation>%1 ha cambiado.<byte value="xd"/>¿Desea guardar los cambios antes de cerrar?</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Delete selected label?</source>
        <translation>¿Eliminar la etiqueta seleccionada?</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>New label..</source>
        <translation>Nueva etiqueta…</translation>
    </message>
    <message>
        <source>Add a label at the picture&apos;s centre and type its word</source>
        <translation>Añadir una etiqueta en el centro de la imagen y escribir su palabra</translation>
    </message>
    <message>
        <source>Edit label..</source>
        <translation>Editar etiqueta…</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Picture question files (*pq)</source>
        <translation>Archivos de preguntas con imagen (*pq)</translation>
    </message>
    <message>
        <source>This question stays in %1: %2 cannot hold some of its letters (%3). New questions are written in %2.</source>
        <translation>Esta pregunta sigue en %1: %2 no admite algunas de sus letras (%3). Las preguntas nuevas se escriben en %2.</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters of the font&apos;s name: %2
The label font stays %3; please choose another font.</source>
        <translation>Los textos de esta pregunta se escriben en %1, que no admite estos caracteres del nombre de la fuente: %2
La fuente de las etiquetas sigue siendo %3; elija otra fuente.</translation>
    </message>
    <message>
        <source>&amp;Lesson..</source>
        <translation>&amp;Lección..</translation>
    </message>
    <message>
        <source>Make or change a lesson: several questions in order, exported and printed together</source>
        <translation>Crear o cambiar una lección: varias preguntas en orden, exportadas e impresas juntas</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Store pictures of many colours as JPEG</source>
        <translation>Guardar las imágenes de muchos colores como JPEG</translation>
    </message>
    <message>
        <source>Photos and other pictures of more than 256 colours are stored as JPEG images: much smaller, not pixel for pixel the same</source>
        <translation>Las fotos y demás imágenes de más de 256 colores se guardan como imágenes JPEG: mucho más pequeñas, pero no idénticas píxel a píxel</translation>
    </message>
    <message>
        <source>Inserted %1: stored as %2</source>
        <translation>Imagen insertada (%1): guardada como %2</translation>
    </message>
</context>
<context>
    <name>TEncodingMenu</name>
    <message>
        <source>The code page that question files are read and written in</source>
        <translation>La página de códigos con la que se leen y escriben los archivos de preguntas</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <translation>Automática: %1</translation>
    </message>
    <message>
        <source>E&amp;ncoding of question files</source>
        <translation>&amp;Codificación de los archivos de preguntas</translation>
    </message>
</context>
<context>
    <name>TEncodingStatus</name>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Some texts are not valid %1 and are shown as best they can be; try File &gt; Reopen with encoding</source>
        <translation>Algunos textos no son %1 válido y se muestran lo mejor posible; pruebe Archivo &gt; Reabrir con la codificación</translation>
    </message>
    <message>
        <source>The texts of this question are read and written in %1</source>
        <translation>Los textos de esta pregunta se leen y escriben en %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help navigation</source>
        <translation>Navegación de la ayuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Escriba una palabra para buscar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Elegir el idioma del programa</translation>
    </message>
    <message>
        <source>&amp;Automatic (system language)</source>
        <translation>&amp;Automático (idioma del sistema)</translation>
    </message>
    <message>
        <source>Use the language of the system</source>
        <translation>Usar el idioma del sistema</translation>
    </message>
    <message>
        <source>The program will use the language you chose when you start it again.</source>
        <translation>El programa usará el idioma elegido la próxima vez que lo inicie.</translation>
    </message>
</context>
<context>
    <name>TLessonWindow</name>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Lecciones(*.pqlesson)</translation>
    </message>
    <message>
        <source>&amp;New lesson</source>
        <translation>&amp;Nueva lección</translation>
    </message>
    <message>
        <source>Start a new lesson</source>
        <translation>Empezar una lección nueva</translation>
    </message>
    <message>
        <source>&amp;Open lesson..</source>
        <translation>&amp;Abrir lección..</translation>
    </message>
    <message>
        <source>Open a lesson file</source>
        <translation>Abrir un archivo de lección</translation>
    </message>
    <message>
        <source>&amp;Save lesson</source>
        <translation>&amp;Guardar lección</translation>
    </message>
    <message>
        <source>Save the lesson file</source>
        <translation>Guardar el archivo de la lección</translation>
    </message>
    <message>
        <source>Save lesson &amp;as..</source>
        <translation>Guardar lección &amp;como..</translation>
    </message>
    <message>
        <source>Save the lesson under another name</source>
        <translation>Guardar la lección con otro nombre</translation>
    </message>
    <message>
        <source>&amp;Add questions..</source>
        <translation>&amp;Añadir preguntas..</translation>
    </message>
    <message>
        <source>Add question files at the end of the lesson</source>
        <translation>Añadir archivos de preguntas al final de la lección</translation>
    </message>
    <message>
        <source>Add the &amp;open question</source>
        <translation>Añadir la pregunta a&amp;bierta</translation>
    </message>
    <message>
        <source>Add the question open in the editor</source>
        <translation>Añadir la pregunta abierta en el editor</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove the selected question from the lesson (its file stays)</source>
        <translation>Quitar la pregunta elegida de la lección (su archivo se conserva)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move the selected question one place up</source>
        <translation>Subir la pregunta elegida un puesto</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Move the selected question one place down</source>
        <translation>Bajar la pregunta elegida un puesto</translation>
    </message>
    <message>
        <source>&amp;Edit question</source>
        <translation>&amp;Editar pregunta</translation>
    </message>
    <message>
        <source>Open the selected question in the editor</source>
        <translation>Abrir la pregunta elegida en el editor</translation>
    </message>
    <message>
        <source>&amp;Print worksheets..</source>
        <translation>&amp;Imprimir fichas..</translation>
    </message>
    <message>
        <source>Print the worksheets of every question as one job</source>
        <translation>Imprimir las fichas de todas las preguntas en un solo trabajo</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lección</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Pregunta</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>The lesson&apos;s title (the file&apos;s name when empty)</source>
        <translation>El título de la lección (vacío: el nombre del archivo)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Questions, in order (drag, or Ctrl+Up and Ctrl+Down, to reorder):</source>
        <translation>Preguntas, en orden (arrastre, o Ctrl+Arriba y Ctrl+Abajo, para reordenar):</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (falta)</translation>
    </message>
    <message>
        <source>Lesson - %1</source>
        <translation>Lección - %1</translation>
    </message>
    <message>
        <source>Save the changes to the lesson &quot;%1&quot;?</source>
        <translation>¿Guardar los cambios de la lección &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>Guardar lección como</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Añadir preguntas</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Archivos de preguntas con imagen(*.pq)</translation>
    </message>
    <message>
        <source>Save the question first: a lesson names question files.</source>
        <translation>Guarde primero la pregunta: una lección nombra archivos de preguntas.</translation>
    </message>
    <message>
        <source>Exporting the lesson..</source>
        <translation>Exportando la lección..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export the lesson</source>
        <translation>Exportar la lección</translation>
    </message>
    <message>
        <source>Reading the questions..</source>
        <translation>Leyendo las preguntas..</translation>
    </message>
</context>
<context>
    <name>TMainWindowShell</name>
    <message>
        <source>Contents..</source>
        <translation>Contenido…</translation>
    </message>
    <message>
        <source>Show the contents of the help</source>
        <translation>Mostrar el contenido de la ayuda</translation>
    </message>
    <message>
        <source>Search for help on..</source>
        <translation>Buscar en la ayuda…</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>Buscar en el índice de la ayuda</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Re-open..</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Open one of the files used last</source>
        <translation>Abrir uno de los últimos archivos usados</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>TMarginsDialog</name>
    <message>
        <source>Picture margins</source>
        <translation>Márgenes de la imagen</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Imprimir (%1)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Centrado</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>&amp;Ajustar a la página</translation>
    </message>
    <message>
        <source>Print label &amp;text</source>
        <translation>Imprimir el &amp;texto de las etiquetas</translation>
    </message>
    <message>
        <source>Print &amp;lines</source>
        <translation>Imprimir las &amp;líneas</translation>
    </message>
    <message>
        <source> &amp;Words: </source>
        <translation> Pala&amp;bras: </translation>
    </message>
    <message>
        <source>Label order</source>
        <translation>Orden de las etiquetas</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A a Z</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Mezcladas</translation>
    </message>
    <message>
        <source>The order of the word list on the student sheet</source>
        <translation>El orden de la lista de palabras en la ficha del alumno</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>Línea del &amp;nombre</translation>
    </message>
    <message>
        <source>Name, class and date lines at the top of the student sheet</source>
        <translation>Líneas para el nombre, la clase y la fecha en la parte superior de la ficha del alumno</translation>
    </message>
    <message>
        <source>C&amp;ut-out labels</source>
        <translation>Etiquetas para rec&amp;ortar</translation>
    </message>
    <message>
        <source>A page of the words to cut out and stick in the boxes after each sheet</source>
        <translation>Después de cada ficha, una página con las palabras para recortar y pegar en las casillas</translation>
    </message>
    <message>
        <source>Add answer &amp;key</source>
        <translation>Añadir la &amp;solución</translation>
    </message>
    <message>
        <source>An answer sheet after the copies of the student sheet</source>
        <translation>Una hoja de soluciones después de las copias de la ficha del alumno</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: the file cannot be written</source>
        <translation>No se puede imprimir en «%1»: no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job</source>
        <translation>La impresora «%1» no pudo iniciar el trabajo de impresión</translation>
    </message>
    <message>
        <source>The printer reported an error; the sheet may not have been printed</source>
        <translation>La impresora ha informado de un error; puede que la ficha no se haya impreso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Printing the worksheets..</source>
        <translation>Imprimiendo las fichas..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TQuestionCommand</name>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Move label</source>
        <translation>Mover etiqueta</translation>
    </message>
    <message>
        <source>Move line end</source>
        <translation>Mover el extremo de la línea</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
</context>
<context>
    <name>TQuestionDocument</name>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron leer los datos de «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>TReopenWithEncodingMenu</name>
    <message>
        <source>Reopen &amp;with encoding</source>
        <translation>Reabrir con la co&amp;dificación</translation>
    </message>
    <message>
        <source>Read the open file again in another code page</source>
        <translation>Volver a leer el archivo abierto con otra página de códigos</translation>
    </message>
</context>
<context>
    <name>TSamplePrompt</name>
    <message>
        <source>Would you like to open one of the sample files?.</source>
        <translation>¿Desea abrir uno de los archivos de ejemplo?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TTextDialog</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Label text</source>
        <translation>Texto de la etiqueta</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters: %2
Please remove or replace them. A new question takes the code page chosen under File &gt; Encoding of question files.</source>
        <translation>Los textos de esta pregunta se escriben en %1, que no admite estos caracteres: %2
Elimínelos o sustitúyalos. Una pregunta nueva toma la página de códigos elegida en Archivo &gt; Codificación de los archivos de preguntas.</translation>
    </message>
</context>
<context>
    <name>TViewerWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Abrir un archivo de pregunta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Reiniciar la pregunta</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indicación</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Archivos de preguntas con imagen(*.pq)</translation>
    </message>
    <message>
        <source>LabelPlay Help</source>
        <translation>Ayuda de LabelPlay</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <source>Scenara - viewer</source>
        <translation>Scenara - visor</translation>
    </message>
    <message>
        <source>Less&amp;on</source>
        <translation>&amp;Lección</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Show the previous question of the lesson</source>
        <translation>Mostrar la pregunta anterior de la lección</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>Show the next question of the lesson</source>
        <translation>Mostrar la pregunta siguiente de la lección</translation>
    </message>
    <message>
        <source>Reset lesson</source>
        <translation>Reiniciar la lección</translation>
    </message>
    <message>
        <source>Empty every box of every question of the lesson</source>
        <translation>Vaciar todas las casillas de todas las preguntas de la lección</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Progreso de la lección</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; holds no questions.</source>
        <translation>La lección &quot;%1&quot; no contiene preguntas.</translation>
    </message>
    <message>
        <source>No question of the lesson could be read:</source>
        <translation>No se pudo leer ninguna pregunta de la lección:</translation>
    </message>
    <message>
        <source>These questions of the lesson could not be read; the others are open:</source>
        <translation>Estas preguntas de la lección no se pudieron leer; las demás están abiertas:</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>Lesson: %1 of %2 boxes filled</source>
        <translation>Lección: %1 de %2 casillas llenas</translation>
    </message>
    <message>
        <source>Every box of the lesson is empty again.</source>
        <translation>Todas las casillas de la lección vuelven a estar vacías.</translation>
    </message>
    <message>
        <source>Questions and lessons(*.pq *.pqlesson)</source>
        <translation>Preguntas y lecciones(*.pq *.pqlesson)</translation>
    </message>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Lecciones(*.pqlesson)</translation>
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
        <translation>Rotula el esquema con las siguientes palabras:</translation>
    </message>
    <message>
        <source>Name: ________  Class: ________  Date: ________</source>
        <translation>Nombre: ________  Clase: ________  Fecha: ________</translation>
    </message>
    <message>
        <source>Cut out the words and stick each one in its box:</source>
        <translation>Recorta las palabras y pega cada una en su casilla:</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>No se pudo empezar una página nueva</translation>
    </message>
</context>
<context>
    <name>pqtool</name>
    <message>
        <source>shows this text</source>
        <translation>muestra este texto</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>html, scorm, moodle or h5p; without it, from OUT&apos;s extension</source>
        <translation>html, scorm, moodle o h5p; si se omite, según la extensión de OUT</translation>
    </message>
    <message>
        <source>the language of the texts around the question: en, de, fr, es, pl, ru, ar, or auto for the system&apos;s; English by default</source>
        <translation>el idioma de los textos que rodean la pregunta: en, de, fr, es, pl, ru, ar, o auto para el del sistema; inglés de forma predeterminada</translation>
    </message>
    <message>
        <source>every stored field as one JSON object</source>
        <translation>cada campo guardado como un único objeto JSON</translation>
    </message>
    <message>
        <source>the editing view, or the answering view (the default with --width or --size)</source>
        <translation>la vista de edición o la vista de respuesta (la predeterminada con --width o --size)</translation>
    </message>
    <message>
        <source>the answering view this many pixels wide</source>
        <translation>la vista de respuesta con este ancho en píxeles</translation>
    </message>
    <message>
        <source>the answering view with its longer side this many pixels</source>
        <translation>la vista de respuesta con su lado mayor de estos píxeles</translation>
    </message>
    <message>
        <source>the boxes shown answered (label numbers from 0); none by default</source>
        <translation>las casillas que se muestran respondidas (números de etiqueta desde 0); ninguna de forma predeterminada</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels per inch (96 by default)</source>
        <translation>los píxeles por pulgada de la pantalla (96 de forma predeterminada)</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>el archivo PDF que se escribe</translation>
    </message>
    <message>
        <source>answer sheets (words in the boxes) instead of student sheets</source>
        <translation>hojas de soluciones (palabras en las casillas) en lugar de fichas del alumno</translation>
    </message>
    <message>
        <source>the question at the top left, centred, or as large as the page takes</source>
        <translation>la pregunta arriba a la izquierda, centrada o tan grande como admita la página</translation>
    </message>
    <message>
        <source>landscape pages</source>
        <translation>páginas en horizontal</translation>
    </message>
    <message>
        <source>no lines from the boxes to the picture</source>
        <translation>sin líneas de las casillas a la imagen</translation>
    </message>
    <message>
        <source>the paper size: A4 (the default), Letter, A3, ...</source>
        <translation>el tamaño del papel: A4 (el predeterminado), Letter, A3…</translation>
    </message>
    <message>
        <source>the PDF&apos;s pixels per inch (600 by default)</source>
        <translation>los píxeles por pulgada del PDF (600 de forma predeterminada)</translation>
    </message>
    <message>
        <source>the order of the word list: label order, A to Z, or shuffled</source>
        <translation>el orden de la lista de palabras: orden de las etiquetas, de la A a la Z o mezcladas</translation>
    </message>
    <message>
        <source>a line for the pupil&apos;s name, class and date</source>
        <translation>una línea para el nombre, la clase y la fecha del alumno</translation>
    </message>
    <message>
        <source>student sheets of each question (1 to 1000)</source>
        <translation>fichas del alumno de cada pregunta (1 a 1000)</translation>
    </message>
    <message>
        <source>the answer sheet after each question&apos;s student sheets</source>
        <translation>la hoja de soluciones después de las fichas del alumno de cada pregunta</translation>
    </message>
    <message>
        <source>after each student sheet, its words to cut out and stick</source>
        <translation>después de cada ficha del alumno, sus palabras para recortar y pegar</translation>
    </message>
    <message>
        <source>the title of a lesson of several questions; without it, the lesson file&apos;s title, or OUT&apos;s name</source>
        <translation>el título de una lección de varias preguntas; sin él, el título del archivo de lección o el nombre de OUT</translation>
    </message>
    <message>
        <source>the labels, one a line: text,left,top,right,bottom,x,y or text,left,top,x,y</source>
        <translation>las etiquetas, una por línea: texto,izquierda,arriba,derecha,abajo,x,y o texto,izquierda,arriba,x,y</translation>
    </message>
    <message>
        <source>the instructions above the picture</source>
        <translation>las instrucciones encima de la imagen</translation>
    </message>
    <message>
        <source>pictures of more than 256 colours stored as JPEG (smaller, not exact)</source>
        <translation>guardar como JPEG las imágenes de más de 256 colores (más pequeñas, no exactas)</translation>
    </message>
</context>
<context>
    <name>scn::TAnswerKeyboard</name>
    <message>
        <source>Press Enter to choose its word</source>
        <translation>Pulse Intro para elegir su palabra</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Casilla %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and the word in it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <comment>a box without its word</comment>
        <translation>%1, vacía</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Picture with 1 label</source>
        <translation>Imagen con 1 etiqueta</translation>
    </message>
    <message>
        <source>Picture with %1 labels</source>
        <translation>Imagen con %1 etiquetas</translation>
    </message>
    <message>
        <source>%1. %2 of %3 done</source>
        <translation>%1. %2 de %3 hechas</translation>
    </message>
    <message>
        <source>Every box is filled: the question is complete.</source>
        <translation>Todas las casillas están llenas: la pregunta está completa.</translation>
    </message>
    <message>
        <source>Every box is empty again.</source>
        <translation>Todas las casillas vuelven a estar vacías.</translation>
    </message>
</context>
</TS>
