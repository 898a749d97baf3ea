<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>أوروبا الوسطى</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>السيريلية</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>أوروبا الغربية</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>العبرية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>البلطيقية</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>الفيتنامية</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>الصينية المبسطة</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>الكورية</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>الصينية التقليدية</translation>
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
        <translation>صفحة ويب</translation>
    </message>
    <message>
        <source>SCORM package</source>
        <translation>حزمة SCORM</translation>
    </message>
    <message>
        <source>Moodle quiz</source>
        <translation>اختبار Moodle</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>صفحات ويب (*.html *.htm)</translation>
    </message>
    <message>
        <source>SCORM packages (*.zip)</source>
        <translation>حزم SCORM (*.zip)</translation>
    </message>
    <message>
        <source>Moodle XML files (*.xml)</source>
        <translation>ملفات Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>H5P files (*.h5p)</source>
        <translation>ملفات H5P (*.h5p)</translation>
    </message>
    <message>
        <source>The picture of the question cannot be decoded</source>
        <translation>تعذّر فك ترميز صورة السؤال</translation>
    </message>
    <message>
        <source>The picture of the question is too large to export</source>
        <translation>صورة السؤال أكبر من أن تُصدَّر</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be drawn</source>
        <translation>تعذّر رسم لوحة السؤال (%1 × %2 بكسل)</translation>
    </message>
    <message>
        <source>The picture cannot be encoded: %1</source>
        <translation>تعذّر ترميز الصورة: %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>إنه مجلد.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>تعذّرت الكتابة في الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Correct answers give +1 point. Incorrect answers give -1 point. The lowest possible score is 0.</source>
        <translation>الإجابة الصحيحة تمنح +1 نقطة، والإجابة الخاطئة تُنقص نقطة واحدة. أدنى نتيجة ممكنة هي 0.</translation>
    </message>
    <message>
        <source>Word {num} of {total}.</source>
        <translation>الكلمة {num} من {total}.</translation>
    </message>
    <message>
        <source>Placed in box {num}.</source>
        <translation>وُضعت في المربع {num}.</translation>
    </message>
    <message>
        <source>Box {num} of {total}.</source>
        <translation>المربع {num} من {total}.</translation>
    </message>
    <message>
        <source>In no box.</source>
        <translation>ليست في أي مربع.</translation>
    </message>
    <message>
        <source>Show tip.</source>
        <translation>إظهار التلميح.</translation>
    </message>
    <message>
        <source>Tip available</source>
        <translation>يوجد تلميح</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>إجابة صحيحة</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>إجابة خاطئة</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>You got :num out of :total points</source>
        <translation>حصلت على :num من :total نقطة</translation>
    </message>
    <message>
        <source>Show score explanation</source>
        <translation>إظهار شرح النتيجة</translation>
    </message>
    <message>
        <source>Check the answers. The responses will be marked as correct, incorrect, or unanswered.</source>
        <translation>تحقّق من الإجابات. ستُعلَّم الإجابات بأنها صحيحة أو خاطئة أو دون إجابة.</translation>
    </message>
    <message>
        <source>Retry the task. Reset all responses and start the task over again.</source>
        <translation>أعد المحاولة. ستُمحى جميع الإجابات ويبدأ التمرين من جديد.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
    <message>
        <source>There is no question to export</source>
        <translation>لا يوجد سؤال لتصديره</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>المربع %1</translation>
    </message>
    <message>
        <source>The page template %1 is missing</source>
        <translation>قالب الصفحة %1 مفقود</translation>
    </message>
    <message>
        <source>Words for box %1</source>
        <translation>كلمات المربع %1</translation>
    </message>
    <message>
        <source>The question&apos;s canvas (%1 x %2 pixels) cannot be shown</source>
        <translation>تعذّر عرض لوحة السؤال (%1 × %2 بكسل)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Boxes answered</source>
        <translation>المربعات المُجاب عنها</translation>
    </message>
    <message>
        <source>Label the diagram using the following words:</source>
        <translation>سمِّ أجزاء الرسم مستخدمًا الكلمات التالية:</translation>
    </message>
    <message>
        <source>Picture of the question</source>
        <translation>صورة السؤال</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language code (BCP 47) of this translation</comment>
        <translation>ar</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>المربع %1 من %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1، فارغ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Drag each word onto the box where it belongs.</source>
        <translation>اسحب كل كلمة إلى المربع الذي تنتمي إليه.</translation>
    </message>
    <message>
        <source>Your answer is correct.</source>
        <translation>إجابتك صحيحة.</translation>
    </message>
    <message>
        <source>Your answer is partially correct.</source>
        <translation>إجابتك صحيحة جزئيًا.</translation>
    </message>
    <message>
        <source>Your answer is incorrect.</source>
        <translation>إجابتك خاطئة.</translation>
    </message>
    <message>
        <source>The lesson holds no question to export</source>
        <translation>لا يحتوي الدرس على أي سؤال للتصدير</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>السؤال %1 من %2، %3: %4</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>السؤال السابق</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>السؤال التالي</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Question: @current of @total questions</source>
        <translation>السؤال: @current من @total</translation>
    </message>
    <message>
        <source>Question %d of %total</source>
        <translation>السؤال %d من %total</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Question @current of @total</source>
        <translation>السؤال @current من @total</translation>
    </message>
    <message>
        <source>Unanswered</source>
        <translation>لم يُجَب عنه</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>تمت الإجابة عنه</translation>
    </message>
    <message>
        <source>Current question</source>
        <translation>السؤال الحالي</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Choose question to display</source>
        <translation>اختر السؤال الذي تريد عرضه</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Your result:</source>
        <translation>نتيجتك:</translation>
    </message>
    <message>
        <source>You got @finals out of @totals points</source>
        <translation>حصلت على @finals من @totals نقطة</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>عرض الحل</translation>
    </message>
    <message>
        <source>Skip video</source>
        <translation>تخطي الفيديو</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>السؤال %1 من %2</translation>
    </message>
    <message>
        <source>Question %1, %2: %3</source>
        <translation>السؤال %1، %2: %3</translation>
    </message>
    <message>
        <source>done</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>%1 of %2 boxes filled</source>
        <translation>%1 من %2 مربعات مملوءة</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>الدرس</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Boxes answered in the lesson</source>
        <translation>المربعات المُجاب عنها في الدرس</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>Exporting %1...</source>
        <translation>جارٍ تصدير %1…</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>صُدِّر إلى %1</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>ت&amp;صدير</translation>
    </message>
    <message>
        <source>Save the question for a web browser or a learning platform</source>
        <translation>احفظ السؤال لمتصفح ويب أو منصة تعليمية</translation>
    </message>
    <message>
        <source>&amp;Web page…</source>
        <translation>صفحة &amp;ويب…</translation>
    </message>
    <message>
        <source>A web page that answers the question in any browser, offline</source>
        <translation>صفحة ويب يُجاب فيها عن السؤال في أي متصفح، دون اتصال بالإنترنت</translation>
    </message>
    <message>
        <source>&amp;SCORM package…</source>
        <translation>حزمة &amp;SCORM…</translation>
    </message>
    <message>
        <source>A SCORM 1.2 package that reports the score to a learning platform</source>
        <translation>حزمة SCORM 1.2 ترسل النتيجة إلى منصة تعليمية</translation>
    </message>
    <message>
        <source>&amp;Moodle quiz…</source>
        <translation>اختبار &amp;Moodle…</translation>
    </message>
    <message>
        <source>A Moodle XML file with a drag and drop onto image question</source>
        <translation>ملف Moodle XML فيه سؤال «السحب والإفلات على صورة»</translation>
    </message>
    <message>
        <source>&amp;H5P…</source>
        <translation>&amp;H5P…</translation>
    </message>
    <message>
        <source>H5P content for a drag and drop question</source>
        <translation>محتوى H5P لسؤال بالسحب والإفلات</translation>
    </message>
    <message>
        <source>Export as %1</source>
        <translation>تصدير بصيغة %1</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>%1 is not a lesson file: %2</source>
        <translation>%1 ليس ملف درس: %2</translation>
    </message>
    <message>
        <source>it does not start with &quot;Scenara lesson&quot;</source>
        <translation>لا يبدأ بعبارة &quot;Scenara lesson&quot;</translation>
    </message>
    <message>
        <source>it holds binary data</source>
        <translation>يحتوي على بيانات ثنائية</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ليس نصًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>line 1 is not understood</source>
        <translation>السطر 1 غير مفهوم</translation>
    </message>
    <message>
        <source>%1 was made by a newer version of Scenara (lesson layout %2); this version reads layout %3</source>
        <translation>أُنشئ %1 بإصدار أحدث من Scenara (تنسيق الدرس %2)؛ هذا الإصدار يقرأ التنسيق %3</translation>
    </message>
    <message>
        <source>line %1 is not understood: %2</source>
        <translation>السطر %1 غير مفهوم: %2</translation>
    </message>
    <message>
        <source>line %1 names no question file</source>
        <translation>السطر %1 لا يذكر ملف سؤال</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>it is far too large for one</source>
        <translation>حجمه أكبر بكثير من أن يكون كذلك</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تعذّرت قراءة الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The file name of question %1 holds a line break or starts or ends with a blank, which a lesson file cannot keep: %2</source>
        <translation>يحتوي اسم ملف السؤال %1 على فاصل أسطر أو يبدأ بمسافة أو ينتهي بها، وهذا ما لا يستطيع ملف الدرس حفظه: %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>تعذّر حفظ الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>درس</translation>
    </message>
    <message>
        <source>Question %1 of %2, %3: %4</source>
        <translation>السؤال %1 من %2، %3: %4</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>صورة البت ماب غير صالحة</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>ملف التعريف (Metafile) غير صالح</translation>
    </message>
    <message>
        <source>Picture is too large (%1 x %2 pixels)</source>
        <translation>الصورة كبيرة جدًا (%1 × %2 بكسل)</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>خطأ JPEG رقم %1</translation>
    </message>
    <message>
        <source>Picture image is not valid</source>
        <translation>الصورة غير صالحة</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>الأيقونة غير صالحة</translation>
    </message>
    <message>
        <source>PNG image is not valid</source>
        <translation>صورة PNG غير صالحة</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>امتداد ملف صورة غير معروف (.%1)</translation>
    </message>
    <message>
        <source>The picture in this question is damaged and cannot be shown.</source>
        <translation>الصورة في هذا السؤال تالفة ولا يمكن عرضها.</translation>
    </message>
    <message>
        <source>The picture cannot be stored as a JPEG image</source>
        <translation>تعذّر تخزين الصورة بصيغة JPEG</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايتات</numerusform>
            <numerusform>%n بايتًا</numerusform>
            <numerusform>%n بايت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE8 compressed</source>
        <translation>صورة نقطية %1 بت، مضغوطة بـ RLE8</translation>
    </message>
    <message>
        <source>%1-bit bitmap, RLE4 compressed</source>
        <translation>صورة نقطية %1 بت، مضغوطة بـ RLE4</translation>
    </message>
    <message>
        <source>%1-bit bitmap</source>
        <translation>صورة نقطية %1 بت</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>صورة JPEG</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>ملف تعريف Windows</translation>
    </message>
    <message>
        <source>enhanced metafile (EMF+ and EMF)</source>
        <translation>ملف تعريف محسَّن (EMF+ و EMF)</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>ملف تعريف محسَّن</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>أيقونة</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>صورة PNG</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>PictureFormats</name>
    <message>
        <source>HEIC photo is not valid</source>
        <translation>صورة HEIC غير صالحة</translation>
    </message>
    <message>
        <source>HEIC photo cannot be read here: %1</source>
        <translation>لا يمكن قراءة صورة HEIC هنا: %1</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>صورة PNG</translation>
    </message>
    <message>
        <source>GIF image</source>
        <translation>صورة GIF</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>صورة TIFF</translation>
    </message>
    <message>
        <source>icon</source>
        <translation>أيقونة</translation>
    </message>
    <message>
        <source>WebP image</source>
        <translation>صورة WebP</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>صورة JPEG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>رسم SVG</translation>
    </message>
    <message>
        <source>HEIC photo</source>
        <translation>صورة HEIC</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>صورة نقطية</translation>
    </message>
    <message>
        <source>enhanced metafile</source>
        <translation>ملف تعريف محسَّن</translation>
    </message>
    <message>
        <source>Windows metafile</source>
        <translation>ملف تعريف Windows</translation>
    </message>
    <message>
        <source>SVG drawing is not valid</source>
        <translation>رسم SVG غير صالح</translation>
    </message>
    <message>
        <source>SVG drawing is too large</source>
        <translation>رسم SVG كبير جدًا</translation>
    </message>
    <message>
        <source>SVG drawing declares entities, which are refused for safety</source>
        <translation>يعرّف رسم SVG كيانات (entities)، وهي مرفوضة حفاظًا على الأمان</translation>
    </message>
    <message numerus="yes">
        <source>%n script(s) or reference(s) to other files left out</source>
        <translation>
            <numerusform>حُذفت برامج نصية أو إشارات إلى ملفات أخرى: %n</numerusform>
            <numerusform>حُذفت برامج نصية أو إشارات إلى ملفات أخرى: %n</numerusform>
            <numerusform>حُذفت برامج نصية أو إشارات إلى ملفات أخرى: %n</numerusform>
            <numerusform>حُذفت برامج نصية أو إشارات إلى ملفات أخرى: %n</numerusform>
            <numerusform>حُذفت برامج نصية أو إشارات إلى ملفات أخرى: %n</numerusform>
            <numerusform>حُذفت برامج نصية أو إشارات إلى ملفات أخرى: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) drawn as bitmaps</source>
        <translation>
            <numerusform>أجزاء مرسومة كصور نقطية: %n</numerusform>
            <numerusform>أجزاء مرسومة كصور نقطية: %n</numerusform>
            <numerusform>أجزاء مرسومة كصور نقطية: %n</numerusform>
            <numerusform>أجزاء مرسومة كصور نقطية: %n</numerusform>
            <numerusform>أجزاء مرسومة كصور نقطية: %n</numerusform>
            <numerusform>أجزاء مرسومة كصور نقطية: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>فهرس القائمة خارج النطاق (%1)</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>The picture cannot be stored: its image data is not valid</source>
        <translation>تعذّر حفظ الصورة: بياناتها غير صالحة</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>تعذّر حفظ الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Not a valid picture question file</source>
        <translation>ليس ملف سؤال صور صالحًا</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>خطأ في القراءة</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>خطأ في الكتابة</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Tel: +44 (0)1632 960000 (example)
Fax: +44 (0)1632 960001 (example)</source>
        <translation>الهاتف: +44 (0)1632 960000 (مثال)
الفاكس: +44 (0)1632 960001 (مثال)</translation>
    </message>
    <message>
        <source>Telephone and fax</source>
        <translation>الهاتف والفاكس</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TAppearanceMenu</name>
    <message>
        <source>&amp;Appearance</source>
        <translation>الم&amp;ظهر</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>استخدام المظهر «%1»</translation>
    </message>
    <message>
        <source>System colours</source>
        <translation>ألوان النظام</translation>
    </message>
    <message>
        <source>Use the desktop&apos;s own colours, a high-contrast theme included</source>
        <translation>استخدام ألوان سطح المكتب، بما فيها سمة التباين العالي</translation>
    </message>
</context>
<context>
    <name>TColorPalette</name>
    <message>
        <source>More colours..</source>
        <translation>ألوان أخرى…</translation>
    </message>
</context>
<context>
    <name>TEditorWindow</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Start a new blank question</source>
        <translation>بدء سؤال جديد فارغ</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>فتح ملف سؤال</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save the current question</source>
        <translation>حفظ السؤال الحالي</translation>
    </message>
    <message>
        <source>Save as..</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Save the question under a new name</source>
        <translation>حفظ السؤال باسم جديد</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Print a worksheet of the question</source>
        <translation>طباعة ورقة عمل للسؤال</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Leave the program</source>
        <translation>إنهاء البرنامج</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>التراجع عن آخر تغيير</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Do the last undone change again</source>
        <translation>إعادة آخر تغيير تم التراجع عنه</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Choose the label font</source>
        <translation>اختيار خط التسميات</translation>
    </message>
    <message>
        <source>Instructions text..</source>
        <translation>نص التعليمات…</translation>
    </message>
    <message>
        <source>Edit the instructions shown above the picture</source>
        <translation>تعديل التعليمات المعروضة فوق الصورة</translation>
    </message>
    <message>
        <source>Insert picture</source>
        <translation>إدراج صورة</translation>
    </message>
    <message>
        <source>Add a picture</source>
        <translation>إضافة صورة</translation>
    </message>
    <message>
        <source>Margins..</source>
        <translation>الهوامش…</translation>
    </message>
    <message>
        <source>Set the margins around the picture</source>
        <translation>ضبط الهوامش حول الصورة</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste a picture</source>
        <translation>لصق صورة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>تسمية</translation>
    </message>
    <message>
        <source>Add a label</source>
        <translation>إضافة تسمية</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Select and move labels</source>
        <translation>تحديد التسميات ونقلها</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Edit the selected label text</source>
        <translation>تعديل نص التسمية المحددة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete the selected label</source>
        <translation>حذف التسمية المحددة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>إعادة تعيين السؤال</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>المحرر</translation>
    </message>
    <message>
        <source>Create or edit a question</source>
        <translation>إنشاء سؤال أو تعديله</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Show a preview of the question.</source>
        <translation>عرض معاينة للسؤال.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>ت&amp;نسيق</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;صورة</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>%1 colour</source>
        <translation>لون %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>التعبئة</translation>
    </message>
    <message>
        <source>Label background colour</source>
        <translation>لون خلفية التسميات</translation>
    </message>
    <message>
        <source> Picture size </source>
        <translation> حجم الصورة </translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>View</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>التسميات</translation>
    </message>
    <message>
        <source>Click to select a label. Double click to edit</source>
        <translation>انقر لتحديد تسمية، وانقر نقرًا مزدوجًا لتعديلها</translation>
    </message>
    <message>
        <source>Picture area</source>
        <translation>منطقة الصورة</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Click on a label to edit</source>
        <translation>انقر على تسمية لتعديلها</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>ملفات أسئلة الصور(*.pq)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor Help</source>
        <translation>مساعدة محرر &quot;Scenara&quot;</translation>
    </message>
    <message>
        <source>Sample files</source>
        <translation>ملفات الأمثلة</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - *</source>
        <translation>محرر &quot;Scenara&quot; - *</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - </source>
        <translation>محرر &quot;Scenara&quot; - </translation>
    </message>
    <message>
        <source>Click on a label to edit.</source>
        <translation>انقر على تسمية لتعديلها.</translation>
    </message>
    <message>
        <source>Scenara - editor</source>
        <translation>Scenara - المحرر</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>تعذّر حفظ الملف &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>كستنائي</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>زيتوني</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ليموني</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>فوشيا</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>ال&amp;لون:</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>تم تغيير %1.<byte value="xd"/>هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes before closing?</source>
        <translation>تم تغيير %1.<byte value="xd"/>هل تريد حفظ التغييرات قبل الإغلاق؟</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>هل تريد إنهاء البرنامج؟</translation>
    </message>
    <message>
        <source>Paste picture</source>
        <translation>لصق صورة</translation>
    </message>
    <message>
        <source>Delete selected label?</source>
        <translation>هل تريد حذف التسمية المحددة؟</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>إعادة: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>New label..</source>
        <translation>تسمية جديدة…</translation>
    </message>
    <message>
        <source>Add a label at the picture&apos;s centre and type its word</source>
        <translation>إضافة تسمية في وسط الصورة وكتابة كلمتها</translation>
    </message>
    <message>
        <source>Edit label..</source>
        <translation>تعديل التسمية…</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>حذف التسمية</translation>
    </message>
    <message>
        <source>Picture question files (*pq)</source>
        <translation>ملفات أسئلة الصور (*pq)</translation>
    </message>
    <message>
        <source>This question stays in %1: %2 cannot hold some of its letters (%3). New questions are written in %2.</source>
        <translation>يبقى هذا السؤال بترميز %1: لا يتسع %2 لبعض أحرفه (%3). تُكتب الأسئلة الجديدة بترميز %2.</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters of the font&apos;s name: %2
The label font stays %3; please choose another font.</source>
        <translation>تُكتب نصوص هذا السؤال بترميز %1، الذي لا يتسع لهذه الأحرف من اسم الخط: %2
يبقى خط التسميات %3؛ يُرجى اختيار خط آخر.</translation>
    </message>
    <message>
        <source>&amp;Lesson..</source>
        <translation>&amp;درس..</translation>
    </message>
    <message>
        <source>Make or change a lesson: several questions in order, exported and printed together</source>
        <translation>إنشاء درس أو تغييره: عدة أسئلة بالترتيب، تُصدَّر وتُطبع معًا</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>كل الصور</translation>
    </message>
    <message>
        <source>Store pictures of many colours as JPEG</source>
        <translation>تخزين الصور كثيرة الألوان بصيغة JPEG</translation>
    </message>
    <message>
        <source>Photos and other pictures of more than 256 colours are stored as JPEG images: much smaller, not pixel for pixel the same</source>
        <translation>تُخزَّن الصور الفوتوغرافية وغيرها من الصور التي تزيد ألوانها على 256 لونًا بصيغة JPEG: أصغر بكثير، لكنها لا تطابق الأصل بكسلًا ببكسل</translation>
    </message>
    <message>
        <source>Inserted %1: stored as %2</source>
        <translation>أُدرجت الصورة (%1): خُزّنت بصيغة %2</translation>
    </message>
</context>
<context>
    <name>TEncodingMenu</name>
    <message>
        <source>The code page that question files are read and written in</source>
        <translation>صفحة الترميز التي تُقرأ بها ملفات الأسئلة وتُكتب</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <translation>تلقائي: %1</translation>
    </message>
    <message>
        <source>E&amp;ncoding of question files</source>
        <translation>&amp;ترميز ملفات الأسئلة</translation>
    </message>
</context>
<context>
    <name>TEncodingStatus</name>
    <message>
        <source>Encoding</source>
        <translation>الترميز</translation>
    </message>
    <message>
        <source>Some texts are not valid %1 and are shown as best they can be; try File &gt; Reopen with encoding</source>
        <translation>بعض النصوص ليست %1 صالحًا وتُعرض بأفضل ما يمكن؛ جرّب ملف &gt; إعادة الفتح بترميز</translation>
    </message>
    <message>
        <source>The texts of this question are read and written in %1</source>
        <translation>تُقرأ نصوص هذا السؤال وتُكتب بترميز %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Help navigation</source>
        <translation>التنقل في المساعدة</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Type a word to find</source>
        <translation>اكتب كلمة للبحث عنها</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>صفحة المساعدة</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;اللغة</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>اختيار لغة البرنامج</translation>
    </message>
    <message>
        <source>&amp;Automatic (system language)</source>
        <translation>&amp;تلقائي (لغة النظام)</translation>
    </message>
    <message>
        <source>Use the language of the system</source>
        <translation>استخدام لغة النظام</translation>
    </message>
    <message>
        <source>The program will use the language you chose when you start it again.</source>
        <translation>سيستخدم البرنامج اللغة التي اخترتها عند تشغيله مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>TLessonWindow</name>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>الدروس(*.pqlesson)</translation>
    </message>
    <message>
        <source>&amp;New lesson</source>
        <translation>درس &amp;جديد</translation>
    </message>
    <message>
        <source>Start a new lesson</source>
        <translation>بدء درس جديد</translation>
    </message>
    <message>
        <source>&amp;Open lesson..</source>
        <translation>&amp;فتح درس..</translation>
    </message>
    <message>
        <source>Open a lesson file</source>
        <translation>فتح ملف درس</translation>
    </message>
    <message>
        <source>&amp;Save lesson</source>
        <translation>&amp;حفظ الدرس</translation>
    </message>
    <message>
        <source>Save the lesson file</source>
        <translation>حفظ ملف الدرس</translation>
    </message>
    <message>
        <source>Save lesson &amp;as..</source>
        <translation>حفظ الدرس &amp;باسم..</translation>
    </message>
    <message>
        <source>Save the lesson under another name</source>
        <translation>حفظ الدرس باسم آخر</translation>
    </message>
    <message>
        <source>&amp;Add questions..</source>
        <translation>&amp;إضافة أسئلة..</translation>
    </message>
    <message>
        <source>Add question files at the end of the lesson</source>
        <translation>إضافة ملفات أسئلة في آخر الدرس</translation>
    </message>
    <message>
        <source>Add the &amp;open question</source>
        <translation>إضافة السؤال ال&amp;مفتوح</translation>
    </message>
    <message>
        <source>Add the question open in the editor</source>
        <translation>إضافة السؤال المفتوح في المحرر</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>Remove the selected question from the lesson (its file stays)</source>
        <translation>إزالة السؤال المحدد من الدرس (يبقى ملفه)</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>نقل لأ&amp;على</translation>
    </message>
    <message>
        <source>Move the selected question one place up</source>
        <translation>نقل السؤال المحدد مكانًا واحدًا لأعلى</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>نقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>Move the selected question one place down</source>
        <translation>نقل السؤال المحدد مكانًا واحدًا لأسفل</translation>
    </message>
    <message>
        <source>&amp;Edit question</source>
        <translation>&amp;تحرير السؤال</translation>
    </message>
    <message>
        <source>Open the selected question in the editor</source>
        <translation>فتح السؤال المحدد في المحرر</translation>
    </message>
    <message>
        <source>&amp;Print worksheets..</source>
        <translation>&amp;طباعة أوراق العمل..</translation>
    </message>
    <message>
        <source>Print the worksheets of every question as one job</source>
        <translation>طباعة أوراق عمل كل الأسئلة في مهمة واحدة</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;درس</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>ت&amp;صدير</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Question</source>
        <translation>&amp;سؤال</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>The lesson&apos;s title (the file&apos;s name when empty)</source>
        <translation>عنوان الدرس (اسم الملف إن كان فارغًا)</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>ال&amp;عنوان:</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;تصدير</translation>
    </message>
    <message>
        <source>Questions, in order (drag, or Ctrl+Up and Ctrl+Down, to reorder):</source>
        <translation>الأسئلة بالترتيب (اسحب، أو Ctrl+أعلى وCtrl+أسفل، لإعادة الترتيب):</translation>
    </message>
    <message>
        <source> (missing)</source>
        <translation> (مفقود)</translation>
    </message>
    <message>
        <source>Lesson - %1</source>
        <translation>درس - %1</translation>
    </message>
    <message>
        <source>Save the changes to the lesson &quot;%1&quot;?</source>
        <translation>هل تريد حفظ التغييرات في الدرس &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>فتح درس</translation>
    </message>
    <message>
        <source>Save lesson as</source>
        <translation>حفظ الدرس باسم</translation>
    </message>
    <message>
        <source>Add questions</source>
        <translation>إضافة أسئلة</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>ملفات أسئلة الصور(*.pq)</translation>
    </message>
    <message>
        <source>Save the question first: a lesson names question files.</source>
        <translation>احفظ السؤال أولًا: الدرس يسمّي ملفات الأسئلة.</translation>
    </message>
    <message>
        <source>Exporting the lesson..</source>
        <translation>جارٍ تصدير الدرس..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export the lesson</source>
        <translation>تصدير الدرس</translation>
    </message>
    <message>
        <source>Reading the questions..</source>
        <translation>جارٍ قراءة الأسئلة..</translation>
    </message>
</context>
<context>
    <name>TMainWindowShell</name>
    <message>
        <source>Contents..</source>
        <translation>المحتويات…</translation>
    </message>
    <message>
        <source>Show the contents of the help</source>
        <translation>عرض محتويات المساعدة</translation>
    </message>
    <message>
        <source>Search for help on..</source>
        <translation>البحث في المساعدة…</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>البحث في فهرس المساعدة</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>حول البرنامج…</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>معلومات عن هذا البرنامج</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Re-open..</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Open one of the files used last</source>
        <translation>فتح أحد آخر الملفات المستخدمة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
</context>
<context>
    <name>TMarginsDialog</name>
    <message>
        <source>Picture margins</source>
        <translation>هوامش الصورة</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>الهامش الأيسر</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>الهامش العلوي</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>الهامش الأيمن</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>الهامش السفلي</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>قيمة %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>إغلاق (Esc)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Print (%1)</source>
        <translation>طباعة (%1)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;افتراضي</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>في ال&amp;وسط</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>ملاءمة ال&amp;صفحة</translation>
    </message>
    <message>
        <source>Print label &amp;text</source>
        <translation>طباعة &amp;نص التسميات</translation>
    </message>
    <message>
        <source>Print &amp;lines</source>
        <translation>طباعة ال&amp;خطوط</translation>
    </message>
    <message>
        <source> &amp;Words: </source>
        <translation> الك&amp;لمات: </translation>
    </message>
    <message>
        <source>Label order</source>
        <translation>ترتيب التسميات</translation>
    </message>
    <message>
        <source>A to Z</source>
        <translation>أ إلى ي</translation>
    </message>
    <message>
        <source>Shuffled</source>
        <translation>عشوائي</translation>
    </message>
    <message>
        <source>The order of the word list on the student sheet</source>
        <translation>ترتيب قائمة الكلمات في ورقة الطالب</translation>
    </message>
    <message>
        <source>&amp;Name line</source>
        <translation>سطر الا&amp;سم</translation>
    </message>
    <message>
        <source>Name, class and date lines at the top of the student sheet</source>
        <translation>أسطر للاسم والصف والتاريخ أعلى ورقة الطالب</translation>
    </message>
    <message>
        <source>C&amp;ut-out labels</source>
        <translation>تسميات لل&amp;قص</translation>
    </message>
    <message>
        <source>A page of the words to cut out and stick in the boxes after each sheet</source>
        <translation>بعد كل ورقة، صفحة بالكلمات لقصها ولصقها في المربعات</translation>
    </message>
    <message>
        <source>Add answer &amp;key</source>
        <translation>إضافة &amp;مفتاح الإجابة</translation>
    </message>
    <message>
        <source>An answer sheet after the copies of the student sheet</source>
        <translation>ورقة إجابات بعد نسخ ورقة الطالب</translation>
    </message>
    <message>
        <source>Cannot print to &quot;%1&quot;: the file cannot be written</source>
        <translation>تعذّرت الطباعة إلى &quot;%1&quot;: لا يمكن الكتابة في الملف</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job</source>
        <translation>تعذّر على الطابعة &quot;%1&quot; بدء مهمة الطباعة</translation>
    </message>
    <message>
        <source>The printer reported an error; the sheet may not have been printed</source>
        <translation>أبلغت الطابعة عن خطأ؛ ربما لم تُطبع الورقة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Printing the worksheets..</source>
        <translation>جارٍ طباعة أوراق العمل..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TQuestionCommand</name>
    <message>
        <source>Add label</source>
        <translation>إضافة تسمية</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>حذف التسمية</translation>
    </message>
    <message>
        <source>Move label</source>
        <translation>نقل التسمية</translation>
    </message>
    <message>
        <source>Move line end</source>
        <translation>نقل طرف الخط</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>تعديل التسمية</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>نص التعليمات</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>لون التعبئة</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>الترميز</translation>
    </message>
</context>
<context>
    <name>TQuestionDocument</name>
    <message>
        <source>untitled</source>
        <translation>بلا عنوان</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>نوع بيانات غير صالح لـ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>تعذّرت قراءة بيانات &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>تعذّر حفظ بيانات &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TReopenWithEncodingMenu</name>
    <message>
        <source>Reopen &amp;with encoding</source>
        <translation>إ&amp;عادة الفتح بترميز</translation>
    </message>
    <message>
        <source>Read the open file again in another code page</source>
        <translation>قراءة الملف المفتوح مجددًا بصفحة ترميز أخرى</translation>
    </message>
</context>
<context>
    <name>TSamplePrompt</name>
    <message>
        <source>Would you like to open one of the sample files?.</source>
        <translation>هل تريد فتح أحد ملفات الأمثلة؟</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again</source>
        <translation>لا تسألني عن هذا مجددًا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>TTextDialog</name>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Instructions text</source>
        <translation>نص التعليمات</translation>
    </message>
    <message>
        <source>Label text</source>
        <translation>نص التسمية</translation>
    </message>
    <message>
        <source>The texts of this question are written in %1, which cannot hold these characters: %2
Please remove or replace them. A new question takes the code page chosen under File &gt; Encoding of question files.</source>
        <translation>تُكتب نصوص هذا السؤال بترميز %1 الذي لا يتسع لهذه الأحرف: %2
يُرجى حذفها أو استبدالها. يأخذ السؤال الجديد صفحة الترميز المختارة من ملف &gt; ترميز ملفات الأسئلة.</translation>
    </message>
</context>
<context>
    <name>TViewerWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Open a question file</source>
        <translation>فتح ملف سؤال</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Reset the question</source>
        <translation>إعادة تعيين السؤال</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Picture question files(*.pq)</source>
        <translation>ملفات أسئلة الصور(*.pq)</translation>
    </message>
    <message>
        <source>LabelPlay Help</source>
        <translation>مساعدة LabelPlay</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>هل تريد إنهاء البرنامج؟</translation>
    </message>
    <message>
        <source>Scenara - viewer</source>
        <translation>Scenara - العارض</translation>
    </message>
    <message>
        <source>Less&amp;on</source>
        <translation>&amp;درس</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>السؤال السابق</translation>
    </message>
    <message>
        <source>Show the previous question of the lesson</source>
        <translation>عرض السؤال السابق في الدرس</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>السؤال التالي</translation>
    </message>
    <message>
        <source>Show the next question of the lesson</source>
        <translation>عرض السؤال التالي في الدرس</translation>
    </message>
    <message>
        <source>Reset lesson</source>
        <translation>إعادة تعيين الدرس</translation>
    </message>
    <message>
        <source>Empty every box of every question of the lesson</source>
        <translation>تفريغ كل مربعات كل أسئلة الدرس</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>درس</translation>
    </message>
    <message>
        <source>Lesson progress</source>
        <translation>تقدم الدرس</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; holds no questions.</source>
        <translation>الدرس &quot;%1&quot; لا يحتوي على أسئلة.</translation>
    </message>
    <message>
        <source>No question of the lesson could be read:</source>
        <translation>تعذّرت قراءة كل أسئلة الدرس:</translation>
    </message>
    <message>
        <source>These questions of the lesson could not be read; the others are open:</source>
        <translation>تعذّرت قراءة هذه الأسئلة من الدرس؛ الأسئلة الأخرى مفتوحة:</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>السؤال %1 من %2</translation>
    </message>
    <message>
        <source>Lesson: %1 of %2 boxes filled</source>
        <translation>الدرس: %1 من %2 مربعات ممتلئة</translation>
    </message>
    <message>
        <source>Every box of the lesson is empty again.</source>
        <translation>كل مربعات الدرس فارغة من جديد.</translation>
    </message>
    <message>
        <source>Questions and lessons(*.pq *.pqlesson)</source>
        <translation>الأسئلة والدروس(*.pq *.pqlesson)</translation>
    </message>
    <message>
        <source>Lessons(*.pqlesson)</source>
        <translation>الدروس(*.pqlesson)</translation>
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
        <translation>سمِّ أجزاء الرسم مستخدمًا الكلمات التالية:</translation>
    </message>
    <message>
        <source>Name: ________  Class: ________  Date: ________</source>
        <translation>الاسم: ________  الصف: ________  التاريخ: ________</translation>
    </message>
    <message>
        <source>Cut out the words and stick each one in its box:</source>
        <translation>قُصَّ الكلمات والصق كل كلمة في مربعها:</translation>
    </message>
    <message>
        <source>A new page could not be started</source>
        <translation>تعذّر بدء صفحة جديدة</translation>
    </message>
</context>
<context>
    <name>pqtool</name>
    <message>
        <source>shows this text</source>
        <translation>يعرض هذا النص</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>html, scorm, moodle or h5p; without it, from OUT&apos;s extension</source>
        <translation>html أو scorm أو moodle أو h5p؛ وبدونه يُحدَّد من امتداد OUT</translation>
    </message>
    <message>
        <source>the language of the texts around the question: en, de, fr, es, pl, ru, ar, or auto for the system&apos;s; English by default</source>
        <translation>لغة النصوص المحيطة بالسؤال: en أو de أو fr أو es أو pl أو ru أو ar، أو auto للغة النظام؛ الإنجليزية افتراضيًا</translation>
    </message>
    <message>
        <source>every stored field as one JSON object</source>
        <translation>كل حقل مخزَّن ككائن JSON واحد</translation>
    </message>
    <message>
        <source>the editing view, or the answering view (the default with --width or --size)</source>
        <translation>عرض التحرير أو عرض الإجابة (الافتراضي مع --width أو --size)</translation>
    </message>
    <message>
        <source>the answering view this many pixels wide</source>
        <translation>عرض الإجابة بهذا العرض بالبكسل</translation>
    </message>
    <message>
        <source>the answering view with its longer side this many pixels</source>
        <translation>عرض الإجابة وضلعه الأطول بهذا العدد من البكسلات</translation>
    </message>
    <message>
        <source>the boxes shown answered (label numbers from 0); none by default</source>
        <translation>المربعات المعروضة مُجابًا عنها (أرقام التسميات من 0)؛ لا شيء افتراضيًا</translation>
    </message>
    <message>
        <source>the screen&apos;s pixels per inch (96 by default)</source>
        <translation>عدد البكسلات لكل بوصة في الشاشة (96 افتراضيًا)</translation>
    </message>
    <message>
        <source>the PDF file to write</source>
        <translation>ملف PDF المراد كتابته</translation>
    </message>
    <message>
        <source>answer sheets (words in the boxes) instead of student sheets</source>
        <translation>أوراق إجابات (الكلمات في المربعات) بدلًا من أوراق الطالب</translation>
    </message>
    <message>
        <source>the question at the top left, centred, or as large as the page takes</source>
        <translation>السؤال في أعلى اليسار، أو في الوسط، أو بأكبر حجم تتسع له الصفحة</translation>
    </message>
    <message>
        <source>landscape pages</source>
        <translation>صفحات أفقية</translation>
    </message>
    <message>
        <source>no lines from the boxes to the picture</source>
        <translation>بلا خطوط من المربعات إلى الصورة</translation>
    </message>
    <message>
        <source>the paper size: A4 (the default), Letter, A3, ...</source>
        <translation>حجم الورق: A4 (الافتراضي) أو Letter أو A3…</translation>
    </message>
    <message>
        <source>the PDF&apos;s pixels per inch (600 by default)</source>
        <translation>عدد البكسلات لكل بوصة في ملف PDF (600 افتراضيًا)</translation>
    </message>
    <message>
        <source>the order of the word list: label order, A to Z, or shuffled</source>
        <translation>ترتيب قائمة الكلمات: ترتيب التسميات، أو من أ إلى ي، أو عشوائيًا</translation>
    </message>
    <message>
        <source>a line for the pupil&apos;s name, class and date</source>
        <translation>سطر لاسم الطالب وصفه والتاريخ</translation>
    </message>
    <message>
        <source>student sheets of each question (1 to 1000)</source>
        <translation>أوراق الطالب لكل سؤال (من 1 إلى 1000)</translation>
    </message>
    <message>
        <source>the answer sheet after each question&apos;s student sheets</source>
        <translation>ورقة الإجابات بعد أوراق الطالب لكل سؤال</translation>
    </message>
    <message>
        <source>after each student sheet, its words to cut out and stick</source>
        <translation>بعد كل ورقة طالب، كلماتها للقص واللصق</translation>
    </message>
    <message>
        <source>the title of a lesson of several questions; without it, the lesson file&apos;s title, or OUT&apos;s name</source>
        <translation>عنوان درس من عدة أسئلة؛ وبدونه عنوان ملف الدرس أو اسم OUT</translation>
    </message>
    <message>
        <source>the labels, one a line: text,left,top,right,bottom,x,y or text,left,top,x,y</source>
        <translation>التسميات، واحدة في كل سطر: النص,اليسار,الأعلى,اليمين,الأسفل,x,y أو النص,اليسار,الأعلى,x,y</translation>
    </message>
    <message>
        <source>the instructions above the picture</source>
        <translation>التعليمات فوق الصورة</translation>
    </message>
    <message>
        <source>pictures of more than 256 colours stored as JPEG (smaller, not exact)</source>
        <translation>تخزين الصور التي تزيد ألوانها على 256 لونًا بصيغة JPEG (أصغر، وغير مطابقة تمامًا)</translation>
    </message>
</context>
<context>
    <name>scn::TAnswerKeyboard</name>
    <message>
        <source>Press Enter to choose its word</source>
        <translation>اضغط Enter لاختيار كلمته</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>المربع %1 من %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and the word in it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <comment>a box without its word</comment>
        <translation>%1، فارغ</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <source>Picture with 1 label</source>
        <translation>صورة بها تسمية واحدة</translation>
    </message>
    <message>
        <source>Picture with %1 labels</source>
        <translation>صورة بها %1 تسميات</translation>
    </message>
    <message>
        <source>%1. %2 of %3 done</source>
        <translation>%1. تم %2 من %3</translation>
    </message>
    <message>
        <source>Every box is filled: the question is complete.</source>
        <translation>امتلأت كل المربعات: اكتمل السؤال.</translation>
    </message>
    <message>
        <source>Every box is empty again.</source>
        <translation>كل المربعات فارغة من جديد.</translation>
    </message>
</context>
</TS>
