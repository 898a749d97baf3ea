<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europe occidentale</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinois traditionnel</translation>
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
        <translation>page web</translation>
    </message>
    <message>
        <source>SCORM package</source>
        <translation>paquet SCORM</translation>
    </message>
    <message>
        <source>Moodle quiz</source>
        <translation>test Moodle</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Pages web (*.html *.htm)</translation>
    </message>
    <message>
        <source>SCORM packages (*.zip)</source>
        <translation>Paquets SCORM (*.zip)</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>Fichiers XML Moodle (*.xml)</translation>
    </message>
    <message>
        <source>H5P files (*.h5p)</source>
        <translation>Fichiers H5P (*.h5p)</translation>
    </message>
    <message>
        <source>The picture of the question cannot be decoded</source>
        <translation>L&apos;image de la question ne peut pas être décodée</translation>
    </message>
    <message>
        <source>The picture of the question is too large to export</source>
        <translation>L&apos;image de la question est trop grande pour être exportée</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be drawn</source>
        <translation>La zone de dessin de la question (%1 x %2 pixels) ne peut pas être dessinée</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1</source>
        <translation>L&apos;image ne peut pas être encodée : %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Correct answers give +1 point. Incorrect answers give -1 point. The lowest possible score is 0.</source>
        <translation>Une bonne réponse rapporte +1 point. Une mauvaise réponse coûte -1 point. Le score le plus bas possible est 0.</translation>
    </message>
    <message>
        <source>Word {num} of {total}.</source>
        <translation>Mot {num} sur {total}.</translation>
    </message>
    <message>
        <source>Placed in box {num}.</source>
        <translation>Placé dans la case {num}.</translation>
    </message>
    <message>
        <source>Box {num} of {total}.</source>
        <translation>Case {num} sur {total}.</translation>
    </message>
    <message>
        <source>In no box.</source>
        <translation>Dans aucune case.</translation>
    </message>
    <message>
        <source>Show tip.</source>
        <translation>Afficher l&apos;indice.</translation>
    </message>
    <message>
        <source>Tip available</source>
        <translation>Indice disponible</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>You got :num out of :total points</source>
        <translation>Vous avez obtenu :num points sur :total</translation>
    </message>
    <message>
        <source>Show score explanation</source>
        <translation>Afficher l&apos;explication du score</translation>
    </message>
    <message>
        <source>Check the answers. The responses will be marked as correct, incorrect, or unanswered.</source>
        <translation>Vérifier les réponses. Elles seront marquées comme correctes, incorrectes ou sans réponse.</translation>
    </message>
    <message>
        <source>Retry the task. Reset all responses and start the task over again.</source>
        <translation>Recommencer l&apos;exercice. Toutes les réponses sont effacées et l&apos;exercice reprend depuis le début.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>There is no question to export</source>
        <translation>Il n&apos;y a aucune question à exporter</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>The page template %1 is missing</source>
        <translation>Le modèle de page %1 est manquant</translation>
    </message>
    <message>
        <source>Words for box %1</source>
        <translation>Mots pour la case %1</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be shown</source>
        <translation>La zone de dessin de la question (%1 x %2 pixels) ne peut pas être affichée</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Boxes answered</source>
        <translation>Cases remplies</translation>
    </message>
    <message>
        <source>Label the diagram using the following words:</source>
        <translation>Légende le schéma à l&apos;aide des mots suivants :</translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation>Image de la question</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language code (BCP 47) of this translation</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Case %1 sur %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Drag each word onto the box where it belongs.</source>
        <translation>Fais glisser chaque mot dans la case qui lui correspond.</translation>
    </message>
    <message>
        <source>Your answer is correct.</source>
        <translation>Ta réponse est correcte.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>Ta réponse est partiellement correcte.</translation>
    </message>
    <message>
        <source>Your answer is incorrect.</source>
        <translation>Ta réponse est incorrecte.</translation>
    </message>
    <message>
        <source>The lesson holds no question to export</source>
        <translation>La leçon ne contient aucune question à exporter</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Question %1 sur %2, %3 : %4</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Question: @current of @total questions</source>
        <translation>Question : @current sur @total</translation>
    </message>
    <message>
        <source>Question %d of %total</source>
        <translation>Question %d sur %total</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Question @current of @total</source>
        <translation>Question @current sur @total</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Répondu</translation>
    </message>
    <message>
        <source>Current question</source>
        <translation>Question en cours</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Choose question to display</source>
        <translation>Choisir la question à afficher</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Your result:</source>
        <translation>Ton résultat :</translation>
    </message>
    <message>
        <source>You got @finals out of @totals points</source>
        <translation>Tu as obtenu @finals points sur @totals</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>Skip video</source>
        <translation>Passer la vidéo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <translation>Question %1, %2 : %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>%1 of %2 boxes filled</source>
        <translation>%1 cases remplies sur %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Boxes answered in the lesson</source>
        <translation>Cases remplies dans la leçon</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>Exportation de %1…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Save the question for a web browser or a learning platform</source>
        <translation>Enregistrer la question pour un navigateur web ou une plateforme d&apos;apprentissage</translation>
    </message>
    <message>
        <source>&amp;Web page…</source>
        <translation>Page &amp;web…</translation>
    </message>
    <message>
        <source>A web page that answers the question in any browser, offline</source>
        <translation>Une page web pour répondre à la question dans n&apos;importe quel navigateur, même hors ligne</translation>
    </message>
    <message>
        <source>&amp;SCORM package…</source>
        <translation>Paquet &amp;SCORM…</translation>
    </message>
    <message>
        <source>A SCORM 1.2 package that reports the score to a learning platform</source>
        <translation>Un paquet SCORM 1.2 qui transmet le score à une plateforme d&apos;apprentissage</translation>
    </message>
    <message>
        <source>&amp;Moodle quiz…</source>
        <translation>Test &amp;Moodle…</translation>
    </message>
    <message>
        <source>A Moodle XML file with a drag and drop onto image question</source>
        <translation>Un fichier XML Moodle avec une question « glisser-déposer sur une image »</translation>
    </message>
    <message>
        <source>&amp;H5P…</source>
        <translation>&amp;H5P…</translation>
    </message>
    <message>
        <source>H5P content for a drag and drop question</source>
        <translation>Contenu H5P pour une question de glisser-déposer</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>Exporter en %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Le texte</translation>
    </message>
    <message>
        <source>%1 is not a lesson file: %2</source>
        <translation>%1 n&apos;est pas un fichier de leçon : %2</translation>
    </message>
    <message>
        <source>it does not start with &quot;Scenara lesson&quot;</source>
        <translation>il ne commence pas par « Scenara lesson »</translation>
    </message>
    <message>
        <source>it holds binary data</source>
        <translation>il contient des données binaires</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>line 1 is not understood</source>
        <translation>la ligne 1 n&apos;est pas comprise</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Scenara (lesson layout %2); this version reads layout %3</source>
        <translation>%1 a été créé par une version plus récente de Scenara (format de leçon %2) ; cette version lit le format %3</translation>
    </message>
    <message>
        <source>line %1 is not understood: %2</source>
        <translation>la ligne %1 n&apos;est pas comprise : %2</translation>
    </message>
    <message>
        <source>line %1 names no question file</source>
        <translation>la ligne %1 ne nomme aucun fichier de question</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>it is far too large for one</source>
        <translation>il est bien trop grand pour en être un</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>The file name of question %1 holds a line break or starts or ends with a blank, which a lesson file cannot keep: %2</source>
        <translation>Le nom de fichier de la question %1 contient un saut de ligne ou commence ou finit par une espace, ce qu’un fichier de leçon ne peut pas conserver : %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>Question %1 sur %2, %3 : %4</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>Le métafichier n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <translation>L&apos;image est trop grande (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n° %1</translation>
    </message>
    <message>
        <source>Picture image is not valid</source>
        <translation>L&apos;image n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>L&apos;icône n&apos;est pas valide</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>L&apos;image PNG n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
    <message>
        <source>The picture in this question is damaged and cannot be shown.</source>
        <translation>L&apos;image de cette question est endommagée et ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>The picture cannot be stored as a JPEG image</source>
        <translation>L&apos;image ne peut pas être enregistrée en JPEG</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE8 compressed</source>
        <translation>image bitmap %1 bits, compression RLE8</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE4 compressed</source>
        <translation>image bitmap %1 bits, compression RLE4</translation>
    </message>
    <message>
        <source>%1-bit bitmap</source>
        <translation>image bitmap %1 bits</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>image JPEG</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>métafichier Windows</translation>
    </message>
    <message>
        <source>enhanced metafile (EMF+ and EMF)</source>
        <translation>métafichier amélioré (EMF+ et EMF)</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>métafichier amélioré</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icône</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>image PNG</translation>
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
        <translation>La photo HEIC n&apos;est pas valide</translation>
    </message>
    <message>
        <source>HEIC photo cannot be read here: %1</source>
        <translation>La photo HEIC ne peut pas être lue ici : %1</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>image PNG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>image GIF</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>image TIFF</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>icône</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>image WebP</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>image JPEG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>dessin SVG</translation>
    </message>
    <message>
        <source>HEIC photo</source>
        <translation>photo HEIC</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>image bitmap</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>métafichier amélioré</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>métafichier Windows</translation>
    </message>
    <message>
        <source>SVG drawing is not valid</source>
        <translation>Le dessin SVG n&apos;est pas valide</translation>
    </message>
    <message>
        <source>SVG drawing is too large</source>
        <translation>Le dessin SVG est trop grand</translation>
    </message>
    <message>
        <source>SVG drawing declares entities, which are refused for safety</source>
        <translation>Le dessin SVG déclare des entités, qui sont refusées par sécurité</translation>
    </message>
    <message numerus="yes">
        <source>%n script(s) or reference(s) to other files left out</source>
        <translation>
            <numerusform>%n script ou référence à d&apos;autres fichiers omis</numerusform>
            <numerusform>%n scripts ou références à d&apos;autres fichiers omis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) drawn as bitmaps</source>
        <translation>
            <numerusform>%n partie dessinée en image bitmap</numerusform>
            <numerusform>%n parties dessinées en images bitmap</numerusform>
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
        <translation>Index de liste hors limites (%1)</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The picture cannot be stored: its image data is not valid</source>
        <translation>L&apos;image ne peut pas être enregistrée : ses données ne sont pas valides</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Not a valid picture question file</source>
        <translation>Ce n&apos;est pas un fichier de question à image valide</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Tel: +44 (0)1632 960000 (example)
Fax: +44 (0)1632 960001 (example)</source>
        <translation>Tél. : +44 (0)1632 960000 (exemple)
Fax : +44 (0)1632 960001 (exemple)</translation>
    </message>
    <message>
        <source>Telephone and fax</source>
        <translation>Téléphone et fax</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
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
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>Utiliser l&apos;apparence « %1 »</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>Couleurs du système</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s own colours, a high-contrast theme included</source>
        <translation>Utiliser les couleurs du bureau, y compris un thème à contraste élevé</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>More colours..</source>
        <translation>Autres couleurs…</translation>
    </message>
</context>
<context>
    <name>TEditorWindow</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Start a new blank question</source>
        <translation>Commencer une nouvelle question vide</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Ouvrir un fichier de question</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the current question</source>
        <translation>Enregistrer la question en cours</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save the question under a new name</source>
        <translation>Enregistrer la question sous un autre nom</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print a worksheet of the question</source>
        <translation>Imprimer une fiche de travail de la question</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Do the last undone change again</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Choose the label font</source>
        <translation>Choisir la police des étiquettes</translation>
    </message>
    <message>
        <source>Instructions text..</source>
        <translation>Consigne…</translation>
    </message>
    <message>
        <source>Edit the instructions shown above the picture</source>
        <translation>Modifier la consigne affichée au-dessus de l&apos;image</translation>
    </message>
    <message>
        <source>Insert picture</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Margins..</source>
        <translation>Marges…</translation>
    </message>
    <message>
        <source>Set the margins around the picture</source>
        <translation>Définir les marges autour de l&apos;image</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>Coller une image</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Add a label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Select and move labels</source>
        <translation>Sélectionner et déplacer les étiquettes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit the selected label text</source>
        <translation>Modifier le texte de l&apos;étiquette sélectionnée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected label</source>
        <translation>Supprimer l&apos;étiquette sélectionnée</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Réinitialiser la question</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Create or edit a question</source>
        <translation>Créer ou modifier une question</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Show a preview of the question.</source>
        <translation>Afficher un aperçu de la question.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>Couleur : %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Couleur des traits</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Label background colour</source>
        <translation>Couleur de fond des étiquettes</translation>
    </message>
    <message>
        <source> Picture size </source>
        <translation> Taille de l&apos;image </translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Click to select a label. Double click to edit</source>
        <translation>Cliquez pour sélectionner une étiquette. Double-cliquez pour la modifier</translation>
    </message>
    <message>
        <source>Picture area</source>
        <translation>Zone de l&apos;image</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Click on a label to edit</source>
        <translation>Cliquez sur une étiquette pour la modifier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Fichiers de questions à image(*.pq)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor Help</source>
        <translation>Aide de l&apos;éditeur &quot;Scenara&quot;</translation>
    </message>
    <message>
        <source>Sample files</source>
        <translation>Fichiers d&apos;exemple</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - *</source>
        <translation>Éditeur &quot;Scenara&quot; - *</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - </source>
        <translation>Éditeur &quot;Scenara&quot; - </translation>
    </message>
    <message>
        <source>Click on a label to edit.</source>
        <translation>Cliquez sur une étiquette pour la modifier.</translation>
    </message>
    <message>
        <source>Scenara - editor</source>
        <translation>Scenara - éditeur</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;enregistrer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>%1 a été modifié.<byte value="xd"/>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes before closing?</source>
        <translation>%1 a été modifié.<byte value="xd"/>Voulez-vous enregistrer les modifications avant de fermer ?</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Quitter le programme ?</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Delete selected label?</source>
        <translation>Supprimer l&apos;étiquette sélectionnée ?</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>New label..</source>
        <translation>Nouvelle étiquette…</translation>
    </message>
    <message>
        <source>Add a label at the picture&apos;s centre and type its word</source>
        <translation>Ajouter une étiquette au centre de l&apos;image et saisir son mot</translation>
    </message>
    <message>
        <source>Edit label..</source>
        <translation>Modifier l&apos;étiquette…</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Picture question files (*pq)</source>
        <translation>Fichiers de questions à image (*pq)</translation>
    </message>
    <message>
        <source>This question stays in %1: %2 cannot hold some of its letters (%3). New questions are written in %2.</source>
        <translation>Cette question reste en %1 : %2 ne peut pas contenir certaines de ses lettres (%3). Les nouvelles questions sont écrites en %2.</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters of the font&apos;s name: %2
The label font stays %3; please choose another font.</source>
        <translation>Les textes de cette question sont écrits en %1, qui ne peut pas contenir ces caractères du nom de la police : %2
La police des étiquettes reste %3 ; veuillez choisir une autre police.</translation>
    </message>
    <message>
        <source>&amp;Lesson..</source>
        <translation>&amp;Leçon..</translation>
    </message>
    <message>
        <source>Make or change a lesson: several questions in order, exported and printed together</source>
        <translation>Créer ou modifier une leçon : plusieurs questions dans l&apos;ordre, exportées et imprimées ensemble</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Store pictures of many colours as JPEG</source>
        <translation>Enregistrer les images aux nombreuses couleurs en JPEG</translation>
    </message>
    <message>
        <source>Photos and other pictures of more than 256 colours are stored as JPEG images: much smaller, not pixel for pixel the same</source>
        <translation>Les photos et autres images de plus de 256 couleurs sont enregistrées en images JPEG : bien plus petites, mais pas identiques pixel pour pixel</translation>
    </message>
    <message>
        <source>Inserted %1: stored as %2</source>
        <translation>Image insérée (%1) : enregistrée comme %2</translation>
    </message>
</context>
<context>
    <name>TEncodingMenu</name>
    <message>
        <source>The code page that question files are read and written in</source>
        <translation>La page de codes dans laquelle les fichiers de questions sont lus et écrits</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatique : %1</translation>
    </message>
    <message>
        <source>E&amp;ncoding of question files</source>
        <translation>&amp;Encodage des fichiers de questions</translation>
    </message>
</context>
<context>
    <name>TEncodingStatus</name>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Some texts are not valid %1 and are shown as best they can be; try File &gt; Reopen with encoding</source>
        <translation>Certains textes ne sont pas valides en %1 et sont affichés au mieux ; essayez Fichier &gt; Rouvrir avec l&apos;encodage</translation>
    </message>
    <message>
        <source>The texts of this question are read and written in %1</source>
        <translation>Les textes de cette question sont lus et écrits en %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help navigation</source>
        <translation>Navigation dans l&apos;aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>Tapez un mot à chercher</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Choisir la langue du programme</translation>
    </message>
    <message>
        <source>&amp;Automatic (system language)</source>
        <translation>&amp;Automatique (langue du système)</translation>
    </message>
    <message>
        <source>Use the language of the system</source>
        <translation>Utiliser la langue du système</translation>
    </message>
    <message>
        <source>The program will use the language you chose when you start it again.</source>
        <translation>Le programme utilisera la langue choisie au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>TLessonWindow</name>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Leçons(*.pqlesson)</translation>
    </message>
    <message>
        <source>&amp;New lesson</source>
        <translation>&amp;Nouvelle leçon</translation>
    </message>
    <message>
        <source>Start a new lesson</source>
        <translation>Commencer une nouvelle leçon</translation>
    </message>
    <message>
        <source>&amp;Open lesson..</source>
        <translation>&amp;Ouvrir une leçon..</translation>
    </message>
    <message>
        <source>Open a lesson file</source>
        <translation>Ouvrir un fichier de leçon</translation>
    </message>
    <message>
        <source>&amp;Save lesson</source>
        <translation>&amp;Enregistrer la leçon</translation>
    </message>
    <message>
        <source>Save the lesson file</source>
        <translation>Enregistrer le fichier de leçon</translation>
    </message>
    <message>
        <source>Save lesson &amp;as..</source>
        <translation>Enregistrer la leçon &amp;sous..</translation>
    </message>
    <message>
        <source>Save the lesson under another name</source>
        <translation>Enregistrer la leçon sous un autre nom</translation>
    </message>
    <message>
        <source>&amp;Add questions..</source>
        <translation>&amp;Ajouter des questions..</translation>
    </message>
    <message>
        <source>Add question files at the end of the lesson</source>
        <translation>Ajouter des fichiers de questions à la fin de la leçon</translation>
    </message>
    <message>
        <source>Add the &amp;open question</source>
        <translation>Ajouter la question &amp;ouverte</translation>
    </message>
    <message>
        <source>Add the question open in the editor</source>
        <translation>Ajouter la question ouverte dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove the selected question from the lesson (its file stays)</source>
        <translation>Retirer la question choisie de la leçon (son fichier reste)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Monter (&amp;haut)</translation>
    </message>
    <message>
        <source>Move the selected question one place up</source>
        <translation>Monter la question choisie d&apos;une place</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Descendre (&amp;bas)</translation>
    </message>
    <message>
        <source>Move the selected question one place down</source>
        <translation>Descendre la question choisie d&apos;une place</translation>
    </message>
    <message>
        <source>&amp;Edit question</source>
        <translation>&amp;Modifier la question</translation>
    </message>
    <message>
        <source>Open the selected question in the editor</source>
        <translation>Ouvrir la question choisie dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>&amp;Print worksheets..</source>
        <translation>&amp;Imprimer les fiches..</translation>
    </message>
    <message>
        <source>Print the worksheets of every question as one job</source>
        <translation>Imprimer les fiches de toutes les questions en une seule tâche</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Leçon</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;Question</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>The lesson&apos;s title (the file&apos;s name when empty)</source>
        <translation>Le titre de la leçon (vide : le nom du fichier)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Questions, in order (drag, or Ctrl+Up and Ctrl+Down, to reorder):</source>
        <translation>Questions, dans l&apos;ordre (glisser, ou Ctrl+Haut et Ctrl+Bas, pour réordonner) :</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (manquant)</translation>
    </message>
    <message>
        <source>Lesson - %1</source>
        <translation>Leçon - %1</translation>
    </message>
    <message>
        <source>Save the changes to the lesson &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de la leçon « %1 » ?</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Ouvrir une leçon</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>Enregistrer la leçon sous</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>Ajouter des questions</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Fichiers de questions illustrées(*.pq)</translation>
    </message>
    <message>
        <source>Save the question first: a lesson names question files.</source>
        <translation>Enregistrez d&apos;abord la question : une leçon nomme des fichiers de questions.</translation>
    </message>
    <message>
        <source>Exporting the lesson..</source>
        <translation>Exportation de la leçon..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export the lesson</source>
        <translation>Exporter la leçon</translation>
    </message>
    <message>
        <source>Reading the questions..</source>
        <translation>Lecture des questions..</translation>
    </message>
</context>
<context>
    <name>TMainWindowShell</name>
    <message>
        <source>Contents..</source>
        <translation>Sommaire…</translation>
    </message>
    <message>
        <source>Show the contents of the help</source>
        <translation>Afficher le sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>Search for help on..</source>
        <translation>Rechercher dans l&apos;aide…</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>Rechercher dans l&apos;index de l&apos;aide</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Re-open..</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Open one of the files used last</source>
        <translation>Ouvrir l&apos;un des derniers fichiers utilisés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
</context>
<context>
    <name>TMarginsDialog</name>
    <message>
        <source>Picture margins</source>
        <translation>Marges de l&apos;image</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Marge gauche</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Marge haute</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Marge droite</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Marge basse</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Valeur : %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>Imprimer (%1)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Centré</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>A&amp;juster à la page</translation>
    </message>
    <message>
        <source>Print label &amp;text</source>
        <translation>Imprimer le &amp;texte des étiquettes</translation>
    </message>
    <message>
        <source>Print &amp;lines</source>
        <translation>Imprimer les t&amp;raits</translation>
    </message>
    <message>
        <source> &amp;Words: </source>
        <translation> &amp;Mots : </translation>
    </message>
    <message>
        <source>Label order</source>
        <translation>Ordre des étiquettes</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>A à Z</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>Mélangés</translation>
    </message>
    <message>
        <source>The order of the word list on the student sheet</source>
        <translation>L&apos;ordre de la liste de mots sur la fiche de l&apos;élève</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>Ligne du &amp;nom</translation>
    </message>
    <message>
        <source>Name, class and date lines at the top of the student sheet</source>
        <translation>Lignes pour le nom, la classe et la date en haut de la fiche de l&apos;élève</translation>
    </message>
    <message>
        <source>C&amp;ut-out labels</source>
        <translation>Étiquettes à déc&amp;ouper</translation>
    </message>
    <message>
        <source>A page of the words to cut out and stick in the boxes after each sheet</source>
        <translation>Après chaque fiche, une page de mots à découper et à coller dans les cases</translation>
    </message>
    <message>
        <source>Add answer &amp;key</source>
        <translation>Ajouter le corri&amp;gé</translation>
    </message>
    <message>
        <source>An answer sheet after the copies of the student sheet</source>
        <translation>Une fiche corrigée après les exemplaires de la fiche de l&apos;élève</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: the file cannot be written</source>
        <translation>Impossible d&apos;imprimer dans « %1 » : le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas pu lancer l&apos;impression</translation>
    </message>
    <message>
        <source>The printer reported an error; the sheet may not have been printed</source>
        <translation>L&apos;imprimante a signalé une erreur ; la fiche n&apos;a peut-être pas été imprimée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Printing the worksheets..</source>
        <translation>Impression des fiches..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TQuestionCommand</name>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Move label</source>
        <translation>Déplacer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Move line end</source>
        <translation>Déplacer l&apos;extrémité du trait</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Couleur des traits</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
</context>
<context>
    <name>TQuestionDocument</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de « %1 »</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;enregistrer les données de « %1 »</translation>
    </message>
</context>
<context>
    <name>TReopenWithEncodingMenu</name>
    <message>
        <source>Reopen &amp;with encoding</source>
        <translation>Rouvrir &amp;avec l&apos;encodage</translation>
    </message>
    <message>
        <source>Read the open file again in another code page</source>
        <translation>Relire le fichier ouvert dans une autre page de codes</translation>
    </message>
</context>
<context>
    <name>TSamplePrompt</name>
    <message>
        <source>Would you like to open one of the sample files?.</source>
        <translation>Voulez-vous ouvrir l&apos;un des fichiers d&apos;exemple ?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again</source>
        <translation>Ne plus me poser la question</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TTextDialog</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Label text</source>
        <translation>Texte de l&apos;étiquette</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters: %2
Please remove or replace them. A new question takes the code page chosen under File &gt; Encoding of question files.</source>
        <translation>Les textes de cette question sont écrits en %1, qui ne peut pas contenir ces caractères : %2
Veuillez les supprimer ou les remplacer. Une nouvelle question prend la page de codes choisie dans Fichier &gt; Encodage des fichiers de questions.</translation>
    </message>
</context>
<context>
    <name>TViewerWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>Ouvrir un fichier de question</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>Réinitialiser la question</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indication</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>Fichiers de questions à image(*.pq)</translation>
    </message>
    <message>
        <source>LabelPlay Help</source>
        <translation>Aide de LabelPlay</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>Quitter le programme ?</translation>
    </message>
    <message>
        <source>Scenara - viewer</source>
        <translation>Scenara - lecteur</translation>
    </message>
    <message>
        <source>Less&amp;on</source>
        <translation>Leç&amp;on</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Show the previous question of the lesson</source>
        <translation>Afficher la question précédente de la leçon</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>Show the next question of the lesson</source>
        <translation>Afficher la question suivante de la leçon</translation>
    </message>
    <message>
        <source>Reset lesson</source>
        <translation>Réinitialiser la leçon</translation>
    </message>
    <message>
        <source>Empty every box of every question of the lesson</source>
        <translation>Vider toutes les cases de toutes les questions de la leçon</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>Progression de la leçon</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; holds no questions.</source>
        <translation>La leçon « %1 » ne contient aucune question.</translation>
    </message>
    <message>
        <source>No question of the lesson could be read:</source>
        <translation>Aucune question de la leçon n&apos;a pu être lue :</translation>
    </message>
    <message>
        <source>These questions of the lesson could not be read; the others are open:</source>
        <translation>Ces questions de la leçon n&apos;ont pas pu être lues ; les autres sont ouvertes :</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>Lesson: %1 of %2 boxes filled</source>
        <translation>Leçon : %1 cases remplies sur %2</translation>
    </message>
    <message>
        <source>Every box of the lesson is empty again.</source>
        <translation>Toutes les cases de la leçon sont de nouveau vides.</translation>
    </message>
    <message>
        <source>Questions and lessons(*.pq *.pqlesson)</source>
        <translation>Questions et leçons(*.pq *.pqlesson)</translation>
    </message>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>Leçons(*.pqlesson)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Label the diagram using the following words:</source>
        <translation>Légende le schéma à l&apos;aide des mots suivants :</translation>
    </message>
    <message>
        <source>Name: ________  Class: ________  Date: ________</source>
        <translation>Nom : ________  Classe : ________  Date : ________</translation>
    </message>
    <message>
        <source>Cut out the words and stick each one in its box:</source>
        <translation>Découpe les mots et colle chacun dans sa case :</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>Impossible de commencer une nouvelle page</translation>
    </message>
</context>
<context>
    <name>pqtool</name>
    <message>
        <source>shows this text</source>
        <translation>affiche ce texte</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>html, scorm, moodle or h5p; without it, from OUT&apos;s extension</source>
        <translation>html, scorm, moodle ou h5p ; sans elle, d&apos;après l&apos;extension de OUT</translation>
    </message>
    <message>
        <source>the language of the texts around the question: en, de, fr, es, pl, ru, ar, or auto for the system&apos;s; English by default</source>
        <translation>la langue des textes autour de la question : en, de, fr, es, pl, ru, ar, ou auto pour celle du système ; anglais par défaut</translation>
    </message>
    <message>
        <source>every stored field as one JSON object</source>
        <translation>chaque champ enregistré, en un seul objet JSON</translation>
    </message>
    <message>
        <source>the editing view, or the answering view (the default with --width or --size)</source>
        <translation>la vue d&apos;édition, ou la vue de réponse (par défaut avec --width ou --size)</translation>
    </message>
    <message>
        <source>the answering view this many pixels wide</source>
        <translation>la vue de réponse sur cette largeur en pixels</translation>
    </message>
    <message>
        <source>the answering view with its longer side this many pixels</source>
        <translation>la vue de réponse dont le plus grand côté mesure ce nombre de pixels</translation>
    </message>
    <message>
        <source>the boxes shown answered (label numbers from 0); none by default</source>
        <translation>les cases affichées comme remplies (numéros d&apos;étiquettes à partir de 0) ; aucune par défaut</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels per inch (96 by default)</source>
        <translation>les pixels par pouce de l&apos;écran (96 par défaut)</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>le fichier PDF à écrire</translation>
    </message>
    <message>
        <source>answer sheets (words in the boxes) instead of student sheets</source>
        <translation>des fiches corrigées (mots dans les cases) au lieu des fiches de l&apos;élève</translation>
    </message>
    <message>
        <source>the question at the top left, centred, or as large as the page takes</source>
        <translation>la question en haut à gauche, centrée, ou aussi grande que la page le permet</translation>
    </message>
    <message>
        <source>landscape pages</source>
        <translation>pages en paysage</translation>
    </message>
    <message>
        <source>no lines from the boxes to the picture</source>
        <translation>pas de traits entre les cases et l&apos;image</translation>
    </message>
    <message>
        <source>the paper size: A4 (the default), Letter, A3, ...</source>
        <translation>le format du papier : A4 (par défaut), Letter, A3…</translation>
    </message>
    <message>
        <source>the PDF&apos;s pixels per inch (600 by default)</source>
        <translation>les pixels par pouce du PDF (600 par défaut)</translation>
    </message>
    <message>
        <source>the order of the word list: label order, A to Z, or shuffled</source>
        <translation>l&apos;ordre de la liste de mots : ordre des étiquettes, de A à Z, ou mélangés</translation>
    </message>
    <message>
        <source>a line for the pupil&apos;s name, class and date</source>
        <translation>une ligne pour le nom, la classe et la date de l&apos;élève</translation>
    </message>
    <message>
        <source>student sheets of each question (1 to 1000)</source>
        <translation>fiches de l&apos;élève par question (1 à 1000)</translation>
    </message>
    <message>
        <source>the answer sheet after each question&apos;s student sheets</source>
        <translation>la fiche corrigée après les fiches de l&apos;élève de chaque question</translation>
    </message>
    <message>
        <source>after each student sheet, its words to cut out and stick</source>
        <translation>après chaque fiche de l&apos;élève, ses mots à découper et à coller</translation>
    </message>
    <message>
        <source>the title of a lesson of several questions; without it, the lesson file&apos;s title, or OUT&apos;s name</source>
        <translation>le titre d’une leçon de plusieurs questions ; sans lui, le titre du fichier de leçon, ou le nom de OUT</translation>
    </message>
    <message>
        <source>the labels, one a line: text,left,top,right,bottom,x,y or text,left,top,x,y</source>
        <translation>les étiquettes, une par ligne : texte,gauche,haut,droite,bas,x,y ou texte,gauche,haut,x,y</translation>
    </message>
    <message>
        <source>the instructions above the picture</source>
        <translation>les consignes au-dessus de l&apos;image</translation>
    </message>
    <message>
        <source>pictures of more than 256 colours stored as JPEG (smaller, not exact)</source>
        <translation>enregistrer en JPEG les images de plus de 256 couleurs (plus petites, pas exactes)</translation>
    </message>
</context>
<context>
    <name>scn::TAnswerKeyboard</name>
    <message>
        <source>Press Enter to choose its word</source>
        <translation>Appuyez sur Entrée pour choisir son mot</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Case %1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and the word in it</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <comment>a box without its word</comment>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Picture with 1 label</source>
        <translation>Image avec 1 étiquette</translation>
    </message>
    <message>
        <source>Picture with %1 labels</source>
        <translation>Image avec %1 étiquettes</translation>
    </message>
    <message>
        <source>%1. %2 of %3 done</source>
        <translation>%1. %2 sur %3 faites</translation>
    </message>
    <message>
        <source>Every box is filled: the question is complete.</source>
        <translation>Toutes les cases sont remplies : la question est terminée.</translation>
    </message>
    <message>
        <source>Every box is empty again.</source>
        <translation>Toutes les cases sont de nouveau vides.</translation>
    </message>
</context>
</TS>
