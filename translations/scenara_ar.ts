<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>تعذّر إنشاء الملف "%1". %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>إنه مجلد.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>تعذّرت الكتابة في الملف "%1". %2</translation>
    </message>
    <message>
        <source>A %1 export holds exactly one question</source>
        <translation>يحتوي التصدير بصيغة %1 على سؤال واحد فقط</translation>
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
        <source>Box %1 of %2</source>
        <comment>a box of the web page, for screen readers</comment>
        <translation>المربع %1 من %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and the word in it, for screen readers</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <comment>a box without its word, for screen readers</comment>
        <translation>%1، فارغ</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>boxes answered of all boxes</comment>
        <translation>%1 من %2</translation>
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
        <translation>تعذّر فتح الملف "%1". %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>امتداد ملف صورة غير معروف (.%1)</translation>
    </message>
    <message>
        <source>The picture in this question is damaged and cannot be shown.</source>
        <translation>الصورة في هذا السؤال تالفة ولا يمكن عرضها.</translation>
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
        <translation>تعذّر إنشاء الملف "%1". %2</translation>
    </message>
    <message>
        <source>Cannot save file &quot;%1&quot;. %2</source>
        <translation>تعذّر حفظ الملف "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح الملف "%1". %2</translation>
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
        <source>Re-open..</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Open one of the files used last</source>
        <translation>فتح أحد آخر الملفات المستخدمة</translation>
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
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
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
        <source>Words</source>
        <translation>الكلمات</translation>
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
        <source>Picture question files (*pq)(*.pq)</source>
        <translation>ملفات أسئلة الصور (*pq)(*.pq)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.dib *.ico *.emf)</source>
        <translation>الكل (*.jpg *.jpeg *.bmp *.dib *.ico *.emf)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>ملف صورة JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>ملف صورة JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp *.dib)</source>
        <translation>صور نقطية (*.bmp *.dib)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>ملفات تعريف محسّنة (*.emf)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor Help</source>
        <translation>مساعدة محرر "Scenara"</translation>
    </message>
    <message>
        <source>Sample files</source>
        <translation>ملفات الأمثلة</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - *</source>
        <translation>محرر "Scenara" - *</translation>
    </message>
    <message>
        <source>&quot;Scenara&quot; Editor - </source>
        <translation>محرر "Scenara" - </translation>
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
        <translation>تعذّر حفظ الملف "%1". %2</translation>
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
        <source>The clipboard&apos;s picture cannot be read</source>
        <translation>تعذّرت قراءة الصورة من الحافظة</translation>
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
        <translation>تعذّرت الطباعة إلى "%1": لا يمكن الكتابة في الملف</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job</source>
        <translation>تعذّر على الطابعة "%1" بدء مهمة الطباعة</translation>
    </message>
    <message>
        <source>The printer reported an error; the sheet may not have been printed</source>
        <translation>أبلغت الطابعة عن خطأ؛ ربما لم تُطبع الورقة</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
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
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>نوع بيانات غير صالح لـ '%1'</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>تعذّرت قراءة بيانات '%1'</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>تعذّر حفظ بيانات '%1'</translation>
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
        <source>The text contains characters that a question file cannot hold: %1
Please remove or replace them.</source>
        <translation>يحتوي النص على أحرف لا يمكن لملف السؤال حفظها: %1
يُرجى حذفها أو استبدالها.</translation>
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
        <source>Re-open..</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Contents..</source>
        <translation>المحتويات…</translation>
    </message>
    <message>
        <source>Search for help on..</source>
        <translation>البحث في المساعدة…</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>حول البرنامج…</translation>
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
        <source>Words</source>
        <translation>الكلمات</translation>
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
</context>
</TS>
